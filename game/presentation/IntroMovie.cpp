/*
 * Binds two named events of the animator to this component once, in Awake; the first passes
 * musicClip to AudioManager and the second makes MovieManager end the intro.
 */
#include "game/presentation/IntroMovie.h"

#include "engine/animator/Animator.h"
#include "engine/core/Object.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/MovieManager.h"

void IntroMovie::Awake() {
    // The animator may sit on the intro's root or below it.
    if (auto* animator = gameObject()->GetComponentInChildren<engine::Animator>(true)) {
        animator->AddEventHandler(
            "StartMusic", [this] { StartMusic(); }, this);
        animator->AddEventHandler(
            "OnComplete", [this] { OnComplete(); }, this);
    }
}

void IntroMovie::StartMusic() {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->StartMusic(musicClip);
}

void IntroMovie::OnComplete() {
    // StopIntroMovie destroys the intro this component belongs to, but destruction waits for the
    // end of the frame, so the animator event being handled here can still return normally.
    if (MovieManager* movies = MovieManager::instance()) movies->StopIntroMovie();
}
