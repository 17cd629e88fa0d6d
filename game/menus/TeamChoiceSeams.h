// Stand-ins for what the team choice needs of the menu-tutorial scheduler, which is not built yet. Each
// writes one debug line "[seam] <operation>" and does the least.
#pragma once

class TeamBox;

class TeamChoiceSeams {
public:
    // TutorialManager.ShouldPromptUpgrade: whether to offer the upgrade lesson for this team before its
    // level. The stand-in never offers it.
    static bool ShouldPromptUpgrade(const TeamBox& teamBox);
};
