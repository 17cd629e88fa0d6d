/*
 * Builds a demo scene out of engine objects and can make its pictures and sounds beforehand. Rect
 * places an object, Picture and Label put an image or text on it, and Heroes, Board and Dialog
 * compose those on surfaces that FitToScreen scales. The letter and name tables feed both
 * SceneArt's list of keys and the builders, so a change to one reaches both. Layers and art are
 * set up before the first surface or picture, because those refer to them by name. Taps run button
 * handlers that share one audio source for effects.
 */
#include "app/TestScene.h"

#include <SDL.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/Warp.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

// Fits the design size into the screen, as large as it goes.
class FitToScreen : public engine::Component {
protected:
    // The screen size is read anew on each call, so the scale follows a resized window. The
    // smaller ratio wins: with 0.5 across and 0.6 down the factor is 0.5, and the spare room is
    // left above and below.
    void LateUpdate() override {
        auto* surface = GetComponent<engine::Surface>();
        engine::Vec2 screen = engine::Screen::Current().size();
        engine::Vec2 design = engine::Screen::kDesignSize;
        if (surface) surface->SetScaleFactor(std::min(screen.x / design.x, screen.y / design.y));
    }
};

// Slides its object back and forth, so the mask around it shows what it clips.
class Sway : public engine::Component {
public:
    // The furthest shift to either side, so the whole travel is twice this. At 300 the 1400-wide
    // strip in Dialog still covers its 700-wide window: its left end comes to -700 + 300 = -400,
    // outside the window's edge at -350.
    float distance = 300;

protected:
    void Update() override {
        // The place comes from the engine's clock rather than from added steps, so the frame rate
        // does not change the speed. One full swing takes 2 pi / 0.8, about 7.9 seconds.
        float t = static_cast<float>(engine::Engine::Current().time());
        transform().SetAnchoredPosition({distance * std::sin(t * 0.8f), transform().anchoredPosition().y});
    }
};

// The warp: fixed, or played over a second and a half when W is pressed.
class WarpPlayer : public engine::ImageEffect {
public:
    // At 0 or above, the strength shown while no play is running; a play started with W overrides
    // it until it ends.
    float fixed = -1;

protected:
    void Update() override {
        // Made on the first update and kept, since the later updates only change its progress.
        if (!material) material = engine::Warp::MaterialForShader(engine::Warp::kShaderName);
        const Uint8* keys = SDL_GetKeyboardState(nullptr);
        // A running play is not restarted by W. Holding the key starts the next one on the update
        // after the last has ended.
        if (keys && keys[SDL_SCANCODE_W] && started_ < 0) started_ = engine::Engine::Current().time();
        float progress = fixed >= 0 ? fixed : 0;
        if (started_ >= 0) {
            double t = (engine::Engine::Current().time() - started_) / 1.5;
            // Half a sine wave: 0 at the start, 1 after 0.75 s, back to 0 at 1.5 s. The clamp
            // matters on a late frame, where a t above 1 would turn the sine negative.
            progress = static_cast<float>(std::sin(std::min(t, 1.0) * engine::kPi));
            if (t >= 1) started_ = -1;
        }
        engine::Warp::SetFloat(*material, "_Progress", progress);
    }

private:
    // Engine time at which the play began; negative means that none is running.
    double started_ = -1;
};

// A board picture in the letters the tutorials use: l g d r p h, and the hazards b s w x e.
const char* const kRows[] = {"lgdrpl", "hlwgdr", "pblrsg", "dgxhlp", "rlgedh", "gphlrd", "lrdgpl"};
// Entry i belongs to kColours[i]: Heroes walks both tables with one index up to 5.
const char* const kBots[] = {"1_CC_sentinel_ltblue", "3_UC1_gremillion_green", "7_EL_decimator_dkblue",
                             "1_CC_retrobot_red", "6_EC_bloodnaught_purple"};
