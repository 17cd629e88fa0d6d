// Fast-forwarding the player's own record by simulated sessions of play, for maintainers. The economy
// simulator implements it; reached through Hook<SessionSimulation>().
#pragma once

#include <memory>

class UserData;

class SessionSimulation {
public:
    virtual void FastForwardSessions(const std::shared_ptr<UserData>& userData, int sessions) = 0;

protected:
    ~SessionSimulation() = default;
};
