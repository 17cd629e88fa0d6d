/*
 * Changes the colours of board squares, and holds helpers for flying symbols, badges, texts and
 * owner lookups. Execute resolves the record's colours, walks a shuffled copy of the board and
 * lists squares with their new colours. An old colour in the record means replacing that colour;
 * without one, squares of other colours are turned into the new ones. The list is played back in
 * queued actions through AnimateAndReplace, and the hint is refreshed behind them. The drawn
 * useful colour and the square size are kept in members between these steps.
 */
#include "game/abilities/ChangeColorsAbility.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/GridSquareAttachment.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// A record's "count" of 36 means the whole 6 by 6 board.
constexpr int WHOLE_BOARD = 36;

std::string Icon(ColorEnum color) {
    return ColorEnumHelper::ColorEnumToIconInText(color);
}

// Handles that no longer lead to a hero are left out, and without a team the list is empty, so
// callers need no null checks on its entries.
std::vector<Hero*> TeamHeroes() {
    std::vector<Hero*> heroes;
    if (HeroManager* team = OptionalManager<HeroManager>())
        for (auto& handle : team->heroes)
            if (Hero* hero = handle.Get()) heroes.push_back(hero);
    return heroes;
}

// With "matching" set, ColorEnumHelper::Matches decides; otherwise the square must have exactly
// this colour. Without a grid the answer is false.
bool BoardHolds(ColorEnum color, bool matching) {
    Grid* grid = OptionalManager<Grid>();
    if (!grid) return false;
    return std::any_of(grid->gridSquares.begin(), grid->gridSquares.end(), [&](const auto& handle) {
        GridSquare* square = handle.Get();
        if (!square) return false;
        return matching ? ColorEnumHelper::Matches(square->state.color, color) : square->state.color == color;
    });
}

}  // namespace

// ---- shared pieces of the board abilities -------------------------------------------------------------

engine::Object* ChangeColorsAbility::MakeSymbolCopy(ColorEnum color, engine::Vec2 size) {
    GameEngine* battle = OptionalManager<GameEngine>();
    // Without a battle or a prefab a bare object stands in, so callers get a copy either way.
    engine::Object* copy = battle && !battle->colorSquarePrefab.empty()
                               ? engine::Instantiate(battle->colorSquarePrefab)
                               : engine::Object::Create("Symbol");
    copy->transform.SetSize(size);
    ColorSquare* visual = copy->GetComponent<ColorSquare>();
    // The bare object has no ColorSquare yet, and SetColor below needs one.
    if (!visual) visual = copy->AddComponent<ColorSquare>();
    visual->SetColor(color);
    return copy;
}

// The particles need both managers, but the colour changes without them.
void ChangeColorsAbility::ChangeWithParticles(GridSquare* square, ColorEnum color) {
    if (!square) return;
    GameEngine* battle = OptionalManager<GameEngine>();
    EffectsManager* effects = OptionalManager<EffectsManager>();
    if (battle && effects)
        effects->PlayAtLocation(battle->enemyAbilitySmallParticlePrefab, square->transform().position());
    square->ChangeColor(color);
}

// The square must not be null, since its position is read for the flight. Without a flying icon
// manager the change is still queued, only with no symbol on its way.
void ChangeColorsAbility::FlyAndChange(const PendingActionPtr& invoker, ColorEnum color, engine::Vec3 from,
                                       GridSquare* square, engine::Vec2 size) {
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    if (flying)
        flying->Fly(invoker, MakeSymbolCopy(color, size), from, square->transform().position(), 0,
                    AnimationManager::FLYING_ICON_DURATION, {});
    invoker->AddAction([target = engine::Handle<GridSquare>(square), color](PendingActionPtr) {
        if (GridSquare* landed = target.Get()) landed->ChangeColor(color);
    });
}

// Returns null, with nothing created, when the square or the battle is absent. Otherwise the badge
// is registered with the square.
GridSquareAttachment* ChangeColorsAbility::AddBadge(GridSquare* square, int countsLeft, int damage) {
    GameEngine* battle = OptionalManager<GameEngine>();
    if (!square || !battle) return nullptr;
    engine::Object* badgeObject = engine::Instantiate(battle->gridSquareAttachmentPrefab);
    auto* badge = badgeObject->GetComponentInChildren<GridSquareAttachment>(true);
    if (!badge) badge = badgeObject->AddComponent<GridSquareAttachment>();
    badge->countsLeft = countsLeft;
    badge->damage = damage;
    square->RegisterAttachment(badge);
    badgeObject->transform.SetSize(square->transform().size());
    // Comes last so that the refresh sees the counts, the damage and the size set above.
    badge->RefreshUI();
    return badge;
}

