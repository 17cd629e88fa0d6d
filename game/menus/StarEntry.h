// One row of a level's star goals: a filled or empty star, the goal's text and, on the rewards screen,
// the value reached in brackets placed below it. The row's keySuffix picks the star pictures and, for
// "EndLevel", the two-line look of the text.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class StarEntry : public engine::Component {
public:
    static constexpr const char* PREVIEW_SUFFIX = "Preview";
    static constexpr const char* END_LEVEL_SUFFIX = "EndLevel";
    // The gap between the description's lower edge and the value below it.
    static constexpr float SCORE_GAP = 52;

    engine::Handle<engine::Image> starImage;
    // The goal's text; its object carries an IconInText, as goal texts hold icon codes.
    engine::Handle<engine::Text> descriptionText;
    // The value reached, in brackets; the rows of the level preview have none.
    engine::Handle<engine::Text> actualScoreText;
    // Appended to the star's sprite key: "Preview" unless the row's template says "EndLevel".
    std::string keySuffix = PREVIEW_SUFFIX;

    // Fills the row; actualScore may be none.
    void RefreshUI(bool filled, const std::string& description,
                   const std::optional<std::string>& actualScore);
    // Pops the row in as a step of `invoker` (a new tree when none); a fulfilled goal adds the star sound
    // and fireworks at once.
    void Show(PendingActionPtr invoker, bool filled);
    // "<b>WIN</b>\n in 12 turns!" for "Win in 12 turns!": the first word in bold capitals on a line of its
    // own, and the rest from the blank on. A text without a blank is all first line.
    static std::string EndLevelDescription(const std::string& description);

private:
    // Once the frame's layout has measured the new description, puts the value SCORE_GAP below it.
    engine::Routine RefreshLater();
};
