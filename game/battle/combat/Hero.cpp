/*
 * Runs one hero in battle: its portrait, its attacks, its ability charge and the object tree it is
 * built from. StartGame sets the per-battle state and Reset clears the per-turn part;
 * turnMultiplier links the rest, since damage(), the label and the ability charge are computed
 * from it. Attacks and charges are queued as steps on a PendingAction, or on a new root action
 * when the caller passes none. Because those steps run later, they hold handles and look up the
 * hero and its targets again before using them. Prefab wires up the components and pictures that
 * the methods reach through handles, most of which are tested for null before use.
 */
#include "game/battle/combat/Hero.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/animator/AnimationClip.h"
#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/CharacterAbilities.h"
#include "game/battle/combat/CharacterAbility.h"
#include "game/battle/combat/ChargeBar.h"
#include "game/battle/combat/ColorSquareIcon.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/HeroCropHelper.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/content/CharacterData.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/DeltaSlider.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// Inside the texture: no negative corner or size, and no edge past the texture's.
bool Fits(const engine::Rect& rect, engine::Vec2 textureSize) {
    // A zero width or height passes, so a cropHeight of exactly 0 or 1 is accepted and leaves one
    // half empty. A NaN fails its comparison and so refuses the rectangle.
    return rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
           rect.x + rect.width <= textureSize.x && rect.y + rect.height <= textureSize.y;
}

// A sprite over `rect` (bottom-left origin) of the texture `source` is drawn from.
engine::SpritePtr CutSprite(const engine::Sprite& source, const engine::Rect& rect) {
    // Copying the source keeps its textureSize and replaces only the region, so a sprite cut here
    // can itself be cut again from the whole texture. For the flip below, a rect with y 50 and
    // height 200 in a texture 400 high gets a region starting at 400 - 50 - 200 = 150 from the
    // top.
    auto sprite = std::make_shared<engine::Sprite>(source);
    // Sprites count their region from the texture's top-left corner.
    sprite->region = {rect.x, source.textureSize.y - rect.y - rect.height, rect.width, rect.height};
    sprite->pivot = {0.5f, 0.5f};
    return sprite;
}

// The fallback covers an optional marker object that is not set: effects and projectiles then use
// the owner's own position.
engine::Vec3 PositionOf(const engine::Object* object, const engine::Transform& fallback) {
    return object ? object->transform.position() : fallback.position();
}

// Gives null both for an empty handle and for a component that is gone, so callers need a single
// test.
template <class T>
engine::Object* ObjectOf(const engine::Handle<T>& handle) {
    T* component = handle.Get();
    return component ? component->gameObject() : nullptr;
}

void SetTrigger(const engine::Handle<engine::Animator>& animator, const std::string& trigger) {
    if (engine::Animator* states = animator.Get()) states->SetTrigger(trigger);
}

// A fast pop of the leader's first team-bonus icon, when the leader and that icon exist.
void PopLeaderIcon() {
    HeroManager* team = OptionalManager<HeroManager>();
    Hero* leader = team ? team->teamBonusHero.Get() : nullptr;
    CharacterAbilities* user = leader ? leader->GetComponent<CharacterAbilities>() : nullptr;
    const std::vector<std::shared_ptr<CharacterAbility>> bonuses =
        user ? user->TeamBonuses() : std::vector<std::shared_ptr<CharacterAbility>>{};
    if (bonuses.empty()) return;
    if (StatusEffect* icon = bonuses.front()->teamBonusStatusEffect.Get())
        EffectsManager::FastPop(nullptr, icon->gameObject());
}

}  // namespace

