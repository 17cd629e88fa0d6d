/*
 * Draws one star row and animates its entrance. RefreshUI sets the picture, description and score,
 * with a special layout for rows that carry the end-of-level suffix; Show then pops the row in and
 * celebrates a filled star. The two share no stored result, so the caller must pass the same
 * filled value to both.
 */
#include "game/menus/StarEntry.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/GameEngine.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/IconInText.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

void StarEntry::RefreshUI(bool filled, const std::string& description,
                          const std::optional<std::string>& actualScore) {
    if (engine::Image* star = starImage.Get())
        SpriteReferencesManager::SetSprite(std::string(filled ? "filledStar" : "emptyStar") + keySuffix,
                                           *star);
    std::string shown = description;
    if (keySuffix == END_LEVEL_SUFFIX) {
        shown = EndLevelDescription(description);
        // The score's place depends on the height of the new text, so it is set in a routine once
        // the frame has laid the text out.
        StartRoutine(RefreshLater());
    }
    if (engine::Text* text = descriptionText.Get()) {
        text->SetText(shown);
        if (auto* icons = text->GetComponent<IconInText>()) icons->Init(true);
    }
    // A score of "12" shows as "(12)"; no score clears the text, so a reused row keeps no old
    // number.
    if (engine::Text* score = actualScoreText.Get())
        score->SetText(actualScore ? "(" + *actualScore + ")" : "");
}

// "score 500 points" becomes "<b>SCORE</b>", a line break, then " 500 points" with its blank kept.
// A single word has no blank: all of it is upper-cased and the second line is empty.
std::string StarEntry::EndLevelDescription(const std::string& description) {
    const size_t blank = description.find(' ');
    std::string first = description.substr(0, blank);
    std::transform(first.begin(), first.end(), first.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::string rest = blank == std::string::npos ? "" : description.substr(blank);
    return "<b>" + first + "</b>\n" + rest;
}

engine::Routine StarEntry::RefreshLater() {
    co_await engine::EndOfFrame();
    // Fetched after the wait, since either text may be gone by then.
    engine::Text* description = descriptionText.Get();
    engine::Text* score = actualScoreText.Get();
    if (!description || !score) co_return;
    const float y = description->transform().anchoredPosition().y;
    const float h = description->transform().size().y;
    // Puts the score SCORE_GAP below the description: at y -20 and height 60 it lands at -80 -
    // SCORE_GAP.
    score->transform().SetAnchoredPosition({0, y - SCORE_GAP - h});
}

void StarEntry::Show(PendingActionPtr invoker, bool filled) {
    if (auto* group = GetComponent<engine::Group>()) group->SetAlpha(1);
    engine::Transform& row = transform();
    // Starts at a tenth of full size, so the pop grows to 1.5 and settles at 1.
    row.SetLocalScale({0.1f, 0.1f, 1});
    engine::SequencePtr pop = engine::Tweens::NewSequence();
    pop->Append(engine::Tweens::Scale(row, {1.5f, 1.5f, 1}, AnimationManager::POP_DURATION));
    pop->Append(engine::Tweens::Scale(row, {1, 1, 1}, AnimationManager::POP_DURATION));
    pop->SetEase(engine::Ease::OutQuad);
    // Without an invoker the pop gets a root action of its own to run under.
    if (!invoker) invoker = AnimationManager::GetNewRootAction();
    invoker->AddTween(pop);
    // An empty star pops silently. For a filled one, the sound and fireworks are started by this
    // call itself, not queued behind the pop.
    if (!filled) return;
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipGetStar);
    GameEngine* battle = OptionalManager<GameEngine>();
    EffectsManager* effects = OptionalManager<EffectsManager>();
    engine::Image* star = starImage.Get();
    if (battle && effects && star)
        effects->PlayAtLocation(battle->lootFireworksPrefab, star->transform().position());
}
