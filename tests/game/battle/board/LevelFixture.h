// A whole battle for the level's start and end: the hero scene with the game clock, the pointer, the
// tutorial engine, the dialogs over a dimmer, a silent audio manager, the bonus panel, the timer bar, the
// wave banner with its boss sign, the warp's fade and particles, the mistake trace and the celebration's
// templates. Heroes carry an animator whose "drop" trigger moves it to the state "Dropped". The map view
// and the rewards screen of the menus are there, and the main menu takes every level end. Levels are the
// campaign of the combat scene (four waves, the last authored).
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animator/AnimationClip.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Pointer.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/BonusDisplayManager.h"
#include "game/battle/board/MouseManager.h"
#include "game/menus/HomeTemplates.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MapTemplates.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/DialogTemplates.h"
#include "game/sequencing/OptionalManager.h"
#include "game/sequencing/Timer.h"
#include "tests/game/battle/combat/HeroFixture.h"
#include "tests/game/presentation/Speakers.h"
#include "tests/game/tutorials/MenuTutorialsSeen.h"

class LevelFixture : public HeroFixture {
protected:
    static constexpr float BAR_WIDTH = 700;

    LevelFixture() {
        engine::SortingLayers::Declare(
            {"Default", "Tiles", "Board", "Particles2", "Dialogs", "AboveParticles", "Flying"});
        engine::Object* managers = metrics->gameObject();
        timer = managers->AddComponent<Timer>();
        tutorials = managers->AddComponent<TutorialManager>();
        // The menus' screens are tested here, not their lessons.
        if (auto* users = OptionalManager<UserDataManager>()) MarkMenuTutorialsSeen(*users->userData);
        // The made-up campaign has no story words: its wins tell no story on the map.
        tutorials->storyMomentsByLevelNum.clear();
        mouse = managers->AddComponent<MouseManager>();
        engine::Object* canvas = grid->gameObject()->parent();

        engine::Object* bar = MakeRect(canvas, "TimerBar", {BAR_WIDTH, 20});
        bar->transform.SetAnchoredPosition({0, 450});
        battle->timerBarFill = bar->AddComponent<engine::Image>();
        // The battle engine has taken its bar's measures in the scene's first frame, before this bar.
        battle->timerFillStartX = 0;
        battle->maxTimerBarOffset = BAR_WIDTH;
        banner = MakeRect(canvas, "WaveText", {400, 80})->AddComponent<engine::Text>();
        battle->waveText = banner;
        battle->bossSign = MakeRect(canvas, "BossSign", {300, 300})->AddComponent<engine::Image>();
        battle->bossWaveParticles = Particles(canvas, "BossParticles");
        battle->warpEffect = Particles(canvas, "Warp");
        battle->mistakeParticle = Particles(canvas, "MistakeTrace");
        fade = MakeRect(canvas, "FadeToBlack", {1000, 1000})->AddComponent<engine::Image>();
        battle->fadeToBlackImage = fade;
        battle->wallToShake = ice->gameObject();
        // Hidden until a level shows them.
        battle->bossSign->gameObject()->SetActive(false);
        fade->gameObject()->SetActive(false);
        battle->backgroundsParent = MakeRect(canvas, "Backgrounds", {1000, 1000});
        battle->victoryImagePrefab = engine::Template("VictoryImage", [](engine::Object& root) {
            root.transform.SetSizeDelta({600, 300});
            root.AddComponent<engine::Image>();
        });
        battle->flyingHeroPrefab = engine::Template("FlyingHero", [](engine::Object& root) {
            root.transform.SetSizeDelta({150, 150});
            root.AddComponent<engine::Image>();
        });
        team->heroPrefab = engine::Template("Hero", [](engine::Object& root) {
            Hero::Prefab(&AbilityUser::AddTo).Build(root);
            static auto controller = [] {
                auto c = std::make_shared<engine::AnimatorController>();
                c->AddTrigger("drop");
                c->AddState("Idle", std::make_shared<engine::AnimationClip>("Idle", 1, true));
                c->AddState("Dropped", std::make_shared<engine::AnimationClip>("Dropped", 1, true));
                c->AddAnyStateTransition("Dropped").WhenTrigger("drop");
                return c;
            }();
            auto* animator = root.AddComponent<engine::Animator>();
            animator->SetController(controller);
            root.GetComponent<Hero>()->animator = animator;
        });

        panel =
            engine::Instantiate(BonusDisplayManager::Prefab(), canvas)->GetComponent<BonusDisplayManager>();
        audio = EffectSpeakers();

        dialogs = engine::Object::Create("DialogManager")->AddComponent<DialogManager>();
        DialogTemplates::AssignTo(*dialogs);
        DialogTemplates::BuildDialogLayer(*dialogs, canvas);

        menu = engine::Object::Create("MainMenu")->AddComponent<MainMenu>();
        menu->startUpOnStart = false;
        // The menu views stay off the battle's surface, out of its hit testing.
        menu->mainViewsParent = engine::Object::Create("Views");
        menu->mapViewPrefab = MapTemplates::MapView();
        menu->homeViewPrefab = HomeTemplates::HomeView();
        menu->rewardsViewPrefab = RewardsView::Prefab();
        menu->InstantiateViewIfNecessary(menu->mapView, menu->mapViewPrefab);
        // Every level ends in a boss wave of one enemy; the waves before it are random.
        for (LevelData* level : campaign) {
            level->stars = {Star(StarType::WIN), Star(StarType::TURNS, 0),
                            Star(StarType::MAINTAIN_HEALTH, 0, 0.5f)};
        }
        Bot("hero_ltblue", ColorEnum::Ltblue, 100);
        Bot("hero_red", ColorEnum::Red, 100);
        Bot("hero_green", ColorEnum::Green, 100);
        Team({"hero_ltblue"});
        Frames(1);
    }

