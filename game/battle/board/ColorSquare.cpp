#include "game/battle/board/ColorSquare.h"

#include <cstdint>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/Line.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/sequencing/OptionalManager.h"

const std::vector<ColorEnum>& ColorSquare::gridSquareColorsList() {
    static const std::vector<ColorEnum> list(gridSquareColors.begin(), gridSquareColors.end());
    return list;
}

namespace {

// Passed as the sprite key of a fade that keeps the image's sprite.
const std::string KEEP_SPRITE;

// A colour's symbol: its sprite keys, and the sprites they found at the registry's last load (a refill
// sets a dozen symbols each turn).
struct SymbolSprites {
    // Empty for a colour that has no symbol.
    std::string key, litKey;
    uint64_t loadStamp = 0;
    // Held by the registry's entries. None where the key found nothing: that goes to the registry each
    // time, which tells so.
    std::weak_ptr<const engine::Sprite> normal, lit;
};

constexpr size_t SYMBOL_COLORS = static_cast<size_t>(ColorEnum::EmptyTest) + 1;

SymbolSprites& SymbolOf(ColorEnum color) {
    static std::array<SymbolSprites, SYMBOL_COLORS> byColor = [] {
        std::array<SymbolSprites, SYMBOL_COLORS> symbols;
        for (size_t i = 0; i < symbols.size(); ++i) {
            symbols[i].key = ColorEnumHelper::ColorEnumToSpriteKey(static_cast<ColorEnum>(i));
            if (!symbols[i].key.empty()) symbols[i].litKey = symbols[i].key + "Lit";
        }
        return symbols;
    }();
    // A colour beyond the table (read from a damaged file) has no symbol either.
    static SymbolSprites none;
    const auto index = static_cast<size_t>(color);
    return index < byColor.size() ? byColor[index] : none;
}

void FindSprites(SymbolSprites& symbol, SpriteReferencesManager& registry) {
    if (registry.loadStamp() != 0 && symbol.loadStamp == registry.loadStamp()) return;
    symbol.normal = registry.FindSprite(symbol.key);
    symbol.lit = registry.FindSprite(symbol.litKey);
    symbol.loadStamp = registry.loadStamp();
}

void ShowSprite(const std::weak_ptr<const engine::Sprite>& found, const std::string& key,
                engine::Image& image) {
    engine::SpritePtr sprite = found.lock();
    if (!sprite)
        SpriteReferencesManager::SetSprite(key, image);
    else if (sprite != image.sprite())
        image.SetSprite(std::move(sprite));
}

bool GrowEndPoints() {
    GameEngine* battle = OptionalManager<GameEngine>();
    return battle && battle->growEndPoints;
}

}  // namespace

GridSquare* ColorSquare::boardSquare() const {
    if (GridSquare* found = _boardSquare.Get()) return found;
    _boardSquare = GetComponent<GridSquare>();
    return _boardSquare.Get();
}

void ColorSquare::SetColor(ColorEnum value) {
    _color = value;
    const bool shown = value != ColorEnum::None;
    for (engine::Image* image : {bgImage.Get(), colorImage.Get()}) {
        // An image on this very object would take the whole visual down with it.
        if (image && image->gameObject() != gameObject()) image->gameObject()->SetActive(shown);
    }
    if (shown) {
        SymbolSprites& symbol = SymbolOf(value);
        if (symbol.key.empty()) {
            engine::Log::Warning("no symbol to show for colour " + std::to_string(static_cast<int>(value)));
        } else {
            // Until the registry has been found once, each key goes to it (and tells when it is missing).
            const bool known = SpriteReferencesManager::hasInstance();
            if (known) FindSprites(symbol, *SpriteReferencesManager::instance());
            static const std::weak_ptr<const engine::Sprite> unknown;
            if (engine::Image* image = bgImage.Get())
                ShowSprite(known ? symbol.normal : unknown, symbol.key, *image);
            if (engine::Image* image = colorImage.Get())
                ShowSprite(known ? symbol.lit : unknown, symbol.litKey, *image);
        }
        // An empty board square shows nothing at all.
        if (value == ColorEnum::Empty && boardSquare())
            for (engine::Image* image : {bgImage.Get(), colorImage.Get()})
                if (image) image->SetColor({1, 1, 1, 0});
        // A blocker is never redrawn by the looks below, so it starts from the normal look: on a square that
        // looked empty (an Empty square, a square of another colour in a link) it would stay invisible.
        if (value == ColorEnum::Blocker && boardSquare()) NormalLook(true);
    }
    RefreshUI(true);
}

