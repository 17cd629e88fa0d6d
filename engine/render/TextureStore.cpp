#include "engine/render/TextureStore.h"

#include <vector>

namespace engine {

namespace {
struct Entry {
    std::shared_ptr<const Pixmap> pixels;
    std::string name;
    int version = 1;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
bool Valid(int id) {
    return id >= 0 && id < static_cast<int>(Entries().size());
}
}  // namespace

int TextureStore::Add(std::shared_ptr<const Pixmap> pixels, std::string name) {
    Entries().push_back({std::move(pixels), std::move(name), 1});
    return static_cast<int>(Entries().size()) - 1;
}

std::shared_ptr<const Pixmap> TextureStore::Get(int id) {
    return Valid(id) ? Entries()[id].pixels : nullptr;
}

const std::string& TextureStore::NameOf(int id) {
    static const std::string none;
    return Valid(id) ? Entries()[id].name : none;
}

void TextureStore::Replace(int id, std::shared_ptr<const Pixmap> pixels) {
    if (!Valid(id)) return;
    Entries()[id].pixels = std::move(pixels);
    ++Entries()[id].version;
}

int TextureStore::VersionOf(int id) {
    return Valid(id) ? Entries()[id].version : 0;
}

int TextureStore::count() {
    return static_cast<int>(Entries().size());
}

}  // namespace engine
