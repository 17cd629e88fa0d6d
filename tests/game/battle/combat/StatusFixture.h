// The battle with status icons: the game's status-icon template, the tutorial engine, the battle's row
// of team icons above the board, the wall's two tooltips, and enemies along the top of the screen, each
// with its row of status icons below it (laid out left to right) and a holder for its shield's steps.
#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Pointer.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/LevelManager.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/presentation/AudioManager.h"
#include "tests/game/battle/combat/CombatFixture.h"
#include "tests/game/tutorials/ScriptedTutorial.h"

class StatusFixture : public CombatFixture {
protected:
    StatusFixture() {
        engine::Object* managers = metrics->gameObject();
        tutorials = managers->AddComponent<TutorialManager>();
        tutorials->StartTutorial(&statusTipListener);
        flying->statusEffectPrefab = StatusEffect::Prefab();
        canvas = grid->gameObject()->parent();

        engine::Object* teamRow = MakeRect(canvas, "TeamIcons", {600, 80});
        teamRow->transform.SetAnchoredPosition({0, 280});
        Spread(teamRow);
        battle->statusEffectsParent = teamRow;

        engine::Object* speakers = engine::Object::Create("AudioManager");
        audio = speakers->AddComponent<AudioManager>();
        audio->effectsSource = speakers->AddComponent<engine::AudioSource>();
        audio->musicSource = speakers->AddComponent<engine::AudioSource>();
        audio->clipArmShield = {engine::SoundBank::Get("clipArmShield"), 0};
        audio->clipBreakShield = {engine::SoundBank::Get("clipBreakShield"), 0};

        wall->healthTooltip = MakeRect(team->gameObject(), "HealthTip", {200, 60});
        wall->recoveryTooltip = MakeRect(team->gameObject(), "RecoveryTip", {200, 60});
        wall->ShowTooltips(false);
    }

    // A live enemy standing at `x` along the top of the screen.
    Enemy* AddEnemy(float x) {
        engine::Object* object = MakeRect(canvas, "Enemy", {150, 150});
        object->transform.SetAnchoredPosition({x, 400});
        auto* enemy = object->AddComponent<Enemy>();
        engine::Object* row = MakeRect(object, "Status", {300, 70});
        row->transform.SetAnchoredPosition({0, -110});
        Spread(row);
        enemy->statusEffectsParent = row;
        engine::Object* steps = MakeRect(object, "ShieldSteps", {300, 70});
        steps->transform.SetAnchoredPosition({0, 110});
        Spread(steps);
        enemy->shieldParent = steps;
        levels->enemies.push_back(enemy);
        levels->liveEnemies.push_back(enemy);
        return enemy;
    }

    // An ability with that status text, held by the holder on `owner`'s object (made when missing).
    AbilityPtr MakeAbility(engine::Object* owner, const std::string& statusText) {
        auto ability = std::make_shared<Ability>();
        ability->description = statusText;
        AbilityUser* user = owner->GetComponent<AbilityUser>();
        if (!user) user = owner->AddComponent<AbilityUser>();
        ability->owner = user;
        abilities.push_back(ability);
        return ability;
    }

    static std::string TooltipText(const engine::Handle<engine::Object>& tooltip) {
        return tooltip->GetComponentInChildren<engine::Text>(true)->text();
    }

    static int SoundsOf(const std::string& clip) {
        return static_cast<int>(engine::Audio::Current().silent()->StartsOf(clip).size());
    }

    // The reports of TAP_STATUS_EFFECT the running script heard.
    int TapStatusReports() const { return tapStatusReports; }

    void Tap(const StatusEffect* icon) {
        engine::Pointer::Tap(icon->transform().position().xy());
        Frames(1);
    }

    // Icons of a row side by side, at their own size.
    static void Spread(engine::Object* row) {
        auto* line = row->AddComponent<engine::HorizontalLayoutGroup>();
        line->childControlWidth = line->childControlHeight = false;
        line->childForceExpandWidth = line->childForceExpandHeight = false;
        line->spacing = 10;
    }

    engine::Object* canvas = nullptr;
    TutorialManager* tutorials = nullptr;
    int tapStatusReports = 0;
    ScriptedTutorial statusTipListener =
        ScriptedTutorial::Counting(TutorialTrigger::TAP_STATUS_EFFECT, tapStatusReports);
    AudioManager* audio = nullptr;
    std::vector<AbilityPtr> abilities;
};
