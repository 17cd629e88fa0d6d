#include "tests/support/EngineTest.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

namespace {

struct PrivateDataFolder {
    std::string path;
    PrivateDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nanolink-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~PrivateDataFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

std::string EngineTest::ContentFolder() {
    const char* source = std::getenv("NANOLINK_SOURCE_DIR");
    const std::string root =
        source ? source : std::string(__FILE__).substr(0, std::string(__FILE__).rfind("/tests/"));
    return root + "/assets/content";
}

void EngineTest::UsePrivateDataFolder() {
    static const PrivateDataFolder folder;
    if (!folder.path.empty()) ::setenv("XDG_DATA_HOME", folder.path.c_str(), 1);
}

}  // namespace testing_support
