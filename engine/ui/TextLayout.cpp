/*
 * Places characters in a rectangle at one font size, and searches for that size when best fit is
 * on. Build calls LayoutAt, which measures the characters, breaks lines, sets baselines and counts
 * the lines that fit; only when given an output does it go on to write quads and glyphs. Best fit
 * runs it without output for each trial size, then once with output for the chosen one. Heights
 * grow upward, so baselines are negative offsets from the top of the block.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {
// Lines whose height is within this of the rectangle's still fit.
constexpr float kFitTolerance = 0.01f;

// Covers the characters from begin up to, but not including, end. Descent is negative below the
// baseline.
struct Line {
    int begin = 0, end = 0;
    float width = 0;
    float ascent = 0, descent = 0, lineSkip = 0;
    float baseline = 0;
};

struct Measured {
    const Font* font = nullptr;
    float advance = 0;
};

// Styles combine as bits, so a tag can add bold or italic to the base style but not take it away.
FontStyle StyleOf(FontStyle base, const RichChar& c) {
    int s = static_cast<int>(base);
    if (c.bold) s |= static_cast<int>(FontStyle::Bold);
    if (c.italic) s |= static_cast<int>(FontStyle::Italic);
    return static_cast<FontStyle>(s);
}

// Only ink can force a line break; spaces and tags may run past the edge without starting a new
// line.
bool IsInk(const RichChar& c) {
    return !c.isTag && c.codepoint != ' ' && c.codepoint != '\n';
}

// Lays out at one size; fills `out` when given, and answers whether everything fitted.
bool LayoutAt(const std::vector<RichChar>& chars, const TextSettings& st, int size, const Rect& rect,
              TextLayoutResult* out) {
    const int n = static_cast<int>(chars.size());
    // Kept between calls to reuse their memory, as best fit lays the text out several times; each
    // thread has its own pair.
    static thread_local std::vector<Measured> measured;
    static thread_local std::vector<Line> lines;
    measured.resize(n);
    lines.clear();
    const Font* last = nullptr;
    for (int i = 0; i < n; ++i) {
        const RichChar& c = chars[i];
        FontStyle style = StyleOf(st.style, c);
        // A size set by a tag holds at every trial size, so best fit scales only the other
        // characters.
        int charSize = c.size > 0 ? c.size : size;
        if (!last || last->style() != style || last->size() != charSize) last = &Font::Get(style, charSize);
        measured[i].font = last;
        measured[i].advance = c.isTag ? 0 : static_cast<float>(last->GlyphOf(c.codepoint).advance);
    }

    // Line breaking.
    bool brokeWord = false;
    float x = 0;
    int begin = 0, lastSpace = -1, inkInLine = 0;
    auto close = [&](int end) {
        lines.push_back({begin, end});
        begin = end;
    };
    // Recounts the new line from its start up to the current character, which the loop adds
    // afterwards.
    auto reflow = [&](int upTo) {
        x = 0;
        inkInLine = 0;
        for (int k = begin; k < upTo; ++k) {
            x += measured[k].advance;
            inkInLine += IsInk(chars[k]);
        }
    };
    for (int i = 0; i < n; ++i) {
        const RichChar& c = chars[i];
        if (c.codepoint == '\n' && !c.isTag) {
            close(i + 1);
            x = 0;
            lastSpace = -1;
            inkInLine = 0;
            continue;
        }
        float adv = measured[i].advance;
        // Requiring ink already in the line lets a rectangle narrower than one glyph still take
        // one glyph per line.
        if (st.wrap && IsInk(c) && inkInLine > 0 && x + adv > rect.width) {
            // Breaks after the last space and carries the rest over. With width 50 and 10 per
            // character, "aaa bbbb" overflows at the second b (50 + 10); the first line closes
            // after the space, and the new one restarts at x = 10.
            if (lastSpace >= begin) {
                close(lastSpace + 1);
                reflow(i);
            }
            // With no space to break at, or a word still too wide on its own line, the cut falls
            // before this character, and the size counts as not fitting.
            if (inkInLine > 0 && x + adv > rect.width) {
                close(i);
                reflow(i);
                brokeWord = true;
            }
            lastSpace = -1;
        }
        if (c.codepoint == ' ' && !c.isTag) lastSpace = i;
        inkInLine += IsInk(c);
        x += adv;
    }
    // Added unconditionally, so empty text has one line and a final newline is followed by an
    // empty one.
    lines.push_back({begin, n});

    // Line metrics.
    const Font& base = Font::Get(st.style, size);
    float widest = 0;
    for (Line& line : lines) {
        float w = 0, trailing = 0;
        bool any = false;
        for (int k = line.begin; k < line.end; ++k) {
            const RichChar& c = chars[k];
            if (c.isTag) continue;
            if (c.codepoint == '\n') continue;
            w += measured[k].advance;
            // Sums the spaces since the last other character. "ab " at 10 each measures 30 - 10 =
            // 20, so spaces at a line's end do not shift centred or right-aligned text.
            trailing = c.codepoint == ' ' ? trailing + measured[k].advance : 0;
            const Font& f = *measured[k].font;
            if (!any || f.ascent() > line.ascent) line.ascent = static_cast<float>(f.ascent());
            if (!any || f.descent() < line.descent) line.descent = static_cast<float>(f.descent());
            if (!any || f.lineSkip() > line.lineSkip) line.lineSkip = static_cast<float>(f.lineSkip());
            any = true;
        }
        // A line with only tags or a newline takes the base font's metrics, so blank lines keep
        // their height.
        if (!any) {
            line.ascent = static_cast<float>(base.ascent());
            line.descent = static_cast<float>(base.descent());
            line.lineSkip = static_cast<float>(base.lineSkip());
        }
        line.width = w - trailing;
    }

    // Baselines from the top of the block, and how many lines fit.
    int kept = 0;
    float height = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        // Each step down uses the lower line's own skip. With ascent 10, descent -3, skip 14 and
        // spacing 1, the baselines are -10 and -24, and two lines are 24 + 3 = 27 high.
        lines[k].baseline =
            k == 0 ? -lines[0].ascent : lines[k - 1].baseline - lines[k].lineSkip * st.lineSpacing;
        float blockHeight = -lines[k].baseline - lines[k].descent;
        // The first line that does not fit ends the block, even if it is the very first, which
        // leaves no lines at all.
        if (st.truncate && blockHeight > rect.height + kFitTolerance) break;
        kept = static_cast<int>(k) + 1;
        height = blockHeight;
    }
    for (int k = 0; k < kept; ++k) widest = std::max(widest, lines[k].width);
    bool fits = !brokeWord && kept == static_cast<int>(lines.size()) && height <= rect.height + kFitTolerance;
    if (!st.wrap && widest > rect.width + kFitTolerance) fits = false;
    if (!out) return fits;

    out->quads.clear();
    out->glyphs.clear();
    out->fontSize = size;
    out->lineCount = kept;
    out->extent = {widest, height};
    out->fits = fits;
    // Shares out the spare height: a block of 40 in a rectangle of 100 at y = 0, with fraction
    // 0.5, has its top at 100 - 30 = 70.
    float top = rect.y + rect.height - (rect.height - height) * VerticalFractionFromTop(st.alignment);
    float hFraction = HorizontalFraction(st.alignment);
    for (int k = 0; k < kept; ++k) {
        const Line& line = lines[k];
        float pen = rect.x + (rect.width - line.width) * hFraction;
        float baseline = top + line.baseline;
        for (int i = line.begin; i < line.end; ++i) {
            const RichChar& c = chars[i];
            Rect quad{pen, baseline, 0, 0};
            if (!c.isTag && c.codepoint != '\n') {
                const Font::Glyph& g = measured[i].font->GlyphOf(c.codepoint);
                if (g.hasInk()) {
                    quad = {pen + g.minX, baseline + g.minY, static_cast<float>(g.maxX - g.minX),
                            static_cast<float>(g.maxY - g.minY)};
                    LaidGlyph glyph;
                    glyph.codepoint = c.codepoint;
                    glyph.pen = {pen, baseline};
                    glyph.fontSize = measured[i].font->size();
                    glyph.style = measured[i].font->style();
                    glyph.hasColor = c.hasColor;
                    glyph.color = c.color;
                    glyph.sourceIndex = c.sourceIndex;
                    out->glyphs.push_back(glyph);
                } else {
                    quad.width = measured[i].advance;
                }
            }
            // One quad per source byte keeps quads indexable by byte offset; a two-byte character
            // adds two equal ones.
            for (int b = 0; b < c.byteCount; ++b) out->quads.push_back(quad);
            pen += measured[i].advance;
        }
    }
    return fits;
}
}  // namespace

void TextLayout::Build(const std::vector<RichChar>& chars, const TextSettings& st, const Rect& rect,
                       TextLayoutResult& out) {
    int size = st.fontSize;
    if (st.bestFit) {
        // A minimum above the maximum is lowered to it, though not below the font's own minimum,
        // so the range is never empty.
        int lo = std::max(Font::kMinSize, std::min(st.bestFitMinSize, st.bestFitMaxSize));
        int hi = std::max(lo, st.bestFitMaxSize);
        // Stands if no trial fits. The halving relies on no larger size fitting once a smaller one
        // fails: 10..40 tries 25 first, then goes on in 26..40 or 10..24.
        size = lo;
        // The largest size that fits; the smallest allowed when none does.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (LayoutAt(chars, st, mid, rect, nullptr)) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    LayoutAt(chars, st, size, rect, &out);
}

}  // namespace engine