// Splits the portrait at cropHeight into a lower part, as wide as the frame's window, and an upper
// part of full width. S is the drawn width of the whole texture, so S of twice FRAME_WINDOW_WIDTH
// gives k = 0.5 and, without an offset, a lower part that starts at 0.25 w and is 0.5 w wide. A
// scale that makes S smaller than the window gives k above 1, which cannot fit and returns
// nullopt.
std::optional<HeroPortraitCrop> Hero::GetPortraitCrop(engine::Vec2 textureSize, float cropHeight,
                                                      float xOffset, float yOffset, float scale) {
    const float w = textureSize.x;
    const float h = textureSize.y;
    // Written so that a NaN anywhere refuses the crop.
    if (!(w > 0 && h > 0 && scale > 0)) return std::nullopt;
    const float S = scale * PORTRAIT_SCALE_UNITS;
    // The share of the texture's width the frame shows.
    const float k = FRAME_WINDOW_WIDTH / S;
    const float l = 1 - k;

    HeroPortraitCrop crop;
    // The bottom edge plus the height comes to cropHeight * h whatever yOffset is, so the lower
    // part ends exactly where the upper begins. With h = 400 and cropHeight = 0.6 the seam lies at
    // 240 and the upper part takes the remaining 160. A positive yOffset puts the bottom edge
    // below 0 and is refused by Fits.
    crop.lower = {l * w * 0.5f - (xOffset / S) * w, -(yOffset / S) * h, k * w,
                  cropHeight * h + (yOffset / S) * h};
    crop.upper = {0, cropHeight * h, w, (1 - cropHeight) * h};
    if (!Fits(crop.lower, textureSize) || !Fits(crop.upper, textureSize)) return std::nullopt;
    crop.lowerSize = {k * S, cropHeight * S};
    crop.lowerPosition = {-2, 7.5f};
    crop.upperSize = {S, (1 - cropHeight) * S};
    // The lower window was moved left in the texture by xOffset, so the full-width upper part
    // moves right by the same amount to keep the columns aligned across the seam. With S = 200, w
    // = 400 and xOffset = 10, the window's centre lies 20 texels left of the middle, which is 10
    // units on screen.
    crop.upperPosition = {xOffset - 2, yOffset + 7.5f + S * cropHeight};
    return crop;
}

// Cuts the lower image's texture into the two portrait images. When there is no lower image or
// sprite, or the crop does not fit, it logs the hero's id and leaves both images as they were. It
// can be repeated with other values, because the crop is measured from the texture's full size and
// not from the region shown at the moment.
void Hero::CropHeroImage(float cropHeight, float xOffset, float yOffset, float scale) {
    GameCharacter* character = gameCharacter.Get();
    if (!character) character = GetComponent<GameCharacter>();
    const std::string id =
        character && character->characterData ? character->characterData->name : gameObject()->name;
    engine::Image* lowerImage = character ? character->image.Get() : nullptr;
    engine::Image* upperImage = character ? character->imageTopHalf.Get() : nullptr;
    const engine::Sprite* texture = lowerImage && lowerImage->sprite() ? lowerImage->sprite().get() : nullptr;

    std::optional<HeroPortraitCrop> crop;
    if (texture) crop = GetPortraitCrop(texture->textureSize, cropHeight, xOffset, yOffset, scale);
    if (!crop) {
        engine::Log::Debug(id + " Bad Crop");
        return;
    }
    // Both sprites come from the whole texture, so take its copy before the lower image changes.
    const engine::Sprite source = *texture;
    lowerImage->SetSprite(CutSprite(source, crop->lower));
    lowerImage->transform().SetSize(crop->lowerSize);
    lowerImage->transform().SetAnchoredPosition(crop->lowerPosition);
    if (upperImage) {
        upperImage->SetSprite(CutSprite(source, crop->upper));
        upperImage->transform().SetSize(crop->upperSize);
        upperImage->transform().SetAnchoredPosition(crop->upperPosition);
    }
}

// Rounds up, so a fraction counts in the hero's favour: a stat of 7 with a multiplier of 0.5 gives
// 3.5 and so 4. It is 0 while turnMultiplier is 0 and when there is no character.
int Hero::damage() const {
    const GameCharacter* character = gameCharacter.Get();
    const int stat = character ? character->damage() : 0;
    return engine::CeilToInt(static_cast<float>(stat) * turnMultiplier);
}

