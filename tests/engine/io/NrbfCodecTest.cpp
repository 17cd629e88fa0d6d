// Records through the writer and reader: shapes, sharing, missing and extra members.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/io/NrbfCodec.h"
#include "tests/engine/io/TestRecords.h"

using namespace engine;
using namespace io_test;

namespace {

// The tests write this as the library of the records' classes and compare it with what comes back.
// It also ends up inside the class name of a list, after the element type.
constexpr const char* kLibrary = "nanolink, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Later tests count on these exact values. The loop gives items levels 1 to 5 and kinds 0, 1, 2,
// 0, 1, so item 4 has level 5 and item 1 has kind 1. `later` is left unset, so it must come back
// without a value.
Save Sample() {
    Save s;
    for (int i = 0; i < 5; ++i) s.items.push_back({"bot_" + std::to_string(i), i + 1, Kind(i % 3)});
    // Only the first group gets ids. The other two keep empty lists, which the check on the shared
    // empty array needs.
    s.groups.resize(3);
    s.groups[0].ids = {"bot_0", "bot_1"};
    // The none sits between two strings so that a slip in position would show, and "bot_0" repeats
    // an item's id so that string sharing can be tested.
    s.flags = {"Tutorial_1", std::nullopt, "bot_0"};
    s.numbers = {0, 2};
    s.name = "Zoë 名前";
    s.xp = 105;
    s.music = false;
    s.bonus = 0.1f;
    s.favourite = std::make_shared<Item>(Item{"bot_3", 4, Kind::Broken});
    // Both members hold the same pointer, not equal copies. The sharing tests depend on this.
    s.alsoFavourite = s.favourite;
    return s;
}

TEST(NrbfCodecTest, ARecordComesBackEqual) {
    Save in = Sample();
    Save out = NrbfCodec::Read<Save>(NrbfCodec::Write(in, kLibrary));
    ASSERT_EQ(out.items.size(), 5u);
    EXPECT_EQ(out.items[4].id, "bot_4");
    EXPECT_EQ(out.items[4].level, 5);
    EXPECT_EQ(out.items[2].kind, Kind::Broken);
    ASSERT_EQ(out.groups.size(), 3u);
    EXPECT_EQ(out.groups[0].ids, in.groups[0].ids);
    EXPECT_TRUE(out.groups[2].ids.empty());
    EXPECT_EQ(out.flags, in.flags);
    EXPECT_EQ(out.numbers, in.numbers);
    EXPECT_FALSE(out.later.has_value());
    EXPECT_EQ(out.name, in.name);
    EXPECT_EQ(out.xp, 105);
    EXPECT_FALSE(out.music);
    EXPECT_EQ(out.bonus, 0.1f);
    ASSERT_TRUE(out.favourite);
    EXPECT_EQ(out.favourite->id, "bot_3");
    // This compares pointers: one object held twice must come back as one object, not as two equal
    // ones.
    EXPECT_EQ(out.favourite, out.alsoFavourite);
}

}  // namespace

