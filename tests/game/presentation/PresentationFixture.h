// The presentation services in a fresh scene: the action-tree runner, the battle engine with the game's
// particle templates, the effect service and the flying layer under a drawing surface, with small text,
// image, arrow and finger templates.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "game/battle/board/GameEngine.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/FocusArrow.h"
#include "game/presentation/ObjectPool.h"
#include "game/presentation/ParticleTemplates.h"
#include "game/sequencing/AnimationManager.h"
#include "tests/support/EngineTest.h"

class PresentationTest : public testing_support::EngineTest {
protected:
    PresentationTest() {
        // Class-level state outlives the engine of the previous test.
        EffectsManager::glowParticles.clear();
        EffectsManager::jitters.clear();
        EffectsManager::currentPulse.Reset();
        FlyingIconManager::trackedObjects.clear();
        FlyingIconManager::keptErrorTexts.clear();

        animations = engine::Object::Create("AnimationManager")->AddComponent<AnimationManager>();
        battle = engine::Object::Create("GameEngine")->AddComponent<GameEngine>();
        ParticleTemplates::AssignTo(*battle);
        effects = engine::Object::Create("EffectsManager")->AddComponent<EffectsManager>();

        engine::Object* canvas = engine::Object::Create("Canvas");
        canvas->AddComponent<engine::Surface>();
        layer = engine::Object::Create("FlyingIcons", canvas);
        layer->transform.SetAnchors({0, 0}, {1, 1});
        layer->transform.SetSizeDelta({0, 0});
        flying = engine::Object::Create("FlyingIconManager")->AddComponent<FlyingIconManager>();
        flying->flyingIconsParent = layer;
        flying->flyingTextPrefab = engine::Template("FlyingText", [](engine::Object& root) {
            root.transform.SetSizeDelta({400, 80});
            root.AddComponent<engine::Text>()->SetFontSize(40);
        });
        flying->flyingImagePrefab = engine::Template("FlyingImage", [](engine::Object& root) {
            root.transform.SetSizeDelta({100, 100});
            engine::Object::Create("Picture", &root)->AddComponent<engine::Image>();
        });
        flying->focusArrowPrefab = PointerTemplate("FocusArrow");
        flying->dragFingerPrefab = PointerTemplate("DragFinger");
        // The managers start: the effect service makes its pools.
        Frames(1);
    }

    static engine::Template PointerTemplate(const std::string& name) {
        return engine::Template(name, [](engine::Object& root) {
            auto* arrow = root.AddComponent<FocusArrow>();
            arrow->image = engine::Object::Create("Image", &root)->AddComponent<engine::Image>();
            arrow->text = engine::Object::Create("Caption", &root)->AddComponent<engine::Text>();
        });
    }

    ObjectPool* PoolOf(const engine::Template& prefab) { return effects->GetObjectPool(prefab); }

    // Runs frames until `done` holds, at most `limit` seconds; the seconds it took, or -1.
    template <class F>
    double SecondsUntil(F&& done, double limit = 5) {
        double start = engine().time();
        while (!done()) {
            if (engine().time() - start > limit) return -1;
            Frames(1);
        }
        return engine().time() - start;
    }

    AnimationManager* animations = nullptr;
    GameEngine* battle = nullptr;
    EffectsManager* effects = nullptr;
    FlyingIconManager* flying = nullptr;
    engine::Object* layer = nullptr;
};
