// Bound records as JSON: a record is an object with its members in declaration order, a list an array,
// an enumeration its integer, none is null. Reading starts from zero values as the stream reader does:
// a member the JSON lacks stays zero, false, empty or none; keys the record lacks are skipped. Read as
// complete, every record must hold each of its members and nothing else.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/io/NrbfCodec.h"

namespace engine {

// Two recursive templates pick a branch by the field's type at compile time, so a type that fits
// no branch fails to build. FromJson tests bool and floating-point types before kIsPrimitive,
// because that branch accepts integers only.
class RecordJson {
public:
    using Json = nlohmann::ordered_json;

    template <class M>
    static Json ToJson(const M& field) {
        using namespace nrbf_detail;
        if constexpr (std::is_same_v<M, float>) {
            // The shortest text that reads back as the same float, rather than the double's digits.
            char text[32];
            // For 0.1f the text is 0.1, which strtod turns into the double 0.1; widening the float
            // directly would give 0.10000000149011612. The buffer leaves room for the terminator
            // that strtod needs and to_chars does not write.
            auto end = std::to_chars(text, text + sizeof text, field).ptr;
            *end = '\0';
            return std::strtod(text, nullptr);
        } else if constexpr (kIsPrimitive<M> || std::is_same_v<M, std::string>) {
            return field;
        } else if constexpr (IsOptional<M>::value || IsShared<M>::value) {
            // The value is written without a wrapper, so an object held by two shared pointers
            // appears twice and their link is not kept.
            return field ? ToJson(*field) : Json(nullptr);
        } else if constexpr (IsVector<M>::value) {
            Json list = Json::array();
            for (const auto& item : field) list.push_back(ToJson(item));
            return list;
        } else if constexpr (NrbfBoundEnum<M>) {
            return static_cast<int32_t>(field);
        } else {
            static_assert(NrbfBoundRecord<M>, "the field's type has no NrbfRecord binding");
            // An ordered_json object keeps its keys in the order they were inserted, which is the
            // order the members are visited in.
            Json object = Json::object();
            ForEachNrbfMember<M>(
                [&](const auto& member) { object[std::string(member.name)] = ToJson(field.*member.field); });
            return object;
        }
    }

    // Throws std::runtime_error naming the member whose value does not fit, or, when `complete`, that a
    // record lacks or has too many.
    template <class M>
    static void FromJson(const Json& json, M& field, std::string_view where = "root", bool complete = false) {
        using namespace nrbf_detail;
        // The name in the message is that of the innermost member, not a full path, and list
        // elements go by the name of their list.
        auto expect = [&](bool ok, const char* what) {
            if (!ok) throw std::runtime_error("JSON member " + std::string(where) + " is not " + what);
        };
        if constexpr (std::is_same_v<M, bool>) {
            expect(json.is_boolean(), "true or false");
            field = json.get<bool>();
        } else if constexpr (std::is_floating_point_v<M>) {
            expect(json.is_number(), "a number");
            // Integers pass the check too, so 3 reads as 3.0.
            field = static_cast<M>(json.get<double>());
        } else if constexpr (kIsPrimitive<M>) {
            expect(json.is_number_integer(), "an integer");
            // The JSON library holds an integer as either unsigned or signed 64-bit, and each form
            // is compared in its own type so that no value wraps before the test. For int8_t, an
            // unsigned 300 fails against 127, and -5 goes through InRange. An unsigned field takes
            // only the unsigned form, so -1 is refused.
            if constexpr (std::is_signed_v<M>)
                expect(json.is_number_unsigned()
                           ? json.get<uint64_t>() <= uint64_t(std::numeric_limits<M>::max())
                           : InRange<M>(json.get<int64_t>()),
                       "an integer in range");
            else
                expect(json.is_number_unsigned() && json.get<uint64_t>() <= std::numeric_limits<M>::max(),
                       "an integer in range");
            field = json.get<M>();
        } else if constexpr (std::is_same_v<M, std::string>) {
            expect(json.is_string() || json.is_null(), "a string");
            // Null stands for the empty string here, as it stands for the empty list below.
            field = json.is_null() ? std::string() : json.get<std::string>();
        } else if constexpr (IsOptional<M>::value) {
            if (json.is_null()) {
                field.reset();
            } else {
                field.emplace();
                FromJson(json, *field, where, complete);
            }
        } else if constexpr (IsShared<M>::value) {
            if (json.is_null()) {
                field.reset();
            } else {
                // A new object is made rather than the old one filled, so other holders of the old
                // pointer see no change.
                field = std::make_shared<typename M::element_type>();
                FromJson(json, *field, where, complete);
            }
        } else if constexpr (IsVector<M>::value) {
            // Clearing comes before the null test, so null gives an empty list, and resize then
            // makes new elements rather than reusing old contents.
            field.clear();
            if (json.is_null()) return;
            expect(json.is_array(), "a list");
            field.resize(json.size());
            for (size_t i = 0; i < json.size(); ++i) FromJson(json[i], field[i], where, complete);
        } else if constexpr (NrbfBoundEnum<M>) {
            expect(json.is_number_integer(), "an integer");
            // The range is that of int32_t, the type ToJson writes enumerations in, with the same
            // split between unsigned and signed forms as for integers.
            expect(json.is_number_unsigned() ? json.get<uint64_t>() <= uint64_t(INT32_MAX)
                                             : InRange<int32_t>(json.get<int64_t>()),
                   "an integer in range");
            field = static_cast<M>(json.get<int32_t>());
        } else {
            static_assert(NrbfBoundRecord<M>, "the field's type has no NrbfRecord binding");
            expect(json.is_object(), "an object");
            // Must come before the members are read, or those the JSON lacks would keep the
            // field's earlier values.
            Decoder::Zero(field);
            size_t held = 0;
            ForEachNrbfMember<M>([&](const auto& member) {
                auto found = json.find(std::string(member.name));
                if (found != json.end()) {
                    ++held;
                    FromJson(*found, field.*member.field, member.name, complete);
                } else if (complete) {
                    throw std::runtime_error("JSON record " + std::string(where) + " lacks its member " +
                                             std::string(member.name));
                }
            });
            // A missing member has already thrown, so a differing count can only mean extra keys:
            // with 3 members and 4 keys, held is 3. The loop then runs just to name the first
            // unknown key.
            if (complete && held != json.size())
                for (auto it = json.begin(); it != json.end(); ++it)
                    if (!HasMember<M>(it.key()))
                        throw std::runtime_error("JSON record " + std::string(where) +
                                                 " has a member it does not know: " + it.key());
        }
    }

private:
    template <class I>
    static bool InRange(int64_t value) {
        // Both limits widen to int64_t, so the comparison itself cannot overflow; it is called
        // with signed types only.
        return value >= std::numeric_limits<I>::min() && value <= std::numeric_limits<I>::max();
    }
    template <class M>
    static bool HasMember(const std::string& name) {
        bool found = false;
        // The visit runs over all members without stopping early, so the result is gathered with
        // an or.
        ForEachNrbfMember<M>([&](const auto& member) { found = found || member.name == name; });
        return found;
    }

    using Decoder = nrbf_detail::Decoder;
};

}  // namespace engine