// Each name is the key of a badge and, with "FrameSm" added, of a portrait frame. SceneArt adds
// only the frames here; the badges get into its list because all five colours occur in kRows.
const char* const kColours[] = {"ltblue", "green", "dkblue", "red", "purple"};
// Dialog's strip loops over exactly ten of these, spaced for that number.
const char* const kItems[] = {"donut", "medicine", "damage", "health", "recovery",
                              "cost",  "crate",    "shield", "delay",  "upgradeSmall"};

// Both 'e' and an unknown letter give "empty", so a typing slip in kRows shows as an empty square.
std::string SymbolKey(char c) {
    switch (c) {
        case 'l':
            return "ltblue";
        case 'g':
            return "green";
        case 'd':
            return "dkblue";
        case 'r':
            return "red";
        case 'p':
            return "purple";
        case 'h':
            return "heart";
        case 'b':
            return "bomb";
        case 's':
            return "slime";
        case 'w':
            return "blocker";
        case 'x':
            return "poison";
        default:
            return "empty";
    }
}

// Every picture the scene shows, so that they can be drawn together before it asks for each in turn.
std::vector<std::string> SceneArt() {
    std::vector<std::string> keys = {"battleBackground",
                                     "panel",
                                     "heroBoxBG",
                                     "enemyHealthBarFill_red",
                                     "dialogFrame",
                                     "filledStarEndLevel",
                                     "white",
                                     "smallBlueButton",
                                     "softDot"};
    // Repeated letters are added again each time: 42 squares give 84 keys, a plain and a lit one
    // for each, as Board makes a lit picture even where it starts hidden.
    for (const char* row : kRows)
        for (const char* c = row; *c; ++c) {
            keys.push_back(SymbolKey(*c));
            keys.push_back(SymbolKey(*c) + "Lit");
        }
    // Portraits are listed under a path prefix, while Heroes hands SpriteArt::Portrait the bare
    // name.
    for (const char* bot : kBots) keys.push_back(std::string(engine::SpriteArt::kPortraitPath) + bot);
    for (const char* colour : kColours) keys.push_back(std::string(colour) + "FrameSm");
    for (const char* item : kItems) keys.push_back(item);
    return keys;
}

// Makes a root object with the scaling beside the surface, where FitToScreen looks for it. Only a
// surface made with `hits` gets a raycaster, so the background takes no taps.
engine::Surface* MakeSurface(const std::string& name, const std::string& layer, bool hits) {
    Object* o = Object::Create(name);
    auto* surface = o->AddComponent<engine::Surface>();
    surface->SetSortingLayerName(layer);
    o->AddComponent<FitToScreen>();
    if (hits) o->AddComponent<engine::Raycaster>();
    return surface;
}

// Both anchors sit at the parent's middle, so `size` is the plain size and `centre` is an offset
// from that middle, whatever the parent's size.
Object* Rect(Object* parent, const std::string& name, Vec2 centre, Vec2 size) {
    Object* o = Object::Create(name, parent);
    o->transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    o->transform.SetSizeDelta(size);
    o->transform.SetAnchoredPosition(centre);
    return o;
}

// The key also names the object. A key the library does not know gets the placeholder, so the gap
// stays visible. Raycasts are off so that decoration does not catch taps; callers turn them on
// again for what can be pressed.
engine::Image* Picture(Object* parent, const std::string& key, Vec2 centre, Vec2 size,
                       Color tint = Color::White()) {
    auto* image = Rect(parent, key, centre, size)->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteLibrary::Current().Find(key));
    if (!image->sprite()) image->SetSprite(engine::SpriteArt::Placeholder());
    image->SetColor(tint);
    image->SetRaycastTarget(false);
    return image;
}

