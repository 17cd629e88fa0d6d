/*
 * Counts up a turn's line bonus row by row and closes with a word for its size.
 * AnimateBonusDisplay counts the grid's lines by matches, turns them into running totals and
 * queues one AnimateBonusPart per step, then AnimateWord. Two flags steer the run:
 * skipBonusAnimation makes the remaining steps show their results at once, and
 * animationDoneEnoughToNotBeWorthSkipping shuts the skip off once the word is reached. Both are
 * reset at each start.
 */
#include "game/battle/board/BonusDisplayManager.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/BattleLessonHook.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/Line.h"
#include "game/battle/board/LinkTestDisplay.h"
#include "game/battle/combat/HeroManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// The bonus each line adds by its row: 1% for 2 matches, 5% for 3 and 25% for 4.
constexpr float ROW_STEP[] = {0.01f, 0.05f, 0.25f};

// The rows for 2, 3 and 4 matches.
using TextField = engine::Handle<engine::Text> BonusDisplayManager::*;
using ImageField = engine::Handle<engine::Image> BonusDisplayManager::*;
// The three tables share one row index, so a row's label, count and circle must stay at the same
// position in each.
constexpr TextField ROW_LABELS[] = {&BonusDisplayManager::bonusTwoLabel,
                                    &BonusDisplayManager::bonusThreeLabel,
                                    &BonusDisplayManager::bonusFourLabel};
constexpr TextField ROW_COUNTS[] = {&BonusDisplayManager::bonusTwo, &BonusDisplayManager::bonusThree,
                                    &BonusDisplayManager::bonusFour};
constexpr ImageField ROW_CIRCLES[] = {&BonusDisplayManager::bonusCircleTwo,
                                      &BonusDisplayManager::bonusCircleThree,
                                      &BonusDisplayManager::bonusCircleFour};

// Takes a pointer to the clip's field, so the caller can name a clip without first checking that
// an audio manager exists.
void PlayClip(const AudioClipData AudioManager::*clip) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->*clip);
}

// Shows a graphic at full opacity at once, keeping its colour.
void ShowAtOnce(engine::Graphic* graphic) {
    if (!graphic) return;
    graphic->gameObject()->SetActive(true);
    graphic->SetAlpha(1);
}

}  // namespace

void BonusDisplayManager::Start() {
    if (engine::Button* button = skipButton.Get())
        button->onClick.AddListener([this] { SkipBonusAnimation(); });
}

// Turns the number of lines per row into the figures shown, one per animation step. Three, one and
// two lines give {3, 1, 1, 2}; no lines at all give {0, 0, 0}, so there are always at least three
// entries.
std::vector<int> BonusDisplayManager::MatchCounts(int twoMatches, int threeMatches, int fourMatches) {
    std::vector<int> counts{twoMatches, threeMatches, fourMatches};
    // The 4-match row counts up one by one: 1, 2, ..., fourMatches.
    if (fourMatches >= 1) {
        counts[2] = 1;
        for (int count = 2; count <= fourMatches; ++count) counts.push_back(count);
    }
    return counts;
}

// Returns the total bonus after each step, as a factor starting from 1. The counts {3, 1, 1, 2}
// give 1.03, 1.08, 1.33 and 1.58.
std::vector<float> BonusDisplayManager::BonusSteps(const std::vector<int>& matchCounts) {
    std::vector<float> steps;
    float bonus = 1;
    for (size_t k = 0; k < matchCounts.size(); ++k) {
        // The first two rows add all their lines in one step. From the third entry on, each step
        // stands for a single 4-match line and adds 25% once, whatever figure it shows; a 0 in the
        // third entry means there is none and adds nothing.
        if (k < 2)
            bonus += ROW_STEP[k] * static_cast<float>(matchCounts[k]);
        else if (k > 2 || matchCounts[2] >= 1)
            bonus += ROW_STEP[2];
        steps.push_back(bonus);
    }
    return steps;
}

// Here h is the bonus above the plain factor of 1, so a total of 1.58 is 0.58 and gives word 0.
// Below 0.5 there is no word, which -1 marks.
int BonusDisplayManager::WordIndex(float h) {
    if (h >= 3) return 3;
    if (h >= 1.5f) return 2;
    if (h >= 1) return 1;
    if (h >= 0.5f) return 0;
    return -1;
}

