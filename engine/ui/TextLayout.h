// Lays a rich text out inside a rectangle with the real font metrics: line breaks at spaces, alignment,
// line spacing, truncation of lines that do not fit, and best fit (the largest size, up to a maximum,
// at which the whole text fits).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

namespace engine {

struct TextSettings {
    int fontSize = 14;
    FontStyle style = FontStyle::Normal;
    Alignment alignment = Alignment::UpperLeft;
    // Break lines that are wider than the rectangle (at spaces; inside a word only when it is wider
    // than a whole line). Otherwise lines run on past the edge.
    bool wrap = true;
    // Drop the lines that do not fit the rectangle's height. Otherwise they run on below it.
    bool truncate = true;
    float lineSpacing = 1;
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;

    bool operator==(const TextSettings&) const = default;
};

// One glyph to draw, at its pen position on the baseline.
struct LaidGlyph {
    uint32_t codepoint = 0;
    // Pen position in the text's local space.
    Vec2 pen;
    int fontSize = 14;
    FontStyle style = FontStyle::Normal;
    // From a colour tag; otherwise the text's colour applies.
    bool hasColor = false;
    Color color;
    int sourceIndex = 0;
};

struct TextLayoutResult {
    // One quad per byte of the source, in the text's local space, for the characters that were laid out:
    // the glyph's box; a character that draws nothing (a space) spans its advance on the baseline; a tag
    // byte is an empty quad at the pen; the further bytes of a UTF-8 character repeat its quad. The
    // characters of lines cut off by truncation have none.
    std::vector<Rect> quads;
    std::vector<LaidGlyph> glyphs;
    // The size used (the best-fit size when best fit is on).
    int fontSize = 0;
    int lineCount = 0;
    // Width of the widest line and height of the laid-out lines.
    Vec2 extent;
    // Every character fitted the rectangle without breaking a word.
    bool fits = true;
};

class TextLayout {
public:
    static void Build(const std::vector<RichChar>& chars, const TextSettings& settings, const Rect& rect,
                      TextLayoutResult& out);
};

}  // namespace engine
