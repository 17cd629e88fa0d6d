// The presentation scene with the dialog layer on top: the dialog manager with the game's dialog
// templates, the dimmer and the dialog containers under the screen's surface, the sorting layers the
// dialogs draw on, the save-record manager, and the sprite registry serving the inline icons' keys.
// Screen points are pixels from the bottom-left corner of the 1152 by 2048 screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/MenuWidgetTemplates.h"
#include "game/player/LogError.h"
#include "game/player/MetricsManager.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/DialogTemplates.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/content/NamedSpriteList.h"
#include "tests/game/tutorials/MenuTutorialsSeen.h"
#include "tests/game/presentation/PresentationFixture.h"

class DialogTest : public PresentationTest {
protected:
    DialogTest() {
        engine::SortingLayers::Declare({"Default", "Board", "Dialogs", "AboveParticles"});
        LogError::loggedErrors = 0;
        TutorialManager::LESS_STORY = false;
        canvas = layer->parent();
        canvas->AddComponent<engine::Raycaster>();

        users = engine::Object::Create("UserDataManager")->AddComponent<UserDataManager>();
        // The screens are tested here, not the menu lessons.
        MarkMenuTutorialsSeen(*users->userData);
        metrics = engine::Object::Create("MetricsManager")->AddComponent<MetricsManager>();
        metrics->onHandOver = [this](const MetricsEvents& queue) {
            for (const MetricsEvent& event : queue.events) recorded.push_back(event.category);
        };
        sprites = engine::Object::Create("SpriteReferencesManager")->AddComponent<SpriteReferencesManager>();
        ServeSprites(
            {"ltblue",          "green",     "dkblue",     "red",      "purple",           "recovery",
             "empty",           "bomb",      "slime",      "blocker",  "poison",           "donut",
             "medicine",        "damage",    "health",     "cost",     "helpButton",       "upgradeSmall",
             "smallBlueButton", "settingOn", "settingOff", "notFound", "bloodnaught_Icn1", "bloodnaught_Icn2",
             "bloodnaught_Icn3"});
        sprites->notFoundSpriteName = "notFound";

        battle->iconPrefab = DialogTemplates::Icon();
        battle->sparePartsPrefab = MenuWidgetTemplates::SparePart();
        flying->statusEffectPrefab = engine::Template("StatusEffect", [](engine::Object& root) {
            root.transform.SetSizeDelta({60, 60});
            root.AddComponent<engine::Image>();
            root.AddComponent<engine::Button>();
            engine::Object::Create("Label", &root)->AddComponent<engine::Text>();
        });

        dialogs = engine::Object::Create("DialogManager")->AddComponent<DialogManager>();
        DialogTemplates::AssignTo(*dialogs);
        DialogTemplates::BuildDialogLayer(*dialogs, canvas);
        Frames(1);
    }
    ~DialogTest() override {
        engine::SortingLayers::Declare({});
        TutorialManager::LESS_STORY = false;
    }

    // Registry keys served by library sprites of the same name.
    void ServeSprites(const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            engine::SpriteLibrary::Current().Add(key,
                                                 std::make_shared<engine::Sprite>(key, engine::Vec2{64, 64}));
        sprites->spriteReferenceDatas.push_back(NamedSpriteList("test", keys));
    }

    void CompleteLevels(int count) {
        users->userData->levelsCompleted.clear();
        for (int i = 0; i < count; ++i)
            users->userData->levelsCompleted.push_back(std::make_shared<UserLevelData>());
    }

    // The screen point at the centre of an object's rectangle.
    static engine::Vec2 ScreenCentre(const engine::Object* object) {
        engine::Vec2 centre = object->transform.rect().center();
        return object->transform.TransformPoint({centre.x, centre.y, 0}).xy();
    }
    void Tap(const engine::Object* object) { TapAt(ScreenCentre(object)); }
    void TapAt(engine::Vec2 screenPoint) {
        engine::Pointer::Tap(screenPoint);
        Frames(1);
    }
    // A corner of the screen that no dialog panel covers.
    static constexpr engine::Vec2 OUTSIDE_PANELS{40, 1900};

    engine::Object* dimmer() const { return dialogs->blurEffect.Get(); }
    engine::Surface* dimmerSurface() const { return dimmer()->GetComponent<engine::Surface>(); }
    float dimmerOpacity() const { return dimmer()->GetComponent<engine::Image>()->alpha(); }
    engine::Button* dimmerButton() const { return dialogs->vignetteEffect->GetComponent<engine::Button>(); }

    engine::Object* canvas = nullptr;
    UserDataManager* users = nullptr;
    MetricsManager* metrics = nullptr;
    // The categories of the usage events recorded.
    std::vector<std::string> recorded;
    SpriteReferencesManager* sprites = nullptr;
    DialogManager* dialogs = nullptr;
};
