/*
 * Builds the body map and its parts as templates: each holds a function that dresses a new root
 * object with components, pictures and children, and stores those in the fields the map code reads
 * later. The map view's template also fills the map's own template fields with the organ, node,
 * swirl and cheat button templates, and hands the preview its goal row. Positions are offsets from
 * an anchor, with y growing upwards. What depends on the body shown, such as the organs' places,
 * the scrolled height and the marker's position, is left for MapView to set.
 */
#include "game/menus/MapTemplates.h"

#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/menus/LevelDifficultyUI.h"
#include "game/menus/LevelEntry.h"
#include "game/menus/LevelPreviewDialog.h"
#include "game/menus/MapView.h"
#include "game/menus/OrganEntry.h"
#include "game/menus/StarEntry.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/IconInText.h"
#include "game/presentation/TemplateParts.h"

using engine::Alignment;
using engine::Color;
using engine::FontStyle;
using engine::Object;
using engine::Vec2;
using Parts = TemplateParts;

namespace {

constexpr Color GOLD = Color::FromBytes(246, 192, 58);

// The data that tells one organ kind from another; everything else about an organ is the same for
// all kinds and is built in MapTemplates::Organ.
struct OrganLook {
    OrganEnum organ;
    const char* picture;
    // The five location slots, from the organ's centre; the path the player follows over the organ.
    std::array<Vec2, 5> slots;
};

// No slot lies further than 300 from the centre on either axis. With half a node, 75, that reaches
// 375, inside the picture's half size of 430, so nodes stay on their own organ and clear of its
// neighbours. The first row is also the fallback for a kind that has no row here.
constexpr OrganLook ORGAN_LOOKS[] = {
    {OrganEnum::KIDNEY,
     "organ_kidney_sick",
     {{{-230, 250}, {-300, 20}, {-200, -230}, {60, -300}, {150, 40}}}},
    {OrganEnum::HEART, "organ_heart_sick", {{{-250, 180}, {-60, 260}, {130, 130}, {250, -80}, {0, -260}}}},
    {OrganEnum::BRAIN, "organ_brain_sick", {{{-300, 40}, {-150, 240}, {90, 270}, {300, 80}, {60, -150}}}},
    {OrganEnum::TOOTH, "organ_tooth_sick", {{{-260, 200}, {0, 250}, {260, 200}, {170, -200}, {-170, -200}}}},
    {OrganEnum::EYEBALL, "organ_eyeball_sick", {{{-290, 0}, {-150, 250}, {150, 250}, {290, 0}, {0, 0}}}},
    {OrganEnum::LUNGS,
     "organ_lungs_sick",
     {{{-200, 240}, {-220, -40}, {-140, -280}, {200, -40}, {180, 240}}}},
};

// A looping emitter of soft sparkles that spins about its centre, so its particles swirl.
engine::ParticleSystem& Swirl(Object& root, float radius, float size, int rate, Color from, Color to,
                              float turnSeconds) {
    // The emitter is returned so that a caller can still change single values, as OrganRevealSwirl
    // does with the lifetime. Rate times lifetime gives the crowd: the marker's 60 a second,
    // living 0.6 to 1.1 seconds, keep about 51 sparkles alive.
    auto* emitter = root.AddComponent<engine::ParticleSystem>();
    emitter->main.duration = 1;
    emitter->main.loop = true;
    emitter->main.startLifetime = engine::MinMaxCurve(0.6f, 1.1f);
    emitter->main.startSpeed = engine::MinMaxCurve(10, 60);
    emitter->main.startSize = engine::MinMaxCurve(size * 0.6f, size);
    emitter->main.startColor = engine::MinMaxColor(from, to);
    // In local space the living particles turn along with the rotating emitter. In world space
    // they would stay behind where they were emitted and nothing would swirl.
    emitter->main.simulationSpace = engine::SimulationSpace::Local;
    emitter->emission.rateOverTime = static_cast<float>(rate);
    emitter->shape.shape = engine::ParticleShape::Circle;
    emitter->shape.radius = radius;
    emitter->colorOverLifetime.enabled = true;
    // The colour keys are white from start to end, so only the alpha changes: from nothing to full
    // at a quarter of the life, then back to nothing. Sparkles therefore neither pop in nor vanish
    // abruptly.
    emitter->colorOverLifetime.color = engine::MinMaxGradient(
        engine::Gradient({{Color::White(), 0}, {Color::White(), 1}}, {{0, 0}, {1, 0.25f}, {0, 1}}));
    emitter->sizeOverLifetime.enabled = true;
    // A sparkle starts at 0.4 of its size, is full at 0.4 of its life and shrinks to nothing. With
    // size 70 the start size is drawn between 42 and 70, and this curve scales it.
    emitter->sizeOverLifetime.size = engine::MinMaxCurve(engine::Curve<float>{{0, 0.4f}, {0.4f, 1}, {1, 0}});
    auto* renderer = root.AddComponent<engine::ParticleRenderer>();
    // Over the map, under the dialogs and their dimmers (a story's line, a new team's offer).
    renderer->sortingLayerName = MapView::PARTICLE_LAYER;
    // One full turn, repeated without end. The mode is needed because a turn of 360 degrees ends
    // at the angle it started from, which a shortest-way rotation would treat as no movement; the
    // linear ease keeps the speed even where one turn joins the next.
    engine::Tweens::Rotate(root.transform, {0, 0, -360}, turnSeconds, engine::RotateMode::FastBeyond360)
        ->SetEase(engine::Ease::Linear)
        ->SetLoops(-1, engine::LoopType::Incremental);
    return *emitter;
}

// A bold text centred on its position. It returns the object rather than the text, so callers that
// keep the text fetch the component from it.
Object* Text(Object* parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, int fontSize,
             Color color, const char* words = "", Alignment alignment = Alignment::MiddleCenter) {
    Object* object = Parts::Place(parent, name, anchor, {0.5f, 0.5f}, position, size);
    engine::Text* text = Parts::Words(object, fontSize, alignment, color, FontStyle::Bold);
    text->SetText(words);
    return object;
}

// Dresses the preview object and wires the dialog's fields to the parts made here. The vertical
// offsets below are tuned to one another within the panel's height of 1340, so a change to one
// part has to be checked against those above and below it.
void BuildPreview(Object* preview, ::MapView& map) {
    auto* surface = preview->AddComponent<engine::Surface>();
    surface->SetOverrideSorting(true);
    surface->SetSortingLayerName(DialogManager::DIALOG_LAYER);
    // Over the dimmer the preview pushes (order 0), level with the dialogs: one that opens over the
    // preview dims it with its own dimmer, on the dialogs' order, in the dialog layer that lies above.
    surface->SetSortingOrder(DialogManager::DIALOG_SORTING_ORDER);
    // Sits beside the preview's own surface, for the taps on the play and story buttons inside it.
    preview->AddComponent<engine::Raycaster>();
    auto* dialog = preview->AddComponent<LevelPreviewDialog>();

    // Centred in the 1152 by 2048 design, the panel leaves 106 free on each side and 354 above and
    // below.
    Object* panel = Parts::Place(preview, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {940, 1340});
    Parts::Picture(panel, "dialogFrame");
    // Centred on the panel's top edge, so half of its 150 stands out above the frame.
    Object* badge = Parts::Place(panel, "LevelBadge", {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {260, 150});
    Parts::Picture(badge, "button", Color::FromBytes(130, 170, 255));
    dialog->levelName = Text(badge, "LevelName", {0.5f, 0.5f}, {0, 8}, {240, 120}, 72, Color::White())
                            ->GetComponent<engine::Text>();

    // The area is only an origin for the ring and the picture. Their centre is 560 - 178 = 382
    // below the panel's top, so the ring of 400 ends at 582, just above the name, which begins at
    // 600.
    Object* boss = Parts::Place(panel, "BossArea", {0.5f, 1}, {0.5f, 0.5f}, {0, -560}, {10, 10});
    Object* ring = Parts::Place(boss, "Ring", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 178}, {400, 400});
    dialog->ringImage = Parts::Picture(ring, "cameo_common");
    Object* bossPicture = Parts::Place(boss, "Boss", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 178}, {320, 320});
    dialog->bossImage = Parts::Picture(bossPicture, nullptr);
    dialog->bossImage->SetRaycastTarget(false);
    dialog->bossName = Text(panel, "BossName", {0.5f, 1}, {0, -640}, {820, 80}, 56, TemplateParts::INK)
                           ->GetComponent<engine::Text>();