// The colour override is cleared before RefreshColorSprites, and turnMultiplier is set to 0 before
// RefreshUI, so that the badge, frame and label are drawn from the fresh state. The abilities
// start before the fields below are assigned, so a value they stored in one of those fields during
// their StartGame would be overwritten.
void Hero::StartGame() {
    if (!gameCharacter) gameCharacter = GetComponent<GameCharacter>();
    if (engine::Object* glow = ObjectOf(frameGlowImage)) glow->SetActive(false);
    if (engine::Object* glow = ObjectOf(backGlowImage)) glow->SetActive(false);
    colorOverride = ColorEnum::None;
    colorOverrideTurns = 0;

    auto* user = GetComponent<CharacterAbilities>();
    if (user) user->StartGame();

    GameCharacter* character = gameCharacter.Get();
    wallHealthContribution = character ? character->health() : 0;
    abilityChargeMultiplier = 1;
    turnMultiplier = 0;
    numMatches = 0;
    pendingMatches = 0;
    RefreshUI();
    RefreshColorSprites();

    if (ChargeBar* bar = user ? user->chargeBar() : nullptr) bar->StartRecordingDelta();

    // The portrait is cut from the crop values in the character's data; without a record the
    // images stay as they are.
    if (const CharacterData* record = character ? character->characterData : nullptr)
        CropHeroImage(record->cropHeight, record->cropXOffset, record->cropYOffset, record->cropScale);
    if (auto* crop = GetComponent<HeroCropHelper>()) crop->StartGame();
}

// The test is on the multiplier and not on the damage: a powered hero whose damage stat is 0 shows
// "0", while an unpowered one shows nothing.
void Hero::RefreshUI() {
    engine::Text* label = damageText.Get();
    if (!label) return;
    label->SetText(turnMultiplier == 0 ? "" : std::to_string(damage()));
}

void Hero::RefreshColorSprites() {
    const ColorEnum shown = color();
    GameCharacter* character = gameCharacter.Get();
    engine::Image* badge = character ? character->colorImage.Get() : nullptr;
    if (badge) SpriteReferencesManager::SetSprite(ColorEnumHelper::ColorEnumToSpriteKey(shown), *badge);
    // The multi-attack copies take the badge's sprite, so the badge has to be set first. Without a
    // badge they keep the sprite they have.
    for (engine::Image* copy : {aoeColorLeft.Get(), aoeColorRight.Get()})
        if (copy && badge) copy->SetSprite(badge->sprite());
    if (engine::Image* frame = frameImage.Get())
        SpriteReferencesManager::SetSprite(ColorEnumHelper::ColorEnumToString(shown) + "FrameSm", *frame);
}

// Reset counts the turns down: an override with turns = 2 survives the first Reset and ends at the
// second. With turns = 0 Reset does not end it, and it stays until another call or StartGame
// replaces it.
void Hero::SetColorOverride(ColorEnum newOverride, int turns) {
    colorOverride = newOverride;
    colorOverrideTurns = turns;
    RefreshColorSprites();
}

// Ends the hero's turn state. Stun and colour override lose one turn each, while the power, the
// matches and the slime marker go entirely. RefreshUI comes last because the label empties only
// once turnMultiplier is 0.
void Hero::Reset() {
    if (auto* user = GetComponent<CharacterAbilities>()) user->ResetActiveAbilities();
    if (GameCharacter* character = gameCharacter.Get(); character && character->stunnedTurns() > 0)
        character->SetStunnedTurns(character->stunnedTurns() - 1);
    if (colorOverrideTurns > 0) {
        colorOverrideTurns -= 1;
        // Going through SetColorOverride also redraws the badge and frame, which clearing the
        // field alone would not do.
        if (colorOverrideTurns == 0) SetColorOverride(ColorEnum::None, 0);
    }
    if (engine::Object* marker = slime.Get()) engine::Object::Destroy(marker);
    slime = nullptr;
    turnMultiplier = 0;
    numMatches = 0;
    pendingMatches = 0;
    EnableAOEAttack(false);
    RefreshUI();
}

