// The ability holder: joined descriptions, building on a menu object outside any battle, and the
// spawn hook under the enemy-ability switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/abilities/AbilityRegistry.h"
#include "game/content/CharacterTemplateData.h"
#include "tests/game/abilities/AbilityFixture.h"
#include "tests/support/EngineTest.h"

// Checks how an ability holder joins descriptions, which abilities its spawn hook reaches, which
// row its status icons use, and that it can start without a battle. The first three tests put
// probe abilities straight into a holder's lists, and the spawn test reads the shared log to see
// which ran. The menu test uses the bare engine base instead and describes its abilities in a
// character record that is set before StartGame.
class AbilityUserTest : public AbilityFixture {};

TEST_F(AbilityUserTest, DescriptionsAreJoinedWithAStopEvenAfterAnEmptyOne) {
    struct Case {
        std::vector<std::string> texts;
        std::string joined;
    };
    // The stop depends on the text gathered so far, not on the new piece. "X", "", "Y" grows from
    // "X" to "X. " to "X. . Y", while "", "", "Y" is still empty when "Y" arrives and gets no
    // stop.
    const Case cases[] = {
        {{"X", "", "Y"}, "X. . Y"},
        {{"", "", "Y"}, "Y"},
        {{"X"}, "X"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        AbilityUser* hero = AddHero();
        for (const std::string& text : c.texts) Give(hero, hero->activeAbilities, Record("probe", {}, text));
        EXPECT_EQ(hero->GetActiveDescription(), c.joined);
        EXPECT_EQ(hero->GetPassiveDescription(), "");
    }
}

TEST_F(AbilityUserTest, TheSpawnHookRunsForEveryEnemyAbilityUnlessTheyAreOff) {
    AbilityUser* enemy = AddEnemy();
    Give(enemy, enemy->enemyAbilities, Record("first"));
    Give(enemy, enemy->enemyAbilities, Record("second"));
    // Sits in another list, so the hook must leave it out of the log.
    Give(enemy, enemy->activeAbilities, Record("active"));

    battle->noEnemyAbilities = true;
    enemy->OnEnemySpawned(AnimationManager::GetNewRootAction());
    EXPECT_TRUE(log.empty());
    battle->noEnemyAbilities = false;
    enemy->OnEnemySpawned(AnimationManager::GetNewRootAction());
    EXPECT_EQ(log, (std::vector<std::string>{"first spawned", "second spawned"}));
}

TEST_F(AbilityUserTest, StatusIconsGoToTheEnemysRowOrTheBattlesRow) {
    battle->statusEffectsParent = engine::Object::Create("BattleRow");
    AbilityUser* enemy = AddEnemy();
    enemy->GetComponent<Enemy>()->statusEffectsParent =
        engine::Object::Create("EnemyRow", enemy->gameObject());
    EXPECT_EQ(enemy->statusEffectsParent(), enemy->GetComponent<Enemy>()->statusEffectsParent.Get());
    // A hero has no Enemy component to supply a row, so the battle's row is used.
    EXPECT_EQ(AddHero()->statusEffectsParent(), battle->statusEffectsParent.Get());
}

// A bot card of the menus builds its holder with no battle in the scene.
class MenuAbilityUserTest : public testing_support::EngineTest {};

TEST_F(MenuAbilityUserTest, AHolderOnAMenuObjectLogsNoErrorAndDrawsNoRandomNumber) {
    // Every authored bot has its stat templates: the ability texts read its stats.
    CharacterTemplateData stats{.name = "hero", .healthFactor = 1, .damageFactor = 1, .recoveryFactor = 1};
    // The card keeps a pointer to this record, and the record one to `stats`, so both must outlive
    // the calls on the holder.
    CharacterData record;
    record.name = "1_CC_menu_red";
    record.templateData = &stats;
    record.eTemplateData = &stats;
    for (const AbilityRegistry::Entry& entry : AbilityRegistry::Entries()) {
        AbilityData ability;
        ability.className = entry.className;
        if (entry.Allows(AbilityList::ACTIVE)) record.activeAbilityDatas.push_back(ability);
        if (entry.Allows(AbilityList::PASSIVE)) record.passiveAbilityDatas.push_back(ability);
        if (entry.Allows(AbilityList::ENEMY)) record.enemyAbilityDatas.push_back(ability);
    }
    engine::Object* card = engine::Object::Create("Card");
    card->AddComponent<GameCharacter>()->characterData = &record;
    auto* user = card->AddComponent<AbilityUser>();

    engine::Random::Seed(99);
    const float expected = engine::Random::Value();
    // Puts the generator back to where `expected` was drawn. One draw by the holder would make the
    // final Value the second of the sequence instead of the first.
    engine::Random::Seed(99);
    user->StartGame();
    user->GetActiveDescription();
    user->GetPassiveDescription();
    EXPECT_EQ(engine::Random::Value(), expected);
    for (const engine::LogLine& line : engine::Log::Captured())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}
