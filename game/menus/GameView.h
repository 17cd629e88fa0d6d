// The battle screen's container in the main scene: the main menu shows it while a level runs, and the
// battle measures its width when a level starts. It has no behaviour of its own.
#pragma once

#include "engine/core/Component.h"

class GameView : public engine::Component {};
