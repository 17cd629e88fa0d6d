// Base64 with the standard alphabet and '=' padding.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Packs three bytes at a time into 24 bits and cuts these into four 6-bit indexes. Bytes missing
// from the last group count as zero and their characters become '='; the single byte 0x4D gives
// indexes 19 and 16, hence TQ==.
inline std::string Base64(std::span<const uint8_t> bytes) {
    static constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (left > 1 ? uint32_t{bytes[i + 1]} << 8 : 0) |
                               (left > 2 ? uint32_t{bytes[i + 2]} : 0);
        text += ALPHABET[(group >> 18) & 63];
        text += ALPHABET[(group >> 12) & 63];
        text += left > 1 ? ALPHABET[(group >> 6) & 63] : '=';
        text += left > 2 ? ALPHABET[group & 63] : '=';
    }
    return text;
}

}  // namespace engine