int BonusDisplayManager::WordBurstCount(int wordIndex) {
    constexpr int COUNTS[] = {25, 125, 250, 500};
    // The range check turns the -1 of "no word" into an empty burst instead of reading outside the
    // table.
    return wordIndex >= 0 && wordIndex < 4 ? COUNTS[wordIndex] : 0;
}

void BonusDisplayManager::AnimateBonusDisplay(const PendingActionPtr& invoker) {
    animationDoneEnoughToNotBeWorthSkipping = false;
    skipBonusAnimation = false;
    if (LinkTestDisplay* strip = LessonLinkStrip()) strip->gameObject()->SetActive(false);
    if (engine::Object* panel = bonusDisplay.Get()) panel->SetActive(true);

    // Indexed by the number of matches, so slots 0 and 1 stay unused. Lines with fewer than 2 or
    // more than 4 matches are counted in no row, which also keeps the index inside the array.
    int byMatches[5] = {};
    if (Grid* grid = OptionalManager<Grid>())
        for (const LinePtr& line : grid->lines) {
            const int matches = line->GetMatches();
            if (matches >= 2 && matches <= 4) ++byMatches[matches];
        }
    const std::vector<int> counts = MatchCounts(byMatches[2], byMatches[3], byMatches[4]);
    const std::vector<float> steps = BonusSteps(counts);

    if (engine::Text* figure = finalBonus.Get()) {
        EffectsManager::ActivateAndFadeInGraphic(*figure);
        figure->SetText("0% Bonus");
    }

    // The steps run later, when the panel may be gone; each gets it through this handle and does
    // nothing without it.
    engine::Handle<BonusDisplayManager> self(this);
    for (size_t k = 0; k < counts.size(); ++k) {
        // Steps after the third all belong to the 4-match row and reuse its label, count and
        // circle.
        const int row = k < 2 ? static_cast<int>(k) : 2;
        const engine::Handle<engine::Text> label = this->*ROW_LABELS[row];
        const engine::Handle<engine::Text> value = this->*ROW_COUNTS[row];
        const engine::Handle<engine::Image> circle = this->*ROW_CIRCLES[row];
        invoker->AddAction([self, counts, steps, k, label, value, circle](PendingActionPtr step) {
            if (BonusDisplayManager* panel = self.Get())
                panel->AnimateBonusPart(step, counts, steps, static_cast<int>(k), label.Get(), value.Get(),
                                        circle.Get(), true);
        });
    }
    invoker->AddAction([self](PendingActionPtr step) {
        if (BonusDisplayManager* panel = self.Get()) panel->AnimateWord(step);
    });
}

// Shows one step: its count, the running total and, unless skipped, the fades, pops, sound and
// pause. matchCounts and bonusSteps must have the same length and contain index.
void BonusDisplayManager::AnimateBonusPart(const PendingActionPtr& invoker,
                                           const std::vector<int>& matchCounts,
                                           const std::vector<float>& bonusSteps, int index,
                                           engine::Text* label, engine::Text* value, engine::Image* circle,
                                           bool pause) {
    const float bonus = bonusSteps[index];
    if (value) value->SetText(std::to_string(matchCounts[index]));
    if (engine::Text* figure = finalBonus.Get()) {
        const std::string percent = Grid::LineBonusToText(bonus);
        figure->SetText((percent.empty() ? "0%" : percent) + " Bonus");
    }

    // After a skip the row appears finished, with no sound or pause. It gives the team no bonus
    // either, as SkipBonusAnimation has already applied the full one and a partial total would
    // follow it.
    if (skipBonusAnimation) {
        for (engine::Text* text : {label, value}) {
            if (!text) continue;
            text->gameObject()->SetActive(true);
            text->SetColor(engine::Color::White());
        }
        ShowAtOnce(circle);
        return;
    }

    // Later steps repeat the 4-match row, which is already visible, so they only pop it and do not
    // fade it in again.
    if (index <= 2)
        for (engine::Graphic* graphic :
             {static_cast<engine::Graphic*>(label), static_cast<engine::Graphic*>(value),
              static_cast<engine::Graphic*>(circle)})
            if (graphic) EffectsManager::ActivateAndFadeInGraphic(*graphic);
    if (value) EffectsManager::Pop(invoker, value->gameObject());
    if (engine::Text* figure = finalBonus.Get()) EffectsManager::Pop(nullptr, figure->gameObject());
    if (circle) EffectsManager::Pop(nullptr, circle->gameObject());

    const Grid* grid = OptionalManager<Grid>();
    const float base = grid ? grid->baseLineBonus : 1;
    // The team gets the new total only if it beats the grid's base bonus and rose in this step.
    // With a base of 1 and counts {3, 0, 0}, the totals are 1.03 three times and only the first is
    // applied.
    if (bonus > base && (index == 0 || bonus > bonusSteps[index - 1]))
        if (HeroManager* team = OptionalManager<HeroManager>()) team->ApplyInstantLineBonus(bonus);
    PlayClip(&AudioManager::clipBonusMatch);
    if (pause) invoker->AddPause(ROW_PAUSE);
}

