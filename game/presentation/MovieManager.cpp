/*
 * Runs the intro from creation to the menu that follows it, with introMovie as the only record of
 * whether one is running. PlayIntroMovie passes through StopIntroMovie first, so at most one intro
 * is tracked. The animation's end and LessonsFinished both arrive at StopIntroMovie, which hands
 * over to music and menu.
 */
#include "game/presentation/MovieManager.h"

#include "engine/core/Object.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/AppShell.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/NavigationMetric.h"
#include "game/sequencing/Hook.h"
#include "game/sequencing/OptionalManager.h"

void MovieManager::PlayIntroMovie() {
    if (AppShell* menu = Hook<AppShell>()) menu->HideAllViews();
    // Ending a running intro lets the music start again, so StopMusic has to come after this call.
    StopIntroMovie();
    if (AudioManager* audio = AudioManager::instance.Get()) audio->StopMusic();
    FlyingIconManager* flying = FlyingIconManager::instance();
    engine::Object* parent = flying ? flying->flyingIconsParent.Get() : nullptr;
    // Drawn above the menus.
    engine::Object* intro = engine::Instantiate(introMoviePrefab, parent, false);
    introMovie = intro;
    NavigationMetric::Log(intro);
}

void MovieManager::StopIntroMovie() {
    engine::Object* intro = introMovie.Get();
    if (!intro) return;
    engine::Object::Destroy(intro);
    // Cleared at once, so a second end signal returns early and does not open a menu view again.
    introMovie.Reset();
    if (AudioManager* audio = AudioManager::instance.Get()) audio->CheckAndStartOrStopMusic();
    AppShell* menu = Hook<AppShell>();
    if (!menu) return;
    UserDataManager* users = OptionalManager<UserDataManager>();
    // Without a user manager the player is treated like one with no completed level and gets the
    // body pick.
    if (users && !users->userData->levelsCompleted.empty())
        menu->HomeView();
    else
        menu->PickBodyView();
}
