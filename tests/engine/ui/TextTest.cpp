// Rich text layout with the real font: per-character quads, markup, truncation and best fit.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class TextTest : public UiTest {
protected:
    Text* MakeText(const std::string& content, Vec2 size, int fontSize = 40) {
        Surface* s = MakeSurface("dialog");
        Text* text = MakeRect(s->gameObject(), "content", {0, 0}, size)->AddComponent<Text>();
        text->SetFontSize(fontSize);
        text->SetText(content);
        return text;
    }
    static float Width(const std::string& word, int size) {
        float w = 0;
        for (char c : word) w += static_cast<float>(Font::Get(FontStyle::Normal, size).GlyphOf(c).advance);
        return w;
    }
};

TEST_F(TextTest, TransparentCharacterHasItsQuadWhereItIsDrawnAndTagsHaveQuads) {
    // The real font, not estimated metrics.
    ASSERT_NE(Font::Get(FontStyle::Normal, 40).ttf(), nullptr);
    const std::string token = "  <color=#00000000>o</color>  ";
    Text* tagged = MakeText("Tap" + token + "for help", {1000, 200});
    Text* plain = MakeText("Tap  o  for help", {1000, 200});
    const auto& quads = tagged->characterQuads();
    const auto& reference = plain->characterQuads();

    // Every byte has a quad, markup included.
    ASSERT_EQ(quads.size(), tagged->text().size());
    EXPECT_EQ(tagged->vertexCount(), static_cast<int>(quads.size()) * 4);
    // The hidden o sits where a visible o would, with a real glyph box.
    const int hiddenO = 3 + 19;
    EXPECT_EQ(quads[hiddenO], reference[5]);
    EXPECT_GT(quads[hiddenO].width, 0);
    EXPECT_GT(quads[hiddenO].height, 0);
    // Tags take no room: the opening tag's bytes sit at the pen after the two spaces.
    const Rect& tagByte = quads[5];
    EXPECT_EQ(tagByte.width, 0);
    EXPECT_EQ(tagByte.x, reference[4].x + reference[4].width);
    // The text after the token lies where the plain text has it.
    EXPECT_EQ(quads[tagged->text().find("for")], reference[plain->text().find("for")]);
    // The vertices of a quad: 4c and 4c + 2 are opposite corners, so their midpoint is its centre.
    Vec2 mid = (tagged->Vertex(4 * hiddenO) + tagged->Vertex(4 * hiddenO + 2)) / 2;
    EXPECT_EQ(mid, quads[hiddenO].center());

    // The hidden o is laid out as a glyph drawn fully transparent.
    bool found = false;
    for (const LaidGlyph& g : tagged->layout().glyphs)
        if (g.sourceIndex == hiddenO) {
            found = true;
            EXPECT_EQ(tagged->GlyphColor(g).a, 0);
        }
    EXPECT_TRUE(found);
}

TEST_F(TextTest, MarkupTagsStyleTheTextAndMalformedOnesStayAsText) {
    struct Case {
        const char* source;
        // The characters drawn (glyphs with ink), in order.
        const char* drawn;
        int boldGlyphs;
        int largestSize;
    };
    const Case cases[] = {
        {"<b>ab</b>c", "abc", 2, 30},
        {"<i><size=50>x</size></i>y", "xy", 0, 50},
        {"<color=red>r</color><color=#00ff0080>g</color>", "rg", 0, 30},
        {"</b>x", "</b>x", 0, 30},
        {"<color=nope>x</color>", "<color=nope>x</color>", 0, 30},
        {"<b>open", "open", 4, 30},
        {"a<size=x>b", "a<size=x>b", 0, 30},
    };
    for (const Case& c : cases) {
        Text* text = MakeText(c.source, {2000, 300}, 30);
        std::string drawn;
        int bold = 0, largest = 0;
        for (const LaidGlyph& g : text->layout().glyphs) {
            drawn += static_cast<char>(g.codepoint);
            bold += (static_cast<int>(g.style) & static_cast<int>(FontStyle::Bold)) != 0;
            largest = std::max(largest, g.fontSize);
        }
        EXPECT_EQ(drawn, c.drawn) << c.source;
        EXPECT_EQ(bold, c.boldGlyphs) << c.source;
        EXPECT_EQ(largest, c.largestSize) << c.source;
        EXPECT_EQ(text->characterQuads().size(), std::string(c.source).size()) << c.source;
    }
    Text* colored = MakeText("<color=#00ff0080>g</color>", {500, 100});
    const LaidGlyph& g = colored->layout().glyphs.at(0);
    EXPECT_EQ(colored->GlyphColor(g), Color::FromBytes(0, 255, 0, 128));
}

TEST_F(TextTest, TruncationDropsTheQuadsOfLinesThatDoNotFit) {
    const int size = 40;
    const Font& font = Font::Get(FontStyle::Normal, size);
    // One word per line, room for two lines.
    float width = Width("three", size) + 2;
    ASSERT_GT(Width("one two", size), width);
    float twoLines = static_cast<float>(font.ascent() + font.lineSkip() - font.descent());
    Text* text = MakeText("one two three", {width, twoLines + 1}, size);
    const TextLayoutResult& layout = text->layout();
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_FALSE(layout.fits);
    // Quads stop where the cut line "three" begins; the second line starts with "two".
    EXPECT_EQ(text->characterQuads().size(), text->text().find("three"));
    EXPECT_EQ(text->characterQuads()[4].x,
              text->characterQuads()[0].x - font.GlyphOf('o').minX + font.GlyphOf('t').minX);
    EXPECT_LT(text->characterQuads()[4].y, text->characterQuads()[0].y);

    // Letting the text overflow keeps every line.
    text->SetVerticalOverflow(Text::VerticalOverflow::Overflow);
    EXPECT_EQ(text->layout().lineCount, 3);
    EXPECT_EQ(text->characterQuads().size(), text->text().size());
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    Text* text = MakeText("Upgrade your nanobots", {300, 60});
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(48);
    int used = text->fontSizeUsed();
    EXPECT_LT(used, 48);
    EXPECT_GE(used, 10);
    EXPECT_TRUE(text->layout().fits);
    EXPECT_EQ(text->characterQuads().size(), text->text().size());

    // One size larger does not fit.
    TextSettings larger;
    larger.fontSize = used + 1;
    std::vector<RichChar> chars;
    RichText::Parse(text->text(), true, chars);
    TextLayoutResult result;
    TextLayout::Build(chars, larger, text->transform().rect(), result);
    EXPECT_FALSE(result.fits);

    // A larger box lets it grow, up to the maximum.
    text->transform().SetSizeDelta({3000, 400});
    EXPECT_EQ(text->fontSizeUsed(), 48);
}

}  // namespace
