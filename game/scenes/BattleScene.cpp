#include "game/scenes/BattleScene.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Group.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "game/abilities/AbilityTip.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/BonusDisplayManager.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/DrawParticle.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/GridSquareAttachment.h"
#include "game/battle/board/MatchHighlight.h"
#include "game/battle/board/MouseManager.h"
#include "game/battle/board/NumberHighlight.h"
#include "game/battle/board/VictoryImage.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/IceCube.h"
#include "game/battle/combat/IceWall.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/content/BodyData.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/content/OrganTypeData.h"
#include "game/content/PrefabReferences.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/MenuWidgetTemplates.h"
#include "game/menus/RewardTemplates.h"
#include "game/menus/SettingsView.h"
#include "game/player/EventLevelManager.h"
#include "game/player/MetricsManager.h"
#include "game/player/TimeManager.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserTeamData.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CustomScaler.h"
#include "game/presentation/DeltaSlider.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/DialogTemplates.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/FocusArrow.h"
#include "game/presentation/FullScreenWarpCamera.h"
#include "game/presentation/GameButton.h"
#include "game/presentation/ParticleTemplates.h"
#include "game/presentation/PauseDialog.h"
#include "game/presentation/PresentationTemplates.h"
#include "game/presentation/TemplateParts.h"
#include "game/presentation/TextShadow.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/Timer.h"
#include "game/tutorials/TutorialManager.h"

using engine::Color;
using engine::Object;
using engine::Vec2;
using Parts = TemplateParts;