// Takes no invoker, so the text is started at the call and not queued behind other actions. It
// appears at the status icons of an owning enemy, or at the owner itself when there are none.
void ChangeColorsAbility::Announce(const std::string& text) const {
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    AbilityUser* user = owner.Get();
    if (!flying || !user) return;
    Enemy* enemy = OwnerEnemy();
    engine::Object* icons = enemy ? enemy->statusEffectsParent.Get() : nullptr;
    const engine::Vec3 at = icons ? icons->transform.position() : user->transform().position();
    flying->Float(FlyingIconManager::CreateText(at, text, 40), AnimationManager::FLOATING_TEXT_DURATION,
                  0.2f);
}

// Call it after queueing the colour changes; queued earlier, the hint would be searched for on the
// old board.
void ChangeColorsAbility::AppendHintRefresh(const PendingActionPtr& invoker) {
    invoker->AddAction([](PendingActionPtr) {
        if (Grid* board = OptionalManager<Grid>()) board->RefindHint();
    });
}

// Null when the owner is gone or is not an enemy. The damage and colour getters below turn that
// into 0 and None.
Enemy* ChangeColorsAbility::OwnerEnemy() const {
    AbilityUser* user = owner.Get();
    return user ? user->GetComponent<Enemy>() : nullptr;
}

int ChangeColorsAbility::OwnerEnemyDamage() const {
    if (!OwnerEnemy()) return 0;
    GameCharacter* character = gameCharacter();
    return character ? character->eDamage() : 0;
}

ColorEnum ChangeColorsAbility::OwnerEnemyColor() const {
    Enemy* enemy = OwnerEnemy();
    return enemy ? enemy->color() : ColorEnum::None;
}

// Gives a world position for a point offset from the owner, with x and y measured in the space of
// the owner's parent.
engine::Vec3 ChangeColorsAbility::SourcePoint(float x, float y) const {
    AbilityUser* user = owner.Get();
    if (!user) return {};
    engine::Transform& place = user->transform();
    // A local position of (10, 20) with an offset of (0, 5) gives (10, 25), which the parent then
    // converts. Without a parent the local point is already the world point.
    const engine::Vec3 local = place.localPosition() + engine::Vec3{x, y, 0};
    engine::Transform* parent = place.parent();
    return parent ? parent->TransformPoint(local) : local;
}

// ---- colours of the record ---------------------------------------------------------------------------

ColorEnum ChangeColorsAbility::GetUselessColor() const {
    // Collects the board colours that no hero carries, leaving out Heart. If the team covers all
    // the others, the answer is None, which callers have to expect.
    std::vector<ColorEnum> uncarried;
    const std::vector<Hero*> heroes = TeamHeroes();
    for (ColorEnum color : ColorSquare::gridSquareColors) {
        if (color == ColorEnum::Heart) continue;
        if (std::none_of(heroes.begin(), heroes.end(), [&](Hero* hero) { return hero->color() == color; }))
            uncarried.push_back(color);
    }
    if (uncarried.empty()) return ColorEnum::None;
    // A new draw at each call, so two calls can give different colours. The upper bound is the
    // list's size, which Range must exclude.
    return uncarried[engine::Random::Range(0, static_cast<int>(uncarried.size()))];
}

ColorEnum ChangeColorsAbility::GetDataColor(const std::string& field) {
    const ColorEnum color = data->ColorField(field);
    // Useless is drawn afresh for each field that asks for it, unlike Useful below.
    if (color == ColorEnum::Useless) return GetUselessColor();
    if (color != ColorEnum::Useful) return color;
    // The useful colour is drawn once and kept, so that several fields and later firings mean the
    // same colour. With an empty team it stays None and the next call tries again.
    if (cachedUsefulColor == ColorEnum::None) {
        const std::vector<Hero*> heroes = TeamHeroes();
        if (!heroes.empty())
            cachedUsefulColor = heroes[engine::Random::Range(0, static_cast<int>(heroes.size()))]->color();
    }
    return cachedUsefulColor;
}

// Called for each listed square, so Random gives each one its own draw instead of one colour for
// all.
ColorEnum ChangeColorsAbility::GetColorInstance(ColorEnum color) {
    return color == ColorEnum::Random ? ColorSquare::GetRandomColor() : color;
}

// Reads the record as written, so an old colour of Useful or Useless also counts as a replacement.
bool ChangeColorsAbility::IsReplace() const {
    return data->ColorField("old1") != ColorEnum::None;
}

// ---- gate and effect ---------------------------------------------------------------------------------

