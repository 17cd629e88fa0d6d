// Shows the animated intro to a new player above the menus and, when it ends, takes the player to the
// first menu screen.
//
// PlayIntroMovie, in order: hide every view, end a running intro, stop the music, make the intro on the
// flying layer, log the navigation. StopIntroMovie: destroy the intro, let the music follow its switch,
// open the home view (a player with a completed level) or the body pick (a new player).
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "game/player/LessonsFinishedEvents.h"
#include "game/sequencing/Singleton.h"

namespace engine {
class Object;
}

class MovieManager : public Singleton<MovieManager>, public LessonsFinishedEvents {
public:
    static constexpr const char* SINGLETON_NAME = "MovieManager";

    engine::Template introMoviePrefab;
    // The running intro, or none.
    engine::Handle<engine::Object> introMovie;

    void PlayIntroMovie();
    // Ends the running intro; nothing when none runs.
    void StopIntroMovie();
    void LessonsFinished() override { StopIntroMovie(); }
};