namespace {

// The enemies' status and shield icons and their health bars draw above every portrait of the enemy row.
constexpr int ENEMY_ICONS_ORDER = 1;

// The numbered markers under the board: one per square of a link, and one for a square too many.
constexpr int LESSON_MARKERS = 5;

// The wave banner draws over the board, the heroes' labels and the enemies' icons, and over the warp's
// fade, so the coming wave reads while the screen is dark.
constexpr int WAVE_BANNER_ORDER = 2;
// Where the banner rests between waves, from the view's top-left corner: under the pause button, left of
// the enemies and clear of the board.
constexpr Vec2 WAVE_REST_POSITION{135, -180};

// A rectangle centred at `centre` of its parent's centre.
Object* Rect(Object* parent, const char* name, Vec2 centre, Vec2 size) {
    return Parts::Place(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, centre, size);
}

// The object draws above every portrait of the enemy row and above the wall.
void DrawAboveTheRow(Object& object) {
    auto* above = object.AddComponent<engine::Surface>();
    above->SetOverrideSorting(true);
    above->SetSortingLayerName(BattleScene::BOARD_LAYER);
    above->SetSortingOrder(ENEMY_ICONS_ORDER);
}

// A row of status icons: each one beside the last, the row centred where one icon alone stands.
Object* StatusRow(Object* parent, const char* name, Vec2 centre, Vec2 size) {
    Object* row = Rect(parent, name, centre, size);
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 6;
    layout->childAlignment = engine::Alignment::MiddleCenter;
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    return row;
}

engine::Image* Picture(Object* parent, const char* name, const char* key, Vec2 centre, Vec2 size,
                       Color tint = Color::White()) {
    engine::Image* image = Parts::Picture(Rect(parent, name, centre, size), key, tint);
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* Label(Object* parent, const char* name, Vec2 centre, Vec2 size, int fontSize,
                    Color color = Color::White()) {
    return Parts::Words(Rect(parent, name, centre, size), fontSize, engine::Alignment::MiddleCenter, color,
                        engine::FontStyle::Bold);
}

// Keeps the surface on its object fitted to the window: the scale is set again whenever the window's
// size changes.
class FitSurface : public engine::Component {
protected:
    void LateUpdate() override {
        auto* surface = GetComponent<engine::Surface>();
        if (!surface) return;
        const engine::Rect pixels = surface->pixelRect();
        if (pixels.width == width_ && pixels.height == height_) return;
        width_ = pixels.width;
        height_ = pixels.height;
        if (auto* scaler = GetComponent<CustomScaler>()) scaler->SetScale();
    }

private:
    float width_ = -1;
    float height_ = -1;
};

// A root surface over the whole window on its own sorting layer, scaled to the design.
Object* Canvas(const char* name, const char* layer, bool hits) {
    Object* object = Object::Create(name);
    auto* surface = object->AddComponent<engine::Surface>();
    surface->SetSortingLayerName(layer);
    object->AddComponent<CustomScaler>();
    object->AddComponent<FitSurface>();
    if (hits) object->AddComponent<engine::Raycaster>();
    return object;
}

engine::ParticleSystem* Trail(Object* parent, const char* name, Color color, float size) {
    Object* object = Object::Create(name, parent);
    auto* trail = object->AddComponent<engine::ParticleSystem>();
    trail->main.playOnAwake = false;
    trail->main.loop = true;
    trail->main.startLifetime = engine::MinMaxCurve(0.45f);
    trail->main.startSpeed = engine::MinMaxCurve(0, 30);
    trail->main.startSize = engine::MinMaxCurve(size * 0.6f, size);
    trail->main.startColor = engine::MinMaxColor(color);
    trail->emission.rateOverTime = engine::MinMaxCurve(90);
    auto* look = object->AddComponent<engine::ParticleRenderer>();
    look->sortingLayerName = "Flying";
    return trail;
}

// A board square: its touch area, the symbol and its lit look, inset so the board's grain shows between.
engine::Template GridSquareTemplate() {
    return engine::Template("GridSquare", [](Object& root) {
        root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        root.transform.SetSizeDelta({BattleScene::SQUARE_SIZE, BattleScene::SQUARE_SIZE});
        root.AddComponent<engine::Image>()->SetColor(Color::Clear());
        root.AddComponent<GridSquare>();
        auto* visual = root.AddComponent<ColorSquare>();
        visual->bgImage = Parts::Picture(Parts::Inset(&root, "Symbol", 8, 8, 8, 8), nullptr);
        visual->bgImage->SetRaycastTarget(false);
        visual->colorImage = Parts::Picture(Parts::Inset(&root, "Lit", 8, 8, 8, 8), nullptr);
        visual->colorImage->SetRaycastTarget(false);
    });
}

// The number badge a square carries (countdowns of bombs, a symbol's power).
engine::Template BadgeTemplate() {
    return engine::Template("Badge", [](Object& root) {
        root.transform.SetAnchors({1, 0}, {1, 0});
        root.transform.SetSizeDelta({64, 64});
        root.transform.SetAnchoredPosition({-34, 34});
        auto* badge = root.AddComponent<GridSquareAttachment>();
        Parts::Picture(&root, "circle", Color::FromBytes(30, 30, 40, 220))->SetRaycastTarget(false);
        badge->text = Parts::Words(Parts::Fill(&root, "Number"), 40, engine::Alignment::MiddleCenter,
                                   Color::White(), engine::FontStyle::Bold);
    });
}

// A loose symbol: projectiles, hearts and the bonus panel's symbols.
engine::Template ColorSquareTemplate() {
    return engine::Template("ColorSquare", [](Object& root) {
        root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        root.transform.SetSizeDelta({90, 90});
        auto* visual = root.AddComponent<ColorSquare>();
        visual->bgImage = Parts::Picture(Parts::Fill(&root, "Symbol"), nullptr);
        visual->colorImage = Parts::Picture(Parts::Fill(&root, "Lit"), nullptr);
        visual->text = Parts::Words(Parts::Fill(&root, "Number"), 40, engine::Alignment::MiddleCenter,
                                    Color::White(), engine::FontStyle::Bold);
        visual->bgImage->SetRaycastTarget(false);
        visual->colorImage->SetRaycastTarget(false);
    });
}

engine::Template IceCubeTemplate() {
    return engine::Template("IceCube", [](Object& root) {
        constexpr float WIDTH = 80;
        root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        root.transform.SetSizeDelta({WIDTH, WIDTH});
        root.AddComponent<engine::Group>();
        auto* cube = root.AddComponent<IceCube>();
        cube->fillImage = Parts::Picture(Parts::Fill(&root, "Fill"), "white");
        cube->frameImage = Parts::Picture(Parts::Fill(&root, "Frame"), "white", {1, 1, 1, 0.15f});
        cube->smudgeImage = Picture(&root, "Smudge", "smudge1", {0, 0}, {WIDTH / 2, WIDTH / 2});
        for (engine::Image* image : {cube->fillImage.Get(), cube->frameImage.Get()})
            image->SetRaycastTarget(false);
    });
}

// A health bar with its gain and loss marks on `object`.
void HealthBar(Health& health, Object* object, const char* fillKey) {
    const DeltaSlider::MarkedBar bar =
        DeltaSlider::BuildBar(object, fillKey, Color::FromBytes(20, 20, 30, 200));
    health.slider = bar.slider;
    health.deltaGainSlider = bar.gain;
    health.deltaLoseSlider = bar.loss;
}

engine::Template EnemyTemplate() {
    static auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        for (const char* trigger : {"hit", "attack", "death"}) c->AddTrigger(trigger);
        c->AddBool("ready");
        return c;
    }();
    return engine::Template("Enemy", [](Object& root) {
        root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        root.transform.SetSizeDelta({280, 280});
        auto* character = root.AddComponent<GameCharacter>();
        // The portrait takes the taps: targeting and the enemy's tooltips.
        character->image = Parts::Picture(Rect(&root, "Portrait", {0, 10}, {250, 250}), nullptr);
        // The portrait flashes through the tint: at no strength it shows the plain picture.
        if (EffectsManager* effects = EffectsManager::instance()) {
            character->image->SetMaterial(effects->tintMaterial);
            character->image->SetColor({1, 1, 1, 0});
        }
        Object* badge = Rect(&root, "Badge", {-110, 110}, {64, 64});
        character->colorImage = Picture(badge, "Color", nullptr, {0, 0}, {56, 56});
        engine::Image* stunned = Picture(&root, "Stunned", "delay", {0, 20}, {120, 120}, {1, 1, 1, 0.8f});
        character->stunnedImage = stunned;
        character->stunnedText = Label(stunned->gameObject(), "Turns", {0, 0}, {120, 120}, 48);
        stunned->gameObject()->SetActive(false);

        auto* enemy = root.AddComponent<Enemy>();
        enemy->gameCharacter = character;
        enemy->hitSpot = Rect(&root, "HitSpot", {0, -40}, {10, 10});
        enemy->statusEffectsParent = StatusRow(&root, "Status", {0, 150}, {260, 60});
        // The enemy row lifts the icons from the enemy's foot by its height and the rarity's offset.
        enemy->statusEffectsParent->transform.SetAnchors({0.5f, 0}, {0.5f, 0});
        // The countdown to the enemy's next attack.
        enemy->dangerText = Label(&root, "Danger", {110, 110}, {90, 60}, 44, Color::FromBytes(255, 210, 80));
        enemy->shieldParent = Rect(&root, "Shield", {0, 10}, {260, 260});
        enemy->shieldImage = Picture(enemy->shieldParent.Get(), "ShieldImage", "circle", {0, 0}, {260, 260},
                                     Color(0.4f, 0.8f, 1, 0.35f))
                                 ->gameObject();
        enemy->shieldImage->SetActive(false);
        // A neighbour's portrait never covers this enemy's status and shield icons, which take taps.
        for (Object* icons : {enemy->statusEffectsParent.Get(), enemy->shieldParent.Get()}) {
            DrawAboveTheRow(*icons);
            icons->AddComponent<engine::Raycaster>();
        }
        root.AddComponent<AbilityUser>();

        auto* health = root.AddComponent<Health>();
        Object* bar = Rect(&root, "HealthBar", {0, -135}, {230, 26});
        HealthBar(*health, bar, "enemyHealthBarFill_red");
        health->sliderFillImage = bar->FindChild("FillArea/Fill")->GetComponent<engine::Image>();
        health->label = Label(bar, "Number", {0, 0}, {230, 26}, 22);
        // Nor does a wall cube that a hit blows towards the player cover the health it reads.
        DrawAboveTheRow(*bar);

        auto* animator = root.AddComponent<engine::Animator>();
        animator->SetController(controller);
        enemy->animator = animator;
    });
}

// The bot that flies across the victory picture.
engine::Template FlyingHeroTemplate() {
    return engine::Template("FlyingHero", [](Object& root) {
        root.transform.SetSizeDelta({200, 200});
        Parts::Picture(&root, nullptr)->SetRaycastTarget(false);
    });
}

void BuildManagers(BattleScene& scene) {
    Object* managers = Object::Create("Managers");
    managers->AddComponent<AnimationManager>();
    managers->AddComponent<Timer>();
    managers->AddComponent<TutorialManager>();
    scene.mouse = managers->AddComponent<MouseManager>();
    scene.levels = managers->AddComponent<LevelManager>();
    scene.battle = managers->AddComponent<GameEngine>();
    scene.dialogs = managers->AddComponent<DialogManager>();
    managers->AddComponent<FlyingIconManager>();
    auto* effects = managers->AddComponent<EffectsManager>();
    // The enemies' portraits are drawn through the tint, which flashes them when they are hit and
    // shows the enemies a lesson had hidden; at no strength it shows the plain picture.
    effects->tintMaterial = std::make_shared<engine::Material>();
    effects->tintMaterial->name = "Tint";
    effects->tintMaterial->shading = engine::Shading::OverlayTint;
}

void BuildTop(BattleScene& scene, Object* canvas) {
    GameEngine& battle = *scene.battle.Get();
    Object* pause = Rect(canvas, "PauseButton", {-490, 950}, {110, 110});
    Parts::Picture(pause, "circle", Color::FromBytes(40, 60, 110, 230));
    Label(pause, "Bars", {0, 2}, {110, 110}, 56)->SetText("II");
    scene.pauseButton = pause->AddComponent<engine::Button>();
    // Once the level has ended the menus hold the game, and there is nothing to pause.
    scene.pauseButton->onClick.AddListener([] {
        if (GameEngine* battle = GameEngine::instance(); battle && !battle->gameOver) battle->OnPause();
    });
    pause->AddComponent<GameButton>();

    // The help button opens the reference guide, and a second tap closes it.
    Object* help = Rect(canvas, "HelpButton", {490, 850}, {100, 100});
    Parts::Picture(help, "circle", Color::FromBytes(40, 60, 110, 230));
    Label(help, "Mark", {0, 2}, {100, 100}, 56)->SetText("?");
    help->AddComponent<engine::Button>()->onClick.AddListener([] {
        GameEngine* battle = GameEngine::instance();
        if (DialogManager* dialogs = DialogManager::instance(); battle && !battle->gameOver && dialogs)
            dialogs->ShowReferenceGuide(0);
    });
    help->AddComponent<GameButton>();
    battle.helpButton = help;

    Object* timer = Rect(canvas, "TimerBar", {70, 950}, {900, 40});
    Parts::Picture(timer, "white", Color::FromBytes(20, 20, 30, 180))->SetRaycastTarget(false);
    // The fill slides left as the turn's time runs out; the mask keeps it inside the bar.
    Object* window = Parts::Inset(timer, "Window", 4, 4, 4, 4);
    window->AddComponent<engine::RectMask>();
    engine::Image* fill =
        Parts::Picture(Parts::Fill(window, "Fill"), "white", Color::FromBytes(80, 220, 255));
    fill->SetRaycastTarget(false);
    battle.timerBarFill = fill;
}

void BuildEnemySide(BattleScene& scene, Object* canvas) {
    LevelManager& levels = *scene.levels.Get();
    Object* holder = Rect(canvas, "Enemies", {0, 730}, {1100, 360});
    levels.enemiesParent = holder;
    levels.enemyTemplate = EnemyTemplate();
    for (int i = 0; i < 3; ++i) {
        engine::Image* marker =
            Picture(canvas, "Target", "circle", {0, 0}, {90, 90}, Color(1, 0.3f, 0.25f, 0.6f));
        marker->gameObject()->SetActive(false);
        levels.targetImages.push_back(marker);
    }
}

void BuildWall(BattleScene& scene, Object* canvas) {
    Object* teamObject = Rect(canvas, "Team", {0, 120}, {1100, 220});
    auto* team = teamObject->AddComponent<HeroManager>();
    auto* wall = teamObject->AddComponent<Health>();
    scene.team = team;
    scene.wall = wall;
    scene.battle->wallToShake = teamObject;

    // The cubes grow from the wall's origin at the left.
    Object* wallObject = Rect(canvas, "IceWall", {-488, 300}, {1056, 240});
    wallObject->transform.SetPivot({0, 0.5f});
    auto* ice = wallObject->AddComponent<IceWall>();
    ice->cubeTemplate = IceCubeTemplate();
    wall->iceWall = ice;
    scene.ice = ice;
    // A post at each end of the wall, behind its outer cubes: the wall's decoration, which only a level
    // with a wall shows.
    for (const float x : {-58.0f, 1034.0f}) {
        Object* post = Parts::Place(wallObject, "WallPost", {0, 0.5f}, {0.5f, 0.5f}, {x, 88}, {62, 290});
        Parts::Decoration(post, "wallPost");
        ice->wallImages.push_back(post);
    }

    // The wall's health in the middle of the wall, its repair beside it; a soft dark glow behind the
    // number keeps it readable on the pale cubes.
    ice->wallImages.push_back(
        Picture(canvas, "WallHealthGlow", "softDot", {0, 390}, {420, 170}, Color(0.06f, 0.08f, 0.18f, 0.9f))
            ->gameObject());
    // A second glow hugs the number's words, so that it still reads while a cube knocked out of the wall
    // swells behind it.
    auto* hug =
        Picture(canvas, "WallHealthShadow", "softDot", {0, 390}, {300, 80}, Color(0.06f, 0.08f, 0.18f, 0.9f))
            ->gameObject()
            ->AddComponent<TextShadow>();
    hug->offset = {0, 0};
    ice->wallImages.push_back(hug->gameObject());
    Object* health = Rect(canvas, "WallHealth", {0, 390}, {300, 80});
    wall->label =
        Parts::Words(health, 64, engine::Alignment::MiddleCenter, Parts::INK, engine::FontStyle::Bold);
    hug->source = wall->label;
    Object* repair = Rect(canvas, "WallRepair", {200, 390}, {160, 70});
    wall->repairLabel = Parts::Words(repair, 48, engine::Alignment::MiddleLeft, Color::FromBytes(40, 150, 60),
                                     engine::FontStyle::Bold);
    scene.battle->statusEffectsParent = StatusRow(canvas, "WallStatus", {330, 550}, {420, 70});

    // The wall's health as a bar under its number, part of the wall's look: a level without a wall hides
    // it with the cubes.
    Object* bar = Rect(canvas, "WallHealthBar", {0, 335}, {360, 24});
    HealthBar(*wall, bar, "enemyHealthBarFill_ltblue");
    ice->wallImages.push_back(bar);

    team->heroesParent = Rect(canvas, "Heroes", {0, 130}, {1100, 220});
    team->heroPrefab = Hero::Prefab(&AbilityUser::AddTo);
}

// What the lessons show on the board: the rings on the two ends of the link being drawn, the numbered
// markers that count its squares, and the feedback text under the board.
void BuildLessonAids(GameEngine& battle, Object* canvas) {
    for (auto* ring : {&battle.squareHighlight1, &battle.squareHighlight2}) {
        engine::Image* picture = Picture(canvas, "MatchRing", "circle", {0, 0}, {120, 120});
        *ring = picture->gameObject()->AddComponent<MatchHighlight>();
        picture->gameObject()->SetActive(false);
    }
    for (int i = 0; i < LESSON_MARKERS; ++i) {
        // A white disc: its black number reads on it while it waits half seen over the board.
        engine::Image* picture = Picture(canvas, "NumberMarker", "circle", {0, 0}, {64, 64});
        picture->SetAlpha(0);
        auto* marker = picture->gameObject()->AddComponent<NumberHighlight>();
        marker->text = Label(picture->gameObject(), "Number", {0, 0}, {64, 64}, 40);
        battle.numberHighlights.push_back(marker);
    }
    engine::Text* feedback = Label(canvas, "TutorialFeedback", {0, 0}, {1000, 100}, 64);
    feedback->SetRaycastTarget(false);
    feedback->gameObject()->SetActive(false);
    battle.tutorialFeedbackText = feedback;
}

// An arrow or a finger that points at things for the lessons, with its caption on a plate above it (an
// arrow pointing up moves the caption below). A finger touches with its tip: that is the point it stands on.
engine::Template PointerTemplate(const char* name, const char* key, Vec2 size, bool tipAtOrigin) {
    return engine::Template(name, [key, size, tipAtOrigin](Object& root) {
        root.transform.SetSizeDelta(size);
        auto* arrow = root.AddComponent<FocusArrow>();
        engine::Image* picture = Picture(&root, "Image", key, {0, 0}, size);
        if (tipAtOrigin) picture->transform().SetPivot({0.5f, 0.97f});
        // An arrow never takes the tap meant for what it points at.
        picture->SetRaycastTarget(false);
        arrow->image = picture;
        // A dark plate under the caption keeps it readable over light and dark alike.
        arrow->captionPlate = Picture(&root, "CaptionPlate", "button", {0, size.y * 0.5f + 40}, {400, 70},
                                      Color(0.06f, 0.07f, 0.14f, 0.8f));
        arrow->text = Label(&root, "Caption", {0, size.y * 0.5f + 40}, {400, 70}, 52);
        arrow->text->SetRaycastTarget(false);
    });
}

void BuildBoard(BattleScene& scene, Object* canvas) {
    GameEngine& battle = *scene.battle.Get();
    const float side = BattleScene::SQUARE_SIZE * 6;
    engine::Image* back = Picture(canvas, "GridBG", "panel", BattleScene::BOARD_CENTRE,
                                  {side + 36, side + 36}, Color(1, 1, 1, 0.6f));
    battle.gridBG = back;
    Object* board = Rect(canvas, "Board", BattleScene::BOARD_CENTRE, {side, side});
    auto* grid = board->AddComponent<Grid>();
    grid->gridSquarePrefab = GridSquareTemplate();
    battle.gridSquareAttachmentPrefab = BadgeTemplate();
    scene.grid = grid;

    grid->hintLine = Trail(canvas, "HintLine", Color::FromBytes(255, 255, 200), 40)->gameObject();
    engine::ParticleSystem* link = Trail(canvas, "LinkTrail", Color::FromBytes(255, 240, 140), 60);
    battle.drawParticle = link->gameObject()->AddComponent<DrawParticle>();

    // The bonus panel counts up over the board at the end of a turn.
    Object* bonus = engine::Instantiate(BonusDisplayManager::Prefab(), canvas);
    bonus->transform.SetAnchoredPosition(BattleScene::BOARD_CENTRE);
    BuildLessonAids(battle, canvas);
}

// The wave banner over the whole view, drawn above the board: the wave's words with a glow that keeps
// them readable over the enemies, the heroes and the fade, and the boss sign with its sparks at the
// screen's centre. The words are placed from the view's top-left corner, where the battle engine's centre
// and rest positions count from.
void BuildWaveBanner(GameEngine& battle, Object* canvas) {
    Object* layer = Parts::Fill(canvas, "WaveBanner");
    auto* above = layer->AddComponent<engine::Surface>();
    above->SetOverrideSorting(true);
    above->SetSortingLayerName(BattleScene::BOARD_LAYER);
    above->SetSortingOrder(WAVE_BANNER_ORDER);
    auto words = [layer](const char* name, Color color) {
        engine::Text* text =
            Parts::Words(Parts::Place(layer, name, {0, 1}, {0.5f, 0.5f}, WAVE_REST_POSITION, {1000, 140}), 33,
                         engine::Alignment::MiddleCenter, color, engine::FontStyle::Bold);
        text->SetRaycastTarget(false);
        return text;
    };
    // A soft dark glow around the words, not a copy of them: one text never lies over another.
    auto* shadow = Picture(layer, "WaveTextGlow", "softDot", WAVE_REST_POSITION, {1000, 140},
                           Color(0.06f, 0.07f, 0.14f, 0.85f))
                       ->gameObject()
                       ->AddComponent<TextShadow>();
    shadow->offset = {0, 0};
    battle.waveText = words("WaveText", Color::White());
    shadow->source = battle.waveText;
    battle.waveLeftPos = WAVE_REST_POSITION;

    battle.bossWaveParticles = ParticleTemplates::BossWave(layer);
    battle.bossSign = Picture(layer, "BossSign", "bossSign", {0, 0}, {450, 400});
    battle.bossSign->gameObject()->SetActive(false);
}

// The banner of a link that earns a multi-attack; the battle engine fades, scales and floats it.
engine::Template MultiAttackTemplate() {
    return engine::Template("MultiAttack", [](Object& root) {
        root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        root.transform.SetSizeDelta({560, 175});
        Parts::Picture(&root, "multiAttackBanner")->SetRaycastTarget(false);
    });
}

void BuildOverlays(BattleScene& scene, Object* canvas, Object* overlays) {
    GameEngine& battle = *scene.battle.Get();
    auto* flying = FlyingIconManager::instance();
    // Flying symbols, texts and the victory picture go over everything, the dimmer included; they take
    // no taps.
    Object* layer = Parts::Fill(overlays, "FlyingIcons");
    auto* above = layer->AddComponent<engine::Surface>();
    above->SetOverrideSorting(true);
    above->SetSortingLayerName(BattleScene::FLYING_ICONS_LAYER);
    flying->flyingIconsParent = layer;
    flying->flyingTextPrefab = engine::Template("FlyingText", [](Object& root) {
        root.transform.SetSizeDelta({500, 90});
        Parts::Words(&root, 56, engine::Alignment::MiddleCenter, Color::White(), engine::FontStyle::Bold);
    });
    flying->flyingImagePrefab = engine::Template("FlyingImage", [](Object& root) {
        root.transform.SetSizeDelta({100, 100});
        Parts::Picture(&root, nullptr)->SetRaycastTarget(false);
    });
    flying->statusEffectPrefab = StatusEffect::Prefab();
    flying->focusArrowPrefab = PointerTemplate("FocusArrow", "pointerArrow", {120, 120}, false);
    flying->dragFingerPrefab = PointerTemplate("DragFinger", "dragFinger", {160, 160}, true);

    battle.colorSquarePrefab = ColorSquareTemplate();
    battle.enemyHitPrefab = engine::Template("EnemyHit", [](Object& root) {
        root.transform.SetSizeDelta({60, 60});
        Parts::Picture(&root, "softDot")->SetRaycastTarget(false);
    });
    battle.flyingHeroPrefab = FlyingHeroTemplate();
    battle.multiAttackImage = MultiAttackTemplate();
    battle.mistakeParticle = ParticleTemplates::MistakeTrace(canvas);
    battle.victoryImagePrefab = VictoryImage::Prefab();
    battle.abilityTipPrefab = AbilityTip::Prefab();
    battle.iconPrefab = DialogTemplates::Icon();
    ParticleTemplates::AssignTo(battle);
    PresentationTemplates::AssignTo(battle, &SettingsView::AddTo);
    MenuWidgetTemplates::AssignTo(battle);
    RewardTemplates::AssignTo(battle);

    engine::Image* fade = Parts::Picture(Parts::Fill(canvas, "FadeToBlack"), "white", Color::Black());
    fade->SetRaycastTarget(false);
    fade->gameObject()->SetActive(false);
    battle.fadeToBlackImage = fade;

    Object* warpObject = Rect(canvas, "Warp", {0, 0}, {10, 10});
    auto* warp = warpObject->AddComponent<engine::ParticleSystem>();
    warp->main.playOnAwake = false;
    warp->main.startLifetime = engine::MinMaxCurve(1.2f);
    warp->main.startSpeed = engine::MinMaxCurve(300, 900);
    warp->main.startSize = engine::MinMaxCurve(8, 20);
    warp->emission.rateOverTime = engine::MinMaxCurve(200);
    warpObject->AddComponent<engine::ParticleRenderer>()->sortingLayerName = "Flying";
    battle.warpEffect = warp;
    Object::Create("Camera")->AddComponent<FullScreenWarpCamera>();
}

}  // namespace

