/*
 * Guards a login so that one runs at a time; a refused call drops its callback without calling it.
 */
#include "game/player/Authenticator.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/services/Backend.h"

void Authenticator::Authenticate(std::function<void(bool)> onResult) {
    if (!engine::Backend::available || IsAuthenticated() || authenticating) return;
    engine::Log::Debug("Authenticator: Authenticate");
    authenticating = true;
    callback = std::move(onResult);
    // Comes last, so a variant may report its result from inside this step.
    DoAuthenticate();
}

void Authenticator::AuthenticateResultCallback(bool success) {
    authenticating = false;
    if (callback) callback(success);
}
