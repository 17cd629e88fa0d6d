// A fixture with a fresh engine per test, log lines captured rather than printed, and a fixed seed.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    EngineTest() {
        UsePrivateDataFolder();
        engine::Log::SetEcho(false);
        engine::Log::ClearCaptured();
        engine::Random::Seed(12345);
        engine_ = std::make_unique<engine::Engine>();
    }
    ~EngineTest() override { engine_.reset(); }

    // The content the game ships with, in the source tree.
    static std::string ContentFolder();

    engine::Engine& engine() { return *engine_; }
    void Frames(int count) { engine_->RunFrames(count, kFrame); }
    void Seconds(double seconds) { engine_->RunSeconds(seconds, kFrame); }
    // The engine and all its objects go, as at a quit, and a new one takes over.
    void RestartEngine() {
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>();
    }

private:
    // Points the data folders (XDG_DATA_HOME) at a temporary folder of this test run, removed at exit,
    // so that a save made by the code under test never touches the player's own save file.
    static void UsePrivateDataFolder();

    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