// Switches the multi-attack and slides the two badge copies out or back. aoeBonus changes even
// when there is no badge to animate, so the attack state does not depend on the pictures.
void Hero::EnableAOEAttack(bool enabled) {
    GameCharacter* character = gameCharacter.Get();
    engine::Image* badge = character ? character->colorImage.Get() : nullptr;
    if (enabled) {
        // A repeated call stops here; otherwise copies that are already out would jump back to the
        // badge and slide again.
        if (aoeBonus) return;
        aoeBonus = true;
        if (!badge) return;
        // Only x differs between the two targets; the height is the badge's local y. This works
        // because Prefab gives the badge and both copies the same parent, so their local positions
        // can be compared.
        const engine::Vec3 badgeLocal = badge->transform().localPosition();
        for (engine::Image* copy : {aoeColorLeft.Get(), aoeColorRight.Get()}) {
            if (!copy) continue;
            copy->transform().SetPosition(badge->transform().position());
            const float x = copy == aoeColorLeft.Get() ? AOE_LEFT_X : AOE_RIGHT_X;
            engine::Tweens::LocalMove(copy->transform(), {x, badgeLocal.y, 0},
                                      AnimationManager::MOVE_DURATION);
        }
        return;
    }
    // A permanent bonus outlasts the call that Reset makes on each run, so its copies stay out.
    if (!aoeBonus || permanentAOEBonus) return;
    aoeBonus = false;
    if (!badge) return;
    for (engine::Image* copy : {aoeColorLeft.Get(), aoeColorRight.Get()})
        if (copy)
            engine::Tweens::LocalMove(copy->transform(), badge->transform().localPosition(),
                                      AnimationManager::MOVE_DURATION);
}

// The label pops on each call, but the glow, the body motion and the sparks run only for the first
// of a line, so that a long line does not restart them at every step.
void Hero::OnAddPower(const PendingActionPtr& invoker, bool firstOfLine) {
    if (engine::Object* label = ObjectOf(damageText)) EffectsManager::Pop(invoker, label);
    if (!firstOfLine) return;
    BackGlow();
    SetTrigger(animator, "getPower");
    if (engine::ParticleSystem* sparks = getPowerParticle.Get()) sparks->Play();
}

void Hero::BackGlow() {
    for (engine::Image* glow : {backGlowImage.Get(), frameGlowImage.Get()}) {
        if (!glow) continue;
        // Attacks call this once per projectile, so a glow may still be fading; its tweens are
        // stopped before the new fade starts.
        engine::Tweens::Kill(static_cast<const engine::Component*>(glow));
        EffectsManager::ActivateAndFadeInGraphic(*glow, true, 1, 0.25f);
    }
}

// The fireworks start at once and the charge follows as a step after the pause. Power, level
// factor and hero multiplier are read when that step runs, so a Reset before then would leave an
// ordinary charge with a multiplier of 0.
void Hero::ApplyAbilityCharge(const PendingActionPtr& invoker, bool bonusCharge, int chargeOverride) {
    PendingActionPtr steps = invoker ? invoker : AnimationManager::GetNewRootAction();
    GameEngine* battle = OptionalManager<GameEngine>();
    EffectsManager* effects = OptionalManager<EffectsManager>();
    if (battle && effects && !battle->abilityFireworksPrefab.empty())
        effects->PlayAtLocation(battle->abilityFireworksPrefab,
                                PositionOf(abilityEffectSource.Get(), transform()));
    steps->AddPause(0.5f);
    // A handle is captured instead of this, because the hero may be gone by the time the step
    // runs.
    engine::Handle<Hero> self(this);
    steps->AddAction([self, bonusCharge, chargeOverride](PendingActionPtr) {
        Hero* hero = self.Get();
        if (!hero) return;
        const float base =
            bonusCharge ? hero->turnMultiplierBeforeBonus * BONUS_CHARGE_SHARE : hero->turnMultiplier;
        LevelManager* levels = OptionalManager<LevelManager>();
        const float levelFactor =
            levels && levels->levelData ? levels->levelData->abilityChargeMultiplier : 1;
        float charge = base * CHARGE_PER_POWER * levelFactor;
        // A multiplier other than 1 also pops the leader's icon. The pop happens even if
        // chargeOverride then replaces the computed charge.
        if (hero->abilityChargeMultiplier != 1) {
            charge *= hero->abilityChargeMultiplier;
            PopLeaderIcon();
        }
        // An override of 0 means "use the computed charge", so this parameter cannot ask for a
        // charge of zero. The result is rounded down: 12.9 charges 12.
        const float amount = chargeOverride != 0 ? static_cast<float>(chargeOverride) : charge;
        if (auto* user = hero->GetComponent<CharacterAbilities>())
            user->ChargeAbility(engine::FloorToInt(amount));
    });
}

