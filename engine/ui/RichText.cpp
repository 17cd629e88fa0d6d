/*
 * Splits a text into records, one per tag byte or decoded character, each stamped with the style
 * in force there. Parse walks the source by byte index and, with markup on, tries ReadTag at each
 * '<'; an accepted tag changes the bold and italic counters or the colour and size stacks, and
 * everything else is decoded as a plain character. Tag bytes stay in the output, flagged, so the
 * records cover the source without gaps: sourceIndex plus byteCount is where the next record
 * starts.
 */
#include "engine/ui/RichText.h"

#include <cstdlib>

namespace engine {

namespace {
struct NamedColor {
    const char* name;
    int rgb;
};
// The colour names texts may use.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xffa500},
    {"purple", 0x800080}, {"red", 0xff0000},       {"silver", 0xc0c0c0},  {"teal", 0x008080},
    {"white", 0xffffff},  {"yellow", 0xffff00},
};

// The -1 for other characters lets ParseColor reject the whole value by a sign test.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

enum class TagKind { Bold, Italic, Color, Size };

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color;
    int size = 0;
    size_t length = 0;
};

// Reads a tag starting at s[i] == '<'.
bool ReadTag(const std::string& s, size_t i, Tag* tag) {
    // The body runs to the first '>' whatever lies between. In "<x<b>" the first body is "x<b",
    // which matches nothing, so Parse emits that '<' as text and still finds "<b>" two bytes
    // later.
    size_t end = s.find('>', i);
    if (end == std::string::npos) return false;
    std::string body = s.substr(i + 1, end - i - 1);
    // Counts both brackets: "<b>" at i = 4 has end = 6 and length 3.
    tag->length = end - i + 1;
    tag->closing = !body.empty() && body[0] == '/';
    if (tag->closing) body.erase(0, 1);
    // The comma operator stores the kind, then returns true.
    if (body == "b") return tag->kind = TagKind::Bold, true;
    if (body == "i") return tag->kind = TagKind::Italic, true;
    // Closing colour and size tags carry no value, so "</color=red>" is rejected here.
    if (tag->closing) {
        if (body == "color") return tag->kind = TagKind::Color, true;
        if (body == "size") return tag->kind = TagKind::Size, true;
        return false;
    }
    if (body.rfind("color=", 0) == 0) {
        tag->kind = TagKind::Color;
        std::string value = body.substr(6);
        // Quotes come off only as a matching pair; the length check keeps a lone quote from
        // matching itself.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return RichText::ParseColor(value, &tag->color);
    }
    if (body.rfind("size=", 0) == 0) {
        tag->kind = TagKind::Size;
        std::string value = body.substr(5);
        // At most four digits keeps atoi far from overflow. Zero is refused below because a size
        // of 0 in RichChar means no size tag.
        if (value.empty() || value.size() > 4) return false;
        for (char c : value)
            if (c < '0' || c > '9') return false;
        tag->size = std::atoi(value.c_str());
        return tag->size > 0;
    }
    return false;
}
}  // namespace

bool RichText::ParseColor(const std::string& value, Color* color) {
    if (!value.empty() && value[0] == '#') {
        if (value.size() != 7 && value.size() != 9) return false;
        // Alpha starts at 255, so the six-digit form is opaque.
        int bytes[4] = {0, 0, 0, 255};
        // k counts digits after the '#': "#ff8000" reads pairs at k = 0, 2 and 4 into bytes 0, 1
        // and 2.
        for (size_t k = 0; k + 1 < value.size(); k += 2) {
            int hi = HexDigit(value[k + 1]), lo = HexDigit(value[k + 2]);
            if (hi < 0 || lo < 0) return false;
            bytes[k / 2] = hi * 16 + lo;
        }
        *color = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
        return true;
    }
    // The comparison is exact, so "Red" is not found.
    for (const NamedColor& named : kNamedColors)
        if (value == named.name) {
            *color = Color::FromBytes((named.rgb >> 16) & 255, (named.rgb >> 8) & 255, named.rgb & 255);
            return true;
        }
    return false;
}

uint32_t RichText::DecodeUtf8(const std::string& s, size_t i, int* byteCount) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    *byteCount = 1;
    if (c < 0x80) return c;
    // The lead byte's high bits tell how many continuation bytes follow; a stray continuation byte
    // gives -1.
    int extra = (c & 0xe0) == 0xc0 ? 1 : (c & 0xf0) == 0xe0 ? 2 : (c & 0xf8) == 0xf0 ? 3 : -1;
    // *byteCount is still 1 on this and the later failure, so the caller steps one byte and can
    // pick up the next valid character.
    if (extra < 0 || i + extra >= s.size()) return 0xfffd;
    // The mask keeps the lead byte's payload bits. For C3 A9, extra is 1 and the mask 0x1f,
    // leaving 3; adding the six bits 0x29 gives 0xE9.
    uint32_t cp = c & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char next = byte(i + k);
        if ((next & 0xc0) != 0x80) return 0xfffd;
        cp = (cp << 6) | (next & 0x3f);
    }
    *byteCount = extra + 1;
    return cp;
}

void RichText::Parse(const std::string& source, bool markup, std::vector<RichChar>& out) {
    out.clear();
    int bold = 0, italic = 0;
    // Stacks let a closing tag restore the enclosing colour or size. Each kind is tracked apart,
    // so tags of different kinds may overlap without nesting.
    std::vector<Color> colors;
    std::vector<int> sizes;
    auto styled = [&](RichChar c) {
        c.bold = bold > 0;
        c.italic = italic > 0;
        c.hasColor = !colors.empty();
        if (c.hasColor) c.color = colors.back();
        c.size = sizes.empty() ? 0 : sizes.back();
        return c;
    };
    size_t i = 0;
    while (i < source.size()) {
        Tag tag;
        if (markup && source[i] == '<' && ReadTag(source, i, &tag)) {
            bool applies = true;
            switch (tag.kind) {
                case TagKind::Bold:
                    // A closing tag with nothing open must not take the counter below zero; it
                    // falls through and its '<' becomes text.
                    if (tag.closing && bold == 0)
                        applies = false;
                    else
                        bold += tag.closing ? -1 : 1;
                    break;
                case TagKind::Italic:
                    if (tag.closing && italic == 0)
                        applies = false;
                    else
                        italic += tag.closing ? -1 : 1;
                    break;
                case TagKind::Color:
                    if (!tag.closing)
                        colors.push_back(tag.color);
                    else if (colors.empty())
                        applies = false;
                    else
                        colors.pop_back();
                    break;
                case TagKind::Size:
                    if (!tag.closing)
                        sizes.push_back(tag.size);
                    else if (sizes.empty())
                        applies = false;
                    else
                        sizes.pop_back();
                    break;
            }
            if (applies) {
                // The state has already changed, so an opening tag's own bytes carry the new style
                // and a closing tag's bytes the restored one.
                for (size_t k = 0; k < tag.length; ++k) {
                    RichChar c = styled({});
                    c.sourceIndex = static_cast<int>(i + k);
                    c.isTag = true;
                    out.push_back(c);
                }
                i += tag.length;
                continue;
            }
        }
        RichChar c = styled({});
        c.sourceIndex = static_cast<int>(i);
        c.codepoint = DecodeUtf8(source, i, &c.byteCount);
        out.push_back(c);
        // byteCount is at least 1, so the loop always advances.
        i += c.byteCount;
    }
}

}  // namespace engine
