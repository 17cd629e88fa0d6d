// Reads the markup the game writes into its texts: <b>, <i>, <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=name>, <size=N> and their closing tags. A tag that is not well formed, or a closing tag
// without its opening one, stays in the text as plain characters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One character of the source text: a tag byte, or one whole UTF-8 character with its style.
struct RichChar {
    // Index of its first byte in the source, and how many bytes it takes.
    int sourceIndex = 0;
    int byteCount = 1;
    // The character; 0 for a tag byte.
    uint32_t codepoint = 0;
    bool isTag = false;
    bool bold = false;
    bool italic = false;
    // Set by a colour tag around it.
    bool hasColor = false;
    Color color;
    // Set by a size tag around it (0: the text's own size).
    int size = 0;
};

class RichText {
public:
    // The characters of `source`; with markup off, every character is plain.
    static void Parse(const std::string& source, bool markup, std::vector<RichChar>& out);
    // A colour written as #RRGGBB, #RRGGBBAA or a colour name; false when it is none of those.
    static bool ParseColor(const std::string& value, Color* color);
    // Decodes the UTF-8 character at `index`; malformed bytes read as one U+FFFD each.
    static uint32_t DecodeUtf8(const std::string& s, size_t index, int* byteCount);
};

}  // namespace engine