// Queues two steps: the projectiles at all the enemies, then a possible splash onto another enemy.
// The result is settled before either step runs: it tells whether at least one handle named an
// existing enemy at the time of the call, not whether anything was hit.
bool Hero::AttackEnemies(const PendingActionPtr& invoker, const std::vector<engine::Handle<Enemy>>& enemies,
                         int damage, bool hideSourceText, engine::Vec3 sourcePosition, bool aoe) {
    bool didAnAttack = false;
    for (const engine::Handle<Enemy>& enemy : enemies) didAnAttack = didAnAttack || enemy.Get();
    const engine::Handle<Enemy> firstEnemy = enemies.empty() ? engine::Handle<Enemy>() : enemies.front();
    PendingActionPtr steps = invoker ? invoker : AnimationManager::GetNewRootAction();
    engine::Handle<Hero> self(this);

    steps->AddAction(
        [self, enemies, damage, hideSourceText, sourcePosition, aoe](PendingActionPtr node) {
            Hero* hero = self.Get();
            if (!hero) return;
            GameCharacter* character = hero->gameCharacter.Get();
            engine::Image* badge = character ? character->colorImage.Get() : nullptr;
            for (const engine::Handle<Enemy>& target : enemies) {
                Enemy* enemy = target.Get();
                if (!enemy) continue;
                // The caller's position is the fallback for a multi-attack whose badge or copy is
                // missing.
                engine::Vec3 source = sourcePosition;
                if (aoe) {
                    // The projectiles leave from the badge nearest the enemy's slot.
                    const int slot = enemy->enemyPositionIndex;
                    engine::Image* from = slot <= 1   ? hero->aoeColorLeft.Get()
                                          : slot == 2 ? badge
                                                      : hero->aoeColorRight.Get();
                    if (from) source = from->transform().position();
                }
                // An enemy of the hero's own colour is hit twice with the full amount: damage 12
                // sends two projectiles of 12. The first goes on a root action of its own and
                // passes hideSourceText false, which leaves the label for the second, delayed one
                // to clear.
                const bool doubleHit = enemy->color() == hero->color();
                if (doubleHit)
                    hero->AttackEnemyHelper(AnimationManager::GetNewRootAction(), target, damage, false,
                                            false, source);
                node->AddAction([self, target, damage, doubleHit, hideSourceText,
                                 source](PendingActionPtr child) {
                    if (Hero* attacker = self.Get())
                        attacker->AttackEnemyHelper(child, target, damage, doubleHit, hideSourceText, source);
                });
            }
        },
        true);

    steps->AddAction([self, didAnAttack, firstEnemy, damage, hideSourceText, aoe](PendingActionPtr node) {
        HeroManager* team = OptionalManager<HeroManager>();
        // Only a single-target hero attack splashes; abilities pass hideSourceText false.
        if (!didAnAttack || !team || team->splashKillingAttack <= 0 || !firstEnemy.Get() || !hideSourceText ||
            aoe)
            return;
        Enemy* first = firstEnemy.Get();
        // The position is taken while the first enemy is known to exist, because the step below
        // may find it already gone and still needs a starting point for the splash.
        const engine::Vec3 from = PositionOf(first->hitSpot.Get(), first->transform());
        node->AddAction([self, firstEnemy, damage, hideSourceText, aoe, from](PendingActionPtr child) {
            Enemy* hit = firstEnemy.Get();
            // An enemy that is still standing stops the splash; one whose handle has gone empty
            // counts as killed.
            if (hit && !hit->destroyed) return;
            Hero* hero = self.Get();
            HeroManager* splashing = OptionalManager<HeroManager>();
            LevelManager* levels = OptionalManager<LevelManager>();
            if (!hero || !splashing || !levels) return;
            Enemy* next = levels->GetCurrentTarget(hero->color(), true, true, true);
            if (!next) return;
            PopLeaderIcon();
            // The share is rounded down. The flags are passed on unchanged, so a splash that kills
            // can splash again from the reduced amount: with a share of 0.5, damage 15 gives 7 and
            // then 3. The chain ends when a target survives or GetCurrentTarget finds none.
            const int splash =
                engine::FloorToInt(static_cast<float>(damage) * splashing->splashKillingAttack);
            hero->AttackEnemies(child, {engine::Handle<Enemy>(next)}, splash, hideSourceText, from, aoe);
        });
    });
    return didAnAttack;
}