    // The list has no height of its own; its pivot is at the top, so rows grow downwards from 700.
    // Three rows of 110 without gaps end at 1030, above the tries text, whose top is at 1340 - 250
    // - 30 = 1060. A fourth row would run into that text.
    Object* rows = Parts::Place(panel, "Goals", {0.5f, 1}, {0.5f, 1}, {0, -700}, {780, 0});
    auto* stack = rows->AddComponent<engine::VerticalLayoutGroup>();
    // The group only places the rows: with control and expansion off they keep the width of 760
    // and the height that StarRow gives them.
    stack->childControlWidth = false;
    stack->childControlHeight = false;
    stack->childForceExpandWidth = false;
    stack->childForceExpandHeight = false;
    stack->childAlignment = Alignment::UpperCenter;
    dialog->starsParent = rows;
    dialog->starEntryPrefab = MapTemplates::StarRow();
    dialog->triesLeftText = Text(panel, "TriesLeft", {0.5f, 0}, {0, 250}, {820, 60}, 40, TemplateParts::INK)
                                ->GetComponent<engine::Text>();

    Object* play = Parts::Place(panel, "Play", {0.5f, 0}, {0.5f, 0.5f}, {0, 130}, {460, 160});
    Parts::Picture(play, "button");
    // The listener keeps a bare pointer to the dialog. Button and dialog live on the same preview
    // object, so neither may be moved out of it and outlive the other.
    Parts::PressButton(play)->onClick.AddListener([dialog] { dialog->HandlePlay(); });
    Text(play, "Label", {0.5f, 0.5f}, {0, 8}, {420, 120}, 64, Color::White(), "Play");
    dialog->playButton = play;

