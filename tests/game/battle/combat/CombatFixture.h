// A battle scene with the wall: the board's scene, the hero team's object carrying the wall's health with
// its number and repair label, and the ice wall with a cube template 60 units wide.
#pragma once

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/HeroShieldData.h"
#include "game/battle/combat/IceCube.h"
#include "game/battle/combat/IceWall.h"
#include "game/battle/combat/StatusEffect.h"
#include "tests/game/battle/board/BoardFixture.h"

class CombatFixture : public BoardFixture {
protected:
    static constexpr float CUBE_WIDTH = 60;

    CombatFixture() {
        engine::Object* canvas = grid->gameObject()->parent();
        engine::Object* teamObject = MakeRect(canvas, "Team", {400, 100});
        team = teamObject->AddComponent<HeroManager>();
        wall = teamObject->AddComponent<Health>();
        wall->label = MakeRect(teamObject, "Number", {100, 40})->AddComponent<engine::Text>();
        engine::Object* repairObject = MakeRect(teamObject, "Repair", {100, 40});
        repairObject->transform.SetAnchoredPosition({150, 0});
        wall->repairLabel = repairObject->AddComponent<engine::Text>();

        engine::Object* wallObject = MakeRect(canvas, "IceWall", {1000, 200});
        wallObject->transform.SetAnchoredPosition({-330, -380});
        ice = wallObject->AddComponent<IceWall>();
        ice->cubeTemplate = engine::Template("IceCube", [](engine::Object& root) {
            root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            root.transform.SetSizeDelta({CUBE_WIDTH, CUBE_WIDTH});
            root.AddComponent<engine::Group>();
            auto* cube = root.AddComponent<IceCube>();
            cube->fillImage =
                MakeRect(&root, "Fill", {CUBE_WIDTH, CUBE_WIDTH})->AddComponent<engine::Image>();
            // Outline and smudge draw as faint squares over the ice.
            cube->frameImage =
                MakeRect(&root, "Frame", {CUBE_WIDTH, CUBE_WIDTH})->AddComponent<engine::Image>();
            cube->frameImage->SetColor({1, 1, 1, 0.15f});
            cube->smudgeImage =
                MakeRect(&root, "Smudge", {CUBE_WIDTH / 3, CUBE_WIDTH / 3})->AddComponent<engine::Image>();
            cube->smudgeImage->SetColor({0.5f, 0.6f, 0.8f, 0.5f});
        });
        wall->iceWall = ice;

        SpriteReferenceData wallSprites;
        wallSprites.name = "Wall";
        for (int i = 1; i <= 5; ++i) {
            SpriteReference reference;
            reference.key = "smudge" + std::to_string(i);
            reference.sizes.emplace_back(
                0, std::make_shared<engine::Sprite>(reference.key, engine::Vec2{60, 60}));
            wallSprites.spriteReferences.push_back(reference);
        }
        sprites->spriteReferenceDatas.push_back(wallSprites);
        AddEffects();
    }

    // A wall of `maxHealth` that has lost `damage`, its cubes built and every cube standing.
    void StandWall(int maxHealth, int damage = 0, int bonusHealth = 0) {
        wall->maxHealth = maxHealth;
        wall->damage = damage;
        wall->bonusHealth = bonusHealth;
        if (ice->cubes.empty()) {
            ice->StartGame();
            // Stand every cube at once, without the growth that runs from cube to cube.
            engine::Tweens::KillAll();
            ice->StopAllRoutines();
        }
        for (auto& cube : ice->cubes) {
            cube->alive = true;
            cube->GetComponent<engine::Group>()->SetAlpha(1);
            cube->transform().SetLocalScale({1, 1, 1});
        }
        wall->RefreshUI();
    }

    // Knocks out the cubes of these indices at once, without an animation.
    void KnockOut(const std::vector<int>& indices) {
        for (int i : indices) ice->cubes[i]->alive = false;
    }

    std::vector<int> AliveIndices() const {
        std::vector<int> indices;
        for (size_t i = 0; i < ice->cubes.size(); ++i)
            if (ice->cubes[i]->alive) indices.push_back(static_cast<int>(i));
        return indices;
    }

    int CubeIndexOf(const IceCube* cube) const {
        for (size_t i = 0; i < ice->cubes.size(); ++i)
            if (ice->cubes[i].Get() == cube) return static_cast<int>(i);
        return -1;
    }

    // A status icon in the battle's row with a text, as the shield abilities make one.
    StatusEffect* MakeIcon() {
        engine::Object* icon = MakeRect(team->gameObject(), "ShieldIcon", {50, 50});
        auto* effect = icon->AddComponent<StatusEffect>();
        effect->text = MakeRect(icon, "Text", {50, 20})->AddComponent<engine::Text>();
        return effect;
    }

    HeroShieldDataPtr GainShield(ColorEnum color, float block, int turns, float threshold,
                                 bool survival = false) {
        auto shield = std::make_shared<HeroShieldData>();
        shield->Init(MakeIcon(), color, block, turns, threshold, survival);
        team->GainShield(shield);
        return shield;
    }

    std::vector<std::string> FloatingWords() const {
        std::vector<std::string> words;
        for (engine::Text* text : FloatingTexts()) words.push_back(text->text());
        return words;
    }

    HeroManager* team = nullptr;
    Health* wall = nullptr;
    IceWall* ice = nullptr;
};
