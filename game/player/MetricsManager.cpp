/*
 * Turns one call into a filled event, queues it, hands the queue over and then moves the session
 * clock. The order matters: the event is complete before it is queued, and the session check comes
 * after the handover. That check can record a Return event, which passes through LogUserMetric a
 * second time, nested in the first call. The save record, the clock and the battle are looked up
 * anew for each event, and where one is missing its fields keep plain defaults.
 */
#include "game/player/MetricsManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/BattleInPlay.h"
#include "game/player/LevelInPlay.h"
#include "game/player/SimulationFlags.h"
#include "game/player/UserDataManager.h"
#include "game/sequencing/Hook.h"

namespace {

// The record in use, or none when no user data manager exists.
UserData* CurrentUser() {
    // The pointer is borrowed from the manager's record, so use it at once and don't store it: the
    // manager may come to hold another record.
    UserDataManager* users = UserDataManager::instance();
    return users ? users->userData.get() : nullptr;
}

void FillCommonFields(MetricsEvent& event, const std::string& category, int value, int returnDay) {
    UserData* user = CurrentUser();
    TimeManager* clock = TimeManager::instance();
    event.version = MetricsManager::version;
    event.timestamp = clock ? clock->UnixTimestamp(true) : 0;
    event.userID = user && user->playOnline ? user->userID : "";
    event.category = category;
    event.value = value;
    event.returnDay = returnDay;
    event.sessionNum = user ? user->sessionNum : 0;
}

void FillLevelFields(LevelMetricsEvent& event) {
    LevelInPlay* levels = Hook<LevelInPlay>();
    LevelData* played = levels ? levels->PlayedLevel() : nullptr;
    // Without a level the event is still recorded, with number 0, an empty name and event
    // difficulty 0; a campaign level gives -1 instead.
    if (!played) return;
    LevelData& level = *played;
    event.levelNum = level.GetInUseLevelNum();
    BattleInPlay* battle = Hook<BattleInPlay>();
    event.difficulty = battle ? battle->ScoreAdvantage() : 0;
    event.levelName = level.name;
    event.eventDifficulty = level.isEvent ? levels->PlayedEventDifficulty() : -1;
}

// Start-up events skip the queue but still pass through LogToAnalytics and the session check.
bool IsStartUpEvent(const std::string& category) {
    return category == MetricsManager::USER_EVENT_CorelumLoaded ||
           category == MetricsManager::USER_EVENT_CorelumMainSceneLoaded;
}

}  // namespace

void MetricsManager::LogUserMetric(const std::string& category, int value, const std::string& sc,
                                   const std::string& ssc, bool levelMetric) {
    // The economy simulator plays thousands of sessions; none of them is the player's.
    if (SimulationFlags::economy) return;

    int returnDay = GetReturnDay();
    LevelMetricsEvent levelEvent;
    MetricsEvent plainEvent;
    // One reference serves both kinds, so the common fields are filled in one place. The two lists
    // stay apart because they hold events by value: a level event pushed into the plain list would
    // lose its level fields.
    MetricsEvent& event = levelMetric ? static_cast<MetricsEvent&>(levelEvent) : plainEvent;
    FillCommonFields(event, category, value, returnDay);
    if (levelMetric) FillLevelFields(levelEvent);
    event.sc = sc;
    event.ssc = ssc;

    if (!IsStartUpEvent(category)) {
        if (levelMetric)
            metricsEvents.levelEvents.push_back(levelEvent);
        else
            metricsEvents.events.push_back(plainEvent);
    }
    // Hand the queue over; this build has nowhere to send it, so it is dropped.
    if (!metricsEvents.empty()) {
        // The receiver gets a reference to the manager's own queue, which is emptied on the next
        // line; to keep the events it must copy them.
        if (onHandOver) onHandOver(metricsEvents);
        metricsEvents = MetricsEvents();
    }
    LogToAnalytics(event, levelMetric ? &levelEvent : nullptr);

    // ContinueSession itself records a Return event before it resets the clock. Without this
    // exception that event would find the same long silence, record another Return, and so on
    // without end.
    if (category != USER_EVENT_Return && category != USER_EVENT_Register) ContinueSession();
    engine::Log::Debug("<color=aqua>Logged metric: " + category + " " + sc + " " + ssc + " " +
                       std::to_string(value) + "</color>");
}

