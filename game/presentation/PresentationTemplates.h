// The looks of the presentation's panels, built in code: the pause dialog, the battle and meta help
// guides with their pages, the reference square, the overlay tip, the practice-links panel and the
// animated intro. Sizes are in units of the 1152 by 2048 design.
#pragma once

#include "engine/core/Template.h"

namespace engine {
class Object;
}

struct SceneTemplates;
class MovieManager;

class PresentationTemplates {
public:
    // Builds the switches of the settings into the pause dialog's settings area; the menus own them.
    using SettingsMaker = void (*)(engine::Object& area);

    // Without a settings maker the pause dialog's settings area stays empty.
    static engine::Template PauseDialog(SettingsMaker settings = nullptr);
    static engine::Template ReferenceGuide();
    static engine::Template MetaReferenceGuide();
    // One square of a guide diagram: a symbol visual with its number badge.
    static engine::Template ReferenceSquare();
    static engine::Template OverlayTip();
    static engine::Template PracticeLinksDialog();
    // The intro, about INTRO_LENGTH seconds: its animator starts its music, INTRO_MUSIC, and reports
    // the end.
    static engine::Template IntroMovie();
    static constexpr float INTRO_LENGTH = 9;
    static constexpr const char* INTRO_MUSIC = "musicIntro";

    // Fills the battle engine's pause, guide, tip and practice templates and the intro of the movie
    // manager.
    static void AssignTo(SceneTemplates& battle, SettingsMaker settings = nullptr);
    static void AssignTo(MovieManager& movies);
};