namespace {

// The reference leads into the graph and is no copy, so two paths that reach one object give the
// same address. The sharing checks below compare such addresses.
const NrbfObject& MemberObject(const NrbfObject& object, const char* name) {
    const NrbfValue* value = object.Member(name);
    EXPECT_TRUE(value && value->isObject()) << name;
    return *value->object();
}

TEST(NrbfCodecTest, ListsEnumsAndStringsAreShapedAsTheReferenceSerialiserShapesThem) {
    Save in = Sample();
    NrbfGraph graph = NrbfReader::Read(NrbfCodec::Write(in, kLibrary));
    const NrbfObject& root = *graph.root.object();
    EXPECT_EQ(root.classInfo->library, kLibrary);
    const NrbfObject& items = MemberObject(root, "items");
    // The element type is spelled with its library inside the double brackets, so the list's name
    // carries the library although the list itself is a system class.
    EXPECT_EQ(items.className(), std::string("System.Collections.Generic.List`1[[Item, ") + kLibrary + "]]");
    EXPECT_TRUE(items.classInfo->isSystemClass());
    EXPECT_EQ(items.classInfo->memberNames, (std::vector<std::string>{"_items", "_size", "_version"}));
    const NrbfObject& slots = MemberObject(items, "_items");
    ASSERT_EQ(slots.values.size(), 8u);  // capacity 8 holding 5
    EXPECT_EQ(items.Member("_size")->int32(), 5);
    // Slots past the count hold null in a list of objects, where a list of numbers holds zeros.
    for (size_t i = 5; i < 8; ++i) EXPECT_TRUE(slots.values[i].isNull());
    // An enumeration is an object of its own with the single member `value__`. Slot 1 is "bot_1",
    // whose kind is 1 % 3 = 1.
    const NrbfObject& kind = MemberObject(*slots.values[1].object(), "kind");
    EXPECT_TRUE(kind.isValueType);
    EXPECT_EQ(kind.className(), "Kind");
    EXPECT_EQ(kind.Member("value__")->int32(), 1);
    // Zero-filled slots past the count of a list of numbers.
    const NrbfObject& numbers = MemberObject(MemberObject(root, "numbers"), "_items");
    // Two numbers take four slots, as five items take eight: the array is written at the list's
    // capacity and `_size` tells how many slots count.
    ASSERT_EQ(numbers.values.size(), 4u);
    EXPECT_EQ(numbers.values[3].int32(), 0);
    // The empty lists of one element type share one empty array.
    const NrbfObject& groups = MemberObject(MemberObject(root, "groups"), "_items");
    const NrbfObject& empty1 = MemberObject(MemberObject(*groups.values[1].object(), "ids"), "_items");
    const NrbfObject& empty2 = MemberObject(MemberObject(*groups.values[2].object(), "ids"), "_items");
    // Equal contents would not be enough here; both groups must refer to the very same array
    // object.
    EXPECT_EQ(&empty1, &empty2);
    EXPECT_TRUE(empty1.values.empty());
    // "bot_0" is written once: in the first item, the first group and the flags.
    const NrbfObject& firstId = MemberObject(*slots.values[0].object(), "id");
    const NrbfObject& flags = MemberObject(MemberObject(root, "flags"), "_items");
    EXPECT_EQ(&firstId, flags.values[2].object());
}

// Rebuilds the root's class description with `change` applied to a copy of its members and values.
template <class Change>
void EditRootClass(NrbfGraph& graph, Change change) {
    NrbfObject& root = *graph.root.object();
    // The description is held through a shared pointer, so the edit goes into a copy and any other
    // holder of the old one sees no change.
    auto info = std::make_shared<NrbfClassInfo>(*root.classInfo);
    // Names, types and values are parallel: entry i of each describes the same member. A change
    // that adds, drops or moves a member must do so in all three.
    change(*info, root.values);
    root.classInfo = info;
}

TEST(NrbfCodecTest, MembersTheStreamLacksStayZeroAndExtraMembersAreSkipped) {
    Save in = Sample();
    NrbfGraph graph = NrbfCodec::Encode(in, kLibrary);
    EditRootClass(graph, [](NrbfClassInfo& info, std::vector<NrbfValue>& values) {
        for (const char* name : {"music", "bonus", "name", "numbers"}) {
            // The index is looked up again for each name because every erasure moves the later
            // members down by one.
            int i = info.MemberIndex(name);
            info.memberNames.erase(info.memberNames.begin() + i);
            info.memberTypes.erase(info.memberTypes.begin() + i);
            values.erase(values.begin() + i);
        }
        // Put in front, the extra member shifts all the others by one place. A reader that went by
        // position would take 99 for the first member.
        info.memberNames.insert(info.memberNames.begin(), "extra");
        info.memberTypes.insert(info.memberTypes.begin(), NrbfType::Primitive(NrbfPrimitive::Int32));
        values.insert(values.begin(), NrbfValue::Int32(99));
    });
    // Writing the edited graph to bytes first sends the altered class through the whole reading
    // path, not only through the decoder.
    Save out = NrbfCodec::Read<Save>(NrbfWriter::Write(graph));
    EXPECT_FALSE(out.music);  // not the new record's true
    EXPECT_EQ(out.bonus, 0.0f);
    EXPECT_FALSE(out.name.has_value());
    EXPECT_TRUE(out.numbers.empty());
    EXPECT_EQ(out.lastGain, 7);  // not saved: keeps its default
    EXPECT_EQ(out.xp, 105);
    EXPECT_EQ(out.items.size(), 5u);
}

// A class whose members come in another order than the record declares them is read by name.
TEST(NrbfCodecTest, MembersInAnotherOrderAreReadByName) {
    Save in = Sample();
    NrbfGraph graph = NrbfCodec::Encode(in, kLibrary);
    EditRootClass(graph, [](NrbfClassInfo& info, std::vector<NrbfValue>& values) {
        // All three vectors are reversed together, so each value still stands beside its own name
        // and type and only the order differs.
        std::reverse(info.memberNames.begin(), info.memberNames.end());
        std::reverse(info.memberTypes.begin(), info.memberTypes.end());
        std::reverse(values.begin(), values.end());
    });
    Save out = NrbfCodec::Read<Save>(NrbfWriter::Write(graph));
    EXPECT_EQ(out.xp, 105);
    EXPECT_EQ(out.name, in.name);
    EXPECT_EQ(out.flags, in.flags);
    EXPECT_FALSE(out.music);
    ASSERT_EQ(out.items.size(), 5u);
    EXPECT_EQ(out.items[4].id, "bot_4");
}

// Read is given no library name to compare, and the classes must still be found when the stream
// names a library the tests use nowhere else.
TEST(NrbfCodecTest, ClassesAreBoundByNameWhateverLibraryTheStreamNames) {
    Save out = NrbfCodec::Read<Save>(NrbfCodec::Write(Sample(), "Other.Library, Version=9.9.9.9"));
    EXPECT_EQ(out.xp, 105);
    EXPECT_EQ(out.items[3].id, "bot_3");
}

TEST(NrbfCodecTest, AStreamThatDoesNotFitTheRecordsIsRejected) {
    // The edits capture nothing, so each lambda converts to a plain function pointer.
    struct Case {
        const char* what;
        void (*edit)(NrbfGraph&);
    } cases[] = {
        {"root of another class",
         [](NrbfGraph& g) { EditRootClass(g, [](NrbfClassInfo& info, auto&) { info.name = "Other"; }); }},
        {"an int member holding a string",
         [](NrbfGraph& g) {
             EditRootClass(g, [&](NrbfClassInfo& info, std::vector<NrbfValue>& values) {
                 int i = info.MemberIndex("xp");
                 // The declared type changes along with the value. The stream then agrees with
                 // itself and only the record's int disagrees.
                 info.memberTypes[i] = NrbfType::String();
                 // The string is made by the graph being edited, because a graph that refers to
                 // another graph's object cannot be written.
                 values[i] = NrbfValue::Ref(g.NewString("105"));
             });
         }},
        {"a float member holding a double",
         [](NrbfGraph& g) {
             EditRootClass(g, [](NrbfClassInfo& info, std::vector<NrbfValue>& values) {
                 int i = info.MemberIndex("bonus");
                 info.memberTypes[i] = NrbfType::Primitive(NrbfPrimitive::Double);
                 values[i] = NrbfValue::Double(1);
             });
         }},
        {"a list whose count exceeds its items",
         [](NrbfGraph& g) {
             NrbfObject& items = *const_cast<NrbfObject*>(g.root.object()->Member("items")->object());
             // `values[1]` is `_size`, after `_items` and before `_version`. The five items lie in
             // an array of eight slots, so a count of 9 reaches past its end.
             items.values[1] = NrbfValue::Int32(9);
         }},
        {"a list holding a none record",
         [](NrbfGraph& g) {
             const NrbfObject& items = *g.root.object()->Member("items")->object();
             // `values[0]` is `_items`, and its slot 0 lies within the count of five. The record
             // holds its items by value, so a null there has nothing to become.
             const_cast<NrbfObject*>(items.values[0].object())->values[0] = NrbfValue::Null();
         }},
    };
    for (const Case& c : cases) {
        NrbfGraph graph = NrbfCodec::Encode(Sample(), kLibrary);
        c.edit(graph);
        // Writing stands outside the EXPECT_THROW, so an error from the writer would fail the
        // test. The rejection has to come from Read.
        std::vector<uint8_t> bytes = NrbfWriter::Write(graph);
        EXPECT_THROW(NrbfCodec::Read<Save>(bytes), NrbfError) << c.what;
    }
}

}  // namespace