    static StarData Star(StarType type, int int1 = 0, float float1 = 0) {
        StarData star;
        star.type = type;
        star.int1 = int1;
        star.float1 = float1;
        return star;
    }
    static engine::ParticleSystem* Particles(engine::Object* parent, const std::string& name) {
        engine::Object* object = engine::Object::Create(name, parent);
        auto* particles = object->AddComponent<engine::ParticleSystem>();
        particles->main.playOnAwake = false;
        object->SetActive(false);
        return particles;
    }

    // An event level whose random waves draw red Sentinels, ending in the boss at every difficulty.
    LevelData* EventLevel(const std::string& name) {
        LevelData* level = AddEventLevel(name);
        level->eventPrimaryColors = {ColorEnum::Red, ColorEnum::Green};
        level->eventSecondaryColors = {ColorEnum::Purple};
        level->eventFillers = {CombatFixture::Bot("1_CC_sentinel_red")};
        level->eventWanderers = {CombatFixture::Bot("2_UC_wingspanner_ltblue")};
        for (int wave : {4, 6, 8})
            level->AddStaticWave(wave).enemyInstances.emplace_back(CombatFixture::Bot("5_RB_boss_red"));
        return level;
    }
    // Starts the level through the battle engine and plays on until the first turn is ready.
    void Start(LevelData* level, int teamIndex = 0, int difficulty = 0) {
        battle->StartGame(level, teamIndex, difficulty);
        PlayUntilReady();
    }
    void PlayUntilReady(double limit = 20) {
        for (double played = 0; played < limit && mouse->currentState != &mouse->readyState; played += kFrame)
            Frames(1);
    }
    // The heroes have destroyed the last wave: the turn that stops now leads to the win.
    void ClearLastWave() {
        levels->currentWave = levels->levelData->realNumWaves() - 1;
        levels->ManuallyRemoveCurrentEnemies();
    }
    // Stops the turn and plays until the level is over, at most `limit` seconds.
    void PlayToTheEnd(double limit = 20) {
        battle->StopTurn(false);
        for (double played = 0; played < limit && !battle->gameOver; played += kFrame) Frames(1);
    }

    // The level metrics recorded so far of one category, as "value sc ssc".
    std::vector<std::string> Metrics(const std::string& category) const {
        std::vector<std::string> found;
        for (const LevelMetricsEvent& event : handedOverLevel)
            if (event.category == category)
                found.push_back(std::to_string(event.value) + " " + event.sc + " " + event.ssc);
        return found;
    }
    std::vector<std::string> MetricNames() const {
        std::vector<std::string> names;
        for (const LevelMetricsEvent& event : handedOverLevel) names.push_back(event.category);
        return names;
    }
    int SoundsOf(const std::string& clip) const {
        return static_cast<int>(engine::Audio::Current().silent()->StartsOf(clip).size());
    }
    // The dialog opened last in the dialog layer.
    Dialog* TopDialog() const {
        engine::Object* layer = dialogs->dialogsParent.Get();
        for (int i = layer->childCount() - 1; i >= 0; --i)
            if (auto* dialog = layer->GetChild(i)->GetComponent<Dialog>()) return dialog;
        return nullptr;
    }
    std::vector<std::string> ButtonLabelsOf(const Dialog* dialog) const {
        std::vector<std::string> labels;
        for (const auto& button : dialog->buttons)
            if (button && button->gameObject()->activeSelf())
                labels.push_back(button->gameObject()->GetComponentInChildren<engine::Text>()->text());
        return labels;
    }
    engine::Vec2 ScreenOf(int col, int row) const { return At(col, row)->transform().position().xy(); }
    // Draws a link by the pointer through these (column, row) squares and lets go.
    void Draw(const std::vector<std::pair<int, int>>& cells) {
        engine::Pointer::Press(ScreenOf(cells[0].first, cells[0].second));
        Frames(1);
        for (size_t i = 1; i < cells.size(); ++i) {
            engine::Pointer::Move(ScreenOf(cells[i].first, cells[i].second));
            Frames(1);
        }
        engine::Pointer::Release();
        Frames(1);
    }
    void Press(engine::Component* button) {
        engine::Pointer::Tap(button->transform().position().xy());
        Frames(1);
    }

    struct Quit {
        bool showEndOfLevel, wasAWin;
        bool operator==(const Quit&) const = default;
    };
    // The level ends the main menu took since the last ClearQuits, from its log lines.
    std::vector<Quit> Quits() const {
        std::vector<Quit> found;
        const auto& lines = engine::Log::Captured();
        for (size_t i = quitsFrom; i < lines.size(); ++i) {
            const std::string& text = lines[i].text;
            if (text.rfind("OnQuitGame ", 0) != 0) continue;
            found.push_back({text.find("OnQuitGame true") == 0,
                             text.size() >= 4 && text.substr(text.size() - 4) == "true"});
        }
        return found;
    }
    void ClearQuits() { quitsFrom = engine::Log::Captured().size(); }

    Timer* timer = nullptr;
    TutorialManager* tutorials = nullptr;
    MouseManager* mouse = nullptr;
    engine::Text* banner = nullptr;
    engine::Image* fade = nullptr;
    BonusDisplayManager* panel = nullptr;
    AudioManager* audio = nullptr;
    DialogManager* dialogs = nullptr;
    MainMenu* menu = nullptr;
    size_t quitsFrom = 0;
};