// The square belongs to the caller, which must either hand it to Fly or destroy it.
engine::Object* Hero::MakeDamageSquare(int damage) const {
    const GameCharacter* character = gameCharacter.Get();
    const float size = character ? character->colorImageSize : 0;
    return CreateColorSquareIcon(color(), size, std::to_string(damage));
}

// Sends one projectile and then queues its hit. The invoker must not be null here, unlike in
// AttackEnemies, which makes sure of one before calling. The hit is queued even if no projectile
// could be flown, so damage does not depend on the display.
void Hero::AttackEnemyHelper(const PendingActionPtr& invoker, engine::Handle<Enemy> target, int damage,
                             bool delay, bool hideSourceText, engine::Vec3 sourcePosition) {
    SetTrigger(animator, "attack");
    BackGlow();
    Enemy* enemy = target.Get();
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    engine::Object* projectile = MakeDamageSquare(damage);
    if (enemy && flying && projectile) {
        const engine::Vec3 to = PositionOf(enemy->hitSpot.Get(), enemy->transform());
        engine::Handle<engine::Text> label = damageText;
        flying->Fly(
            invoker, projectile, sourcePosition, to, delay ? DOUBLE_HIT_DELAY : PROJECTILE_DELAY,
            AnimationManager::ATTACK_PROJECTILE_DURATION,
            [label, hideSourceText] {
                if (engine::Text* shown = label.Get(); shown && hideSourceText) shown->SetText("");
            },
            engine::Ease::InCirc);
    } else if (projectile) {
        engine::Object::Destroy(projectile);
    }

    engine::Handle<Hero> self(this);
    // Queued after the flight on the same invoker. The target is looked up again because an
    // earlier hit, such as the first of a double hit, may have destroyed it in the meantime.
    invoker->AddAction([self, target, damage](PendingActionPtr node) {
        Enemy* hit = target.Get();
        if (!hit || hit->destroyed) return;
        if (!hit->IsCurrentlyShielded()) {
            hit->ApplyHeroDamage(node, damage, true);
            return;
        }
        // A shielded enemy takes no damage from this hit: the shield shakes and a copy of the
        // damage square bounces off.
        if (engine::Object* shield = hit->shieldImage.Get()) {
            engine::Tweens::ShakeScale(shield->transform, 0.3f, 0.3f, 20, 90, true);
            if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipWallBounce);
        }
        Hero* hero = self.Get();
        FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
        engine::Object* bounce = hero ? hero->MakeDamageSquare(damage) : nullptr;
        if (!bounce) return;
        if (!flying) {
            engine::Object::Destroy(bounce);
            return;
        }
        const engine::Vec3 spot = PositionOf(hit->hitSpot.Get(), hit->transform());
        // With y fixed at 1 the length is at least 1, so the division cannot be by zero, and the
        // square flies upwards at most 45 degrees to either side. For x = 1 the length is about
        // 1.41, and the square travels about 2.12 world units along each axis, 3 in all.
        const engine::Vec3 direction{engine::Random::Range(-1.0f, 1.0f), 1, 0};
        const engine::Vec3 away = direction / direction.Length() * (3 * Enemy::WORLD_UNIT);
        // The bounce runs on its own root action, apart from the steps of the attack.
        flying->Fly(AnimationManager::GetNewRootAction(), bounce, spot, spot + away, 0,
                    AnimationManager::ATTACK_PROJECTILE_DURATION, {}, engine::Ease::OutCirc);
    });
}

// The mask goes on the hero's root while the Drop clip moves the figure below it, so the falling
// figure is cut off at the root's edges. The test keeps a second call from adding another mask.
void Hero::PrepForCelebrationAnimation() {
    if (!GetComponent<engine::RectMask>()) gameObject()->AddComponent<engine::RectMask>();
}