// The flat form that Write and Read go through, against the editable graph.
namespace {

// Records that reach every way objects are laid out: none and shared records, lists empty, full and
// with room, runs of nones of each length code (one, under 256, more).
std::vector<Save> LayoutSamples() {
    Save wide = Sample();
    // With entries 0 and 150 filled in below, 149 nones lie between them and at least 149 follow
    // the second.
    wide.flags.assign(300, std::nullopt);
    wide.flags[0] = "bot_0";
    // An empty string is a value and must not be laid out as a none.
    wide.flags[150] = "";
    for (int i = 0; i < 129; ++i) wide.items.push_back({std::nullopt, i, Kind::Shiny});
    wide.later = std::vector<Item>{{"bot_1", 2, Kind::Plain}};
    // Four numbers fill the four slots that two numbers left half empty, which gives the full
    // list.
    wide.numbers = {1, 2, 3, 4};
    // An equal but separate item, so the two favourites are written as two objects here and as one
    // in the plain sample.
    wide.alsoFavourite = std::make_shared<Item>(*wide.favourite);
    wide.groups[1].ids = {std::nullopt, "bot_4"};
    return {Sample(), Save{}, wide};
}

TEST(NrbfCodecTest, TheFlatAndTheEditablePathsWriteTheSameBytes) {
    for (const Save& sample : LayoutSamples()) {
        // Written straight from the records, and through the graph.
        std::vector<uint8_t> direct = NrbfCodec::Write(sample, kLibrary);
        // The vectors are compared byte for byte, so object numbering and record order must agree
        // too, not just the values.
        EXPECT_EQ(NrbfWriter::Write(NrbfCodec::Encode(sample, kLibrary)), direct);
        EXPECT_EQ(NrbfWriter::Write(NrbfReader::ReadFlat(direct)), direct);
    }
    std::vector<uint8_t> direct = NrbfCodec::Write(Sample(), kLibrary);
    // Read into the graph and written back, and through the flat form alone.
    EXPECT_EQ(NrbfWriter::Write(NrbfReader::Read(direct)), direct);
    EXPECT_EQ(NrbfWriter::Write(NrbfReader::ReadFlat(direct)), direct);
    EXPECT_EQ(NrbfCodec::Decode<Save>(NrbfReader::Read(direct)).items[4].id, "bot_4");
}

TEST(NrbfCodecTest, AReadMayLookAtTheStreamBesideTheRecord) {
    NrbfGraph graph = NrbfCodec::Encode(Sample(), kLibrary);
    NrbfObject& root = *graph.root.object();
    auto info = std::make_shared<NrbfClassInfo>(*root.classInfo);
    int later = info->MemberIndex("later");
    info->memberNames.erase(info->memberNames.begin() + later);
    info->memberTypes.erase(info->memberTypes.begin() + later);
    root.values.erase(root.values.begin() + later);
    root.classInfo = info;

    // Both flags start at the opposite of what is expected, so the test also fails if the callback
    // is never called.
    bool laterInFile = true;
    bool numbersInFile = false;
    Save out = NrbfCodec::Read<Save>(NrbfWriter::Write(graph), [&](const NrbfFlatGraph& flat, Save& record) {
        // An absent member gives a null pointer. The record alone can't show this, since `later`
        // also reads as no value when the stream has the member but it was unset.
        laterInFile = flat.Member(flat.rootObject(), "later") != nullptr;
        const NrbfFlatGraph::Value* numbers = flat.Member(flat.rootObject(), "numbers");
        numbersInFile = numbers && numbers->isObject();
        // Set to something other than the default 7, this shows that what the callback changes in
        // the record is kept in the result.
        record.lastGain = 9;
    });
    EXPECT_FALSE(laterInFile);
    EXPECT_TRUE(numbersInFile);
    EXPECT_FALSE(out.later.has_value());
    EXPECT_EQ(out.numbers.size(), 2u);
    EXPECT_EQ(out.lastGain, 9);
}

// A record bound to the class name of Item, and a save that holds one of each.
struct ItemLookalike {
    std::optional<std::string> id;
};
// The members bear the names of two members of Save, so a stream written from a Save can be read
// into this type.
struct MixedSave {
    std::shared_ptr<Item> favourite;
    std::shared_ptr<ItemLookalike> alsoFavourite;
};

}  // namespace

