// Where the tests find the source tree and the content the game ships with: the folders the build was
// configured from, so a test binary runs from anywhere. NANOLINK_SOURCE_DIR in the environment points
// them at another checkout.
#pragma once

#include <string>

namespace testing_support {

std::string SourceFolder();
std::string ContentFolder();

}  // namespace testing_support
