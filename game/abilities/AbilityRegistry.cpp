/*
 * Maps the class names used in ability records to factories and to the lists each class may sit
 * in. The table is a compile-time constant that Find and Entries read, so there is no registration
 * step and no start-up order to respect. AbilityData::CreateAbility goes through Find and calls
 * the entry's factory. Entries and DataFields let a caller walk the known classes and ask each for
 * the values it reads. A new ability class needs its header above and one row in the table.
 */
#include "game/abilities/AbilityRegistry.h"

#include <array>

#include "game/abilities/Ability.h"
#include "game/abilities/AbilityRegistry.h"
#include "game/abilities/AddBonusAbility.h"
#include "game/abilities/AddBonusHealthAbility.h"
#include "game/abilities/AttackAbility.h"
#include "game/abilities/AttackBackAbility.h"
#include "game/abilities/AutoAOEAbility.h"
#include "game/abilities/AutoHealAbility.h"
#include "game/abilities/BonusAbilityChargeRateAbility.h"
#include "game/abilities/BonusAttackAbility.h"
#include "game/abilities/BonusAttackForAOEAbility.h"
#include "game/abilities/BonusDropRateAbility.h"
#include "game/abilities/BonusHealAbility.h"
#include "game/abilities/BonusHealthAbility.h"
#include "game/abilities/BreakEnemyShieldAbility.h"
#include "game/abilities/ChangeColorsAbility.h"
#include "game/abilities/ChangeHeroColorAbility.h"
#include "game/abilities/ChargeAbilityAbility.h"
#include "game/abilities/DarknessAbility.h"
#include "game/abilities/DelayAbility.h"
#include "game/abilities/DrainAbilityChargeAbility.h"
#include "game/abilities/DropRestrictionAbility.h"
#include "game/abilities/DuplicateColorsAbility.h"
#include "game/abilities/EasierAOEAbility.h"
#include "game/abilities/ExtraAttackAbility.h"
#include "game/abilities/ExtraTimeAbility.h"
#include "game/abilities/FreeMovementAbility.h"
#include "game/abilities/FreezeEnemyAbility.h"
#include "game/abilities/FreezeWallAbility.h"
#include "game/abilities/GiveDamageToOtherEnemyAbility.h"
#include "game/abilities/HealAbility.h"
#include "game/abilities/HealEnemyAbility.h"
#include "game/abilities/HeroShieldAbility.h"
#include "game/abilities/KillSelfAbility.h"
#include "game/abilities/LineOfColorAbility.h"
#include "game/abilities/LinkBasedBonusAbility.h"
#include "game/abilities/MakeBombAbility.h"
#include "game/abilities/MakeEmptiesAbility.h"
#include "game/abilities/NextAttackAOEAbility.h"
#include "game/abilities/PoisonEnemyAbility.h"
#include "game/abilities/RemoveTeamHealthAbility.h"
#include "game/abilities/ReprogramEnemyAbility.h"
#include "game/abilities/RestartWaveAbility.h"
#include "game/abilities/SetTeamHealthAbility.h"
#include "game/abilities/ShieldAbility.h"
#include "game/abilities/SilenceHeroesAbility.h"
#include "game/abilities/SplashKillingAttackAbility.h"
#include "game/abilities/StunHeroAbility.h"
#include "game/abilities/SummonEnemyAbility.h"
#include "game/abilities/SurviveAbility.h"
#include "game/abilities/TauntAbility.h"
#include "game/abilities/TimeStealAbility.h"
#include "game/abilities/UnstunHeroAbility.h"
#include "game/abilities/WallBasedBonusAbility.h"

