/*
 * Mirrors a link square by square into the strip. SetSquare(color) takes one colour per call and
 * moves a cyclic cursor on, and the link then ends in OnBadLink or OnGoodLink. A good link leaves
 * its result standing for a second before ResetLater calls Init. A new first square cancels that
 * pending reset and clears the other slots itself.
 */
#include "game/battle/board/LinkTestDisplay.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/Line.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/ReferenceSquare.h"

void LinkTestDisplay::Start() {
    Init();
}

void LinkTestDisplay::Init() {
    if (engine::Text* text = feedbackText.Get()) text->SetText("Match");
    // The squares are made once; later calls of Init, such as the delayed reset, reuse them.
    if (squares.empty())
        for (const engine::Handle<engine::Object>& parent : squareParents) {
            engine::Object* object = engine::Instantiate(referenceSquarePrefab, parent.Get(), false);
            auto* square = object->GetComponent<ReferenceSquare>();
            if (!square) square = object->AddComponent<ReferenceSquare>();
            square->forLinkTest = true;
            squares.emplace_back(square);
        }
    // Filling slots 0 and 3 also switches their marks on through ShowMark, so the marks have to be
    // hidden after this loop, not before it.
    for (int i = 0; i < SLOTS; ++i) SetSquare(i, ColorEnum::EmptyTest, false, i + 1);
    for (const engine::Handle<engine::Image>& mark : feedbackImages)
        if (engine::Image* image = mark.Get()) image->gameObject()->SetActive(false);
    currentLineIndex = 0;
    currentSquareIndex = 0;
}

// The first square matches by definition; each later one is compared with the colour in slot 0,
// not with its neighbour.
void LinkTestDisplay::SetSquare(ColorEnum color) {
    const int index = currentSquareIndex;
    const ReferenceSquare* first = squares.empty() ? nullptr : squares[0].Get();
    const bool matched = index == 0 || (first && color == first->color);
    SetSquare(index, color, matched, index + 1);
    if (index == 0) {
        // A reset still waiting from the last good link would wipe the new link while it is being
        // drawn.
        if (_resetRoutine) StopRoutine(_resetRoutine);
        _resetRoutine = {};
        for (int i = 1; i < SLOTS; ++i) SetSquare(i, ColorEnum::EmptyTest, false, i + 1);
        // Emptying slot 3 has just shown its "noMatch" mark, so it is hidden again here; mark 0
        // keeps its "check".
        for (size_t i = 1; i < feedbackImages.size(); ++i)
            if (engine::Image* image = feedbackImages[i].Get()) image->gameObject()->SetActive(false);
    }
    // After slot 3 comes (3 + 1) % 4 = 0, so a fifth square overwrites the first slot and starts
    // the strip afresh.
    currentSquareIndex = (index + 1) % SLOTS;
}

void LinkTestDisplay::SetSquare(int index, ColorEnum color, bool matched, int number) {
    if (index < 0 || index >= static_cast<int>(squares.size())) return;
    ReferenceSquare* square = squares[index].Get();
    if (!square) return;
    square->color = color;
    square->matched = matched;
    square->number = number;
    square->RefreshUI();
    if (index == 0 || index == SLOTS - 1)
        ShowMark(index, index == SLOTS - 1 && !matched ? "noMatch" : "check");
    if (color != ColorEnum::EmptyTest) EffectsManager::Pop(nullptr, square->gameObject());
}

void LinkTestDisplay::ShowMark(int index, const char* spriteKey) {
    if (index >= static_cast<int>(feedbackImages.size())) return;
    engine::Image* mark = feedbackImages[index].Get();
    if (!mark) return;
    mark->gameObject()->SetActive(true);
    SpriteReferencesManager::SetSprite(spriteKey, *mark);
}

// Only the cursor goes back: the colours stay visible until the next link's first square clears
// them.
void LinkTestDisplay::OnBadLink() {
    currentSquareIndex = 0;
    if (feedbackImages.size() >= SLOTS)
        if (engine::Image* fourth = feedbackImages[SLOTS - 1].Get();
            fourth && !fourth->gameObject()->activeSelf())
            ShowMark(SLOTS - 1, "noMatch");
    for (int i : {0, SLOTS - 1})
        if (i < static_cast<int>(feedbackImages.size()))
            if (engine::Image* mark = feedbackImages[i].Get())
                EffectsManager::Pop(nullptr, mark->gameObject());
}

void LinkTestDisplay::OnGoodLink(const Line& line) {
    for (int i : {0, SLOTS - 1})
        if (i < static_cast<int>(feedbackImages.size()))
            if (engine::Image* mark = feedbackImages[i].Get())
                EffectsManager::Pop(nullptr, mark->gameObject());
    if (engine::Text* text = feedbackText.Get()) {
        text->SetText(line.GetMatches() == 4 ? "Perfect!" : "Good!");
        EffectsManager::Pop(nullptr, text->gameObject());
    }
    if (_resetRoutine) StopRoutine(_resetRoutine);
    _resetRoutine = StartRoutine(ResetLater());
}

engine::Routine LinkTestDisplay::ResetLater() {
    co_await engine::WaitForSeconds(1);
    // Forgets the id first, as this routine is about to end and must not be stopped later.
    _resetRoutine = {};
    Init();
}
