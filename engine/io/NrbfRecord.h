// The typed binding between a game record and its class in a binary object stream. A record declares
// its class name and its saved members in order, by name and field:
//
//   template <>
//   struct engine::NrbfRecord<UserHeroData> {
//       static constexpr std::string_view className = "UserHeroData";
//       static constexpr auto members = std::tuple{
//           engine::NrbfMember("characterID", &UserHeroData::characterID),
//           engine::NrbfMember("level", &UserHeroData::level)};
//   };
//
// An enumeration stored as a 32-bit integer declares only its className. Fields may be int32_t, int64_t,
// bool, float, double, std::string, std::optional<std::string>, an enumeration, another record (by value
// or as std::shared_ptr, which keeps shared records shared), or a std::vector (or optional vector, which
// can be none) of those, saved as the platform's generic list.
#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

namespace engine {

template <class T>
struct NrbfRecord;

template <class Owner, class Field>
struct NrbfMember {
    std::string_view name;
    Field Owner::*field;

    constexpr NrbfMember(std::string_view memberName, Field Owner::*memberField)
        : name(memberName), field(memberField) {}
};

// Whether T has a binding (a record class or an enumeration).
template <class T>
concept NrbfBound = requires {
    NrbfRecord<T>::className;
};

template <class T>
concept NrbfBoundRecord = NrbfBound<T> && !std::is_enum_v<T> && requires {
    NrbfRecord<T>::members;
};

template <class T>
concept NrbfBoundEnum = NrbfBound<T> && std::is_enum_v<T>;

// Calls fn(member) for each declared member of the record, in order.
template <NrbfBoundRecord T, class Fn>
constexpr void ForEachNrbfMember(Fn&& fn) {
    std::apply([&](const auto&... member) { (fn(member), ...); }, NrbfRecord<T>::members);
}

}  // namespace engine
