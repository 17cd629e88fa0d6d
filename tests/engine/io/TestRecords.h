// Small records bound to stream classes, shaped like the game's save records.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/NrbfRecord.h"

namespace io_test {

// Plain structs cover the kinds of member a record can have: numbers, an enumeration, texts that
// may be null, lists, nested records and shared ones. The NrbfRecord specialisations below tie
// each struct to a class name and pair member names with pointers to the fields. They must be seen
// before code that reads or writes these types, and a field without an entry there is not bound.
enum class Kind : int32_t { Plain = 0, Shiny = 1, Broken = 2 };

struct Item {
    std::optional<std::string> id;
    int32_t level = 1;
    Kind kind = Kind::Plain;
};

struct Group {
    std::vector<std::optional<std::string>> ids;
};

struct Save {
    std::vector<Item> items;
    std::vector<Group> groups;
    std::vector<std::optional<std::string>> flags;
    std::vector<int32_t> numbers;
    // Optional around the list, so a list that was never there can be told from an empty one.
    std::optional<std::vector<Item>> later;
    // Starts as an empty text, not as null, so a null that was read differs from a member left
    // alone.
    std::optional<std::string> name = "";
    // Here and below, several defaults are not zero (music true, bonus 1), which shows whether a
    // member was left alone or read as zero.
    int32_t xp = 0;
    bool music = true;
    float bonus = 1;
    // Two shared pointers of the same type, so both can hold the very same Item and not just equal
    // copies.
    std::shared_ptr<Item> favourite;
    std::shared_ptr<Item> alsoFavourite;
    // Not saved.
    int32_t lastGain = 7;
};

}  // namespace io_test

// An enumeration has a class name but no member list.
template <>
struct engine::NrbfRecord<io_test::Kind> {
    static constexpr std::string_view className = "Kind";
};

template <>
struct engine::NrbfRecord<io_test::Item> {
    static constexpr std::string_view className = "Item";
    static constexpr auto members = std::tuple{engine::NrbfMember("id", &io_test::Item::id),
                                               engine::NrbfMember("level", &io_test::Item::level),
                                               engine::NrbfMember("kind", &io_test::Item::kind)};
};

template <>
struct engine::NrbfRecord<io_test::Group> {
    static constexpr std::string_view className = "Group";
    static constexpr auto members = std::tuple{engine::NrbfMember("ids", &io_test::Group::ids)};
};

template <>
struct engine::NrbfRecord<io_test::Save> {
    static constexpr std::string_view className = "Save";
    // Each name is paired with its field by hand, so a renamed or added field needs its entry
    // changed here too. lastGain has none and keeps its 7.
    static constexpr auto members =
        std::tuple{engine::NrbfMember("items", &io_test::Save::items),
                   engine::NrbfMember("groups", &io_test::Save::groups),
                   engine::NrbfMember("flags", &io_test::Save::flags),
                   engine::NrbfMember("numbers", &io_test::Save::numbers),
                   engine::NrbfMember("later", &io_test::Save::later),
                   engine::NrbfMember("name", &io_test::Save::name),
                   engine::NrbfMember("xp", &io_test::Save::xp),
                   engine::NrbfMember("music", &io_test::Save::music),
                   engine::NrbfMember("bonus", &io_test::Save::bonus),
                   engine::NrbfMember("favourite", &io_test::Save::favourite),
                   engine::NrbfMember("alsoFavourite", &io_test::Save::alsoFavourite)};
};
