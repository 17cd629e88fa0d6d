// The beginnings of a login to the online backend. Nothing in the game creates an authenticator, and no
// screen starts a login.
#pragma once

#include <functional>

class Authenticator {
public:
    virtual ~Authenticator() = default;

    // Marks a device login; nothing reads it.
    bool deviceAuth = true;

    // Starts a login, unless the backend cannot be reached, this device is logged in already or a login is
    // under way: stores the callback for the login's end and takes the variant's own step.
    void Authenticate(std::function<void(bool)> callback);
    // Ends the running login and tells the stored callback, which stays stored.
    void AuthenticateResultCallback(bool success);

    virtual bool IsAuthenticated() const { return false; }

protected:
    virtual void DoAuthenticate() {}

    // A login is under way.
    bool authenticating = false;

private:
    std::function<void(bool)> callback;
};
