/*
 * Turns string keys into sprites, draws each picture when it is first wanted and shares the result
 * through one map for the whole process. A key becomes a Drawing closure, the closure makes
 * pixels, and Keep hands the pixels to TextureStore and files the sprite in the map. The closure
 * stays with the texture so that released pixels can be made again. Prepare follows the same path
 * for many keys at once, drawing on several threads but filing on the calling one. The map has no
 * lock, so callers must not reach it from two threads at the same time.
 */
#include "engine/render/SpriteArt.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Parallel.h"

#include "engine/render/TextureStore.h"
#include "engine/render/art/Art.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

namespace {

// The colour suffixes a portrait id may end in, and the names that frame and enemy health bar keys
// are built from.
const char* const kColours[] = {"ltblue", "green", "dkblue", "red", "purple"};
// Each name is a key by itself and, with "Lit" added, the key of its glowing look. A new name
// needs a drawing in art::Symbol and a glow colour in LitOf.
const char* const kSymbols[] = {"ltblue", "green", "dkblue", "red",     "purple", "heart",
                                "empty",  "bomb",  "slime",  "blocker", "poison", "emptyTest"};
// Lower-case display names in the order of their stored numbers, 1 to 8.
const char* const kSpecies[] = {"retrobot", "wingspanner", "decimator", "gremillion",
                                "sentinel", "bloodnaught", "plasmodo",  "verdant"};
const char* const kOrgans[] = {"kidney", "heart", "brain", "tooth", "eyeball", "lungs"};
// Species whose spare parts carry two more layers.
bool HasExtraLayers(int species) {
    // Stored numbers count from 1, so these are decimator, gremillion and bloodnaught. Draw and
    // Keys both ask here, which keeps the icon keys that are listed and those that can be drawn
    // the same.
    return species == 3 || species == 4 || species == 6;
}

// Built on first use, so it does not depend on the order in which static objects start. An entry
// may hold a null sprite, because Add stores whatever it is given.
std::map<std::string, SpritePtr>& Made() {
    static std::map<std::string, SpritePtr> made;
    return made;
}

int SpeciesOf(const std::string& name) {
    // The array counts from 0 and stored numbers from 1: "sentinel" sits at index 4 and gives 5.
    // That leaves 0 free to mean no species.
    for (int i = 0; i < art::kSpeciesCount; ++i)
        if (name == kSpecies[i]) return i + 1;
    return 0;
}

constexpr int kPortraitSize = 384;

// The board symbol a lit look is drawn from ("ltblue" for "ltblueLit"); empty for any other key.
std::string LitBaseOf(const std::string& key) {
    // Whole keys are compared, so "ltblueLit" gives "ltblue", while a name that merely ends in
    // "Lit" gives nothing.
    for (const char* symbol : kSymbols)
        if (key == std::string(symbol) + "Lit") return symbol;
    return {};
}

// The lit look of a board symbol, drawn from the symbol's picture.
Pixmap LitOf(const std::string& base, const Pixmap& symbol) {
    // After the special symbols are taken out, only the five colour names are left for ColorOfKey.
    Color glow = base == "heart"                       ? art::palette::kHeart
                 : base == "slime" || base == "poison" ? art::palette::kSlime
                 : base == "empty" || base == "emptyTest" || base == "blocker" || base == "bomb"
                     ? Color::White()
                     : art::ColorOfKey(base);
    return art::Lit(symbol, art::Lighten(glow, 0.5f).WithAlpha(0.9f));
}

// Draws the picture of a named key; empty when the key has none.
Pixmap Draw(const std::string& key, float& pixelsPerUnit) {
    // Exact names are tried before the general art functions. The caller must set pixelsPerUnit
    // beforehand, since it is written here only for pictures of 576 by 1024.
    for (const char* symbol : kSymbols)
        if (key == symbol) return art::Symbol(key);
    if (std::string base = LitBaseOf(key); !base.empty()) return LitOf(base, art::Symbol(base));
    // "decimator_Icn2" matches at species 3, layer 2. "retrobot_Icn2" matches nothing here,
    // because species 1 has only its first layer.
    for (int s = 1; s <= art::kSpeciesCount; ++s)
        for (int layer = 1; layer <= 3; ++layer)
            if ((layer == 1 || HasExtraLayers(s)) &&
                key == std::string(kSpecies[s - 1]) + "_Icn" + std::to_string(layer))
                return art::SpeciesIcon(s, layer);
    for (const char* organ : kOrgans) {
        if (key == std::string("organ_") + organ + "_healed") return art::HealedOrgan(organ);
        if (key == std::string("organ_") + organ + "_sick") return art::SickOrgan(organ);
    }
    for (int n = 1; n <= art::kPatientCount; ++n)
        if (key == "body_" + std::to_string(n)) return art::Patient(n);
    if (key == art::kGirlPatientKey) return art::GirlPatient();
    // The three families are asked in turn. A width of 0 means the key is not theirs, so the first
    // one that draws something wins.
    Pixmap pixels = art::Interface(key);
    if (pixels.width() == 0) pixels = art::Story(key);
    if (pixels.width() == 0) pixels = art::Battle(key);
    // Backgrounds are drawn at half size: two pixels of design size per picture pixel.
    if (pixels.width() == 576 && pixels.height() == 1024) pixelsPerUnit = Sprite::kReferencePixelsPerUnit / 2;
    return pixels;
}

// The pixels of a key drawn already and still in memory; null otherwise.
std::shared_ptr<const Pixmap> HeldPixels(const std::string& key) {
    // Holds is asked before Get because Get would draw released pixels again, and the point here
    // is to use a picture only when it costs nothing. The null test covers sprites stored by Add.
    auto made = Made().find(key);
    if (made == Made().end() || !made->second || !TextureStore::Holds(made->second->textureId))
        return nullptr;
    return TextureStore::Get(made->second->textureId);
}

using Drawing = std::function<Pixmap(float& pixelsPerUnit)>;

Drawing DrawingOfKey(const std::string& key) {
    // The key is captured by value, since the closure lives on in the texture store after the
    // caller's string is gone.
    return [key](float& pixelsPerUnit) { return Draw(key, pixelsPerUnit); };
}

// The drawing of a portrait by character id ("1_CC_sentinel_ltblue": the species named before the
// colour suffix); null when the id names no species or colour.
Drawing DrawingOfPortrait(const std::string& characterId) {
    // "1_CC_sentinel_ltblue" splits at its last underscore into "1_CC_sentinel" and "ltblue"; the
    // part after the next underscore back, "sentinel", gives species 5. With no second underscore,
    // as in "sentinel_red", the whole base is the species name.
    size_t colourAt = characterId.rfind('_');
    if (colourAt == std::string::npos) return nullptr;
    std::string colour = characterId.substr(colourAt + 1);
    std::string base = characterId.substr(0, colourAt);
    int species = SpeciesOf(base.substr(base.rfind('_') == std::string::npos ? 0 : base.rfind('_') + 1));
    bool knownColour = std::find(std::begin(kColours), std::end(kColours), colour) != std::end(kColours);
    if (!species || !knownColour) return nullptr;
    // The scale argument is ignored, so portraits keep the pixels per unit their caller started
    // with.
    return
        [species, colour](float&) { return art::Portrait(species, art::ColorOfKey(colour), kPortraitSize); };
}

// Keeps a picture under its key. The drawing goes with it, so that the texture store may let the
// pixels go once a device holds them and draw them again if they are asked for.
SpritePtr Keep(const std::string& key, Pixmap pixels, float pixelsPerUnit, const Drawing& drawing) {
    // The sprite got its scale when it was first made, so the value written during a redraw is
    // dropped. The local only gives the drawing somewhere to write.
    auto remake = [drawing] {
        float pixelsPerUnit = Sprite::kReferencePixelsPerUnit;
        return drawing(pixelsPerUnit);
    };
    return Made()[key] = SpriteArt::FromPixmap(key, std::move(pixels), pixelsPerUnit, {0.5f, 0.5f}, remake);
}

}  // namespace