void BattleScene::InstallContentArt() {
    auto* sprites = SpriteReferencesManager::instance();
    auto* content = GameDataManager::instance();
    if (!sprites || !content) return;
    std::vector<std::string> names;
    for (const SpriteReferenceData& list : sprites->spriteReferenceDatas)
        for (const SpriteReference& reference : list.spriteReferences)
            for (const SpriteReferenceSize& size : reference.sizes) names.push_back(size.spriteName);
    const GameData& data = content->gameData;
    for (const BodyData* body : data.allBodies) names.push_back(body->bodyImage);
    for (const OrganTypeData* look : data.organTypeData) {
        names.push_back(look->healedImage);
        names.insert(names.end(), look->backgroundsPrefabs.begin(), look->backgroundsPrefabs.end());
    }
    names.push_back(sprites->notFoundSpriteName);
    for (const CharacterData* bot : data.characterDatas)
        names.push_back(SpriteReferencesManager::PORTRAIT_FOLDER + bot->name);
    engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current(), names);
}

void BattleScene::AddBackgroundTemplates(GameEngine& battle) {
    battle.backgroundPrefabs.clear();
    for (const OrganTypeData* look : GameDataManager::instance()->gameData.organTypeData)
        for (const std::string& name : look->backgroundsPrefabs)
            battle.backgroundPrefabs.emplace_back(name, [name](Object& root) {
                root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                root.transform.SetSizeDelta({CustomScaler::DESIGN_WIDTH, CustomScaler::DESIGN_HEIGHT});
                Parts::Picture(&root, name.c_str())->SetRaycastTarget(false);
            });
}

