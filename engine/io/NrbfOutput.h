// The bytes of a binary object stream as they are written: little-endian numbers, length-prefixed
// strings and class descriptions, into a buffer each thread keeps, so a save neither grows nor zeroes
// a fresh vector as it goes and ends with one copy of exactly its size.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/NrbfClassInfo.h"
#include "engine/io/NrbfError.h"
#include "engine/io/NrbfRecordType.h"

namespace engine {

class NrbfOutput {
public:
    // Writes into this thread's buffer, which must not be in use by another output.
    NrbfOutput() : NrbfOutput(OfThisThread()) {}
    // Writes into `buffer`, from its start.
    explicit NrbfOutput(std::vector<uint8_t>& buffer)
        : buffer_(buffer), data_(buffer.data()), end_(buffer.data() + buffer.size()) {}
    NrbfOutput(const NrbfOutput&) = delete;
    NrbfOutput& operator=(const NrbfOutput&) = delete;
    ~NrbfOutput() {
        // A buffer that once held a huge stream is let go rather than kept for small ones.
        constexpr size_t kKeptBytes = size_t{4} << 20;
        if (buffer_.size() > kKeptBytes) std::vector<uint8_t>().swap(buffer_);
    }

    // Room for n more bytes at the end of the stream.
    uint8_t* Room(size_t n) {
        if (static_cast<size_t>(end_ - data_) - used_ < n) [[unlikely]]
            Grow(n);
        uint8_t* at = data_ + used_;
        used_ += n;
        return at;
    }
    void U8(uint8_t b) { *Room(1) = b; }
    void Record(NrbfRecordType type) { U8(static_cast<uint8_t>(type)); }
    // The low N bytes of v, least significant first.
    template <size_t N>
    void Bits(uint64_t v) {
        uint8_t* at = Room(N);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at, &v, N);
        } else {
            for (size_t i = 0; i < N; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
        }
    }
    void I32(int32_t v) { Bits<4>(static_cast<uint32_t>(v)); }
    // The byte count in 7-bit groups, then the UTF-8 bytes.
    void Text(std::string_view s) {
        if (s.size() > 0x7fffffff) throw NrbfError("String too long for the stream");
        auto length = static_cast<uint32_t>(s.size());
        uint8_t* at = Room(5 + s.size());
        size_t n = 0;
        do {
            uint8_t b = length & 0x7f;
            length >>= 7;
            at[n++] = length ? (b | 0x80) : b;
        } while (length);
        if (!s.empty()) std::memcpy(at + n, s.data(), s.size());
        used_ -= 5 - n;
    }
    void Bytes(const void* bytes, size_t n) {
        if (n > 0) std::memcpy(Room(n), bytes, n);
    }

    // What follows a class record's id when the class is described in full: its name, members, their
    // type codes and type details, and (for a class not of the system library) its library's id.
    // `libraryId(name)` gives the id of a library written before.
    template <class LibraryId>
    void ClassDescription(const NrbfClassInfo& info, LibraryId libraryId) {
        Text(info.name);
        I32(static_cast<int32_t>(info.memberNames.size()));
        for (const std::string& name : info.memberNames) Text(name);
        for (const NrbfType& type : info.memberTypes) U8(static_cast<uint8_t>(type.binary));
        for (const NrbfType& type : info.memberTypes) TypeDetails(type, libraryId);
        if (!info.isSystemClass()) I32(libraryId(info.library));
    }
    // The extra information that follows a member's or an array's type code.
    template <class LibraryId>
    void TypeDetails(const NrbfType& type, LibraryId libraryId) {
        switch (type.binary) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                U8(static_cast<uint8_t>(type.primitive));
                break;
            case NrbfBinaryType::SystemClass:
                Text(type.className);
                break;
            case NrbfBinaryType::Class:
                Text(type.className);
                I32(libraryId(type.library));
                break;
            default:
                break;
        }
    }

    // The stream written so far, in a vector of its own.
    std::vector<uint8_t> Take() const { return {data_, data_ + used_}; }

private:
    [[gnu::noinline]] void Grow(size_t n) {
        buffer_.resize(std::max({2 * buffer_.size(), used_ + n, size_t{4096}}));
        data_ = buffer_.data();
        end_ = data_ + buffer_.size();
    }

    static std::vector<uint8_t>& OfThisThread() {
        thread_local std::vector<uint8_t> buffer;
        return buffer;
    }

    std::vector<uint8_t>& buffer_;
    uint8_t* data_;
    uint8_t* end_;
    // Bytes of buffer_ written so far; the rest is room.
    size_t used_ = 0;
};

}  // namespace engine
