// A list of the active achievements, the nearest to their next step first: the home screen's short
// preview of two rows, which opens the full list over the home screen, and that full list.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

namespace engine {
class Object;
}
class AchievementData;
class GameData;
class UserData;

class AchievementsView : public engine::Component {
public:
    // Rows the short list shows at most.
    static constexpr int SHORT_LIST_ROWS = 2;

    // The row template; it carries an AchievementBox.
    engine::Template entryPrefab;
    engine::Handle<engine::Object> achievementsParent;
    // On the preview: the full list, when there is one.
    engine::Handle<AchievementsView> fullAchievementsView;
    bool shortListMode = false;

    // Rebuilds the rows; the preview also closes the full list when it is open.
    void Load();
    void ShowFullAchievements();
    // Closes the full list and reloads the home screen.
    void HideFullAchievements();

    // The active achievements of the content in the order they are listed: by progress over the current
    // step's threshold, highest first, content order among equals. A threshold of 0 or less counts as
    // reached.
    static std::vector<const AchievementData*> SortedActive(const GameData& content, const UserData& record);
};
