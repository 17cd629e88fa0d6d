// The reader against valid, malformed and truncated streams.
#include <gtest/gtest.h>

#include "engine/io/NrbfCodec.h"
#include "engine/io/NrbfError.h"
#include "engine/io/NrbfReader.h"
#include "tests/engine/io/StreamBuilder.h"
#include "tests/engine/io/TestRecords.h"

using namespace engine;
using io_test::StreamBuilder;

namespace {

// header, library 2, class "Item" (id: String, level: Int32) = {"x", 7}
StreamBuilder ValidItem() {
    StreamBuilder b;
    b.Header().Library(2);
    b.U8(5).I32(1).Text("Item").I32(2).Text("id").Text("level").U8(1).U8(0).U8(8).I32(2);
    b.String(3, "x").I32(7);
    return b.End();
}

TEST(NrbfReaderTest, ReadsAHandMadeStream) {
    NrbfGraph graph = NrbfReader::Read(ValidItem().bytes);
    ASSERT_TRUE(graph.root.isObject());
    const NrbfObject& item = *graph.root.object();
    EXPECT_EQ(item.className(), "Item");
    EXPECT_EQ(item.classInfo->library, "lib");
    EXPECT_EQ(item.Member("id")->object()->text, "x");
    EXPECT_EQ(item.Member("level")->int32(), 7);
}

TEST(NrbfReaderTest, ResolvesForwardReferencesAndSharedObjects) {
    StreamBuilder b;
    b.Header().Library(2).ObjectClass(1, "Pair", {"a", "b", "c"}).Ref(3).Ref(3).Ref(4);
    b.ObjectClass(3, "Leaf", {}).String(4, "later").End();
    NrbfGraph graph = NrbfReader::Read(b.bytes);
    const NrbfObject& pair = *graph.root.object();
    EXPECT_EQ(pair.values[0].object(), pair.values[1].object());
    EXPECT_EQ(pair.values[0].object()->className(), "Leaf");
    EXPECT_EQ(pair.values[2].object()->text, "later");
}

// References find their objects whether the ids run from 1 up, run below zero, or lie far apart, and an
// id given twice is refused in each case.
TEST(NrbfReaderTest, ObjectsAreFoundByIdHoweverTheyAreNumbered) {
    struct Case {
        int32_t pair, leaf, text;
    };
    for (Case c : {Case{1, 3, 4}, Case{1, -3, -4}, Case{7, 1000000, 2000000000}, Case{-5, 2, -2000000000}}) {
        StreamBuilder b;
        b.Header(c.pair).Library(2).ObjectClass(c.pair, "Pair", {"a", "b", "c"}).Ref(c.leaf).Ref(c.leaf);
        b.Ref(c.text).ObjectClass(c.leaf, "Leaf", {}).String(c.text, "later").End();
        NrbfGraph graph = NrbfReader::Read(b.bytes);
        const NrbfObject& pair = *graph.root.object();
        EXPECT_EQ(pair.className(), "Pair") << c.leaf;
        EXPECT_EQ(pair.values[1].object()->className(), "Leaf") << c.leaf;
        EXPECT_EQ(pair.values[2].object()->text, "later") << c.leaf;

        StreamBuilder twice;
        twice.Header(c.pair).Library(2).ObjectClass(c.pair, "Pair", {"a", "b"}).Ref(c.leaf).Ref(c.text);
        twice.String(c.leaf, "x").String(c.text, "y").String(c.leaf, "z").End();
        EXPECT_THROW(NrbfReader::Read(twice.bytes), NrbfError) << c.leaf;
    }
}

// A list of two items of one class, the second by the class's id; the library 2 has that name.
std::vector<uint8_t> TwoItems(const std::string& library, int32_t secondClassId = 3) {
    StreamBuilder b;
    b.Header().Library(2, library);
    b.U8(16).I32(1).I32(2);
    b.U8(5).I32(3).Text("Item").I32(2).Text("id").Text("level").U8(1).U8(0).U8(8).I32(2);
    b.String(4, "x").I32(7);
    b.U8(1).I32(5).I32(secondClassId).String(6, "y").I32(8);
    return b.End().bytes;
}

// A description a stream repeats byte for byte is taken from the last read, but only where its library
// has the same name, and never for two classes of one stream.
TEST(NrbfReaderTest, ClassDescriptionsAreKeptFromOneReadToTheNext) {
    auto classOf = [](const NrbfGraph& graph, int element) {
        return graph.root.object()->values[static_cast<size_t>(element)].object()->classInfo;
    };
    NrbfGraph first = NrbfReader::Read(TwoItems("lib"));
    NrbfGraph again = NrbfReader::Read(TwoItems("lib"));
    EXPECT_EQ(classOf(first, 0), classOf(first, 1));
    EXPECT_EQ(classOf(again, 0), classOf(first, 0));
    EXPECT_EQ(classOf(again, 1)->MemberIndex("level"), 1);

    NrbfGraph renamed = NrbfReader::Read(TwoItems("other"));
    EXPECT_EQ(classOf(renamed, 0)->library, "other");
    EXPECT_EQ(classOf(first, 0)->library, "lib");

    // Two classes described alike stay two.
    StreamBuilder b;
    b.Header().Library(2).U8(16).I32(1).I32(2);
    b.ObjectClass(3, "Leaf", {}).ObjectClass(4, "Leaf", {}).End();
    NrbfGraph twins = NrbfReader::Read(b.bytes);
    EXPECT_NE(classOf(twins, 0), classOf(twins, 1));
    EXPECT_EQ(classOf(twins, 1)->name, "Leaf");

    EXPECT_THROW(NrbfReader::Read(TwoItems("lib", 9)), NrbfError);
    EXPECT_NO_THROW(NrbfReader::Read(TwoItems("lib")));
}

// How the objects of a chain refer to the next: inline, by reference to one written after, or by
// reference to one written before (the deepest first).
enum class Links { Inline, Forward, Backward };

// A chain of `depth` objects, each the one member of the one before; the root has id 1.
std::vector<uint8_t> Chain(int depth, Links links) {
    StreamBuilder b;
    b.Header().Library(2);
    for (int k = 0; k < depth; ++k) {
        int i = links == Links::Backward ? depth - k : k + 1;
        if (k == 0)
            b.ObjectClass(i, "Node", {"next"});
        else
            b.U8(1).I32(i).I32(links == Links::Backward ? depth : 1);  // same class as the first, by id
        if (i == depth)
            b.Null();
        else if (links != Links::Inline)
            b.Ref(i + 1);
    }
    return b.End().bytes;
}

TEST(NrbfReaderTest, NestingIsCappedWhetherInlineOrByReference) {
    for (Links links : {Links::Inline, Links::Forward, Links::Backward}) {
        EXPECT_NO_THROW(NrbfReader::Read(Chain(NrbfReader::kMaxDepth, links)));
        EXPECT_THROW(NrbfReader::Read(Chain(NrbfReader::kMaxDepth + 1, links)), NrbfError);
    }
    EXPECT_THROW(NrbfReader::Read(Chain(100000, Links::Inline)), NrbfError);
}

struct Malformed {
    const char* what;
    std::vector<uint8_t> bytes;
};

std::vector<Malformed> MalformedStreams() {
    std::vector<Malformed> cases;
    auto add = [&](const char* what, const StreamBuilder& b) { cases.push_back({what, b.bytes}); };
    add("empty", StreamBuilder());
    add("no header", StreamBuilder().Library(2).End());
    add("version 2.0", StreamBuilder().U8(0).I32(1).I32(-1).I32(2).I32(0).End());
    add("no end", StreamBuilder().Header().String(1, "x"));
    add("root missing", StreamBuilder().Header(5).String(1, "x").End());
    add("method call record", StreamBuilder().Header().U8(21).I32(0).End());
    add("untyped class record",
        StreamBuilder().Header().Library(2).U8(3).I32(1).Text("A").I32(0).I32(2).End());
    add("null at top level", StreamBuilder().Header().Null().End());
    add("reference at top level", StreamBuilder().Header().String(1, "x").Ref(1).End());
    add("dangling reference", StreamBuilder().Header().Library(2).ObjectClass(1, "A", {"a"}).Ref(9).End());
    add("reference to id 0", StreamBuilder().Header().Library(2).ObjectClass(1, "A", {"a"}).Ref(0).End());
    add("self reference", StreamBuilder().Header().Library(2).ObjectClass(1, "A", {"a"}).Ref(1).End());
    {
        StreamBuilder b;
        b.Header().Library(2).ObjectClass(1, "A", {"b"}).Ref(3).ObjectClass(3, "B", {"a"}).Ref(1).End();
        add("two-object cycle", b);
    }
    add("repeated object id", StreamBuilder().Header().String(1, "x").String(1, "y").End());
    add("object id 0", StreamBuilder().Header(0).String(0, "x").End());
    add("repeated library id", StreamBuilder().Header().Library(2).Library(2).String(1, "x").End());
    add("unknown library", StreamBuilder().Header().Library(2).ObjectClass(1, "A", {}, 7).End());
    add("unknown class metadata", StreamBuilder().Header().U8(1).I32(1).I32(42).End());
    add("member count beyond the stream",
        StreamBuilder().Header().Library(2).U8(5).I32(1).Text("A").I32(0x7fffffff).End());
    add("negative member count", StreamBuilder().Header().Library(2).U8(5).I32(1).Text("A").I32(-1).End());
    add("string length beyond the stream", StreamBuilder().Header().U8(6).I32(1).U8(0xff).U8(0x7f).End());
    add("string length over five bytes",
        StreamBuilder().Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x7f).End());
    add("primitive array beyond the stream", StreamBuilder().Header().U8(15).I32(1).I32(1 << 28).U8(8).End());
    add("huge array of nulls",
        StreamBuilder().Header().U8(16).I32(1).I32(0x7fffffff).U8(14).I32(0x7fffffff).End());
    add("null run past the array", StreamBuilder().Header().U8(16).I32(1).I32(2).U8(13).U8(3).End());
    add("empty null run", StreamBuilder().Header().U8(16).I32(1).I32(2).U8(13).U8(0).Null().Null().End());
    add("null run as a member",
        StreamBuilder().Header().Library(2).ObjectClass(1, "A", {"a"}).U8(13).U8(1).End());
    add("unsupported primitive type", StreamBuilder().Header().U8(15).I32(1).I32(1).U8(3).U8('a').End());
    add("decimal primitive", StreamBuilder().Header().U8(15).I32(1).I32(1).U8(5).Text("1").End());
    add("unknown member type",
        StreamBuilder().Header().Library(2).U8(5).I32(1).Text("A").I32(1).Text("a").U8(9).I32(2).End());
    add("unknown array shape", StreamBuilder().Header().U8(7).I32(1).U8(6).I32(1).I32(0).U8(1).End());
    add("array rank 0", StreamBuilder().Header().U8(7).I32(1).U8(0).I32(0).U8(1).End());
    add("rectangular array too large", StreamBuilder()
                                           .Header()
                                           .U8(7)
                                           .I32(1)
                                           .U8(2)
                                           .I32(3)
                                           .I32(1 << 20)
                                           .I32(1 << 20)
                                           .I32(1 << 20)
                                           .U8(1)
                                           .End());
    {
        // A string member that refers to a class object.
        StreamBuilder b;
        b.Header().Library(2).U8(5).I32(1).Text("A").I32(1).Text("s").U8(1).I32(2).Ref(3);
        b.ObjectClass(3, "B", {}).End();
        add("class where a string is typed", b);
    }
    {
        // The same with the class object written inline, in the member's place.
        StreamBuilder b;
        b.Header().Library(2).U8(5).I32(1).Text("A").I32(1).Text("s").U8(1).I32(2);
        b.ObjectClass(3, "B", {}).End();
        add("inline class where a string is typed", b);
    }
    {
        // A string array member that refers to an object array.
        StreamBuilder b;
        b.Header().Library(2).U8(5).I32(1).Text("A").I32(1).Text("s").U8(6).I32(2).Ref(3);
        b.U8(16).I32(3).I32(0).End();
        add("object array where a string array is typed", b);
    }
    {
        StreamBuilder b;
        b.Header().Library(2).U8(5).I32(1).Text("A").I32(1).Text("s").U8(1).I32(2).U8(8).U8(8).I32(5).End();
        add("boxed primitive where a string is typed", b);
    }
    return cases;
}