SpritePtr SpriteArt::FromPixmap(const std::string& name, Pixmap pixels, float pixelsPerUnit, Vec2 pivot,
                                std::function<Pixmap()> remake) {
    // The size is read here, before the pixels are moved into the store below.
    auto sprite = std::make_shared<Sprite>(
        name, Vec2(static_cast<float>(pixels.width()), static_cast<float>(pixels.height())));
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = pivot;
    // Each call adds a new texture, even under a name used before, so callers that want one
    // picture per key must keep the sprite themselves.
    sprite->textureId =
        TextureStore::Add(std::make_shared<const Pixmap>(std::move(pixels)), name, std::move(remake));
    return sprite;
}

SpritePtr SpriteArt::Find(const std::string& key) {
    // Answered before the map is searched, so a sprite added under this key does not change what
    // is returned here.
    if (key == kPlaceholderKey) return Placeholder();
    if (auto it = Made().find(key); it != Made().end()) return it->second;
    float ppu = Sprite::kReferencePixelsPerUnit;
    Drawing drawing = DrawingOfKey(key);
    // A lit look is drawn from its symbol's picture when that is at hand.
    std::string base = LitBaseOf(key);
    // With the symbol's pixels in memory only the glow has to be drawn; otherwise the drawing
    // makes both. The drawing that is kept makes the symbol itself, so a later redraw does not
    // depend on what is held then.
    auto symbol = base.empty() ? nullptr : HeldPixels(base);
    Pixmap pixels = symbol ? LitOf(base, *symbol) : drawing(ppu);
    // A failure is not remembered: an unknown key goes through the whole search again on the next
    // call.
    if (pixels.empty()) return nullptr;
    return Keep(key, std::move(pixels), ppu, drawing);
}

