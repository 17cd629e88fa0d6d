/*
 * Keeps textures in a growing list whose index is the texture's id. Entries are never removed, so
 * an id stays valid for the whole run, while its pixels may be released and drawn again by Get.
 */
#include "engine/render/TextureStore.h"

#include <vector>

namespace engine {

namespace {
struct Entry {
    std::shared_ptr<const Pixmap> pixels;
    std::string name;
    int version = 1;
    // Empty when the pixels can not be made again; Release then leaves them in place.
    std::function<Pixmap()> remake;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
bool Valid(int id) {
    return id >= 0 && id < static_cast<int>(Entries().size());
}
}  // namespace

int TextureStore::Add(std::shared_ptr<const Pixmap> pixels, std::string name,
                      std::function<Pixmap()> remake) {
    Entries().push_back({std::move(pixels), std::move(name), 1, std::move(remake)});
    return static_cast<int>(Entries().size()) - 1;
}

std::shared_ptr<const Pixmap> TextureStore::Get(int id) {
    if (!Valid(id)) return nullptr;
    Entry& entry = Entries()[id];
    // The drawing must not add textures, since a growing list would move the entry referred to
    // here. The version stays the same because the picture does.
    if (!entry.pixels && entry.remake) entry.pixels = std::make_shared<const Pixmap>(entry.remake());
    return entry.pixels;
}

bool TextureStore::Exists(int id) {
    return Valid(id) && (Entries()[id].pixels || Entries()[id].remake);
}

const std::string& TextureStore::NameOf(int id) {
    static const std::string none;
    // The reference lasts only until the next Add, which may move the entries.
    return Valid(id) ? Entries()[id].name : none;
}

void TextureStore::Replace(int id, std::shared_ptr<const Pixmap> pixels) {
    if (!Valid(id)) return;
    Entries()[id].pixels = std::move(pixels);
    // The new pixels are not what the old drawing makes.
    Entries()[id].remake = nullptr;
    ++Entries()[id].version;
}

int TextureStore::VersionOf(int id) {
    // Real versions start at 1, so 0 means an unknown id.
    return Valid(id) ? Entries()[id].version : 0;
}

void TextureStore::Release(int id) {
    if (Valid(id) && Entries()[id].remake) Entries()[id].pixels.reset();
}

bool TextureStore::Holds(int id) {
    return Valid(id) && Entries()[id].pixels != nullptr;
}

int TextureStore::count() {
    return static_cast<int>(Entries().size());
}

}  // namespace engine
