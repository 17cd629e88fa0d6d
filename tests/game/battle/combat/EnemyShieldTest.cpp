// Step shields: which links complete a step (each kind against a table of links), the exemption at the
// second step, the turn-by-turn cycle of a broken shield, the step icons and the break instructions.
#include <gtest/gtest.h>

#include <sstream>

#include "game/battle/combat/EnemyShieldData.h"
#include "game/battle/combat/Hero.h"
#include "tests/game/battle/combat/StatusFixture.h"

namespace {

class EnemyShieldTest : public StatusFixture {
protected:
    EnemyShieldTest() { enemy = AddEnemy(0); }

    // Steps written as "type:colour" or "type:colour:bonus", separated by spaces; the colour is a board
    // letter or "-" for none.
    static std::vector<EnemyShieldStep> Steps(const std::string& written) {
        std::vector<EnemyShieldStep> steps;
        std::istringstream words(written);
        std::string word;
        while (words >> word) {
            std::istringstream parts(word);
            // These strings are new for each word, so a missing third part leaves `bonus` empty
            // and the step gets 0. "bonus:-:0.5" splits into the kind, no colour and 0.5.
            std::string type, color, bonus;
            std::getline(parts, type, ':');
            std::getline(parts, color, ':');
            std::getline(parts, bonus, ':');
            const ColorEnum stepColor = color == "-" ? ColorEnum::None : FromLetter(color[0]);
            // FromRecord returns an empty optional for a kind it does not know, and the result is
            // dereferenced unchecked, so a test must name a known kind here.
            steps.push_back(
                *EnemyShieldStep::FromRecord(type, stepColor, bonus.empty() ? 0 : std::stof(bonus)));
        }
        return steps;
    }

    EnemyShieldDataPtr Shield(const std::string& written) {
        auto shield = std::make_shared<EnemyShieldData>();
        shield->steps = Steps(written);
        enemy->GainShield(nullptr, shield, MakeRect(canvas, "ShieldPicture", {150, 150}));
        return shield;
    }

