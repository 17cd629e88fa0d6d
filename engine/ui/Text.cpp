/*
 * Keeps three results for a text: its parsed characters, its layout in the rectangle and its
 * preferred size on each axis. Setters only store their value; each reader compares the current
 * inputs with those its result was built from and rebuilds on a difference. Layout and measuring
 * both start from Parsed, so a resize does not parse the markup again.
 */
#include "engine/ui/Text.h"

#include "engine/core/Transform.h"

namespace engine {

const std::vector<RichChar>& Text::Parsed() const {
    if (!parsed_ || parsedText_ != text_ || parsedRich_ != richText_) {
        RichText::Parse(text_, richText_, chars_);
        parsedText_ = text_;
        parsedRich_ = richText_;
        parsed_ = true;
    }
    return chars_;
}

void Text::EnsureLayout() {
    Rect rect = transform().rect();
    // Compared field by field, so that an unchanged text costs no copy.
    if (hasLayout_ && laidOut_.size == rect.size() && laidOut_.settings == settings_ &&
        laidOut_.richText == richText_ && laidOut_.text == text_)
        return;
    TextLayout::Build(Parsed(), settings_, rect, layout_);
    laidOut_ = {text_, settings_, richText_, rect.size()};
    hasLayout_ = true;
}

const TextLayoutResult& Text::layout() {
    EnsureLayout();
    return layout_;
}

Vec2 Text::Vertex(int index) {
    const auto& quads = characterQuads();
    int q = index / 4;
    // The sign needs its own test: -1 / 4 is 0, which would pass as the first quad.
    if (index < 0 || q >= static_cast<int>(quads.size())) return {};
    const Rect& r = quads[q];
    switch (index % 4) {
        case 0:
            return {r.x, r.y + r.height};
        case 1:
            return {r.x + r.width, r.y + r.height};
        case 2:
            return {r.x + r.width, r.y};
        default:
            return {r.x, r.y};
    }
}

Color Text::GlyphColor(const LaidGlyph& glyph) const {
    if (!glyph.hasColor) return color();
    // A tag's opacity is multiplied by the text's, 0.5 under 0.5 giving 0.25, so fading the text
    // fades its tagged glyphs too.
    return glyph.color.WithAlpha(glyph.color.a * color().a);
}

float Text::preferredSize(int axis) const {
    Vec2 size = transform().rect().size();
    TextSettings st = settings_;
    // Best fit and truncation would tie the answer to the present rectangle, so both are off in
    // this copy of the settings.
    st.bestFit = false;
    st.truncate = false;
    // The unwrapped width does not depend on the rectangle; the wrapped height depends on its width.
    if (axis == 0) st.wrap = false;
    // The key holds only what the axis depends on, so a change of the rectangle's height alone
    // measures nothing again.
    Vec2 key = axis == 0 ? Vec2{} : Vec2{size.x, 0};
    const Measure& m = measured_[axis];
    if (!hasPreferred_[axis] ||
        !(m.size == key && m.settings == st && m.richText == richText_ && m.text == text_)) {
        TextLayoutResult result;
        TextLayout::Build(Parsed(), st, {0, 0, axis == 0 ? 1e9f : size.x, 1e9f}, result);
        preferred_[axis] = axis == 0 ? result.extent.x : result.extent.y;
        measured_[axis] = {text_, st, richText_, key};
        hasPreferred_[axis] = true;
    }
    return preferred_[axis];
}

}  // namespace engine