// Ends the count-up by choosing a word picture from the grid's actual line bonus, not from the
// last running total.
void BonusDisplayManager::AnimateWord(const PendingActionPtr& invoker) {
    engine::Image* word = bonusWord.Get();
    if (word) {
        if (skipBonusAnimation) {
            engine::Log::Debug("show word");
            ShowAtOnce(word);
        } else {
            EffectsManager::ActivateAndFadeInGraphic(*word);
        }
    }
    // From here on a tap on the skip button has no effect, as only the word remains.
    animationDoneEnoughToNotBeWorthSkipping = true;

    const Grid* grid = OptionalManager<Grid>();
    const float h = (grid ? grid->GetLineBonus() : 1) - 1;
    const int wordIndex = WordIndex(h);
    engine::SpritePtr picture;
    if (wordIndex >= 0 && wordIndex < static_cast<int>(bonusImages.size())) picture = bonusImages[wordIndex];
    // A bonus too small for a word, or one without a picture, hides the image that was just
    // activated; a matching alternate below switches it on again.
    if (!picture && word) word->gameObject()->SetActive(false);
    // Alternates stand for particular bonus values and take precedence over the word for the
    // range. They are tried for small bonuses too, and the first within the tolerance wins.
    for (const AlternateImage& alternate : alternateImages)
        if (std::fabs(alternate.percent - h) < ALTERNATE_TOLERANCE) {
            picture = alternate.sprite;
            if (word) word->gameObject()->SetActive(true);
            break;
        }
    if (word) {
        word->SetSprite(picture);
        // The pictures may differ in size, so the image is resized after each change of sprite.
        word->SetNativeSize();
    }

    if (wordIndex >= 0) {
        if (engine::ParticleSystem* burst = bonusParticle.Get()) {
            // Only an existing burst can be given a new count. GetBurst fills a local value here,
            // so the changed burst is written back with SetBurst before playing.
            if (burst->emission.burstCount() > 0) {
                engine::Burst first = burst->emission.GetBurst(0);
                first.SetCount(WordBurstCount(wordIndex));
                burst->emission.SetBurst(0, first);
            }
            burst->Play();
        }
        PlayClip(&AudioManager::clipBonusWord);
        invoker->AddPause(WORD_PAUSE);
    }

    if (!word) return;
    engine::Handle<engine::Image> fading(word);
    // The wait and the fade go on a root action of their own, so the invoker's sequence does not
    // have to wait for the word to disappear.
    PendingActionPtr later = AnimationManager::GetNewRootAction();
    later->AddPause(WORD_SHOWN);
    later->AddAction([fading](PendingActionPtr) {
        if (engine::Image* shown = fading.Get()) EffectsManager::FadeOutAndDeactivateGraphic(*shown);
    });
}

// Hides the rows, the total and the word, fading or at once, but leaves the panel object itself as
// it is. The word's image may have been hidden already by AnimateWord.
void BonusDisplayManager::HideBonusDisplay(bool fade) {
    std::vector<engine::Graphic*> graphics;
    for (int row = 0; row < 3; ++row) {
        graphics.push_back((this->*ROW_LABELS[row]).Get());
        graphics.push_back((this->*ROW_COUNTS[row]).Get());
        graphics.push_back((this->*ROW_CIRCLES[row]).Get());
    }
    graphics.push_back(finalBonus.Get());
    graphics.push_back(bonusWord.Get());
    for (engine::Graphic* graphic : graphics) {
        if (!graphic) continue;
        if (fade)
            EffectsManager::FadeOutAndDeactivateGraphic(*graphic);
        else
            graphic->gameObject()->SetActive(false);
    }
}

