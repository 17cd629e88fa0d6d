/*
 * Gives shields to the enemies that the record's recipient names. Execute chooses them at once,
 * then for each one flies a growing shield picture from the owner and queues a step that builds
 * the shield on arrival. That step either hands the picture over with the shield or destroys it.
 */
#include "game/abilities/ShieldAbility.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityTargets.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/EnemyShieldData.h"
#include "game/battle/combat/EnemyShieldStep.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// The shield picture grows from this scale as it flies to its bot.
constexpr float SHIELD_START_SCALE = 0.01f;

// "all" and "other" choose among the live enemies; any other word, or none, means the owner.
std::vector<Enemy*> Recipients(Enemy* self, const std::string& recipient) {
    std::vector<Enemy*> live = AbilityTargets::LiveEnemies();
    if (recipient == "all") return live;
    if (recipient == "other") {
        GameEngine::Shuffle(live);
        for (Enemy* enemy : live)
            if (enemy != self) return {enemy};
        // Reached when no other enemy lives, so the list holds the owner alone or is empty.
        return live;
    }
    return {self};
}

}  // namespace

void ShieldAbility::Execute(const PendingActionPtr& invoker) {
    Enemy* self = AbilityTargets::OwnerEnemy(*this, "ShieldAbility");
    if (!self) return;
    const std::vector<Enemy*> recipients = Recipients(self, data->StringField("recipient"));
    // Tested before the sound and the text, so a use with nobody to shield stays silent.
    if (recipients.empty()) return;
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipArmShield);
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    const engine::Vec3 from = AbilityMarker::OwnerPosition(*this);
    if (flying) flying->Float(FlyingIconManager::CreateText(from, "Shield Mode!", 40), 0, 0.2f);
    auto ability = shared_from_this();
    for (Enemy* recipient : recipients) {
        // Another enemy's shield stands; the owner's own is renewed.
        if (recipient->shield && recipient != self) continue;
        engine::Object* image = FlyingIconManager::CreateImage({}, "shield", SpriteSize::UI_DEFAULT);
        // The shield is given in the step queued after the flight, so without a picture or a
        // manager this recipient gets none.
        if (!image || !flying) continue;
        if (const GameCharacter* character = recipient->gameCharacter.Get())
            if (const engine::Image* portrait = character->image.Get())
                image->transform.SetSizeDelta(portrait->transform().size());
        // The picture takes the portrait's size, then starts at a hundredth of it and reaches full
        // size over the same time as the flight.
        image->transform.SetLocalScale({SHIELD_START_SCALE, SHIELD_START_SCALE, 1});
        // The shield's place is given relative to the recipient, while the flight needs a world
        // position.
        const engine::Vec3 to = recipient->transform().TransformPoint(Enemy::SHIELD_IMAGE_POSITION);
        engine::Tweens::Scale(image->transform, 1.0f, AnimationManager::FLYING_ICON_DURATION)
            ->SetEase(engine::Ease::InQuad);
        flying->Fly(invoker, image, from, to, 0, AnimationManager::FLYING_ICON_DURATION, {},
                    engine::Ease::InQuad, true);
        engine::Handle<Enemy> target = recipient;
        engine::Handle<engine::Object> picture = image;
        invoker->AddAction([ability, target, picture](PendingActionPtr) {
            Enemy* shielded = target.Get();
            // The recipient can be gone by the time the picture lands; the picture has no owner
            // then and must be destroyed here.
            if (!shielded) {
                if (engine::Object* left = picture.Get()) engine::Object::Destroy(left);
                return;
            }
            const AbilityData& record = *ability->data;
            auto shield = std::make_shared<EnemyShieldData>();
            // Ensure1 keeps a record without a step count from giving a shield with no steps.
            // Every step is read from the same fields, so a count of 3 asks for three alike.
            const int steps = Ability::Ensure1(record.IntField("steps"));
            for (int i = 0; i < steps; ++i) {
                std::optional<EnemyShieldStep> step = EnemyShieldStep::FromRecord(
                    record.StringField("type"), record.ColorField("color"), record.FloatField("bonus"));
                if (step) shield->steps.push_back(*step);
            }
            // A record that yields no step gives no shield, and the recipient keeps what it had.
            if (shield->steps.empty()) {
                if (engine::Object* left = picture.Get()) engine::Object::Destroy(left);
                return;
            }
            // The picture goes along with the shield, so this path must not destroy it.
            shielded->GainShield(ability.get(), shield, picture.Get());
        });
    }
}

void ShieldAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"string", "type", ""});
    fields.push_back({"color", "color", ""});
    fields.push_back({"int", "steps", ""});
    fields.push_back({"float", "bonus", ""});
    fields.push_back({"string", "recipient", ""});
}
