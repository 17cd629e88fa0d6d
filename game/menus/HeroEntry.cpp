#include "game/menus/HeroEntry.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/player/UserHeroData.h"

void HeroEntry::RefreshUI() {
    // A character the content lacks is the lookup's fatal error: the refresh ends there and the card
    // keeps the template it had. An empty id keeps it too.
    if (heroData && !heroData->characterID.empty()) {
        if (const CharacterData* found = GameDataManager::GetCharacterDataById(heroData->characterID))
            characterData = found;
    }
    if (!characterData) {
        engine::Log::Warning("a bot card on " + gameObject()->name + " has neither a bot nor a template");
        return;
    }
    if (engine::Image* portrait = image.Get()) portrait->SetSprite(characterData->image());
}

void HeroEntry::Wiggle(bool wiggle) {
    engine::Image* portrait = image.Get();
    // A wiggle killed from outside (its portrait's animations stopped) counts as none.
    if (wiggleTween && !wiggleTween->IsActive()) wiggleTween = nullptr;
    if (wiggle) {
        if (wiggleTween || !portrait) return;
        engine::Transform& turned = portrait->transform();
        turned.SetLocalEulerAngles({0, 0, -WIGGLE_ANGLE});
        wiggleTween = engine::Tweens::Rotate(turned, {0, 0, WIGGLE_ANGLE}, WIGGLE_SWING_TIME)
                          ->SetEase(engine::Ease::Linear)
                          ->SetLoops(-1, engine::LoopType::Yoyo);
        return;
    }
    if (!wiggleTween) return;
    wiggleTween->Kill(false);
    wiggleTween = nullptr;
    if (portrait) portrait->transform().SetLocalEulerAngles({0, 0, 0});
}

void HeroEntry::OnDestroy() {
    if (wiggleTween) wiggleTween->Kill(false);
    wiggleTween = nullptr;
}
