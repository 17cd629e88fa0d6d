// Streams kept in the repository: files the .NET BinaryFormatter wrote (the fuzzer's seeds) and every
// input the fuzzer ever found crashing. None may crash the reader.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/NrbfError.h"
#include "engine/io/NrbfReader.h"
#include "engine/io/NrbfWriter.h"
#include "tests/support/SourceTree.h"

using namespace engine;

namespace {

std::filesystem::path SourceDir() {
    return testing_support::SourceFolder();
}

// A folder that does not exist gives an empty list, not an error. Subfolders and names that start
// with a dot are left out.
std::vector<std::filesystem::path> FilesIn(const char* folder) {
    std::vector<std::filesystem::path> files;
    std::filesystem::path path = SourceDir() / folder;
    if (std::filesystem::is_directory(path))
        for (const auto& entry : std::filesystem::directory_iterator(path))
            if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
                files.push_back(entry.path());
    // Directory iteration has no specified order; sorting makes the inputs run in the same order
    // each time.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<uint8_t> Bytes(const std::filesystem::path& path) {
    return Files::ReadAll(path.string());
}

// Throwing on an absent member ends the test with the member's name, where going on would
// dereference null.
const NrbfValue& Member(const NrbfObject& object, const char* name) {
    const NrbfValue* value = object.Member(name);
    if (!value) throw NrbfError(std::string("no member ") + name);
    return *value;
}

TEST(NrbfStoredStreamsTest, FilesWrittenByBinaryFormatterAreRead) {
    NrbfGraph graph = NrbfReader::Read(Bytes(SourceDir() / "fuzz/corpus/mono_full_record.dat"));
    const NrbfObject& root = *graph.root.object();
    EXPECT_EQ(root.className(), "UserData");
    EXPECT_EQ(root.classInfo->library, "nanolink, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    ASSERT_EQ(root.classInfo->memberNames.size(), 27u);
    EXPECT_EQ(root.classInfo->memberNames[26], "cheatTimeOffset");
    EXPECT_EQ(Member(root, "playerName").object()->text, "Zoë Ångström 名前 🤖");
    EXPECT_TRUE(Member(root, "userID").isNull());
    EXPECT_EQ(Member(root, "averageBonus").single(), 0.1f);
    const NrbfObject& heroes = *Member(root, "heroes").object();
    EXPECT_EQ(Member(heroes, "_size").int32(), 5);
    EXPECT_EQ(Member(heroes, "_items").object()->values.size(), 8u);
    // The last loot stack has colour 19, written inline as an enumeration record.
    const NrbfObject& loot = *Member(*Member(root, "loot").object(), "_items").object();
    // Index 19 is the twentieth stack, and its colour has the same number.
    const NrbfObject& last = *loot.values[19].object();
    const NrbfObject& color = *Member(last, "color").object();
    EXPECT_TRUE(color.isValueType);
    EXPECT_EQ(color.className(), "ColorEnum");
    EXPECT_EQ(Member(color, "value__").int32(), 19);

    NrbfGraph old = NrbfReader::Read(Bytes(SourceDir() / "fuzz/corpus/mono_before_events.dat"));
    // Member is called directly here because the helper above would throw, and absence is what
    // this file must show.
    EXPECT_EQ(old.root.object()->Member("achievements"), nullptr);
}

TEST(NrbfStoredStreamsTest, ABinaryFormatterFileTruncatedAtEveryByteIsRejected) {
    // The loop stops one byte short of the full length, so the whole file, which is valid, is not
    // among the prefixes. Each span views the same buffer without copying it.
    std::vector<uint8_t> bytes = Bytes(SourceDir() / "fuzz/corpus/mono_full_record.dat");
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(NrbfReader::Read(std::span(bytes.data(), length)), NrbfError)
            << "truncated at " << length;
}

// What the fuzz target checks, for every kept input: read or rejected, and what is read writes back to
// a stream that reads again.
TEST(NrbfStoredStreamsTest, SeedsAndFuzzFindingsAreReadOrRejectedCleanly) {
    std::vector<std::filesystem::path> inputs = FilesIn("fuzz/corpus");
    // Without seeds the loop below would check nothing and still pass. The folder of crashes may
    // be empty or absent.
    ASSERT_FALSE(inputs.empty());
    for (const auto& path : FilesIn("fuzz/crashes")) inputs.push_back(path);
    for (const auto& path : inputs) {
        // Adds the file's name to any failure reported inside this pass of the loop.
        SCOPED_TRACE(path.filename().string());
        std::vector<uint8_t> bytes = Bytes(path);
        // NrbfError is the only accepted way to refuse an input; an exception of another type
        // escapes and fails the test.
        try {
            NrbfGraph graph = NrbfReader::Read(bytes);
            // EXPECT_NO_THROW catches inside itself, so an NrbfError from writing or from the
            // second read counts as a failure and does not reach the handler below, which would
            // take it for a rejected input.
            EXPECT_NO_THROW(NrbfReader::Read(NrbfWriter::Write(graph)));
        } catch (const NrbfError&) {
        }
    }
}

}  // namespace