namespace {

// One-letter names keep the table's rows short. Each is a single bit, so a row combines lists with
// |: A | P is 1 | 2 = 3, which holds the active and passive bits but not the enemy bit 4.
constexpr uint8_t A = static_cast<uint8_t>(AbilityList::ACTIVE);
constexpr uint8_t P = static_cast<uint8_t>(AbilityList::PASSIVE);
constexpr uint8_t E = static_cast<uint8_t>(AbilityList::ENEMY);
// All three bits, 1 | 2 | 4 = 7. A list added to AbilityList has to be added here too, or the rows
// marked ANY would leave it out.
constexpr uint8_t ANY = A | P | E;

// The factory of a built class, for its entry: {"AttackAbility", &Make<AttackAbility>, A | P}.
template <class T>
std::shared_ptr<Ability> Make() {
    // Each call gives a fresh instance, so abilities made from the same row share no state. One
    // instantiation per class gives all rows the same function signature, though the classes
    // differ. The array size below must grow with each new row: a row too many does not compile,
    // while a size set too high leaves blank entries that Find and Entries would still walk over.
    return std::make_shared<T>();
}

// Grouped by family.
constexpr std::array<AbilityRegistry::Entry, 52> ENTRIES = {{
    // Board recolouring: any list.
    {"ChangeColorsAbility", &Make<ChangeColorsAbility>, ANY},
    {"LineOfColorAbility", &Make<LineOfColorAbility>, ANY},
    {"DuplicateColorsAbility", &Make<DuplicateColorsAbility>, ANY},
    // Bombs and empty squares: enemies only.
    {"MakeBombAbility", &Make<MakeBombAbility>, E},
    {"MakeEmptiesAbility", &Make<MakeEmptiesAbility>, E},
    // Drop restriction and free movement: any list.
    {"DropRestrictionAbility", &Make<DropRestrictionAbility>, ANY},
    {"FreeMovementAbility", &Make<FreeMovementAbility>, ANY},
    // Hero abilities against enemies.
    {"AttackAbility", &Make<AttackAbility>, A | P},
    {"NextAttackAOEAbility", &Make<NextAttackAOEAbility>, A | P},
    {"FreezeEnemyAbility", &Make<FreezeEnemyAbility>, ANY},
    {"PoisonEnemyAbility", &Make<PoisonEnemyAbility>, ANY},
    {"ReprogramEnemyAbility", &Make<ReprogramEnemyAbility>, ANY},
    {"BreakEnemyShieldAbility", &Make<BreakEnemyShieldAbility>, ANY},
    {"DelayAbility", &Make<DelayAbility>, A | P},
    {"RestartWaveAbility", &Make<RestartWaveAbility>, ANY},
    // Hero abilities for the wall and the line bonus.
    {"HealAbility", &Make<HealAbility>, ANY},
    {"HeroShieldAbility", &Make<HeroShieldAbility>, A | P},
    {"AddBonusHealthAbility", &Make<AddBonusHealthAbility>, ANY},
    {"FreezeWallAbility", &Make<FreezeWallAbility>, ANY},
    {"AddBonusAbility", &Make<AddBonusAbility>, A},
    // Charge, stun, colour and turn time. The colour change needs a hero owner; time stealing an enemy.
    {"ChargeAbilityAbility", &Make<ChargeAbilityAbility>, ANY},
    {"DrainAbilityChargeAbility", &Make<DrainAbilityChargeAbility>, ANY},
    {"StunHeroAbility", &Make<StunHeroAbility>, ANY},
    {"UnstunHeroAbility", &Make<UnstunHeroAbility>, ANY},
    {"ExtraTimeAbility", &Make<ExtraTimeAbility>, ANY},
    {"TimeStealAbility", &Make<TimeStealAbility>, E},
    {"ChangeHeroColorAbility", &Make<ChangeHeroColorAbility>, A | P},
    // Team-bonus attack abilities.
    {"BonusAttackAbility", &Make<BonusAttackAbility>, A | P},
    {"BonusAttackForAOEAbility", &Make<BonusAttackForAOEAbility>, P},
    {"SplashKillingAttackAbility", &Make<SplashKillingAttackAbility>, ANY},
    {"AutoAOEAbility", &Make<AutoAOEAbility>, ANY},
    {"EasierAOEAbility", &Make<EasierAOEAbility>, ANY},
    {"AttackBackAbility", &Make<AttackBackAbility>, A | P},
    // Team-bonus line, repair, health and charge abilities: the leader's passive list.
    {"LinkBasedBonusAbility", &Make<LinkBasedBonusAbility>, P},
    {"WallBasedBonusAbility", &Make<WallBasedBonusAbility>, P},
    {"BonusHealAbility", &Make<BonusHealAbility>, P},
    {"BonusHealthAbility", &Make<BonusHealthAbility>, P},
    {"AutoHealAbility", &Make<AutoHealAbility>, P},
    {"SurviveAbility", &Make<SurviveAbility>, P},
    {"BonusAbilityChargeRateAbility", &Make<BonusAbilityChargeRateAbility>, P},
    {"BonusDropRateAbility", &Make<BonusDropRateAbility>, P},
    // Enemy abilities: they read their owner's Enemy and Health.
    {"HealEnemyAbility", &Make<HealEnemyAbility>, E},
    {"SummonEnemyAbility", &Make<SummonEnemyAbility>, E},
    {"KillSelfAbility", &Make<KillSelfAbility>, E},
    {"GiveDamageToOtherEnemyAbility", &Make<GiveDamageToOtherEnemyAbility>, E},
    {"ShieldAbility", &Make<ShieldAbility>, E},
    {"ExtraAttackAbility", &Make<ExtraAttackAbility>, E},
    {"RemoveTeamHealthAbility", &Make<RemoveTeamHealthAbility>, E},
    {"SetTeamHealthAbility", &Make<SetTeamHealthAbility>, E},
    {"SilenceHeroesAbility", &Make<SilenceHeroesAbility>, E},
    {"TauntAbility", &Make<TauntAbility>, E},
    {"DarknessAbility", &Make<DarknessAbility>, E},
}};

}  // namespace

// Asks the class itself for its fields, so the table need not repeat them and cannot drift from
// the code that reads them.
std::vector<AbilityDataFieldListElement> AbilityRegistry::Entry::DataFields() const {
    // The instance is temporary: it gets no record, owner or charge and is gone when the call
    // returns. GetDataFieldList2 therefore has to work on an ability that SetUpAbility has never
    // touched.
    return create()->GetDataFieldList2();
}

// The returned pointer leads into the static table, so it stays valid for the whole run and the
// caller must not free it.
const AbilityRegistry::Entry* AbilityRegistry::Find(std::string_view className) {
    // The match is exact and case-sensitive: "attackability" does not find "AttackAbility". The
    // strings in the rows are the keys that records store, so changing one makes records with the
    // old name unknown. The search does not look at the list mask; a caller that cares about lists
    // has to test it on the entry.
    for (const Entry& entry : ENTRIES)
        if (className == entry.className) return &entry;
    return nullptr;
}

// A view of the table in its written order, family by family, without a copy.
std::span<const AbilityRegistry::Entry> AbilityRegistry::Entries() {
    return ENTRIES;
}

// Expects a single list, not a combined mask: a value of 3, for active and passive together,
// matches no case and gives the empty string. To name the lists of an entry, test its bits and
// call this once for each bit that is set.
const char* AbilityRegistry::ListName(AbilityList list) {
    switch (list) {
        case AbilityList::ACTIVE:
            return "active";
        case AbilityList::PASSIVE:
            return "passive";
        case AbilityList::ENEMY:
            return "enemy";
    }
    // Keeps the result a valid string for values outside the enumerators, so callers need no null
    // check.
    return "";
}