bool ChangeColorsAbility::CanExecuteNow() {
    if (!data) return false;
    if (IsEnemy()) {
        // With each colour carried by some hero there is no useless one to create. When there are
        // candidates, this test uses up a random draw of its own, separate from the one Execute
        // makes.
        if (data->ColorField("new1") == ColorEnum::Useless && GetUselessColor() == ColorEnum::None)
            return false;
        // Before the first Execute nothing is cached and the gate stays open. Afterwards the kept
        // colour must be on the board exactly, or there is nothing to replace.
        if (data->ColorField("old1") == ColorEnum::Useful && cachedUsefulColor != ColorEnum::None &&
            !BoardHolds(cachedUsefulColor, false))
            return false;
        return true;
    }
    // A passive ability runs only while one of its old colours can be found; a popup use is not
    // held back by the board.
    if (IsPassive())
        return BoardHolds(data->ColorField("old1"), true) || BoardHolds(data->ColorField("old2"), true);
    return true;
}

void ChangeColorsAbility::Execute(const PendingActionPtr& invoker) {
    Grid* grid = OptionalManager<Grid>();
    if (!grid || !data) return;
    // Kept in a member because the symbol copies are made later, in AnimateAndReplace.
    cachedGridSquareSize = grid->CalculateGridSquareSize();
    std::vector<engine::Handle<GridSquare>> squaresToChange;
    std::vector<ColorEnum> newColors;
    // The two lists run in parallel: entry i of one belongs to entry i of the other, so they are
    // filled only together here.
    auto list = [&](GridSquare* square, ColorEnum color) {
        squaresToChange.emplace_back(square);
        newColors.push_back(GetColorInstance(color));
    };

    // Resolved once before the loops, so Useless or Useful means one colour for all squares of
    // this firing. Random stays as it is until a square is listed.
    const ColorEnum new1 = GetDataColor("new1"), new2 = GetDataColor("new2"), new3 = GetDataColor("new3");
    const ColorEnum old1 = GetDataColor("old1"), old2 = GetDataColor("old2");
    const int count = data->IntField("count");
    // A copy is shuffled, which leaves the grid's own order untouched and makes a limited count
    // fall on random squares.
    std::vector<engine::Handle<GridSquare>> order = grid->gridSquares;
    GameEngine::Shuffle(order);

    if (IsReplace()) {
        for (const auto& handle : order) {
            GridSquare* square = handle.Get();
            if (!square) continue;
            const ColorEnum symbol = square->state.color;
            // With two new colours each old one has its own target; with one, both old colours
            // turn into it.
            if (new2 != ColorEnum::None) {
                // A square matching both is listed twice; the later change wins.
                if (ColorEnumHelper::Matches(symbol, old1)) list(square, new1);
                if (ColorEnumHelper::Matches(symbol, old2)) list(square, new2);
            } else if (ColorEnumHelper::Matches(symbol, old1) || ColorEnumHelper::Matches(symbol, old2)) {
                list(square, new1);
            }
            // Here a count of 0 sets no limit. The limit counts list entries, not distinct
            // squares.
            if (count >= 1 && static_cast<int>(squaresToChange.size()) >= count) break;
        }
    } else {
        // The first new colour is there from the start; each square then draws one from the list.
        std::vector<ColorEnum> candidates = {new1};
        if (new2 != ColorEnum::None) candidates.push_back(new2);
        if (new3 != ColorEnum::None) candidates.push_back(new3);
        for (const auto& handle : order) {
            GridSquare* square = handle.Get();
            if (!square) continue;
            const ColorEnum symbol = square->state.color;
            // Squares that already show one of the new colours are passed over and do not use up
            // the count.
            if (symbol != new1 && symbol != new2 && symbol != new3)
                list(square, candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))]);
            // Checked after the first square too, so a count of 0 still changes up to one square.
            if (static_cast<int>(squaresToChange.size()) >= count) break;
        }
    }

    // The action keeps the ability alive and holds its own copies of both lists, since Execute has
    // returned by the time it runs.
    auto self = std::static_pointer_cast<ChangeColorsAbility>(shared_from_this());
    invoker->AddAction(
        [self, squaresToChange, newColors](PendingActionPtr changes) {
            for (size_t i = 0; i < squaresToChange.size(); ++i) {
                GridSquare* square = squaresToChange[i].Get();
                const ColorEnum color = newColors[i];
                // Tested again because the square may have changed or gone since it was listed.
                // None arises when a useless or useful colour could not be found, and such entries
                // are dropped here.
                if (!square || square->state.color == color || color == ColorEnum::None) continue;
                // Each change is a child action of its own, with its own flight and replacement.
                changes->AddAction([self, color, target = squaresToChange[i]](PendingActionPtr change) {
                    if (GridSquare* dest = target.Get()) self->AnimateAndReplace(change, color, dest);
                });
            }
        },
        true);
    AppendHintRefresh(invoker);
}

// A team bonus sends its symbols from its icon, and other uses from the owner. With neither, they
// start at the origin.
engine::Vec3 ChangeColorsAbility::CopySource() const {
    if (IsPassive())
        if (StatusEffect* icon = teamBonusStatusEffect.Get()) return icon->transform().position();
    AbilityUser* user = owner.Get();
    return user ? user->transform().position() : engine::Vec3{};
}