SpritePtr SpriteArt::Get(const std::string& key) {
    // The test below also covers a key whose stored sprite is null.
    SpritePtr found = Find(key);
    return found ? found : Placeholder();
}

SpritePtr SpriteArt::Placeholder() {
    // One sprite shared by everyone who asks, held here and not in the map.
    static SpritePtr placeholder = FromPixmap(
        "placeholder", art::Placeholder(), Sprite::kReferencePixelsPerUnit, {0.5f, 0.5f}, art::Placeholder);
    return placeholder;
}

bool SpriteArt::Has(const std::string& key) {
    // The map comes first so that sprites put in by Add count although Keys does not list them.
    // Nothing is drawn to find the answer.
    if (key == kPlaceholderKey || Made().count(key)) return true;
    const auto& keys = Keys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

const std::vector<std::string>& SpriteArt::Keys() {
    // Built once, on the first call. A new key that Draw can make must be listed here too: until
    // its sprite exists, Has, KeyOf and Prepare do not know it, and InstallInto does not register
    // it.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const char* s : kSymbols) {
            all.push_back(s);
            all.push_back(std::string(s) + "Lit");
        }
        for (const char* c : kColours) {
            all.push_back(std::string(c) + "Frame");
            all.push_back(std::string(c) + "FrameSm");
            all.push_back(std::string("enemyHealthBarFill_") + c);
        }
        for (const char* r : {"common", "uncommon", "rare", "epic"})
            for (const char* prefix : {"smNumber_", "levelNumber_", "cameo_"})
                all.push_back(std::string(prefix) + r);
        for (int i = 1; i <= 5; ++i) all.push_back("smudge" + std::to_string(i));
        for (const char* organ : kOrgans)
            for (const char* look : {"_healed", "_sick"}) all.push_back(std::string("organ_") + organ + look);
        for (const std::string& backdrop : art::OrganBattleBackdropKeys()) all.push_back(backdrop);
        for (const std::string& story : art::StoryKeys()) all.push_back(story);
        for (const std::string& battle : art::BattleKeys()) all.push_back(battle);
        for (int n = 1; n <= art::kPatientCount; ++n) all.push_back("body_" + std::to_string(n));
        all.push_back(art::kGirlPatientKey);
        for (const char* star : {"filledStar", "emptyStar"})
            for (const char* suffix : {"", "Preview", "EndLevel"}) all.push_back(std::string(star) + suffix);
        for (int s = 1; s <= art::kSpeciesCount; ++s)
            for (int layer = 1; layer <= 3; ++layer)
                if (layer == 1 || HasExtraLayers(s))
                    all.push_back(std::string(kSpecies[s - 1]) + "_Icn" + std::to_string(layer));
        for (const char* k : {"donut",      "medicine",        "damage",
                              "health",     "recovery",        "cost",
                              "helpButton", "upgradeSmall",    "delay",
                              "shield",     "crate",           "check",
                              "noMatch",    "swipeArrow",      "settingOn",
                              "settingOff", "smallGreyButton", "smallBlueButton",
                              "bossNode",   "completedNode",   "nextNode",
                              "lock",       "heroBoxBG",       "missingBot",
                              "Jail",       "JailBars",        "Bedroom",
                              "button",     "panel",           "dialogFrame",
                              "badge",      "circle",          "softDot",
                              "white",      "menuBackground",  "battleBackground"})
            all.push_back(k);
        // The lessons' pointers.
        for (const char* k : {"pointerArrow", "dragFinger"}) all.push_back(k);
        // The battle's banners.
        for (const char* k : {"multiAttackBanner", "bossSign"}) all.push_back(k);
        return all;
    }();
    return keys;
}

