// The engine's audio service: owns the backend in use (silent until the app opens a device) and
// advances it once a frame.
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

class SilentAudio;

class Audio : public Service {
public:
    explicit Audio(Engine& engine);
    ~Audio() override;

    // The audio service of the current engine.
    static Audio& Current();

    AudioBackend& backend() { return *backend_; }
    // Replaces the backend; null puts the silent one back. Voices of the old backend are gone.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The silent backend when it is the one in use, else null.
    SilentAudio* silent() { return silent_; }

private:
    std::unique_ptr<AudioBackend> backend_;
    SilentAudio* silent_ = nullptr;
};

}  // namespace engine