    Object* story = Parts::Place(panel, "Story", {1, 0}, {0.5f, 0.5f}, {-90, 130}, {120, 120});
    Parts::Picture(story, "circle", GOLD);
    Parts::PressButton(story)->onClick.AddListener([dialog] { dialog->HandleStoryCheatButton(); });
    // Hidden from the start; nothing in this builder turns it on.
    story->SetActive(false);
    dialog->storyButton = story;
    (void)map;
}

}  // namespace

engine::Template MapTemplates::Organ(OrganEnum organ) {
    // The kind is captured by value because the function runs when an organ is made, after this
    // call has returned.
    return engine::Template("Organ", [organ](Object& root) {
        // Starting from the first look means an organ kind without a row still gets a picture and
        // five slots instead of a null pointer.
        const OrganLook* look = &ORGAN_LOOKS[0];
        for (const OrganLook& candidate : ORGAN_LOOKS)
            if (candidate.organ == organ) look = &candidate;
        root.transform.SetSizeDelta({ORGAN_SIZE, ORGAN_SIZE});
        Parts::Picture(&root, look->picture)->SetRaycastTarget(false);
        auto* entry = root.AddComponent<OrganEntry>();
        entry->organ = organ;
        Object* locations = Parts::Fill(&root, "Locations");
        // The slots are made in path order as Slot1 to Slot5, so the children of Locations can be
        // taken by index in the order the player follows. Their size equals the node's.
        for (int i = 0; i < 5; ++i)
            Parts::Place(locations, ("Slot" + std::to_string(i + 1)).c_str(), {0.5f, 0.5f}, {0.5f, 0.5f},
                         look->slots[i], {NODE_SIZE, NODE_SIZE});
        entry->locationsParent = locations;
    });
}