SpritePtr SpriteArt::Portrait(const std::string& characterId) {
    // The full path is the map key, the same string KeyOf returns, so a portrait drawn by Prepare
    // is found here.
    std::string key = kPortraitPath + characterId;
    if (auto it = Made().find(key); it != Made().end()) return it->second;
    Drawing drawing = DrawingOfPortrait(characterId);
    // Calling an empty std::function would throw, so an id that names no portrait has to leave
    // before the drawing is called.
    if (!drawing) return nullptr;
    float ppu = Sprite::kReferencePixelsPerUnit;
    Pixmap pixels = drawing(ppu);
    return Keep(key, std::move(pixels), ppu, drawing);
}

SpritePtr SpriteArt::LoadResource(const std::string& path) {
    const std::string prefix = kPortraitPath;
    // A portrait path is settled here: a bad id gives null and is not tried as an ordinary key.
    if (path.compare(0, prefix.size(), prefix) == 0) return Portrait(path.substr(prefix.size()));
    // The whole path is tried before its last part, so a sprite added under a name with slashes is
    // found first.
    if (SpritePtr found = Find(path)) return found;
    // Resources may sit in folders ("Symbols/ltblue"): the name after the last '/' is the key.
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? nullptr : Find(path.substr(slash + 1));
}

std::string SpriteArt::KeyOf(const std::string& path) {
    // Follows the order of LoadResource, but only checks names and draws nothing. For a portrait
    // it is enough that the id yields a drawing.
    const std::string prefix = kPortraitPath;
    if (path.compare(0, prefix.size(), prefix) == 0)
        return DrawingOfPortrait(path.substr(prefix.size())) ? path : std::string();
    if (Has(path)) return path;
    size_t slash = path.rfind('/');
    if (slash != std::string::npos && Has(path.substr(slash + 1))) return path.substr(slash + 1);
    return {};
}

void SpriteArt::InstallInto(SpriteLibrary& library, const std::vector<std::string>& resourceNames) {
    // Each closure owns a copy of its key because it runs later, when the library first needs the
    // sprite.
    for (const std::string& key : Keys()) library.AddLazy(key, [key] { return Find(key); });
    library.AddLazy(kPlaceholderKey, [] { return Placeholder(); });
    for (const std::string& name : resourceNames)
        if (!KeyOf(name).empty()) library.AddLazy(name, [name] { return LoadResource(name); });
}