// Raycasts are off here too, so a tap on a button's caption goes to the picture beneath it.
engine::Text* Label(Object* parent, const std::string& text, Vec2 centre, Vec2 size, int fontSize,
                    Color color) {
    auto* label = Rect(parent, "label", centre, size)->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetFontStyle(engine::FontStyle::Bold);
    label->SetAlignment(engine::Alignment::MiddleCenter);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

void Board(Object* surface, engine::AudioSource* sound) {
    // The step between squares; the pictures are 10 smaller, which leaves a gap. The panel adds 20
    // on each side: 1060 by 1230.
    constexpr float kSquare = 170;
    Picture(surface, "panel", {0, -330}, {6 * kSquare + 40, 7 * kSquare + 40}, Color(1, 1, 1, 0.55f));
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 6; ++col) {
            // Centres the grid on the panel: columns run from -425 to 425, rows from 180 down to
            // -840, and row 3 falls on the panel's own -330.
            Vec2 centre{(col - 2.5f) * kSquare, -330 + (3 - row) * kSquare};
            std::string key = SymbolKey(kRows[row][col]);
            auto* square = Picture(surface, key, centre, {kSquare - 10, kSquare - 10});
            square->SetRaycastTarget(true);
            // A child of the square, so it sits exactly over it, and no raycast target, so the tap
            // still reaches the button. Four squares start lit: the light-blue ones in rows 0, 1,
            // 4 and 6.
            auto* lit = Picture(square->gameObject(), key + "Lit", {0, 0}, {kSquare - 10, kSquare - 10});
            // The light-blue link drawn down the left shows the lit look.
            lit->SetAlpha(kRows[row][col] == 'l' && col < 2 ? 1.0f : 0.0f);
            auto* button = square->gameObject()->AddComponent<engine::Button>();
            // The handler keeps plain pointers, so `lit` and `sound` must live as long as the
            // button can be tapped.
            button->onClick.AddListener([lit, sound] {
                lit->SetAlpha(lit->alpha() > 0.5f ? 0.0f : 1.0f);
                sound->PlayOneShot(engine::SoundBank::Get("clip2Link"));
            });
        }
}

void Heroes(Object* surface) {
    for (int i = 0; i < 5; ++i) {
        // Steps of 215 under boxes 200 wide leave 15 between them; the five run from -430 to 430.
        Vec2 centre{(i - 2) * 215.0f, 520};
        Picture(surface, "heroBoxBG", centre, {200, 240});
        // "portrait" serves as the object's name; the sprite found under it is replaced on the
        // next line.
        auto* portrait = Picture(surface, "portrait", centre + Vec2{0, 10}, {190, 190});
        portrait->SetSprite(engine::SpriteArt::Portrait(kBots[i]));
        Picture(surface, std::string(kColours[i]) + "FrameSm", centre + Vec2{0, 10}, {200, 200});
    }
    // The colour badges go on top of every box.
    for (int i = 0; i < 5; ++i)
        Picture(surface, kColours[i], Vec2{(i - 2) * 215.0f, 520} + Vec2{62, -82}, {64, 64});
    auto* health = Picture(surface, "enemyHealthBarFill_red", {0, 380}, {1000, 40});
    // The fill amount counts only for the Filled type; 0.62 shows 62 percent of the bar.
    health->SetType(engine::Image::Type::Filled);
    health->SetFillAmount(0.62f);
}

