// Usage events: the one entry point that records them, the session clock and the return day.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/player/MetricsEvents.h"
#include "game/player/TimeManager.h"
#include "game/sequencing/Singleton.h"

// Holds the queue and the session state behind the game's usage events. A session is open while
// timeOfLastUserEventInSession has a value: StartSession sets it, each later event moves it on,
// and StopSession clears it. An event that comes after more than 30 minutes of silence makes
// LogUserMetric record a return and restart the session by itself. Callers report an arrival
// through LogUserReturn or LogUserRegistration, which share one flag so that a session's arrival
// is recorded once. Event names are plain strings, compared by content, and four of them change
// how an event is handled.
class MetricsManager : public Singleton<MetricsManager> {
public:
    static constexpr const char* SINGLETON_NAME = "MetricsManager";
    // Copied into each event's version field and, from there, into the analytics properties.
    static constexpr const char* version = "0.1.33";
    // Minutes of silence after which the next event opens a new session.
    static constexpr int NEW_SESSION_MINUTES = 30;

    // Event names.
    static constexpr const char* USER_EVENT_CorelumLoaded = "CorelumLoaded";
    // This name and CorelumLoaded are the two that IsStartUpEvent recognises; an event under
    // either is never put in the queue, so onHandOver does not see it.
    static constexpr const char* USER_EVENT_CorelumMainSceneLoaded = "CorelumMainSceneLoaded";
    // Recorded by LogUserReturn with the return day as its value and the vendor as sub-category.
    // It does not touch the session clock, which the code around it sets.
    static constexpr const char* USER_EVENT_Return = "Return";
    // Recorded by LogUserRegistration with the value 1. Like Return it leaves the session clock
    // alone, so registering does not start a session: that takes StartSession.
    static constexpr const char* USER_EVENT_Register = "Register";
    // This name and those below get no special handling: each is queued, handed over and counts as
    // activity in a running session. Whether an event carries level fields depends on the
    // levelMetric argument, not on its name.
    static constexpr const char* USER_EVENT_LevelStart = "LevelStart";
    static constexpr const char* USER_EVENT_UseNanobot = "UseNanobot";
    static constexpr const char* USER_EVENT_UseTeam = "UseTeam";
    static constexpr const char* USER_EVENT_LevelWin = "LevelWin";
    static constexpr const char* USER_EVENT_LevelLose = "LevelLose";
    static constexpr const char* USER_EVENT_LoseToEnemy = "LoseToEnemy";
    static constexpr const char* USER_EVENT_LevelQuit = "LevelQuit";
    static constexpr const char* USER_EVENT_LevelEnd = "LevelEnd";
    static constexpr const char* USER_EVENT_LevelTurns = "LevelTurns";
    static constexpr const char* USER_EVENT_LevelTeamBonus = "LevelTeamBonus";
    static constexpr const char* USER_EVENT_LevelWallHealth = "LevelWallHealth";
    static constexpr const char* USER_EVENT_BadLink = "BadLink";
    static constexpr const char* USER_EVENT_GainCoins = "GainCoins";
    static constexpr const char* USER_EVENT_GainCrystals = "GainCrystals";
    static constexpr const char* USER_EVENT_GainSpareParts = "GainSpareParts";
    static constexpr const char* USER_EVENT_SpendCoins = "SpendCoins";
    static constexpr const char* USER_EVENT_SpendCrystals = "SpendCrystals";
    static constexpr const char* USER_EVENT_SpendSpareParts = "SpendSpareParts";
    static constexpr const char* USER_EVENT_CollectNanobot = "CollectNanobot";
    static constexpr const char* USER_EVENT_GainNanobot = "GainNanobot";
    static constexpr const char* USER_EVENT_UpgradeNanobot = "UpgradeNanobot";
    static constexpr const char* USER_EVENT_FreeUpgradeNanobot = "FreeUpgradeNanobot";
    static constexpr const char* USER_EVENT_EditTeam = "EditTeam";
    static constexpr const char* USER_EVENT_LevelUp = "LevelUp";
    static constexpr const char* USER_EVENT_Navigate = "Navigate";
    static constexpr const char* USER_EVENT_Reset = "Reset";
    static constexpr const char* USER_EVENT_InviteFriendsFlow = "InviteFriendsFlow";
    static constexpr const char* USER_EVENT_Tutorial = "Tutorial";
    static constexpr const char* USER_EVENT_FeedbackDialogShow = "FeedbackDialogShow";
    static constexpr const char* USER_EVENT_FeedbackDialogEnjoyYes = "FeedbackDialogEnjoyYes";
    static constexpr const char* USER_EVENT_FeedbackDialogEnjoyNotSure = "FeedbackDialogEnjoyNotSure";
    static constexpr const char* USER_EVENT_FeedbackDialogEnjoyNo = "FeedbackDialogEnjoyNo";
    static constexpr const char* USER_EVENT_FeedbackDialogFeedback = "FeedbackDialogFeedback";
    static constexpr const char* USER_EVENT_GDPRDialogView = "GDPRDialogView";
    static constexpr const char* USER_EVENT_GDPRDialogAcceptPolicy = "GDPRDialogAcceptPolicy";
    static constexpr const char* USER_EVENT_GDPRDialogViewPolicy = "GDPRDialogViewPolicy";
    static constexpr const char* USER_EVENT_RatingsDialogFeedback = "RatingsDialogFeedback";
    // LogError records this one for the first five errors of a run, with the message and stack
    // trace together as the sub-category. It counts as activity like the others, so an error can
    // open a new session after a long silence.
    static constexpr const char* USER_EVENT_Error = "Error";
    static constexpr const char* USER_EVENT_FPS = "FPS";
    static constexpr const char* USER_EVENT_LevelStartLowWrenches = "LevelStartLowWrenches";
    static constexpr const char* USER_EVENT_StartRepairNanobot = "StartRepairNanobot";
    static constexpr const char* USER_EVENT_RepairEarly = "RepairEarly";
    static constexpr const char* USER_EVENT_RepairNanobot = "RepairNanobot";
    static constexpr const char* USER_EVENT_BuildNanobot = "BuildNanobot";
    static constexpr const char* USER_EVENT_OutOfWrenches = "OutOfWrenches";
    static constexpr const char* USER_EVENT_NotificationTap = "NotificationTap";
    static constexpr const char* USER_EVENT_APIVersionTooLow = "APIVersionTooLow";
    static constexpr const char* USER_EVENT_UserFacingError = "UserFacingError";
    static constexpr const char* USER_EVENT_RatingsDialogEnjoyYes = "RatingsDialogEnjoyYes";
    static constexpr const char* USER_EVENT_RatingsDialogEnjoyNo = "RatingsDialogEnjoyNo";
    static constexpr const char* USER_EVENT_RatingsDialogRating = "RatingsDialogRating";
    static constexpr const char* USER_EVENT_StartAuthentication = "StartAuthentication";
    static constexpr const char* USER_EVENT_AuthenticationSuccess = "AuthenticationSuccess";
    static constexpr const char* USER_EVENT_AuthenticationFailure = "AuthenticationFailure";
    static constexpr const char* USER_EVENT_StartRegistration = "StartRegistration";
    static constexpr const char* USER_EVENT_RegistrationSuccess = "RegistrationSuccess";
    static constexpr const char* USER_EVENT_RegistrationFailure = "RegistrationFailure";
    static constexpr const char* USER_EVENT_DataConflictError = "DataConflictError";