// A specialisation must be declared in a namespace that encloses the template's own, so the
// unnamed namespace is closed before these two and opened again after them.
template <>
struct engine::NrbfRecord<ItemLookalike> {
    static constexpr std::string_view className = "Item";
    static constexpr auto members = std::tuple{engine::NrbfMember("id", &ItemLookalike::id)};
};
template <>
struct engine::NrbfRecord<MixedSave> {
    static constexpr std::string_view className = "Save";
    static constexpr auto members =
        std::tuple{engine::NrbfMember("favourite", &MixedSave::favourite),
                   engine::NrbfMember("alsoFavourite", &MixedSave::alsoFavourite)};
};

namespace {

TEST(NrbfCodecTest, OneSharedObjectReadAsTwoRecordTypesIsRejected) {
    std::vector<uint8_t> bytes = NrbfCodec::Write(Sample(), kLibrary);
    // The sample's two favourites are one object in the stream. It would have to become an Item
    // and an ItemLookalike at once, though the class name fits both.
    EXPECT_THROW(NrbfCodec::Read<MixedSave>(bytes), NrbfError);
    // Apart, each reads.
    Save apart = Sample();
    // A copy makes two objects in the stream, so each can be read as its own type.
    apart.alsoFavourite = std::make_shared<Item>(*apart.favourite);
    MixedSave out = NrbfCodec::Read<MixedSave>(NrbfCodec::Write(apart, kLibrary));
    ASSERT_TRUE(out.alsoFavourite);
    EXPECT_EQ(out.alsoFavourite->id, "bot_3");
}

TEST(NrbfCodecTest, AGraphThatCannotBeWrittenIsRejected) {
    struct Case {
        const char* what;
        void (*edit)(NrbfGraph& graph, NrbfGraph& other);
    } cases[] = {
        {"a value that refers to another graph's object",
         [](NrbfGraph& g, NrbfGraph& other) {
             g.root.object()->values[0] = NrbfValue::Ref(other.NewString("elsewhere"));
         }},
        {"a class object without a description",
         [](NrbfGraph& g, NrbfGraph&) { g.object(1).classInfo = nullptr; }},
        {"a class object with a value too many",
         [](NrbfGraph& g, NrbfGraph&) { g.root.object()->values.push_back(NrbfValue::Int32(1)); }},
    };
    for (const Case& c : cases) {
        NrbfGraph graph = NrbfCodec::Encode(Sample(), kLibrary);
        // Declared beside the graph, so the string that the first case borrows from it still
        // exists during both checks.
        NrbfGraph other;
        c.edit(graph, other);
        EXPECT_THROW(NrbfWriter::Write(graph), NrbfError) << c.what;
        // Decode takes the graph without passing through the writer, so it has to refuse the same
        // graphs by itself.
        EXPECT_THROW(NrbfCodec::Decode<Save>(graph), NrbfError) << c.what;
    }
}

}  // namespace