void BattleScene::PrepareLevelArt(const LevelData* level, int teamIndex) {
    std::vector<std::string> paths;
    if (!level) return;
    paths.push_back(level->backgroundsPrefab());
    for (const CharacterData* bot : level->GetSampleAnimals(-1))
        paths.push_back(SpriteReferencesManager::PORTRAIT_FOLDER + bot->name);
    const UserData* record = UserDataManager::instance()->userData.get();
    if (record && teamIndex >= 0 && teamIndex < static_cast<int>(record->teams.size()) &&
        record->teams[static_cast<size_t>(teamIndex)])
        for (const std::string& id : record->teams[static_cast<size_t>(teamIndex)]->characterIDs)
            paths.push_back(SpriteReferencesManager::PORTRAIT_FOLDER + id);
    engine::SpriteArt::Prepare(paths);
}

void BattleScene::PrepareArt() {
    std::jthread sounds([] {
        engine::SoundBank::Prepare({"music1", "clipButton", "clip2Link", "clipArmShield"});
    });
    std::vector<std::string> keys = {"battleBackground", "panel", "circle", "white", "badge",
                                     "softDot",          "delay"};
    for (int c = 0; c <= static_cast<int>(ColorEnum::EmptyTest); ++c) {
        const std::string symbol = ColorEnumHelper::ColorEnumToSpriteKey(static_cast<ColorEnum>(c));
        if (symbol.empty()) continue;
        keys.push_back(symbol);
        keys.push_back(symbol + "Lit");
    }
    for (ColorEnum color : ColorEnumHelper::ALL_COLORS) {
        const std::string name = ColorEnumHelper::ColorEnumToString(color);
        keys.push_back(name + "Frame");
        keys.push_back("enemyHealthBarFill_" + name);
    }
    for (int i = 1; i <= 5; ++i) keys.push_back("smudge" + std::to_string(i));
    engine::SpriteArt::Prepare(keys);
}

