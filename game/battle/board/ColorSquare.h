// The visual of one symbol, on every board square and on flying copies of symbols: the symbol's image
// and, over it, a lit image that lights the symbol while it belongs to the link being drawn. Setting its
// colour sets both sprites and redraws it.
//
// A board square has three looks, by the alpha of its two images: normal (symbol shown, lit image hidden),
// lit (both shown) and empty (both hidden). It fades between them as links are drawn and released, hides
// its symbol while the board is dark, and pulses while it is an end of the hint.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "game/battle/board/ColorEnum.h"
#include "game/presentation/SymbolVisual.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GridSquare;

class ColorSquare : public engine::Component,
                    // What the flights and the help guide read of a symbol.
                    public SymbolVisual {
public:
    // The six colours the board drops, in table order.
    static constexpr std::array<ColorEnum, 6> gridSquareColors = {ColorEnum::Ltblue, ColorEnum::Green,
                                                                  ColorEnum::Dkblue, ColorEnum::Red,
                                                                  ColorEnum::Purple, ColorEnum::Heart};
    // The same six colours as a list shared by every caller; never changed.
    static const std::vector<ColorEnum>& gridSquareColorsList();

    // The symbol's sprite.
    engine::Handle<engine::Image> bgImage;
    // The lit sprite: the symbol's sprite key followed by "Lit".
    engine::Handle<engine::Image> colorImage;
    // Background of the text (the mistake display pops it, the help guide shows it).
    engine::Handle<engine::Image> textBG;
    // A number shown by the help guide.
    engine::Handle<engine::Text> text;
    // Not read anywhere.
    bool alwaysLit = false;

    ColorEnum color() const { return _color; }
    ColorEnum SymbolColor() const override { return _color; }
    engine::Image* SymbolImage() const override { return bgImage.Get(); }
    engine::Image* NumberBackground() const override { return textBG.Get(); }
    engine::Text* NumberText() const override { return text.Get(); }
    void SetParts(engine::Image* symbol, engine::Image* lit, engine::Image* badge,
                  engine::Text* number) override;
    // Sets the symbol and redraws at once.
    void SetColor(ColorEnum value);
    // Chooses the look from the board state; immediately skips the fades.
    void RefreshUI(bool immediately);
    // Shows (fadeIn) or hides one image: the symbol's image when bgImage is set, else the lit one. A fade
    // always starts from the far end; immediately sets the alpha at once. Nothing for an Empty square.
    // fast changes nothing.
    void Fade(bool bgImage, const std::string& spriteKey, bool fadeIn, bool immediately, bool force = false,
              bool fast = false);
    // The hint pulse of the symbol's image: from 0.9 to 1.1 and back, endlessly, after a short pause.
    void ShowHint();
    void ShowFastHint();
    // Stops the pulse; the symbol's image is back at scale 1.
    void HideHint();

    void SetFadingFlag(bool bgImage, bool fadeIn, bool value);
    bool GetFadingFlag(bool bgImage, bool fadeIn) const;
    // Writes the message to the log when this is a board square in column 0.
    void DebugIf(const std::string& message) const;

    // A colour refills may produce now, drawn uniformly.
    static ColorEnum GetRandomColor();

    // Seconds of a fade between looks.
    static constexpr float FADE_TIME = 0.25f;

private:
    void NormalLook(bool immediately);
    void EmptyLook(bool immediately);
    void StartHint(float firstPause);
    // Stops the square's grow animations (they are keyed by this visual, apart from its moves).
    void StopGrowing();
    // The board square on the same object, or none for a flying copy.
    GridSquare* boardSquare() const;

    ColorEnum _color = ColorEnum::None;
    // A fade of that image in that direction is running.
    bool _fadingOutBG = false, _fadingInBG = false, _fadingOutColor = false, _fadingInColor = false;
    // Drawn empty: both images hidden.
    bool _showingEmpty = false;
    engine::TweenPtr _hintSequence;
    // Found on first use.
    mutable engine::Handle<GridSquare> _boardSquare;
};
