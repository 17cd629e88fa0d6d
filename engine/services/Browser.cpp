/*
 * Remembers every requested address before trying the opener, so refused ones stay listed too.
 */
#include "engine/services/Browser.h"

#include "engine/core/Log.h"

namespace engine {

void Browser::Open(const std::string& url) {
    opened_.push_back(url);
    if (opener && !opener(url)) Log::Warning("the browser did not open " + url);
}

}  // namespace engine
