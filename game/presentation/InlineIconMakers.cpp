#include "game/presentation/InlineIconMakers.h"

#include <map>

namespace {

// Made on first use, so that a registration from another file's start-up finds it.
std::map<char, InlineIconMakers::Maker>& Makers() {
    static std::map<char, InlineIconMakers::Maker> makers;
    return makers;
}

}  // namespace

bool InlineIconMakers::Register(char kind, Maker maker) {
    Makers()[kind] = maker;
    return true;
}

engine::Object* InlineIconMakers::Make(char kind, const std::string& payload) {
    auto found = Makers().find(kind);
    return found == Makers().end() ? nullptr : found->second(payload);
}
