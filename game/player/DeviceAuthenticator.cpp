/*
 * Asks the backend's flag afresh on each call, with no copy kept.
 */
#include "game/player/DeviceAuthenticator.h"

#include "engine/services/Backend.h"

bool DeviceAuthenticator::IsAuthenticated() const {
    return engine::Backend::deviceAuthenticated;
}