// The square must not be null; the caller has just resolved its handle. The copy flies first, and
// the change is queued behind it.
void ChangeColorsAbility::AnimateAndReplace(const PendingActionPtr& invoker, ColorEnum newColor,
                                            GridSquare* destSquare) {
    if (FlyingIconManager* flying = OptionalManager<FlyingIconManager>())
        flying->Fly(invoker, MakeSymbolCopy(newColor, cachedGridSquareSize), CopySource(),
                    destSquare->transform().position(), 0, AnimationManager::FLYING_ICON_DURATION * 1.25f, {},
                    engine::Ease::InCubic);
    // Read before the flight, so the badge carries the damage the enemy had at this point; it is 0
    // when the owner is not an enemy.
    const int damage = OwnerEnemyDamage();
    invoker->AddAction([target = engine::Handle<GridSquare>(destSquare), newColor, damage](PendingActionPtr) {
        GridSquare* square = target.Get();
        if (!square) return;
        ChangeWithParticles(square, newColor);
        // Poison alone gets a badge, and the square takes its new colour before the badge is
        // attached.
        if (newColor != ColorEnum::Poison) return;
        AddBadge(square, 0, damage);
    });
}

// ---- texts and the steal status ----------------------------------------------------------------------

void ChangeColorsAbility::SetDescription() {
    if (!data) return;
    const int count = data->IntField("count");
    // Taken from the record without GetDataColor, so building the text makes no draw and does not
    // settle the useful colour.
    const ColorEnum new1 = data->ColorField("new1"), new2 = data->ColorField("new2"),
                    new3 = data->ColorField("new3"), old1 = data->ColorField("old1"),
                    old2 = data->ColorField("old2");
    std::string text;
    if (IsReplace()) {
        const std::string countPart = count > 0 ? std::to_string(count) + " " : "";
        // Replacing with Random reads as a removal, so the "into" part is left out. A count of 3
        // gives "Remove 3" and the old colour's icon, and a count of 0 leaves out the number.
        const bool removes = new1 == ColorEnum::Random;
        text = (removes ? "Remove " : "Change ") + countPart + Icon(old1);
        if (new2 != ColorEnum::None) {
            if (!removes) text += " into " + Icon(new1) + " and change " + Icon(old2) + " into " + Icon(new2);
        } else {
            // Both old colours share one target here, so they are joined with a slash.
            if (old2 != ColorEnum::None) text += "/" + Icon(old2);
            if (!removes) text += " into " + Icon(new1);
        }
    } else {
        // A count of 36 gives "Change all tiles to" and the icon, while 5 gives "Create 5", the
        // icon and "tiles".
        const bool wholeBoard = count == WHOLE_BOARD;
        const std::string head =
            wholeBoard ? "Change all tiles to " : "Create " + std::to_string(count) + " ";
        const std::string tail = wholeBoard ? "" : " tiles";
        if (new1 == ColorEnum::Random)
            text = "Refresh entire grid";
        else if (new2 != ColorEnum::None && new3 != ColorEnum::None)
            text = head + Icon(new1) + " and " + Icon(new2) + " and " + Icon(new3) + tail;
        else if (new2 != ColorEnum::None)
            text = head + Icon(new1) + " and " + Icon(new2) + tail;
        else
            text = head + Icon(new1) + tail;
    }
    if (IsPassive()) text += " every turn";
    description = text;
}

// True only for an enemy with a colour whose record empties squares of that same colour before
// each turn. The colours are compared as written, so Useful does not count.
bool ChangeColorsAbility::Steals() const {
    if (!data) return false;
    const ColorEnum own = OwnerEnemyColor();
    return own != ColorEnum::None && data->ColorField("new1") == ColorEnum::Empty &&
           data->ColorField("old1") == own && data->trigger == AbilityTrigger::BEFORE_TURN;
}

// The stealing text replaces only what the status shows; the description itself stays as
// SetDescription built it.
std::string ChangeColorsAbility::statusEffectDescription() const {
    if (!Steals()) return description;
    return "Steals all " + Icon(OwnerEnemyColor()) + " every turn";
}

void ChangeColorsAbility::OnEnemySpawned(const PendingActionPtr& invoker) {
    (void)invoker;
    // Other enemy abilities get no icon from here. Steals has already made sure that the owner is
    // an enemy, so the last argument is not null.
    if (Steals()) StatusEffect::CreateStatusEffect(this, "", "Steal", OwnerEnemy());
}

void ChangeColorsAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"int", "count", ""});
    for (const char* name : {"new1", "old1", "new2", "old2", "new3"}) fields.push_back({"color", name, ""});
}