namespace {

// Anchors the part to its parent's centre, so positions in Prefab are offsets from that centre.
engine::Object* Part(engine::Object* parent, const char* name, engine::Vec2 position, engine::Vec2 size) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    o->transform.SetSizeDelta(size);
    o->transform.SetAnchoredPosition(position);
    return o;
}

engine::Image* PartImage(engine::Object* parent, const char* name, engine::Vec2 position, engine::Vec2 size,
                         engine::Color tint = engine::Color::White()) {
    auto* image = Part(parent, name, position, size)->AddComponent<engine::Image>();
    image->SetColor(tint);
    return image;
}

engine::Text* PartText(engine::Object* parent, const char* name, engine::Vec2 position, engine::Vec2 size,
                       int fontSize) {
    auto* text = Part(parent, name, position, size)->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(engine::Alignment::MiddleCenter);
    return text;
}

// The hero's own motions, played on the figure (everything of the hero but its charge bar): its body
// (portrait, frame and glows) swells when a link powers it and lunges up towards the badbots when it
// attacks, while the badges its projectiles leave from stay put; at a victory the whole figure hops and
// falls out of its frame, where it stays.
std::shared_ptr<const engine::AnimatorController> FigureController() {
    // Built on the first call and then shared by all the heroes, which is why it is handed out as
    // const.
    static const auto controller = [] {
        using engine::Curve;
        using engine::Vec3;
        constexpr Vec3 REST_SCALE{1, 1, 1};
        constexpr Vec3 REST_PLACE{0, 0, 0};
        // The body swells and lunges; the whole figure falls. Every clip writes all three fields, so that
        // one cut short by the next leaves no pose behind.
        auto clip = [](const char* name, float length, Curve<Vec3> scale, Curve<Vec3> place,
                       Curve<Vec3> fall = Curve<Vec3>::Constant(Vec3{0, 0, 0})) {
            auto made = std::make_shared<engine::AnimationClip>(name, length);
            // Track paths start at the animator's object, the figure: "Body" must match the
            // child's name in Prefab, and the empty path is the figure itself. The values are
            // absolute, so both objects have to rest at (0, 0), as Prefab places them.
            made->AddTrack("Body", "transform/localScale", std::move(scale));
            made->AddTrack("Body", "transform/anchoredPosition", std::move(place));
            made->AddTrack("", "transform/anchoredPosition", std::move(fall));
            return made;
        };
        auto states = std::make_shared<engine::AnimatorController>();
        for (const char* trigger : {"getPower", "attack", "drop"}) states->AddTrigger(trigger);
        engine::AnimatorState& idle = states->AddState(
            "Idle", clip("Idle", 0.1f, Curve<Vec3>::Constant(REST_SCALE), Curve<Vec3>::Constant(REST_PLACE)));
        engine::AnimatorState& getPower = states->AddState(
            "GetPower",
            clip("GetPower", Hero::GET_POWER_LENGTH,
                 {{0, REST_SCALE}, {0.1f, {1.14f, 1.14f, 1}}, {Hero::GET_POWER_LENGTH, REST_SCALE}},
                 Curve<Vec3>::Constant(REST_PLACE)));
        // The body stretches sideways and flattens by 0.08 s, reaches 40 units up at 0.1 s and has
        // its shape back at 0.3 s; the way back down lasts until the clip's end.
        engine::AnimatorState& attack = states->AddState(
            "Attack", clip("Attack", Hero::ATTACK_LENGTH,
                           {{0, REST_SCALE}, {0.08f, {1.06f, 0.94f, 1}}, {0.3f, REST_SCALE}},
                           {{0, REST_PLACE}, {0.1f, {0, 40, 0}}, {Hero::ATTACK_LENGTH, REST_PLACE}}));
        states->AddState("Drop",
                         clip("Drop", Hero::DROP_LENGTH, Curve<Vec3>::Constant(REST_SCALE),
                              Curve<Vec3>::Constant(REST_PLACE),
                              {{0, REST_PLACE}, {0.15f, {0, 30, 0}}, {Hero::DROP_LENGTH, {0, -300, 0}}}));
        // A dropped hero stays down: only the other states lead anywhere.
        for (engine::AnimatorState* state : {&idle, &getPower, &attack}) {
            state->AddTransition("Drop").WhenTrigger("drop");
            state->AddTransition("Attack").WhenTrigger("attack");
            state->AddTransition("GetPower").WhenTrigger("getPower");
            // The return to Idle has no trigger, so a power or attack motion leads back to rest by
            // itself.
            if (state != &idle) state->AddTransition("Idle");
        }
        return states;
    }();
    return controller;
}

}  // namespace