void Dialog(Object* surface, engine::AudioSource* sound) {
    // Parent of all the dialog's parts, so switching this one object off hides them together, and
    // their positions are relative to it.
    Object* dialog = Rect(surface, "dialog", {0, 140}, {900, 620});
    Picture(dialog, "dialogFrame", {0, 0}, {900, 620});
    Label(dialog, "Level complete!", {0, 220}, {820, 100}, 64, Color::FromBytes(16, 20, 36));
    for (int i = 0; i < 3; ++i)
        Picture(dialog, "filledStarEndLevel", {(i - 1) * 170.0f, 90 + (i == 1 ? 20.0f : 0.0f)}, {150, 150});
    // A strip of rewards wider than its window: the mask cuts it off at the window's edges.
    Object* window = Rect(dialog, "rewards", {0, -70}, {700, 130});
    window->AddComponent<engine::RectMask>();
    Picture(window, "white", {0, 0}, {700, 130}, Color(0, 0, 0, 0.15f));
    Object* strip = Rect(window, "strip", {0, 0}, {1400, 120});
    strip->AddComponent<Sway>();
    // Centres run from -630 to 630 in steps of 140.
    for (int i = 0; i < 10; ++i) Picture(strip, kItems[i], {(i - 4.5f) * 140.0f, 0}, {110, 110});
    auto* button = Picture(dialog, "smallBlueButton", {0, -220}, {360, 130});
    button->SetRaycastTarget(true);
    Label(button->gameObject(), "Continue", {0, 4}, {340, 110}, 44, Color::White());
    button->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([dialog, sound] {
        // The source sits on the "audio" object, outside the dialog, so hiding the dialog does not
        // switch it off.
        sound->PlayOneShot(engine::SoundBank::Get("clipButton"));
        dialog->SetActive(false);
    });
}

void Sparks(Vec2 screenCentre) {
    Object* o = Object::Create("sparks");
    // Under no surface, so nothing scales it: the position is in screen units, not design units.
    o->transform.SetPosition({screenCentre.x, screenCentre.y, 0});
    auto* sparks = o->AddComponent<engine::ParticleSystem>();
    sparks->main.startLifetime = engine::MinMaxCurve(1.2f);
    sparks->main.startSpeed = engine::MinMaxCurve(60, 180);
    sparks->main.startSize = engine::MinMaxCurve(10, 26);
    sparks->main.startColor = engine::MinMaxColor(Color::FromBytes(255, 230, 120));
    // At 30 a second and 1.2 s of life, about 36 sparks are alive at once.
    sparks->emission.rateOverTime = engine::MinMaxCurve(30);
    auto* look = o->AddComponent<engine::ParticleRenderer>();
    look->sortingLayerName = "Dialogs";
    look->sortingOrder = 5;
}

}  // namespace

void PrepareTestScene() {
    // Sounds are made beside the pictures, and the thread joins as it leaves scope, so both are
    // finished on return. The names are those the scene later asks the bank for.
    std::jthread sounds([] { engine::SoundBank::Prepare({"music1", "clip2Link", "clipButton"}); });
    engine::SpriteArt::Prepare(SceneArt());
}

void BuildTestScene(const TestSceneOptions& options) {
    engine::SortingLayers::Declare({"Background", "Default", "Board", "Dialogs"});
    engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current());

    Object* audio = Object::Create("audio");
    auto* effects = audio->AddComponent<engine::AudioSource>();
    // A source of its own, so the loop and half volume of the music leave the effects alone.
    auto* music = audio->AddComponent<engine::AudioSource>();
    music->clip = engine::SoundBank::Get("music1");
    music->loop = true;
    music->volume = 0.5f;
    if (options.music) music->Play();

    Picture(MakeSurface("background", "Background", false)->gameObject(), "battleBackground", {0, 0},
            {1152, 2048});
    engine::Surface* board = MakeSurface("board", "Board", true);
    Heroes(board->gameObject());
    Board(board->gameObject(), effects);
    Label(board->gameObject(), "nanolink", {0, 900}, {1000, 120}, 88, Color::White());
    Dialog(MakeSurface("dialogs", "Dialogs", true)->gameObject(), effects);
    engine::Vec2 screen = engine::Screen::Current().size();
    // The 230 is in design units and is scaled by height: on a 576 by 1024 screen the sparks sit
    // at (288, 627).
    Sparks({screen.x / 2, screen.y / 2 + 230 * screen.y / 2048});

    auto* warp = Object::Create("camera")->AddComponent<WarpPlayer>();
    warp->fixed = options.warp;
}

}  // namespace app