std::map<std::string, std::string> MetricsManager::LogToAnalytics(const MetricsEvent& event,
                                                                  const LevelMetricsEvent* levelEvent) {
    std::map<std::string, std::string> properties{{"sc", event.sc},
                                                  {"ssc", event.ssc},
                                                  {"value", std::to_string(event.value)},
                                                  {"version", event.version}};
    // A plain event has four properties, a level event eight.
    if (levelEvent) {
        properties["levelNum"] = std::to_string(levelEvent->levelNum);
        properties["difficulty"] = std::to_string(levelEvent->difficulty);
        properties["levelName"] = levelEvent->levelName;
        properties["eventDifficulty"] = std::to_string(levelEvent->eventDifficulty);
    }
    return properties;
}

void MetricsManager::ContinueSession() {
    if (!timeOfLastUserEventInSession) return;
    TimeManager* clock = TimeManager::instance();
    if (!clock) return;
    using Minutes = std::chrono::duration<double, std::ratio<60>>;
    // Fractional minutes keep the limit exact: 30 minutes 30 seconds is 30.5 and opens a new
    // session, exactly 30 does not. Whole minutes would cut 30.5 down to 30.
    double silence = Minutes(clock->Now(true) - *timeOfLastUserEventInSession).count();
    if (silence > NEW_SESSION_MINUTES) {
        // Cleared first, or LogUserReturn would stop at its own check and the new session would go
        // uncounted.
        _loggedRegisterOrReturnAlready = false;
        LogUserReturn(true);
        StartSession();
    } else {
        timeOfLastUserEventInSession = clock->Now(true);
    }
}

void MetricsManager::StartSession() {
    if (TimeManager* clock = TimeManager::instance()) timeOfLastUserEventInSession = clock->Now(true);
}

void MetricsManager::LogUserReturn(bool /*updateUserProperty*/) {
    if (_loggedRegisterOrReturnAlready) return;
    _loggedRegisterOrReturnAlready = true;
    int returnDay = GetReturnDay();
    if (UserDataManager* users = UserDataManager::instance()) {
        // Raised before the event is logged, so the Return event already carries the new session's
        // number.
        users->userData->sessionNum += 1;
        users->SaveUser(false, false);
    }
    LogUserMetric(USER_EVENT_Return, returnDay, GetVendor(), "", false);
}

void MetricsManager::LogUserRegistration() {
    // Registering counts as this session's arrival: a LogUserReturn that follows in the same
    // session does nothing, and the session number stays as it is.
    _loggedRegisterOrReturnAlready = true;
    LogUserMetric(USER_EVENT_Register, 1, GetVendor(), "", false);
}

int MetricsManager::GetReturnDay() {
    TimeManager* clock = TimeManager::instance();
    UserData* user = CurrentUser();
    if (!clock || !user) return 0;
    int64_t today = clock->UnixTimestampAtStartOfDay(0);
    int64_t firstDay = TimeManager::StartOfDay(user->created);
    engine::Log::Debug(std::to_string(today) + " " + std::to_string(firstDay));
    // Subtracting as integers first keeps precision, since a float can't hold present-day Unix
    // seconds exactly. Three days give 259200 / 86400 = 3. A first day later than today gives a
    // negative number.
    return static_cast<int>(std::floor(static_cast<float>(today - firstDay) / 86400.0f));
}

void MetricsManager::OnReceiveUserID(const std::string& userID) {
    UserData* user = CurrentUser();
    if (!user || !user->playOnline) return;
    for (auto& event : metricsEvents.events) event.userID = userID;
    for (auto& event : metricsEvents.levelEvents) event.userID = userID;
}
