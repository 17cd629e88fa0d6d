// Hand-made binary object streams for the reader's tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace io_test {

// Appends the raw bytes of an object stream to one public vector, and each call returns the
// builder so that records chain in stream order. Records are put together from U8, I32 and Text,
// so byte order and length coding live in those three. Neither ids nor the order of records are
// checked, so the caller keeps them consistent or breaks them on purpose.
class StreamBuilder {
public:
    StreamBuilder& U8(uint8_t b) {
        bytes.push_back(b);
        return *this;
    }
    StreamBuilder& I32(int32_t v) {
        // Lowest byte first, so 1 becomes 01 00 00 00. The value is shifted as unsigned, which
        // makes -1 four bytes of FF.
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    StreamBuilder& Text(const std::string& s) {
        size_t n = s.size();
        // The length goes seven bits at a time, lowest first, with the high bit set while more
        // follow: 300 becomes AC 02. The test comes last so that an empty text still writes one
        // zero byte.
        do {
            uint8_t b = n & 0x7f;
            n >>= 7;
            U8(n ? (b | 0x80) : b);
        } while (n);
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    StreamBuilder& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    StreamBuilder& Library(int32_t id, const std::string& name = "lib") { return U8(12).I32(id).Text(name); }
    // A class record whose members are all typed Object (code 2), with no values yet.
    StreamBuilder& ObjectClass(int32_t id, const std::string& name, std::vector<std::string> members,
                               int32_t library = 2) {
        U8(5).I32(id).Text(name).I32(static_cast<int32_t>(members.size()));
        // All names come first, then one type byte for each, so both loops must run over the same
        // list.
        for (const auto& m : members) Text(m);
        for (size_t i = 0; i < members.size(); ++i) U8(2);
        return I32(library);
    }
    StreamBuilder& String(int32_t id, const std::string& s) { return U8(6).I32(id).Text(s); }
    StreamBuilder& Ref(int32_t id) { return U8(9).I32(id); }
    StreamBuilder& Null() { return U8(10); }
    StreamBuilder& End() { return U8(11); }

    std::vector<uint8_t> bytes;
};

}  // namespace io_test