void BattleScene::DeclareSortingLayers() {
    engine::SortingLayers::Declare({BACKGROUND_LAYER, "Default", BOARD_LAYER, "Tiles", "Flying", "Particles2",
                                    DialogManager::DIALOG_LAYER, "DialogParticles", "AboveParticles",
                                    FLYING_ICONS_LAYER});
}

BattleScene* BattleScene::Build() {
    DeclareSortingLayers();
    engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current());
    auto* scene = Object::Create("BattleScene")->AddComponent<BattleScene>();
    BuildManagers(*scene);

    Object* canvas = Canvas("Battle", BOARD_LAYER, true);
    scene->view = canvas;
    // The backdrop is part of the battle's view, drawn under it on a layer of its own.
    Object* background = Parts::Fill(canvas, "Background");
    auto* under = background->AddComponent<engine::Surface>();
    under->SetOverrideSorting(true);
    under->SetSortingLayerName(BACKGROUND_LAYER);
    scene->battle->backgroundsParent = Parts::Fill(background, "Backgrounds");
    Picture(scene->battle->backgroundsParent.Get(), "Picture", "battleBackground", {0, 0},
            {CustomScaler::DESIGN_WIDTH, CustomScaler::DESIGN_HEIGHT});
    // The flying layer and the dialogs stay when the battle's view is hidden: the menus use them too.
    Object* overlays = Canvas("Overlays", "Flying", true);
    BuildTop(*scene, canvas);
    BuildEnemySide(*scene, canvas);
    BuildWall(*scene, canvas);
    BuildBoard(*scene, canvas);
    BuildWaveBanner(*scene->battle.Get(), canvas);
    BuildOverlays(*scene, canvas, overlays);
    DialogTemplates::AssignTo(*scene->dialogs.Get());
    DialogTemplates::BuildDialogLayer(*scene->dialogs.Get(), overlays);
    return scene;
}

void BattleScene::BuildPlayerManagers(Object& root) {
    root.AddComponent<UserDataManager>();
    root.AddComponent<MetricsManager>();
    root.AddComponent<TimeManager>();
    root.AddComponent<EventLevelManager>();
    root.AddComponent<GameDataManager>();
    root.AddComponent<SpriteReferencesManager>();
    root.AddComponent<PrefabReferences>();
    Object* speakers = Object::Create("AudioManager", &root);
    auto* audio = speakers->AddComponent<AudioManager>();
    audio->effectsSource = speakers->AddComponent<engine::AudioSource>();
    auto* music = speakers->AddComponent<engine::AudioSource>();
    music->volume = 0.5f;
    audio->musicSource = music;
}
