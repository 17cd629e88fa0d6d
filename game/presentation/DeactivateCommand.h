// A marker component without fields or behaviour.
#pragma once

#include "engine/core/Component.h"

class DeactivateCommand : public engine::Component {};
