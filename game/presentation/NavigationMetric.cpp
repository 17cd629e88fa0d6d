/*
 * Logs a view's name together with the number of completed levels, and goes quiet once that number
 * passes the limit.
 */
#include "game/presentation/NavigationMetric.h"

#include "engine/core/Object.h"
#include "game/player/MetricsManager.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/sequencing/OptionalManager.h"

void NavigationMetric::Log(engine::Object* view) {
    if (!view) return;
    const UserDataManager* users = OptionalManager<UserDataManager>();
    const UserData* record = users ? users->userData.get() : nullptr;
    // A missing user record counts as 0 levels, so the view is still logged.
    const int completed = record ? static_cast<int>(record->levelsCompleted.size()) : 0;
    // The limit is inclusive: 5 completed levels still log, 6 do not.
    if (completed > MAX_LEVELS) return;
    if (MetricsManager* metrics = OptionalManager<MetricsManager>())
        metrics->LogUserMetric("Navigate", completed, view->name);
}