void ColorSquare::RefreshUI(bool immediately) {
    // A blocker keeps the look it was given when it was placed.
    if (_color == ColorEnum::None || _color == ColorEnum::Blocker) return;

    GridSquare* square = boardSquare();
    if (!square) {
        // A flying copy is always lit; its symbol image keeps the template's alpha.
        Fade(false, KEEP_SPRITE, true, true);
        return;
    }

    if (LinePtr line = square->line()) {
        const int index = line->GetGridSquareIndex(square);
        if (GrowEndPoints() && (index == 0 || index == 3)) {
            StopGrowing();
            engine::Tweens::Scale(square->transform(), engine::Vec3{1.5f, 1.5f, 1}, 0.25f)
                ->SetTarget(engine::TweenTarget::Of(static_cast<const engine::Component&>(*this)));
        }
        if (index == 0 || _color == line->color() || _color == ColorEnum::Poison) {
            Fade(false, KEEP_SPRITE, true, immediately);
            _showingEmpty = false;
            return;
        }
        // A square of another colour inside a link looks empty.
        if (!_showingEmpty) EmptyLook(immediately);
        return;
    }

    if (GrowEndPoints()) {
        StopGrowing();
        square->transform().SetLocalScale({1, 1, 1});
    }
    Grid* grid = OptionalManager<Grid>();
    const bool dark = grid && grid->darkness();
    // Under darkness only the squares next to the link being drawn come into sight, and only through a
    // fade: every redraw at once (a refill, the darkness starting) hides them again.
    if (!dark || (!immediately && square->AdjacentIncludingDiagonalInLine()))
        NormalLook(immediately);
    else
        EmptyLook(immediately);
}

void ColorSquare::NormalLook(bool immediately) {
    Fade(true, KEEP_SPRITE, true, immediately);
    Fade(false, KEEP_SPRITE, false, _showingEmpty || immediately);
    _showingEmpty = false;
}

void ColorSquare::EmptyLook(bool immediately) {
    Fade(true, KEEP_SPRITE, false, immediately);
    Fade(false, KEEP_SPRITE, false, true);
    _showingEmpty = true;
}

void ColorSquare::StopGrowing() {
    engine::Tweens::Kill(static_cast<const void*>(static_cast<const engine::Component*>(this)));
}

void ColorSquare::Fade(bool useBgImage, const std::string& spriteKey, bool fadeIn, bool immediately,
                       bool force, bool /*fast*/) {
    if (_color == ColorEnum::Empty) return;
    engine::Image* image = (useBgImage ? bgImage : colorImage).Get();
    if (!image) return;
    if (!spriteKey.empty()) SpriteReferencesManager::SetSprite(spriteKey, *image);

    const void* imageKey = static_cast<const void*>(static_cast<const engine::Component*>(image));
    if (immediately) {
        SetFadingFlag(useBgImage, true, false);
        SetFadingFlag(useBgImage, false, false);
        engine::Tweens::Kill(imageKey);
        image->SetAlpha(fadeIn ? 1.0f : 0.0f);
        return;
    }
    if (GetFadingFlag(useBgImage, fadeIn)) return;
    if (!force && (fadeIn ? image->alpha() >= 1 : image->alpha() <= 0)) return;
    SetFadingFlag(useBgImage, fadeIn, true);
    SetFadingFlag(useBgImage, !fadeIn, false);
    // From the far end, whatever a replaced fade had reached.
    image->SetAlpha(fadeIn ? 0.0f : 1.0f);
    engine::Tweens::Kill(imageKey);
    engine::Handle<ColorSquare> self(this);
    engine::UiTweens::Fade(*image, fadeIn ? 1.0f : 0.0f, FADE_TIME)->OnComplete([self, useBgImage, fadeIn] {
        if (ColorSquare* visual = self.Get()) visual->SetFadingFlag(useBgImage, fadeIn, false);
    });
}

void ColorSquare::SetFadingFlag(bool useBgImage, bool fadeIn, bool value) {
    bool& flag =
        useBgImage ? (fadeIn ? _fadingInBG : _fadingOutBG) : (fadeIn ? _fadingInColor : _fadingOutColor);
    flag = value;
}

bool ColorSquare::GetFadingFlag(bool useBgImage, bool fadeIn) const {
    return useBgImage ? (fadeIn ? _fadingInBG : _fadingOutBG) : (fadeIn ? _fadingInColor : _fadingOutColor);
}

void ColorSquare::ShowHint() {
    StartHint(0.25f);
}

void ColorSquare::ShowFastHint() {
    StartHint(0.125f);
}

void ColorSquare::StartHint(float firstPause) {
    HideHint();
    engine::Image* image = bgImage.Get();
    if (!image) return;
    engine::Transform& place = image->transform();
    place.SetLocalScale({0.9f, 0.9f, 1});
    engine::SequencePtr pulse = engine::Tweens::NewSequence();
    pulse->AppendInterval(firstPause);
    pulse->Append(engine::Tweens::Scale(place, engine::Vec3{1.1f, 1.1f, 1}, 0.5f));
    pulse->SetLoops(-1, engine::LoopType::Yoyo);
    _hintSequence = pulse;
}

void ColorSquare::HideHint() {
    if (_hintSequence) {
        _hintSequence->Kill();
        _hintSequence.reset();
    }
    if (engine::Image* image = bgImage.Get()) image->transform().SetLocalScale({1, 1, 1});
}

void ColorSquare::DebugIf(const std::string& message) const {
    if (GridSquare* square = boardSquare(); square && square->state.col == 0) engine::Log::Debug(message);
}

ColorEnum ColorSquare::GetRandomColor() {
    Grid* grid = Grid::instance();
    if (!grid) return gridSquareColors[engine::Random::Range(0, static_cast<int>(gridSquareColors.size()))];
    thread_local std::vector<ColorEnum> colors;
    grid->GetValidColors(colors);
    return colors[engine::Random::Range(0, static_cast<int>(colors.size()))];
}

void ColorSquare::SetParts(engine::Image* symbol, engine::Image* lit, engine::Image* badge,
                           engine::Text* number) {
    bgImage = symbol;
    colorImage = lit;
    textBG = badge;
    text = number;
}