    // The queue; always empty between two calls.
    MetricsEvents metricsEvents;
    // When the last event of the running session was recorded; none while no session runs.
    std::optional<TimeManager::DateTime> timeOfLastUserEventInSession;
    // Where a handed-over queue goes. This build sends nothing, so it is empty and the queue is dropped.
    std::function<void(const MetricsEvents&)> onHandOver;

    // Records one usage event.
    void LogUserMetric(const std::string& category, int value, const std::string& sc = "",
                       const std::string& ssc = "", bool levelMetric = false);
    // The store's vendor name, sent with the start-up and return events.
    static std::string GetVendor() { return "Google"; }
    // Starts the silence clock at the present time, or moves it there if a session is running.
    // Without a time manager it changes nothing. It records no event and leaves the session number
    // alone.
    void StartSession();
    // Until the next StartSession, events are still recorded but don't move the clock, so no
    // length of silence leads to a Return event. The arrival flag keeps its value.
    void StopSession() { timeOfLastUserEventInSession.reset(); }
    // Counts a new session in the save record, saves it and records the Return event, once until
    // ContinueSession clears the arrival flag; further calls do nothing. The argument has no
    // effect.
    void LogUserReturn(bool updateUserProperty);
    // Sets the arrival flag without checking it, so each call records a Register event, even after
    // a return in the same session.
    void LogUserRegistration();
    // Days since the day the save record was created.
    int GetReturnDay();
    // Writes the user id into every queued event when online play is on.
    void OnReceiveUserID(const std::string& userID);
    // The property map the analytics service would be given for an event; nothing is sent.
    static std::map<std::string, std::string> LogToAnalytics(const MetricsEvent& event,
                                                             const LevelMetricsEvent* levelEvent);

private:
    // Runs after each event except Return and Register. Within the limit it moves the clock to
    // now, so the 30 minutes count from the last event, not from the session's start: events at
    // minutes 0, 25 and 50 belong to one session.
    void ContinueSession();

    // True once this session's return or registration is recorded. Only a silence over the limit
    // clears it; StopSession and StartSession do not.
    bool _loggedRegisterOrReturnAlready = false;
};