    // A link of four symbols, one letter each, in a shape: '-' along a row, '+' a two by two square, 'L'
    // three along a row and one up.
    static LinePtr Link(const std::string& written) {
        static const std::map<char, std::vector<std::pair<int, int>>> shapes = {
            {'-', {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
            {'+', {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
            {'L', {{0, 0}, {1, 0}, {2, 0}, {2, 1}}},
        };
        LinePtr line = Line::Create();
        // The fifth character picks the shape, so a link is five characters long: "rggr-" is r, g,
        // g, r in columns 0 to 3 of row 0. An unknown shape makes at() throw, and the test fails
        // instead of drawing something else.
        const auto& cells = shapes.at(written[4]);
        for (int i = 0; i < 4; ++i) {
            GridSquareState state;
            state.col = cells[i].first;
            state.row = cells[i].second;
            state.color = FromLetter(written[i]);
            line->gridSquareStates.push_back(state);
        }
        return line;
    }

    // The link joins the board's links, then the shield judges it.
    void Draw(EnemyShieldData& shield, const std::string& written) {
        // The link has to be in grid->lines before OnAddLine, because a bonus step is judged by
        // the bonus with the new link included. In the other order the third link of the bonus
        // case would not count yet.
        LinePtr line = Link(written);
        grid->lines.push_back(line);
        shield.OnAddLine(*line);
    }

    std::vector<bool> IconsShown(const EnemyShieldData& shield) const {
        std::vector<bool> shown;
        for (const EnemyShieldStep& step : shield.steps)
            shown.push_back(step.statusEffect->gameObject()->activeSelf());
        return shown;
    }

    Enemy* enemy = nullptr;
};

TEST_F(EnemyShieldTest, EachStepKindIsJudgedAgainstTheLinksOfATurn) {
    struct Case {
        const char* what;
        const char* steps;
        // The links are drawn in order on one shield, so each entry of `progress` depends on the
        // links before it. Both lists need the same length.
        std::vector<const char*> links;
        // currentStep after each link.
        std::vector<int> progress;
    };
    // In "line:r line:r", rrrr- completes step 0 and gives 1, gggg- fails step 1 and drops to 0,
    // then two red lines climb to 1 and 2. In the red then green case rgrr- counts as a second red
    // and not as green, so progress stays at 1.
    const Case cases[] = {
        {"a red line takes a straight red line only",
         "line:r",
         {"rrrr+", "rrrrL", "rggr-", "gggg-", "rrrr-"},
         {0, 0, 0, 0, 1}},
        {"a line of no colour takes a straight line of any colour", "line:-", {"pppp-"}, {1}},
        {"a square takes a two by two square", "square:g", {"gggg-", "gggg+"}, {0, 1}},
        {"a bonus of 0.5 needs the line bonus at 1.5 after the link",
         "bonus:-:0.5",
         {"gggg-", "rrgr-", "dddd-"},
         {0, 0, 1}},
        {"any link of its colour, whatever its shape", "any:d", {"drrd-", "gddg-", "dggdL"}, {1, 1, 1}},
        {"a failing link loses the progress",
         "line:r line:r",
         {"rrrr-", "gggg-", "rrrr-", "rrrr-"},
         {1, 0, 1, 2}},
        {"red then green: a second red keeps the progress, blue loses it",
         "any:r any:g",
         {"rrrr-", "rgrr-", "dddd-"},
         {1, 1, 0}},
        {"red then green: green breaks it", "any:r any:g", {"rggr-", "gggg+"}, {1, 2}},
        // The exemption is for the first step's colour at the second step only.
        {"at the third step the first colour loses the progress",
         "any:r any:g any:d",
         {"rrrr-", "gggg-", "rrrr-"},
         {1, 2, 0}},
        {"a wrong link before any progress changes nothing", "any:r any:g", {"gggg-", "dddd-"}, {0, 0}},
        {"a broken shield ignores every link", "any:-", {"rrrr-", "gggg-"}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Links left from the case before would still feed the line bonus, and the bonus step
        // could pass too early.
        grid->lines.clear();
        EnemyShieldDataPtr shield = Shield(c.steps);
        std::vector<int> progress;
        for (const char* link : c.links) {
            Draw(*shield, link);
            progress.push_back(shield->currentStep);
        }
        EXPECT_EQ(progress, c.progress);
        EXPECT_EQ(shield->sequenceInProgress, shield->currentStep > 0);
    }
}

// The step at index i asks for i + 1 heroes with aoeBonus set. The links here have various
// colours, which play no part; each one makes the shield look at the team again.
TEST_F(EnemyShieldTest, AMultiAttackStepNeedsOneMoreHeroSetToMultiAttackThanItsIndex) {
    std::vector<Hero*> heroes;
    for (int i = 0; i < 2; ++i) {
        heroes.push_back(MakeRect(canvas, "Hero", {100, 100})->AddComponent<Hero>());
        team->heroes.push_back(heroes.back());
    }
    EnemyShieldDataPtr shield = Shield("aoe:- aoe:-");
    // Too few heroes: the step is not done, and nothing is lost.
    Draw(*shield, "rrrr-");
    EXPECT_EQ(shield->currentStep, 0);
    heroes[0]->aoeBonus = true;
    Draw(*shield, "gddg-");
    EXPECT_EQ(shield->currentStep, 1);
    // Index 1 needs two heroes and one is set, so the step stays open. Progress stays at 1 as
    // well, where a failed colour step would send it back to 0.
    Draw(*shield, "gddg-");
    EXPECT_EQ(shield->currentStep, 1);
    EXPECT_TRUE(shield->sequenceInProgress);
    heroes[1]->aoeBonus = true;
    Draw(*shield, "pppp-");
    EXPECT_TRUE(shield->broken());

    // Before a multi-attack step, the progress stays whatever the link.
    heroes[0]->aoeBonus = heroes[1]->aoeBonus = false;
    // The flags had to be cleared first. With both heroes still set, the second link would
    // complete the multi-attack step and currentStep would be 2.
    EnemyShieldDataPtr mixed = Shield("any:r aoe:-");
    Draw(*mixed, "rrrr-");
    Draw(*mixed, "dddd-");
    EXPECT_EQ(mixed->currentStep, 1);
}

// Reset stands for the start of a turn. On an unbroken shield it clears the progress; on one
// broken by links the first call sets `regenerating` and the second makes the shield whole. One
// shield goes through all of this, so the order of the calls matters.
TEST_F(EnemyShieldTest, ABrokenShieldIsDownForTwoTurnsAndWholeAtTheStartOfTheThird) {
    EnemyShieldDataPtr shield = Shield("any:r any:g");
    // Turn N: progress is made and lost at the next start of a turn unless the shield broke.
    Draw(*shield, "rrrr-");
    shield->Reset();
    EXPECT_EQ(shield->currentStep, 0);
    EXPECT_FALSE(shield->sequenceInProgress);
    EXPECT_EQ(IconsShown(*shield), (std::vector<bool>{true, true}));

    Draw(*shield, "rrrr-");
    EXPECT_EQ(IconsShown(*shield), (std::vector<bool>{false, true}));
    Draw(*shield, "gggg-");
    EXPECT_TRUE(shield->broken());
    EXPECT_EQ(SoundsOf("clipBreakShield"), 1);
    EXPECT_FALSE(shield->shieldImage->activeSelf());
    // Turn N + 1: still down, and no link brings it back.
    shield->Reset();
    EXPECT_TRUE(shield->broken());
    EXPECT_TRUE(shield->regenerating);
    Draw(*shield, "rrrr-");
    EXPECT_TRUE(shield->broken());
    EXPECT_EQ(IconsShown(*shield), (std::vector<bool>{false, false}));
    // Turn N + 2: whole again.
    EXPECT_EQ(SoundsOf("clipArmShield"), 0);
    // The arming sound stood at 0 until here, so neither gaining the shield nor the two earlier
    // Resets played it. This one does.
    shield->Reset();
    EXPECT_FALSE(shield->broken());
    EXPECT_FALSE(shield->regenerating);
    EXPECT_EQ(SoundsOf("clipArmShield"), 1);
    EXPECT_TRUE(shield->shieldImage->activeSelf());
    EXPECT_EQ(IconsShown(*shield), (std::vector<bool>{true, true}));
}

// Break(2) keeps the shield down until the second Reset, Break(1) until the first, and 0 is taken
// as 1.
TEST_F(EnemyShieldTest, BreakingByAbilityKeepsItDownForOneTurnOrTwo) {
    struct Case {
        const char* what;
        bool brokenBefore;
        int turns;
        // Starts of turns until it is whole again.
        int resets;
        int breakSounds;
    };
    const Case cases[] = {
        {"for one turn", false, 1, 1, 1},
        {"for 0 turns, as for one", false, 0, 1, 1},
        {"for two turns", false, 2, 2, 1},
        {"an already broken shield: no sound, the count starts again", true, 2, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the second case would also count the breaking sound of the first and find
        // two.
        engine::Audio::Current().silent()->ClearCalls();
        EnemyShieldDataPtr shield = Shield("line:r");
        if (c.brokenBefore) {
            // The red line breaks the shield and plays the one sound this case expects. After the
            // Reset the shield is a single Reset away from whole; Break(2) puts it back to two.
            Draw(*shield, "rrrr-");
            shield->Reset();
            ASSERT_TRUE(shield->regenerating);
        }
        shield->Break(c.turns);
        EXPECT_TRUE(shield->broken());
        EXPECT_FALSE(shield->shieldImage->activeSelf());
        EXPECT_EQ(SoundsOf("clipBreakShield"), c.breakSounds);
        int resets = 0;
        // The cap turns a shield that never comes back into a wrong count of 5 instead of an
        // endless loop.
        while (shield->broken() && resets < 5) {
            shield->Reset();
            ++resets;
        }
        EXPECT_EQ(resets, c.resets);
    }
}

TEST_F(EnemyShieldTest, StepIconsTellTheirStep) {
    struct Case {
        const char* step;
        const char* text;
    };
    // A colour is written as .c, its letter and a dot, ahead of the kind's word, and is left out
    // when there is none. The bonus is a percentage: 0.5 gives 50%, and 0.004, which is 0.4
    // percent, gives 1% and not 0%.
    const Case cases[] = {
        {"line:r", ".cr.Line"}, {"square:-", "Square"}, {"bonus:-:0.5", "50%"}, {"bonus:l:0.004", ".cl.1%"},
        {"any:g", ".cg."},      {"any:-", ""},          {"aoe:-", "Multi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EnemyShieldDataPtr shield = Shield(c.step);
        EXPECT_EQ(shield->steps[0].statusEffect->iconText, c.text);
    }
}

TEST_F(EnemyShieldTest, TheFirstStepsTooltipTellsHowToBreakTheShieldFromItsFirstShowing) {
    struct Case {
        const char* steps;
        const char* instructions;
    };
    // Two square steps read like one, two multi-attack steps ask for 2 different heroes, and a
    // sequence of `any` steps lists its colours in order. The strings are compared exactly, spaces
    // included.
    const Case cases[] = {
        {"line:r", "Make a .cr.  4-of-a-Kind link in a straight line to break shield"},
        {"line:-", "Make a  4-of-a-Kind link in a straight line to break shield"},
        {"square:p square:p", "Make .cp.  4-of-a-Kind link in a square pattern to break shield"},
        {"bonus:-:0.75", "Get 75% team bonus to break shield"},
        {"aoe:-", "Multi-attack to break shield"},
        {"aoe:- aoe:-", "Multi-attack  with 2 different heroes to break shield"},
        {"any:r any:g any:h", "Make links in sequence .cr. .cg. .ch. to break shield"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        EnemyShieldDataPtr shield = Shield(c.steps);
        EXPECT_EQ(shield->BreakInstructions(), c.instructions);
        StatusEffect* first = shield->steps[0].statusEffect.Get();
        EXPECT_FALSE(shield->tooltipInited);
        shield->ShowTooltip();
        EXPECT_TRUE(shield->tooltipInited);
        EXPECT_TRUE(first->tooltipVisible);
        const std::string shown = TooltipText(first->botTooltipParent);
        EXPECT_NE(shown, "");
        // Kept for the shield's life, even when its first step changes.
        shield->steps[0].type = EnemyShieldStepType::AOE;
        // Showing it again must reuse the text. Built anew, the tooltip of a "line:r" shield would
        // now speak of a multi-attack, because the wording follows the kind of the steps.
        shield->CloseTooltip();
        EXPECT_FALSE(first->tooltipVisible);
        shield->ShowTooltip();
        EXPECT_EQ(TooltipText(first->botTooltipParent), shown);
    }
    // With no steps there is no first icon to carry a tooltip. Both calls must simply return, and
    // the test passes if nothing crashes.
    EnemyShieldData empty;
    empty.ShowTooltip();
    empty.CloseTooltip();
}

TEST_F(EnemyShieldTest, StepRecordsNameOneOfFiveKindsAndRandomColoursAreDrawnPerStep) {
    const std::pair<const char*, std::optional<EnemyShieldStepType>> names[] = {
        {"line", EnemyShieldStepType::LINE},
        {"square", EnemyShieldStepType::SQUARE},
        {"bonus", EnemyShieldStepType::BONUS},
        {"any", EnemyShieldStepType::ANY},
        {"aoe", EnemyShieldStepType::AOE},
        {"Line", std::nullopt},
        {"", std::nullopt},
        {"diagonal", std::nullopt},
    };
    for (const auto& [name, type] : names) EXPECT_EQ(EnemyShieldStep::StringToType(name), type) << name;

    EXPECT_FALSE(EnemyShieldStep::FromRecord("zigzag", ColorEnum::Red, 0));
    EXPECT_TRUE(engine::Log::Contains("<color=red>Invalid shield type #0</color>"));

    // Random is replaced by a real colour when the step is made. If at least two colours are
    // equally likely, thirty equal draws have a chance of at most 1 in 2^29, so a set of one means
    // that the colour was not drawn anew for each step.
    std::set<ColorEnum> drawn;
    for (int i = 0; i < 30; ++i) {
        ColorEnum color = EnemyShieldStep::FromRecord("any", ColorEnum::Random, 0)->color;
        EXPECT_TRUE(color >= ColorEnum::Ltblue && color <= ColorEnum::Heart);
        drawn.insert(color);
    }
    EXPECT_GT(drawn.size(), 1u);
}

}  // namespace
