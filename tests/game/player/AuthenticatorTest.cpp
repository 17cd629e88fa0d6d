// The dormant backend login: when a login starts, and how it ends.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/services/Backend.h"
#include "game/player/DeviceAuthenticator.h"
#include "tests/support/EngineTest.h"

namespace {

// Drives the login by hand: static backend flags set the scene, Authenticate starts a login with a
// callback, and AuthenticateResultCallback plays the backend's answer. Watched exposes the
// protected running state, so the tests can tell a login under way from one refused or ended. The
// flags must be set before Authenticate is called.
template <class Base>
class Watched : public Base {
public:
    // The base is a template parameter, so its member is found only through this->.
    bool running() const { return this->authenticating; }
};

class AuthenticatorTest : public testing_support::EngineTest {
protected:
    // The flags are static and outlive a test, so they are put back here even when an assertion
    // fails.
    ~AuthenticatorTest() override {
        engine::Backend::available = false;
        engine::Backend::deviceAuthenticated = false;
    }
};

TEST_F(AuthenticatorTest, ALoginStartsOnlyWhenTheBackendIsThereAndTheDeviceIsNotLoggedIn) {
    struct Case {
        const char* what;
        bool available;
        bool deviceLoggedIn;
        bool starts;
    };
    const Case cases[] = {
        {"no backend", false, false, false},
        {"logged in already", true, true, false},
        {"not logged in", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Log::ClearCaptured();
        engine::Backend::available = c.available;
        engine::Backend::deviceAuthenticated = c.deviceLoggedIn;
        Watched<DeviceAuthenticator> login;
        std::vector<bool> results;
        login.Authenticate([&](bool success) { results.push_back(success); });
        EXPECT_EQ(login.running(), c.starts);
        EXPECT_EQ(engine::Log::Contains("Authenticator: Authenticate"), c.starts);
        // The device login's own step does nothing: only a result ends it.
        Frames(3);
        EXPECT_EQ(login.running(), c.starts);
        login.AuthenticateResultCallback(true);
        EXPECT_FALSE(login.running());
        // A refused login drops its callback too: the result sent above reaches nobody, and the
        // list stays empty.
        EXPECT_EQ(results, c.starts ? std::vector<bool>{true} : std::vector<bool>{});
    }
    // The plain authenticator never counts as logged in.
    engine::Backend::deviceAuthenticated = true;
    // The backend is still available from the last case, so only the device flag could hold this
    // login back.
    Watched<Authenticator> plain;
    plain.Authenticate([](bool) {});
    EXPECT_TRUE(plain.running());
}

TEST_F(AuthenticatorTest, ALoginUnderWayIgnoresAnotherAndKeepsItsCallback) {
    engine::Backend::available = true;
    Watched<DeviceAuthenticator> login;
    std::vector<int> calls;
    login.Authenticate([&](bool success) { calls.push_back(success ? 1 : 0); });
    login.Authenticate([&](bool) { calls.push_back(2); });
    EXPECT_EQ(engine::Log::Count("Authenticator: Authenticate"), 1);
    login.AuthenticateResultCallback(false);
    login.AuthenticateResultCallback(true);
    // The failure gives 0 and the later success 1, both through the first callback; a 2 would mean
    // the second call had replaced it.
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));
}

}  // namespace
