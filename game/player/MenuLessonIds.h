// The names of the menu lessons, which the save marks done as USERFLAG_TUTORIAL_ + name. Each lesson's
// class takes its ID from here, so that the save can finish them without knowing the lessons.
#pragma once

struct MenuLessonIds {
    static constexpr const char* COLLECT_ANIMALS = "CollectAnimalsTutorial";
    static constexpr const char* EDIT_TEAM = "EditTeamTutorial";
    static constexpr const char* PLAY_TUTORIAL_LEVELS = "PlayTutorialLevelsTutorial";
    static constexpr const char* UPGRADE = "UpgradeTutorial";
};
