// Records as JSON: read leniently as the game's tools read hand-made records, or as a whole record only.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/io/RecordJson.h"
#include "tests/engine/io/TestRecords.h"

using engine::RecordJson;

namespace {

// The cases spoil one fully filled record in turn and read each spoilt copy twice, once as a whole
// record and once leniently. Missing and unknown members are refused only by the whole reading,
// while wrong types and numbers out of range are refused by both. Whole fills items with one
// element so that a case can reach into it, and puts a null among the flags so that an absent text
// makes the round trip too.
RecordJson::Json Whole() {
    io_test::Save save;
    save.items = {{"a", 3, io_test::Kind::Shiny}};
    save.groups.resize(1);
    save.flags = {"f", std::nullopt};
    return RecordJson::ToJson(save);
}

TEST(RecordJsonTest, AWholeRecordIsReadBackAsItWasWritten) {
    io_test::Save read;
    // The result is compared as JSON because Save has no equality of its own; lastGain is not
    // bound, so it takes no part.
    RecordJson::FromJson(Whole(), read, "root", true);
    EXPECT_EQ(RecordJson::ToJson(read), Whole());
}

TEST(RecordJsonTest, JsonThatIsNotAWholeRecordIsRefused) {
    struct Case {
        const char* what;
        std::function<void(RecordJson::Json&)> change;
        // Also refused when members may be missing.
        bool lenientToo;
    };
    // The three range cases hold values that a plain cut to 32 bits would turn into believable
    // ones: 4294967296 and 1LL << 40 would both become 0.
    const Case cases[] = {
        {"another tool's output",
         [](RecordJson::Json& j) {
             // The whole object is replaced, so every member of the record is missing and two
             // unknown ones stand in their place.
             j = {{"root", 1}, {"objects", RecordJson::Json::array()}};
         },
         false},
        {"a member missing", [](RecordJson::Json& j) { j.erase("xp"); }, false},
        {"a member missing in a list's record", [](RecordJson::Json& j) { j["items"][0].erase("level"); },
         false},
        {"a member the record does not have", [](RecordJson::Json& j) { j["wrenches"] = 3; }, false},
        {"a text for a number", [](RecordJson::Json& j) { j["xp"] = "many"; }, true},
        {"an object for a list", [](RecordJson::Json& j) { j["numbers"] = RecordJson::Json::object(); },
         true},
        {"a number past a 32-bit int", [](RecordJson::Json& j) { j["xp"] = 4294967296; }, true},
        {"a number below a 32-bit int", [](RecordJson::Json& j) { j["items"][0]["level"] = -2147483649LL; },
         true},
        {"an enumeration past a 32-bit int", [](RecordJson::Json& j) { j["items"][0]["kind"] = 1LL << 40; },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordJson::Json json = Whole();
        c.change(json);
        io_test::Save read;
        EXPECT_THROW(RecordJson::FromJson(json, read, "root", true), std::runtime_error);
        if (c.lenientToo) {
            EXPECT_THROW(RecordJson::FromJson(json, read), std::runtime_error);
        } else {
            EXPECT_NO_THROW(RecordJson::FromJson(json, read));
        }
    }
}

}  // namespace