// Gives the team the whole line bonus at once and lets the steps still to come show their results
// directly. The flag also makes a second tap do nothing, so the bonus is not applied again.
void BonusDisplayManager::SkipBonusAnimation() {
    if (animationDoneEnoughToNotBeWorthSkipping || skipBonusAnimation) return;
    // A tap on the panel's place after the level ended must not hand out the bonus of a turn that is
    // gone.
    if (const GameEngine* battle = OptionalManager<GameEngine>(); battle && battle->gameOver) return;
    skipBonusAnimation = true;
    const Grid* grid = OptionalManager<Grid>();
    if (HeroManager* team = OptionalManager<HeroManager>())
        team->ApplyInstantLineBonus(grid ? grid->GetLineBonus() : 1);
}

// Builds the panel in code and wires its parts to the manager's fields. The fields must be filled
// before HideBonusDisplay runs at the end, since it passes over empty ones and would leave their
// graphics showing.
engine::Template BonusDisplayManager::Prefab() {
    return engine::Template("BonusDisplay", [](engine::Object& root) {
        auto rect = [](engine::Object* parent, const std::string& name, engine::Vec2 size, engine::Vec2 at) {
            engine::Object* object = engine::Object::Create(name, parent);
            object->transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            object->transform.SetSizeDelta(size);
            object->transform.SetAnchoredPosition(at);
            return object;
        };
        root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        root.transform.SetSizeDelta({600, 480});
        auto* manager = root.AddComponent<BonusDisplayManager>();
        engine::Object* panel = rect(&root, "Panel", {600, 480}, {0, 0});
        manager->bonusDisplay = panel;

        const char* labels[] = {"2 Match", "3 Match", "4 Match"};
        for (int row = 0; row < 3; ++row) {
            // Puts the rows 90 units apart, at heights 170, 80 and -10.
            const float y = 170 - 90.0f * static_cast<float>(row);
            auto* label = rect(panel, std::string("Label") + labels[row], {240, 60}, {-120, y})
                              ->AddComponent<engine::Text>();
            label->SetText(labels[row]);
            auto* circle = rect(panel, "Circle" + std::to_string(row + 2), {70, 70}, {120, y})
                               ->AddComponent<engine::Image>();
            circle->SetColor({0.2f, 0.5f, 0.9f, 1});
            auto* count = rect(circle->gameObject(), "Count", {70, 60}, {0, 0})->AddComponent<engine::Text>();
            manager->*ROW_LABELS[row] = label;
            manager->*ROW_COUNTS[row] = count;
            manager->*ROW_CIRCLES[row] = circle;
        }
        manager->finalBonus = rect(panel, "FinalBonus", {400, 70}, {0, -200})->AddComponent<engine::Text>();
        manager->bonusWord = rect(panel, "Word", {300, 100}, {0, -100})->AddComponent<engine::Image>();
        auto* burst = rect(panel, "WordBurst", {10, 10}, {0, -100})->AddComponent<engine::ParticleSystem>();
        burst->main.playOnAwake = false;
        // AnimateWord changes the count of burst 0 and skips that when there is none, so one burst
        // has to exist here; its count of 25 is replaced before each play.
        burst->emission.SetBursts({engine::Burst(0, 25)});
        manager->bonusParticle = burst;
        // One picture for each index from 0 to 3 that WordIndex can return, in the same order,
        // with widths from 240 to 360.
        for (int i = 0; i < 4; ++i)
            manager->bonusImages.push_back(
                std::make_shared<engine::Sprite>("bonusWord" + std::to_string(i + 1),
                                                 engine::Vec2{240.0f + 40.0f * static_cast<float>(i), 100}));
        // The skip button covers the whole panel with a fully transparent image, so a tap anywhere
        // on it can skip.
        auto* skipObject = rect(panel, "Skip", {600, 480}, {0, 0});
        skipObject->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
        manager->skipButton = skipObject->AddComponent<engine::Button>();
        manager->HideBonusDisplay(false);
        // Shown only while a count-up runs: the turn start hides it again.
        panel->SetActive(false);
    });
}