// The template keeps addAbilities and runs it for each hero built. GameCharacter and Hero are
// added before that call, so the maker can already find both on the root, and it must return a
// component because the charge bar is built through it.
engine::Template Hero::Prefab(CharacterAbilities::Maker addAbilities) {
    return engine::Template("Hero", [addAbilities](engine::Object& root) {
        root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        root.transform.SetSizeDelta({201, 201});
        auto* character = root.AddComponent<GameCharacter>();
        auto* hero = root.AddComponent<Hero>();
        CharacterAbilities* user = addAbilities(root);
        root.AddComponent<HeroCropHelper>();
        hero->gameCharacter = character;

        // The figure moves as one: the pictures, the badges and the damage label.
        engine::Object* figure = Part(&root, "Figure", {0, 0}, {201, 201});
        auto* motions = figure->AddComponent<engine::Animator>();
        motions->SetController(FigureController());
        hero->animator = motions;

        engine::Object* body = Part(figure, "Body", {0, 0}, {201, 201});
        engine::Image* backGlow = PartImage(body, "BackGlow", {0, 0}, {240, 240}, {1, 1, 0.7f, 1});
        backGlow->SetSprite(engine::SpriteLibrary::Current().Find("circle"));
        hero->backGlowImage = backGlow;
        character->image = PartImage(body, "Portrait", {-2, 7.5f}, {163.5f, 160});
        character->imageTopHalf = PartImage(body, "PortraitTop", {-2, 90}, {163.5f, 100});
        hero->frameImage = PartImage(body, "Frame", {0, 0}, {201, 201});
        hero->frameGlowImage = PartImage(body, "FrameGlow", {0, 0}, {211, 211}, {1, 1, 0.7f, 1});
        // The two copies sit under the badge until a multi-attack slides them out.
        hero->aoeColorLeft = PartImage(figure, "AoeColorLeft", {-82, 82}, {50, 50});
        hero->aoeColorRight = PartImage(figure, "AoeColorRight", {-82, 82}, {50, 50});
        // Created after the two copies and at the same place, so that it covers them while they
        // are at rest.
        character->colorImage = PartImage(figure, "ColorBadge", {-82, 82}, {50, 50});
        engine::Image* stunned = PartImage(figure, "Stunned", {0, 0}, {120, 120}, {1, 1, 1, 0.8f});
        character->stunnedImage = stunned;
        character->stunnedText = PartText(stunned->gameObject(), "Turns", {0, 0}, {120, 120}, 48);
        stunned->gameObject()->SetActive(false);

        engine::Text* damage = PartText(figure, "Damage", {0, 0}, {200, 90}, 72);
        damage->SetColor(engine::Color::White());
        // The label draws above the other heroes until the game ends.
        auto* own = damage->gameObject()->AddComponent<engine::Surface>();
        own->SetOverrideSorting(true);
        own->SetSortingOrder(1);
        hero->damageText = damage;

        // The bar hangs on the root and not on the figure, so it stays in place when the figure
        // hops and falls.
        user->BuildChargeBar(*Part(&root, "AbilityBar", {0, -125}, {190, 28}));

        hero->abilityEffectSource = Part(&root, "AbilityEffectSource", {0, 40}, {10, 10});
        auto* sparks = engine::Object::Create("GetPower", &root)->AddComponent<engine::ParticleSystem>();
        // The sparks wait for OnAddPower instead of playing as soon as the hero appears.
        sparks->main.playOnAwake = false;
        hero->getPowerParticle = sparks;
        backGlow->gameObject()->SetActive(false);
        hero->frameGlowImage.Get()->gameObject()->SetActive(false);
    });
}