engine::Template MapTemplates::LevelNode() {
    return engine::Template("LevelNode", [](Object& root) {
        root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        root.transform.SetSizeDelta({NODE_SIZE, NODE_SIZE});
        auto* entry = root.AddComponent<LevelEntry>();
        // The root's picture is the node itself and the button sits on the same object. The lock
        // laid over it takes no pointer input, so a tap on the lock still reaches the node.
        entry->image = Parts::Picture(&root, "nextNode");
        Parts::PressButton(&root);
        Object* lock = Parts::Place(&root, "Lock", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {84, 84});
        entry->lockImage = Parts::Picture(lock, "lock");
        entry->lockImage->SetRaycastTarget(false);
        Object* number = Parts::Place(&root, "Number", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {140, 90});
        entry->levelText = Parts::Words(number, 64, Alignment::MiddleCenter, Color::White(), FontStyle::Bold);
        Object* stars = Parts::Place(&root, "Stars", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {10, 10});
        entry->starsParent = stars;
        // Pointers to the entry's three star handles let one loop make each mark and store it in
        // its own field. The marks start in the arrangement for three stars.
        engine::Handle<engine::Image>* marks[] = {&entry->star1, &entry->star2, &entry->star3};
        for (int i = 0; i < 3; ++i) {
            Object* mark = Parts::Place(stars, ("Star" + std::to_string(i + 1)).c_str(), {0.5f, 0.5f},
                                        {0.5f, 0.5f}, LevelEntry::THREE_STARS[i].position, {64, 64});
            *marks[i] = Parts::Picture(mark, "emptyStar");
            (*marks[i])->SetRaycastTarget(false);
        }
        // Lies on the node's lower right corner: its far edges are 60 + 28 = 88 from the centre,
        // 13 beyond the node's own edge at 75.
        Object* bossStar = Parts::Place(&root, "BossStar", {0.5f, 0.5f}, {0.5f, 0.5f}, {60, -60}, {56, 56});
        entry->bossStar = Parts::Picture(bossStar, "filledStar");
        Object* progress =
            Parts::Place(&root, "BossStarProgress", {0.5f, 0.5f}, {0.5f, 0.5f}, {60, -100}, {120, 40});
        entry->bossStarProgress =
            Parts::Words(progress, 30, Alignment::MiddleCenter, Color::White(), FontStyle::Bold);
    });
}

engine::Template MapTemplates::StarRow() {
    return engine::Template("StarRow", [](Object& root) {
        root.transform.SetSizeDelta({760, STAR_ROW_HEIGHT});
        // Both rows of the preview in one: a star goal, or an event level's difficulty.
        auto* row = root.AddComponent<LevelDifficultyUI>();
        // Both components are given the same image and text, so whichever of them is refreshed
        // changes the one visible row. MapSeams::RefreshStarEntry, for example, goes through
        // LevelDifficultyUI.
        auto* goal = root.AddComponent<StarEntry>();
        Object* star = Parts::Place(&root, "Star", {0, 0.5f}, {0.5f, 0.5f}, {55, 0}, {84, 84});
        row->starImage = Parts::Picture(star, "emptyStarPreview");
        goal->starImage = row->starImage;
        // Starts at 120, right of the star, which ends at 55 + 42 = 97, and is 630 wide, so it
        // ends at 750 within the row's 760.
        Object* words = Parts::Place(&root, "Description", {0, 0.5f}, {0, 0.5f}, {120, 0}, {630, 100});
        row->descriptionText =
            Parts::Words(words, 44, Alignment::MiddleLeft, TemplateParts::INK, FontStyle::Bold);
        // Goal texts may hold icon codes.
        words->AddComponent<IconInText>();
        goal->descriptionText = row->descriptionText;
    });
}

engine::Template MapTemplates::OrganRevealSwirl() {
    return engine::Template("OrganRevealSwirl", [](Object& root) {
        root.transform.SetSizeDelta({10, 10});
        // The radius is 860 * 0.42, about 361, which keeps the ring of sparkles inside the organ's
        // half size of 430.
        engine::ParticleSystem& swirl =
            Swirl(root, ORGAN_SIZE * 0.42f, 70, 90, Color::FromBytes(150, 255, 170), Color::White(), 1.6f);
        // Replaces the lifetime Swirl has just set, so it must follow that call. Longer lives make
        // the ring denser: at 90 a second about 99 sparkles are alive.
        swirl.main.startLifetime = engine::MinMaxCurve(0.8f, 1.4f);
    });
}

