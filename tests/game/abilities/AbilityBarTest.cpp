// The charge bar: "Ready!", the glow and the charged sound once per time the ability becomes ready.
#include <gtest/gtest.h>

#include "tests/game/abilities/AbilityFixture.h"

class AbilityBarTest : public AbilityFixture {};

TEST_F(AbilityBarTest, BecomingReadyGlowsAndFloatsReadyOnce) {
    AbilityUser* hero = AddHero();
    auto ability = Give(hero, hero->activeAbilities, Record("zap"));
    AbilityBar* bar = hero->abilityBar.Get();
    bar->ability = ability;
    auto* burst = engine::Object::Create("Burst", bar->gameObject())->AddComponent<engine::ParticleSystem>();
    burst->main.playOnAwake = false;
    bar->abilityBurst = burst;
    engine::ParticleSystem* glow = bar->abilityGlow.Get();

    ability->SetChargeNeeded(20);
    EXPECT_FALSE(glow->isPlaying());
    ability->SetChargeNeeded(0);
    ability->SetChargeNeeded(0);
    EXPECT_TRUE(glow->isPlaying());
    EXPECT_EQ(SoundsOf("clipAbilityCharged"), 1);
    ASSERT_EQ(FloatingTexts().size(), 1u);
    EXPECT_EQ(FloatingTexts()[0]->text(), "Ready!");
    EXPECT_EQ(FloatingTexts()[0]->fontSize(), 48);

    // Draining it again puts the glow out; the next time it is ready it is announced again.
    ability->SetChargeNeeded(40);
    EXPECT_FALSE(glow->isPlaying());
    ability->SetChargeNeeded(0);
    EXPECT_EQ(SoundsOf("clipAbilityCharged"), 2);

    bar->OnUseAbility();
    EXPECT_FALSE(glow->isPlaying());
    EXPECT_TRUE(burst->isPlaying());
    bar->OnDoneUseAbility();
    EXPECT_FALSE(burst->isPlaying());
}
