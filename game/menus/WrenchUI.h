// A marker component of the menus without fields or behaviour.
#pragma once

#include "engine/core/Component.h"

class WrenchUI : public engine::Component {};