engine::Template MapTemplates::CheatButton() {
    return engine::Template("CheatButton", [](Object& root) {
        root.transform.SetAnchors({1, 1}, {1, 1});
        root.transform.SetPivot({1, 1});
        root.transform.SetSizeDelta({230, 84});
        Parts::Picture(&root, "smallGreyButton");
        Parts::PressButton(&root);
        // The label stays empty here; MapView::MakeCheatButton writes it and attaches the action.
        Text(&root, "Label", {0.5f, 0.5f}, {0, 4}, {220, 70}, 30, Color::White());
    });
}

engine::Template MapTemplates::MapView() {
    return engine::Template("MapView", [](Object& root) {
        root.transform.SetAnchors({0, 0}, {1, 1});
        root.transform.SetSizeDelta({0, 0});
        Parts::Picture(&root, "menuBackground");
        auto* map = root.AddComponent<::MapView>();
        // A kind that gets no template here is left out of the map by MapView::ReloadEntries, with
        // a warning.
        for (const OrganLook& look : ORGAN_LOOKS)
            map->organPrefabs.push_back({look.organ, Organ(look.organ)});
        map->levelEntryPrefab = LevelNode();
        map->organRevealSwirlPrefab = OrganRevealSwirl();
        map->cheatButtonPrefab = CheatButton();

        Object* scroll = Parts::Fill(&root, "Scroll");
        // Drags that start between the nodes still scroll.
        Parts::Picture(scroll, nullptr, Color::Clear());
        auto* view = scroll->AddComponent<engine::ScrollView>();
        view->horizontal = false;
        Object* content = Object::Create("Content", scroll);
        content->transform.SetAnchors({0, 1}, {1, 1});
        // With the pivot on the top edge the content grows downwards when its height changes. The
        // height set below is only a start; MapView::ScrollToCurrentLevel replaces it with that of
        // the organs.
        content->transform.SetPivot({0.5f, 1});
        content->transform.SetSizeDelta({0, engine::Screen::kDesignSize.y});
        view->content = &content->transform;
        Object* organs = Object::Create("Organs", content);
        organs->transform.SetAnchors({0, 1}, {1, 1});
        organs->transform.SetPivot({0.5f, 1});
        organs->transform.SetSizeDelta({0, 0});
        map->organsParent = organs;

        // The marker is a child of the content, so it scrolls with the nodes, but not of Organs,
        // because ReloadEntries destroys every child there.
        Object* swirly = Parts::Place(content, "Swirly", {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10});
        Swirl(*swirly, 70, 46, 60, GOLD, Color::White(), 1.2f);
        swirly->SetActive(false);
        map->swirly = swirly;

        Object* body = Parts::Place(&root, "BodyButton", {0, 1}, {0.5f, 0.5f},
                                    ::MapView::BODY_BUTTON_POSITION, {150, 150});
        Parts::Picture(body, "circle", Color::FromBytes(49, 137, 207));
        Object* face = Parts::Place(body, "Patient", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 6}, {120, 120});
        Parts::Picture(face, "body_1")->SetRaycastTarget(false);
        Parts::PressButton(body)->onClick.AddListener([map] { map->HandleBodiesButton(); });
        map->bodyButton = body;

        Object* cheats = Parts::Place(&root, "CheatButtons", {1, 1}, {1, 1}, {-20, -180}, {940, 84});
        map->cheatButtons = cheats;

        // Made last among the root's children, and switched off only after it is fully built;
        // MapView::LoadLevelPreviewDialog switches it on.
        Object* preview = Parts::Fill(&root, "LevelPreview");
        BuildPreview(preview, *map);
        preview->SetActive(false);
        map->levelPreviewDialog = preview;
    });
}
