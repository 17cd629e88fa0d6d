// The bonus panel of the end of a turn: three rows count the turn's links of 2, 3 and 4 matches, a running
// figure shows the line bonus growing row by row while the heroes' power grows with it, and a praise word
// with a burst rates the final bonus. The player may skip the count-up with the panel's button.
//
// The count-up, as steps of the caller's tree:
//   1. one step per row step: the 2-match row, the 3-match row, then the 4-match row once per 4-match
//      link (its count rising 1, 2, 3, ...); each shows its count and the bonus reached, pops, raises the
//      heroes' power to that bonus, plays the match sound and pauses 0.15 s;
//   2. the word step: the word for the whole bonus (or an alternate picture for that value), its burst,
//      its sound and a 0.5 s pause; the word fades out one second later on a tree of its own.
// A skip applies the whole bonus at once; the rows left then show at once and the word without its fade.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/Sprite.h"
#include "game/sequencing/PendingAction.h"
#include "game/sequencing/Singleton.h"

namespace engine {
class Button;
class Image;
class Object;
class ParticleSystem;
class Text;
}  // namespace engine

// A word picture kept for one bonus value.
struct AlternateImage {
    // A bonus fraction: 0.5 means 50%.
    float percent = 0;
    engine::SpritePtr sprite;
};

class BonusDisplayManager : public Singleton<BonusDisplayManager> {
public:
    static constexpr const char* SINGLETON_NAME = "BonusDisplayManager";
    // How close to the bonus an alternate picture's value must be.
    static constexpr float ALTERNATE_TOLERANCE = 0.025f;
    // The pause after each row step, and after a word.
    static constexpr float ROW_PAUSE = 0.15f;
    static constexpr float WORD_PAUSE = 0.5f;
    // The word fades out this long after it shows.
    static constexpr float WORD_SHOWN = 1;

    // The panel.
    engine::Handle<engine::Object> bonusDisplay;
    // Row labels, counts and the circles behind the counts, for 2, 3 and 4 matches.
    engine::Handle<engine::Text> bonusTwoLabel, bonusThreeLabel, bonusFourLabel;
    engine::Handle<engine::Text> bonusTwo, bonusThree, bonusFour;
    engine::Handle<engine::Image> bonusCircleTwo, bonusCircleThree, bonusCircleFour;
    // The running bonus: a whole percent followed by " Bonus".
    engine::Handle<engine::Text> finalBonus;
    // The praise word and the burst behind it.
    engine::Handle<engine::Image> bonusWord;
    engine::Handle<engine::ParticleSystem> bonusParticle;
    // The four praise words, weakest first.
    std::vector<engine::SpritePtr> bonusImages;
    // The player skipped this turn's count-up. Cleared only when the next count-up starts.
    bool skipBonusAnimation = false;
    // Special word pictures for particular bonus values; the first close enough wins.
    std::vector<AlternateImage> alternateImages;
    // The count-up is over: a skip is refused.
    bool animationDoneEnoughToNotBeWorthSkipping = false;
    // The panel's skip button; its press skips the count-up.
    engine::Handle<engine::Button> skipButton;

    // The match counts of a turn's links (one entry per row step) and the bonus reached after each step.
    static std::vector<int> MatchCounts(int twoMatches, int threeMatches, int fourMatches);
    static std::vector<float> BonusSteps(const std::vector<int>& matchCounts);
    // The word picture's index in bonusImages for a whole bonus h (line bonus - 1), -1 for none, and the
    // particles of its burst.
    static int WordIndex(float h);
    static int WordBurstCount(int wordIndex);

    // Appends the count-up of the board's links of the turn to invoker.
    void AnimateBonusDisplay(const PendingActionPtr& invoker);
    // Hides the eleven graphics, fading them out when fade is set; the panel stays active.
    void HideBonusDisplay(bool fade);
    // Ignored once the word is showing, after an earlier skip, or once the level has ended.
    void SkipBonusAnimation();
    // One row step: its count and the bonus reached, then (unless skipping) the pop, the heroes' power,
    // the sound and, with pause, the pause, appended to invoker.
    void AnimateBonusPart(const PendingActionPtr& invoker, const std::vector<int>& matchCounts,
                          const std::vector<float>& bonusSteps, int index, engine::Text* label,
                          engine::Text* value, engine::Image* circle, bool pause);

    // A panel with its rows, figure, word, burst, skip button and four drawn word pictures; the manager
    // sits on the panel's parent.
    static engine::Template Prefab();

protected:
    void Start() override;

private:
    void AnimateWord(const PendingActionPtr& invoker);
};