void SpriteArt::Prepare(const std::vector<std::string>& paths) {
    // One picture to draw, with everything a helper thread needs, so that helpers never touch the
    // shared map.
    struct Job {
        std::string key;
        Drawing drawing;
        float pixelsPerUnit = Sprite::kReferencePixelsPerUnit;
        Pixmap pixels;
        // A lit look is drawn from its symbol: one drawn already, or one drawn here (and kept too when
        // it was asked for), so that no symbol is drawn twice.
        std::string base;
        std::shared_ptr<const Pixmap> baseDrawn;
        bool keepBase = false;
        Pixmap basePixels;
    };
    std::vector<Job> jobs;
    std::set<std::string> queued;
    const std::string prefix = kPortraitPath;
    for (const std::string& path : paths) {
        std::string key = KeyOf(path);
        // The insert stands last so that it records only keys that will get a job. "ltblue" and
        // "Symbols/ltblue" share one key, so the second is skipped.
        if (key.empty() || key == kPlaceholderKey || Made().count(key) || !queued.insert(key).second)
            continue;
        Job job;
        job.key = key;
        bool portrait = key.compare(0, prefix.size(), prefix) == 0;
        job.drawing = portrait ? DrawingOfPortrait(key.substr(prefix.size())) : DrawingOfKey(key);
        job.base = LitBaseOf(key);
        // Looked up now, on the calling thread. The shared pointer keeps the symbol's pixels alive
        // until the job is done, even if the store lets them go.
        job.baseDrawn = HeldPixels(job.base);
        jobs.push_back(std::move(job));
    }
    // When "ltblue" and "ltblueLit" are both asked for, the lit job takes over the symbol: it
    // draws the symbol once, makes the glow from it and hands over both pictures.
    for (Job& lit : jobs) {
        if (lit.base.empty() || lit.baseDrawn) continue;
        auto symbol = std::find_if(jobs.begin(), jobs.end(), [&](const Job& j) { return j.key == lit.base; });
        if (symbol == jobs.end()) continue;
        lit.keepBase = true;
        // An empty key marks the job for removal. Erasing it here would invalidate the running
        // loop and the reference to the lit job.
        symbol->key.clear();
    }
    jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [](const Job& j) { return j.key.empty(); }),
               jobs.end());
    // Only the drawing runs on the helpers; the pictures are kept from this thread, in order.
    ParallelFor(static_cast<int>(jobs.size()), [&](int i) {
        // Each call writes only to its own job, and the list does not change size while the
        // helpers run, so no lock is needed.
        Job& job = jobs[static_cast<size_t>(i)];
        if (job.base.empty()) {
            job.pixels = job.drawing(job.pixelsPerUnit);
            return;
        }
        // This also happens when the symbol's sprite exists but its pixels were released. The
        // symbol is then drawn for the glow alone, and keepBase stays false so that the existing
        // sprite is not replaced.
        if (!job.baseDrawn) job.basePixels = art::Symbol(job.base);
        job.pixels = LitOf(job.base, job.baseDrawn ? *job.baseDrawn : job.basePixels);
    });
    for (Job& job : jobs) {
        if (job.keepBase)
            Keep(job.base, std::move(job.basePixels), Sprite::kReferencePixelsPerUnit,
                 DrawingOfKey(job.base));
        // An empty picture is not filed, so a later Find tries that key again.
        if (!job.pixels.empty()) Keep(job.key, std::move(job.pixels), job.pixelsPerUnit, job.drawing);
    }
}

void SpriteArt::Add(const std::string& key, SpritePtr sprite) {
    // Sprites handed out earlier stay with their holders; only later lookups see the new one. Lit
    // looks already drawn from an old symbol are not drawn again.
    Made()[key] = std::move(sprite);
}

}  // namespace engine