TEST(NrbfReaderTest, MalformedStreamsAreRejectedWithAClearError) {
    for (const Malformed& c : MalformedStreams()) {
        try {
            NrbfReader::Read(c.bytes);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const NrbfError& e) {
            EXPECT_NE(std::string(e.what()).find("Malformed stream"), std::string::npos) << c.what;
        }
    }
}

// What a stream makes the reader keep grows with the stream's size, not with the counts it claims: a run
// of nulls may stand for as many slots as the stream has bytes (and a base for small streams), and the
// copies of a library's name that class-typed members keep come out of a budget of the same shape.
TEST(NrbfReaderTest, WhatAStreamMakesTheReaderKeepIsBoundedByItsSize) {
    auto nullRun = [](int32_t slots, size_t padding) {
        StreamBuilder b;
        b.Header().U8(16).I32(1).I32(slots).U8(14).I32(slots).String(2, std::string(padding, 'x'));
        return b.End().bytes;
    };
    EXPECT_NO_THROW(NrbfReader::ReadFlat(nullRun(60000, 0)));
    EXPECT_NO_THROW(NrbfReader::ReadFlat(nullRun(150000, 100000)));
    EXPECT_THROW(NrbfReader::ReadFlat(nullRun(200000, 100000)), NrbfError);
    // Sixty-four slots a byte once let a 100 KB stream claim six million.
    EXPECT_THROW(NrbfReader::ReadFlat(nullRun(6000000, 100000)), NrbfError);

    auto classTypedMembers = [](int members) {
        StreamBuilder b;
        b.Header().Library(2, std::string(4000, 'L'));
        b.U8(5).I32(1).Text("A").I32(members);
        for (int i = 0; i < members; ++i) b.Text("");
        for (int i = 0; i < members; ++i) b.U8(4);
        for (int i = 0; i < members; ++i) b.Text("B").I32(2);
        b.I32(2);
        for (int i = 0; i < members; ++i) b.Null();
        return b.End().bytes;
    };
    EXPECT_NO_THROW(NrbfReader::ReadFlat(classTypedMembers(10)));
    EXPECT_THROW(NrbfReader::ReadFlat(classTypedMembers(100)), NrbfError);
}

// Every prefix of a whole stream lacks at least its end record, so each one must be rejected.
void ExpectEveryTruncationRejected(const std::vector<uint8_t>& bytes) {
    ASSERT_NO_THROW(NrbfReader::Read(bytes));
    for (size_t length = 0; length < bytes.size(); ++length) {
        std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(NrbfReader::Read(prefix), NrbfError) << "truncated at byte " << length;
    }
}

TEST(NrbfReaderTest, AStreamTruncatedAtEveryByteIsRejected) {
    io_test::Save save;
    for (int i = 0; i < 6; ++i) save.items.push_back({"bot_" + std::to_string(i), i, io_test::Kind(i % 3)});
    save.groups.resize(3);
    save.groups[1].ids = {"bot_1", std::nullopt};
    save.flags = {"a", "bot_1"};
    save.numbers = {1, 2, 3};
    save.later.emplace();
    save.favourite = std::make_shared<io_test::Item>();
    ExpectEveryTruncationRejected(
        NrbfCodec::Write(save, "nanolink, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"));
    ExpectEveryTruncationRejected(ValidItem().bytes);
}

}  // namespace
