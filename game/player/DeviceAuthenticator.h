// A login as this device. Its own step is empty, so a login it starts stays under way: the backend is
// never contacted.
#pragma once

#include "game/player/Authenticator.h"

class DeviceAuthenticator : public Authenticator {
public:
    // The backend's word on whether this device is logged in.
    bool IsAuthenticated() const override;

protected:
    void DoAuthenticate() override {}
};
