// The menus over a whole battle: the main menu with every view template, its views' holder, top bar and
// navigation bar on a menu surface of their own that takes taps, the battle view, the clock and the home
// button's badge template. The main menu's start-up is not run: each test opens what it needs.
#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteArt.h"
#include "engine/services/PublishingService.h"
#include "engine/ui/Group.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuTemplates.h"
#include "game/menus/NavBar.h"
#include "game/player/TimeManager.h"
#include "tests/game/battle/board/LevelFixture.h"

class MenuFixture : public LevelFixture {
protected:
    static constexpr int64_t NOW = 1'700'000'000;

    MenuFixture() {
        TimeManager::SetDeviceClock([] { return TimeManager::FromUnix(NOW); });
        engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current());
        engine::Object* canvas = engine::Object::Create("Menus");
        canvas->AddComponent<engine::Surface>();
        canvas->AddComponent<engine::Raycaster>();
        canvas->transform.SetSizeDelta({1000, 1000});
        MenuTemplates::AssignTo(*menu);
        MenuTemplates::BuildMenus(*menu, canvas);
        // The battle's fixture made the map already.
        menu->mapView->gameObject()->SetParent(menu->mainViewsParent.Get(), false);
        menu->mapView->gameObject()->SetAsFirstSibling();
        // The battle's own views holder stays the fixture's; the menus' views go on the menu surface.
        engine::Object* battleView = MakeRect(canvas, "GameView", {1000, 1000});
        menu->gameView = battleView->AddComponent<GameView>();
        menu->allViews.push_back(engine::Handle<engine::Component>(menu->gameView.Get()));
        battle->alertBadgePrefab = MenuTemplates::AlertBadge();
        nav = menu->navBar.Get();
        users->userData->nextFreeGiftTime = static_cast<int32_t>(NOW + 3600);
        Frames(1);
    }

    // Marks the first `count` campaign levels completed.
    void CompleteLevels(int count) {
        users->userData->levelsCompleted.clear();
        for (int i = 0; i < count; ++i) users->userData->AddCompletedLevel(campaign[i]->name, {0});
    }
    bool Shown(const engine::Object* object) const { return object && object->activeInHierarchy(); }
    engine::Color LabelColor(const engine::Object* button) const {
        return button->GetChild(1)->GetComponent<engine::Text>()->color();
    }
    // The button whose label is white, or none.
    const engine::Object* SelectedButton() const {
        for (const engine::Object* button : {nav->teamButtonTransform.Get(), nav->bookButtonTransform.Get(),
                                             nav->mapButtonTransform.Get(), nav->homeButtonTransform.Get()})
            if (LabelColor(button) == nav->selectedTextColor) return button;
        return nullptr;
    }
    engine::Vec2 Highlight() const { return nav->selectedImages[0]->transform.anchoredPosition(); }
    // The "Navigate" metrics handed over so far, as "value sub-category".
    std::vector<std::string> Navigations() const {
        std::vector<std::string> found;
        for (const MetricsEvent& event : handedOver)
            if (event.category == "Navigate") found.push_back(std::to_string(event.value) + " " + event.sc);
        return found;
    }
    void TapOn(const engine::Object* object) {
        engine::Pointer::Tap(object->transform.position().xy());
        Frames(1);
    }

    NavBar* nav = nullptr;
};
