// The screen service lives in the engine core.
#pragma once

#include "engine/core/Screen.h"
