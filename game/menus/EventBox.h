// The home screen's event box: a marker without fields or behaviour.
#pragma once

#include "engine/core/Component.h"

class EventBox : public engine::Component {};
