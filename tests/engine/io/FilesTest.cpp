// The data folders and atomic file writes.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/Files.h"

using namespace engine;

namespace {

// Gives each test its own folder, named after the process and the test, so test programs running
// side by side do not meet. Whatever an earlier run left under that name is removed first.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("nanolink-files-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        // The base folder is shared by all of Files, so it has to be set for each test, before any
        // path is asked for.
        Files::SetBaseFolder(root_.string());
    }
    void TearDown() override {
        Files::SetBaseFolder("");
        std::filesystem::remove_all(root_);
    }
    // Names in the folder, temporary files included.
    static std::vector<std::string> Listing(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives entries in no fixed order; sorting lets the tests compare
        // whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path root_;
};

// Only the permission bits, without the file type. If stat fails, the test is marked failed and
// the result is 0, as the struct starts zeroed.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 0777;
}

TEST_F(FilesTest, FoldersAreMadePrivateUnderTheBase) {
    // Asking for the path also creates the folder, which is why its mode can be read right away.
    std::string persistent = Files::PersistentDataPath();
    EXPECT_EQ(persistent, (root_ / "nanolink").string());
    EXPECT_EQ(ModeOf(persistent), 0700u);
    std::string data = Files::DataPath();
    EXPECT_EQ(data, persistent + "/data");
    EXPECT_EQ(ModeOf(data), 0700u);
}

TEST_F(FilesTest, TheBaseFollowsXdgDataHomeOnlyWhenAbsolute) {
    Files::SetBaseFolder("");
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied before the first setenv, which may invalidate the pointers from getenv. HOME is
    // redirected as well, so the fallback cases create their folders under the test's own root and
    // not in the user's home.
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    std::string home = (root_ / "home").string();
    ::setenv("HOME", home.c_str(), 1);
    std::string xdg = (root_ / "xdg").string();
    struct Case {
        const char* xdg;
        std::string expected;
    } cases[] = {
        {xdg.c_str(), xdg + "/nanolink"},
        {"", home + "/.local/share/nanolink"},
        {"relative/share", home + "/.local/share/nanolink"},
        {nullptr, home + "/.local/share/nanolink"},
    };
    for (const Case& c : cases) {
        // A null entry means the variable is not set at all, which is a different case from being
        // set but empty.
        if (c.xdg)
            ::setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(Files::PersistentDataPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
    if (oldXdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(FilesTest, WriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    std::string path = Files::PersistentDataPath() + "/user.dat";
    EXPECT_FALSE(Files::Exists(path));
    Files::WriteText(path, "a long first version of the file");
    // Shorter than the first text, so any remainder of the old content would show up when the file
    // is read back.
    Files::WriteText(path, "short");
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Files::ReadText(path), "short");
    EXPECT_EQ(Listing(Files::PersistentDataPath()), (std::vector<std::string>{"user.dat"}));
    Files::Delete(path);
    EXPECT_FALSE(Files::Exists(path));
    Files::Delete(path);  // already gone: not an error
}

TEST_F(FilesTest, WriteMakesMissingFoldersAndKeepsBinaryBytes) {
    std::string path = Files::DataPath() + "/Simulation/Simulation_1.csv";
    // Zero bytes, 0xff and a newline would be cut off or changed by code that treats the data as
    // text.
    std::vector<uint8_t> bytes = {0, 1, 0xff, '\n', 0};
    Files::WriteAll(path, bytes);
    EXPECT_EQ(Files::ReadAll(path), bytes);
    // The folder made on the way to the file is as private as the ones Files makes itself.
    EXPECT_EQ(ModeOf(Files::DataPath() + "/Simulation"), 0700u);
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileAndThrows) {
    std::string folder = Files::PersistentDataPath();
    std::string path = folder + "/user.dat";
    Files::WriteText(path, "kept");
    // A folder in the file's place cannot be renamed over.
    std::string blocked = folder + "/blocked";
    // The inner folder keeps the target from being empty, so nothing can take its place by a
    // rename.
    std::filesystem::create_directories(blocked + "/inside");
    EXPECT_THROW(Files::WriteText(blocked, "lost"), FileError);
    // Here user.dat is a file, so it cannot serve as the folder of another one.
    EXPECT_THROW(Files::WriteText(path + "/below", "lost"), FileError);
    EXPECT_EQ(Files::ReadText(path), "kept");
    // Neither failed write may leave its temporary file behind.
    EXPECT_EQ(Listing(folder), (std::vector<std::string>{"blocked", "user.dat"}));
}

TEST_F(FilesTest, ReadingAMissingFileThrows) {
    EXPECT_THROW(Files::ReadAll(Files::PersistentDataPath() + "/none.dat"), FileError);
    EXPECT_FALSE(Files::Exists(Files::PersistentDataPath()));  // a folder is not a file
}

TEST_F(FilesTest, RenameReplacesTheTargetAndThrowsForAMissingFile) {
    std::string folder = Files::PersistentDataPath();
    Files::WriteText(folder + "/user.dat", "new");
    Files::WriteText(folder + "/user.dat.bad", "old");
    Files::Rename(folder + "/user.dat", folder + "/user.dat.bad");
    EXPECT_EQ(Files::ReadText(folder + "/user.dat.bad"), "new");
    EXPECT_EQ(Listing(folder), (std::vector<std::string>{"user.dat.bad"}));
    // The first rename moved user.dat away, so the same source is now missing.
    EXPECT_THROW(Files::Rename(folder + "/user.dat", folder + "/other"), FileError);
}

}  // namespace

TEST_F(FilesTest, LeftoverTemporariesOfOneFileAreDeletedAndNothingElse) {
    std::string folder = Files::PersistentDataPath();
    std::string path = folder + "/user.dat";
    Files::WriteText(path, "kept");
    for (const char* name :
         {"user.dat.tmp-a1B2c3", "user.dat.tmp-Zz9yY8", "user.dat.tmp-longer1", "other.dat.tmp-a1B2c3"})
        Files::WriteText(folder + "/" + name, "left over");
    // Two of the four go: a leftover is the file's own name, ".tmp-" and six characters. "longer1"
    // has seven, and the last name belongs to other.dat.
    EXPECT_EQ(Files::DeleteLeftoverTemporaries(path), 2);
    EXPECT_EQ(Files::ReadText(path), "kept");
    EXPECT_FALSE(Files::Exists(folder + "/user.dat.tmp-a1B2c3"));
    EXPECT_TRUE(Files::Exists(folder + "/user.dat.tmp-longer1"));
    EXPECT_TRUE(Files::Exists(folder + "/other.dat.tmp-a1B2c3"));
}
