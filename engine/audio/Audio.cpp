/*
 * Keeps one backend in place at all times and passes it the frame's real time.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SilentAudio.h"

namespace engine {

Audio::Audio(Engine& engine) {
    SetBackend(nullptr);
    // Reads backend_ anew each frame, so a replacement is updated from then on.
    engine.AddHook(FramePhase::Input, [this, &engine] { backend_->Update(engine.unscaledDeltaTime()); });
}

Audio::~Audio() = default;

Audio& Audio::Current() {
    return Engine::Current().GetService<Audio>();
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (backend) {
        silent_ = nullptr;
        backend_ = std::move(backend);
        return;
    }
    auto quiet = std::make_unique<SilentAudio>();
    // Taken before the move, which empties quiet.
    silent_ = quiet.get();
    backend_ = std::move(quiet);
}

}  // namespace engine
