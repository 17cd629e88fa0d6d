/*
 * Finds the source and content folders for tests, letting a non-empty environment variable win
 * over the built-in paths, and gives the test process a data folder of its own.
 */
#include "tests/support/EngineTest.h"

#include "tests/support/SourceTree.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

namespace {

struct PrivateDataFolder {
    std::string path;
    PrivateDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nanolink-test-XXXXXX").string();
        // mkdtemp fills in the X's in place; if it fails, path stays empty and the environment is
        // left alone.
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~PrivateDataFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

std::string SourceFolder() {
    const char* source = std::getenv("NANOLINK_SOURCE_DIR");
    return source && *source ? source : NANOLINK_SOURCE_DIR;
}

std::string ContentFolder() {
    const char* source = std::getenv("NANOLINK_SOURCE_DIR");
    return source && *source ? std::string(source) + "/assets/content" : NANOLINK_CONTENT_DIR;
}

std::string EngineTest::ContentFolder() {
    return testing_support::ContentFolder();
}

void EngineTest::UsePrivateDataFolder() {
    // Being static, one folder serves every test and is removed at exit.
    static const PrivateDataFolder folder;
    if (!folder.path.empty()) ::setenv("XDG_DATA_HOME", folder.path.c_str(), 1);
}

}  // namespace testing_support
