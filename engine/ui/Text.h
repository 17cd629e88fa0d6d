// A rich text drawn in its rectangle. Its layout is worked out with the real font and kept until the
// text, its settings or its rectangle's size change. Per-character geometry: one quad per byte of the
// source text, markup included, so that code can place things over a given character (an inline icon
// over a fully transparent letter).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutProvider.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic, public LayoutProvider {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    Text() : Graphic(kText) {}
    std::unique_ptr<Component> Copy() const override { return CopyOf(*this); }

    const std::string& text() const { return text_; }
    void SetText(const std::string& text) { text_ = text; }

    int fontSize() const { return settings_.fontSize; }
    void SetFontSize(int size) { settings_.fontSize = size; }
    FontStyle fontStyle() const { return settings_.style; }
    void SetFontStyle(FontStyle style) { settings_.style = style; }
    Alignment alignment() const { return settings_.alignment; }
    void SetAlignment(Alignment a) { settings_.alignment = a; }
    HorizontalOverflow horizontalOverflow() const {
        return settings_.wrap ? HorizontalOverflow::Wrap : HorizontalOverflow::Overflow;
    }
    void SetHorizontalOverflow(HorizontalOverflow o) { settings_.wrap = o == HorizontalOverflow::Wrap; }
    VerticalOverflow verticalOverflow() const {
        return settings_.truncate ? VerticalOverflow::Truncate : VerticalOverflow::Overflow;
    }
    void SetVerticalOverflow(VerticalOverflow o) { settings_.truncate = o == VerticalOverflow::Truncate; }
    float lineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing) { settings_.lineSpacing = spacing; }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on) { richText_ = on; }
    // Best fit: the largest size between the two that fits the rectangle (the font size is then unused).
    bool resizeTextForBestFit() const { return settings_.bestFit; }
    void SetResizeTextForBestFit(bool on) { settings_.bestFit = on; }
    int resizeTextMinSize() const { return settings_.bestFitMinSize; }
    void SetResizeTextMinSize(int size) { settings_.bestFitMinSize = size; }
    int resizeTextMaxSize() const { return settings_.bestFitMaxSize; }
    void SetResizeTextMaxSize(int size) { settings_.bestFitMaxSize = size; }

    // The layout as it stands now (worked out again first if anything changed).
    const TextLayoutResult& layout();
    // Lays the text out again if its text, settings or rectangle size changed since the last time.
    void EnsureLayout();
    // One quad per byte of the source that was laid out (see TextLayoutResult::quads).
    const std::vector<Rect>& characterQuads() { return layout().quads; }
    // Four vertices per laid-out byte: vertex 4i is the top-left corner of byte i's quad, 4i+1 top-right,
    // 4i+2 bottom-right, 4i+3 bottom-left.
    int vertexCount() { return static_cast<int>(characterQuads().size()) * 4; }
    Vec2 Vertex(int index);
    // The size the text is drawn at (the best-fit size when best fit is on).
    int fontSizeUsed() { return layout().fontSize; }

    // The colour a laid-out glyph is drawn in: its colour tag's, with the text's opacity, or the text's.
    Color GlyphColor(const LaidGlyph& glyph) const;

    // Unwrapped width and wrapped height at the font size.
    float preferredSize(int axis) const override;
    const LayoutProvider* layoutProvider() const override { return this; }

private:
    struct Measure {
        std::string text;
        TextSettings settings;
        bool richText = true;
        Vec2 size{-1, -1};
        bool operator==(const Measure&) const = default;
    };
    const std::vector<RichChar>& Parsed() const;

    std::string text_;
    TextSettings settings_;
    bool richText_ = true;

    mutable std::string parsedText_;
    mutable bool parsedRich_ = true;
    mutable bool parsed_ = false;
    mutable std::vector<RichChar> chars_;
    Measure laidOut_;
    bool hasLayout_ = false;
    TextLayoutResult layout_;
    mutable Measure measured_[2];
    mutable float preferred_[2] = {0, 0};
    mutable bool hasPreferred_[2] = {false, false};
};

}  // namespace engine
