/*
 * Draws a frame in two stages: everything visible is first recorded as commands in frame_, and the
 * commands are then replayed on the device. UI batches and particle systems share one
 * back-to-front order, and their drawing ends in Quad, Triangles or Clip, which only append to the
 * recording. Comparing it with the last one lets an unchanged frame be repeated, and lets bottom
 * commands that stand still be kept in a base picture. The comparison state has to be dropped
 * whenever the device or the drawing mode changes.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/TextureStore.h"
#include "engine/render/Warp.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

Color Faded(Color c, float alpha) {
    return c.WithAlpha(c.a * alpha);
}

// The sprite a particle system shows: from the engine's library, else the game's art, else a soft dot.
SpritePtr ParticleSprite(const std::string& key) {
    if (!key.empty()) {
        if (SpritePtr s = SpriteLibrary::Current().Find(key)) return s;
        if (SpritePtr s = SpriteArt::Find(key)) return s;
    }
    return SpriteArt::Find("softDot");
}

// A white copy of a texture with the same opacity, for blending a picture towards a colour.
int SilhouetteOf(int textureId) {
    // The texture's version is part of the key, so a new version gets its own silhouette instead
    // of the one made from earlier pixels.
    static std::map<std::pair<int, int>, int> made;
    auto key = std::make_pair(textureId, TextureStore::VersionOf(textureId));
    if (auto it = made.find(key); it != made.end()) return it->second;
    auto pixels = TextureStore::Get(textureId);
    if (!pixels) return -1;
    auto white = std::make_shared<Pixmap>(*pixels);
    for (int y = 0; y < white->height(); ++y)
        for (int x = 0; x < white->width(); ++x) {
            Rgba& p = white->At(x, y);
            p.r = p.g = p.b = 255;
        }
    return made[key] = TextureStore::Add(std::move(white), TextureStore::NameOf(textureId) + " silhouette");
}

}  // namespace

Renderer::Renderer(Engine& engine) : engine_(engine) {
    // Both hooks capture this, so the renderer has to live for as long as the engine runs them.
    engine.AddHook(FramePhase::Input, [this] { SyncScreen(); });
    engine.AddHook(FramePhase::Render, [this] {
        if (device_) DrawFrame();
    });
}

Renderer::~Renderer() = default;

void Renderer::SetDevice(std::unique_ptr<RenderDevice> device) {
    device_ = std::move(device);
    if (device_) device_->SetQuickDrawing(quick_);
    // The new device has neither the last frame nor a base picture, so nothing recorded for the
    // old one may be reused.
    lastValid_ = false;
    baseEnd_ = 0;
    SyncScreen();
}

void Renderer::SetQuickDrawing(bool on) {
    quick_ = on;
    if (device_) device_->SetQuickDrawing(on);
    // Particles are recorded differently in the two modes, so the next frame is drawn in full.
    lastValid_ = false;
    baseEnd_ = 0;
}

void Renderer::SyncScreen() {
    if (!device_) return;
    Vec2 size = device_->size();
    Screen::Current().SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    engine_.GetService<UiSystem>().SetScreenSize(size);
}

void Renderer::AddImageEffect(ImageEffect* effect) {
    // Removing first keeps the list free of duplicates and moves an effect that is added again to
    // the end, where DrawFrame takes the one that counts. The list holds plain pointers, so an
    // effect must be removed before it is destroyed.
    RemoveImageEffect(effect);
    effects_.push_back(effect);
}

void Renderer::RemoveImageEffect(ImageEffect* effect) {
    effects_.erase(std::remove(effects_.begin(), effects_.end(), effect), effects_.end());
}

void Renderer::DrawFrame() {
    if (!device_ || !drawing) return;
    frame_.size = device_->size();
    frame_.clear = clearColor;
    frame_.commands.clear();
    frame_.vertices.clear();
    // Clip flips y by this height, so it must be set before anything is recorded.
    deviceHeight_ = frame_.size.y;
    const Material* post = effects_.empty() ? nullptr : effects_.back()->material.get();
    clipOn_ = false;

    // Everything that draws, in the shared order: surface batches and particle systems.
    units_.clear();
    // Units point into the UI system's batches and are rebuilt for each frame; they must not be
    // used after it.
    if (auto* ui = engine_.FindService<UiSystem>())
        for (const DrawBatch& batch : ui->batches()) units_.push_back({batch.key, &batch, nullptr});
    if (auto* drawn = engine_.FindService<ParticleRenderers>())
        drawn->ForEach([&](ParticleRenderer* p) {
            units_.push_back({{SortingLayers::IndexOf(p->sortingLayerName), p->sortingOrder, p->gameObject()},
                              nullptr,
                              p});
        });
    SortBackToFront(units_, [](const Unit& u) -> const DrawOrderKey& { return u.key; });

    for (const Unit& unit : units_) {
        if (unit.batch)
            for (const engine::DrawItem& item : unit.batch->items) DrawItem(item);
        else
            DrawParticles(*unit.particles);
    }
    Clip(nullptr);

    // A frame the warp redraws may change with the warp alone: it is always drawn.
    const bool warped = Warp::IsActive(post);
    const bool comparable = quick_ && !warped && lastValid_;
    // RepeatFrame is asked only once the recordings match. On success last_ stays as it is, since
    // it equals this frame, and drawCalls_ keeps the count of the last frame really drawn.
    if (comparable && frame_ == last_ && device_->RepeatFrame()) {
        ++repeatedFrames_;
        return;
    }
    device_->BeginFrame(clearColor, post);
    drawCalls_ = 0;
    // Must run before any ReplayOne, which looks up each command's clip in this table.
    ClipStates();
    // ReplayOne touches the device's clip only when it differs from applied_; -1 means no clip,
    // the state a frame is taken to start in. It is reset after EndBase for the same reason.
    applied_ = -1;
    if (!comparable) baseEnd_ = 0;
    // The base picture holds the bottom commands that stand still. It is drawn again once a plan for it
    // has stood for two frames, or, to take in more commands, for five.
    constexpr int kLeastBase = 2, kGrowAfter = 4;
    const bool baseHolds = baseEnd_ > 0 && BaseHolds();
    // A base that did not hold for half a second is not drawn again for two seconds: where the bottom
    // layers keep changing, drawing them twice costs more than it saves.
    constexpr int kShortLived = 30, kPause = 120;
    // Repeated frames return above, so this counter and the pause below count only frames that are
    // drawn.
    ++framesSinceBase_;
    if (baseEnd_ > 0 && !baseHolds && framesSinceBase_ < kShortLived) basePause_ = kPause;
    if (!baseHolds) baseEnd_ = 0;
    int planned = 0;
    if (comparable) {
        planned = Plan();
        // Only the number of held commands is compared, not which ones. Counts of 9, 12, 12 give 0
        // at the first 12 and 1 at the second, which is enough for a first base; replacing a base
        // that holds takes 4, so a fifth equal count.
        stablePlanFrames_ = planned == lastPlanned_ ? stablePlanFrames_ + 1 : 0;
        lastPlanned_ = planned;
    }
    // A base that still holds is replaced only by a plan with more commands. When it has just
    // broken early, basePause_ was set above and blocks a new one in this same frame.
    const bool build = planned >= kLeastBase && stablePlanFrames_ >= 1 && basePause_ == 0 &&
                       (!baseHolds || (planned > baseCount_ && stablePlanFrames_ >= kGrowAfter));
    if (basePause_ > 0) --basePause_;
    if (build && device_->BeginBase(clearColor)) {
        // Commands the plan leaves out are skipped, yet the held ones keep their right clip
        // because it comes from the full list.
        for (size_t i = 0; i < plan_.size(); ++i)
            if (plan_[i]) ReplayOne(static_cast<int>(i));
        device_->EndBase();
        applied_ = -1;
        inBase_ = plan_;
        baseEnd_ = static_cast<int>(plan_.size());
        baseCount_ = planned;
        // A full copy, because frame_ is swapped away below while later frames must be checked
        // against what the base was drawn from.
        base_ = frame_;
        // Tested before the counter is reset: replacing a base after, say, 10 drawn frames also
        // starts the pause.
        if (framesSinceBase_ < kShortLived) basePause_ = kPause;
        framesSinceBase_ = 0;
    } else if (baseEnd_ > 0) {
        // With baseEnd_ at 0 the loops below draw every command, so a device that lost its base
        // still gets a whole frame.
        if (device_->DrawBase())
            ++drawCalls_;
        else
            baseEnd_ = 0;
    }
    // What the base does not hold, in order.
    for (int i = 0; i < baseEnd_; ++i)
        if (!inBase_[static_cast<size_t>(i)]) ReplayOne(i);
    for (int i = baseEnd_; i < static_cast<int>(frame_.commands.size()); ++i) ReplayOne(i);
    device_->EndFrame();
    // Swapping keeps the buffers of both recordings for reuse; frame_ is cleared at the start of
    // the next frame.
    std::swap(frame_, last_);
    lastValid_ = !warped;
}

bool Renderer::Same(const Recording& a, const Recording& b, size_t i) {
    // A command that exists in only one of the recordings counts as changed.
    if (i >= a.commands.size() || i >= b.commands.size()) return false;
    const Command& x = a.commands[i];
    const Command& y = b.commands[i];
    if (!(x == y)) return false;
    // A triangle command holds just a range into the vertex list, so equal commands may still have
    // moved vertices, and those are compared as well.
    return x.kind != Command::Kind::Triangles ||
           std::equal(a.vertices.begin() + x.first, a.vertices.begin() + x.first + x.count,
                      b.vertices.begin() + y.first);
}

// Vertices are read from frame_, so only commands of the current recording may be passed. A quad
// at (10, 20) of 30 by 40 gives (8, 18) and 34 by 44.
Rect Renderer::Bounds(const Command& c) const {
    Rect r = c.destination;
    if (c.kind == Command::Kind::Triangles) {
        Vec2 lo = frame_.vertices[static_cast<size_t>(c.first)].position, hi = lo;
        for (int i = c.first; i < c.first + c.count; ++i) {
            const Vec2 p = frame_.vertices[static_cast<size_t>(i)].position;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        r = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    // Whole pixels, and the pixel a filter reaches beyond.
    return {r.x - 2, r.y - 2, r.width + 4, r.height + 4};
}

namespace {
bool Overlaps(const Rect& a, const std::vector<Rect>& others) {
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    for (const Rect& b : others)
        if (a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)
            return true;
    return false;
}
// A plan gives up once this many commands that changed lie under the ones that stand still.
constexpr size_t kMostChanged = 64;
}  // namespace

// Marks in plan_ which commands can go into the base (1) and which are drawn after it (0), and
// answers how many drawing commands are held. With A still, B moving, C still but over B, and D
// still elsewhere, the marks are 1, 0, 0, 1 and the answer is 2. Held commands are drawn before
// all others, so one may be held only if it covers nothing left out below it.
int Renderer::Plan() {
    plan_.clear();
    planRects_.clear();
    if (frame_.size != last_.size || frame_.clear != last_.clear) return 0;
    int held = 0;
    const size_t n = std::min(frame_.commands.size(), last_.commands.size());
    for (size_t i = 0; i < n && planRects_.size() < kMostChanged; ++i) {
        const Command& c = frame_.commands[i];
        const bool stands = Same(frame_, last_, i);
        if (c.kind == Command::Kind::Clip || c.kind == Command::Kind::Unclip) {
            // A changed clip alters how everything after it is drawn, so the plan ends here.
            if (!stands) break;
            plan_.push_back(1);
            continue;
        }
        const Rect r = Bounds(c);
        if (stands && !Overlaps(r, planRects_)) {
            plan_.push_back(1);
            ++held;
        } else {
            plan_.push_back(0);
            // A still command that was blocked is listed too: it is now drawn after the base, so
            // whatever lies over it must be as well.
            planRects_.push_back(r);
        }
    }
    while (!plan_.empty() && !plan_.back()) plan_.pop_back();
    // Marks of 0 at the end were dropped, so plan_ ends at its last 1 and its size can serve as
    // baseEnd_. Clips are marked but not counted.
    return held;
}

// Checks the current commands against the recording the base was drawn from, not against the last
// frame. Held commands must be unchanged; the others may change freely as long as they stay clear
// of the held ones above them.
bool Renderer::BaseHolds() {
    if (frame_.size != base_.size || frame_.clear != base_.clear) return false;
    planRects_.clear();
    for (int i = 0; i < baseEnd_; ++i) {
        const size_t at = static_cast<size_t>(i);
        if (at >= frame_.commands.size()) return false;
        const Command& c = frame_.commands[at];
        const bool clip = c.kind == Command::Kind::Clip || c.kind == Command::Kind::Unclip;
        if (inBase_[at]) {
            if (!Same(frame_, base_, at) || (!clip && Overlaps(Bounds(c), planRects_))) return false;
        } else if (clip || planRects_.size() >= kMostChanged) {
            // A clip standing where a drawing command was left out would change the clip of what
            // follows. The limit on rectangles matches Plan's.
            return false;
        } else {
            planRects_.push_back(Bounds(c));
        }
    }
    return true;
}

// Notes for each command the index of the last Clip or Unclip before it, -1 for none. Quad, Clip,
// Quad, Unclip, Quad gives -1, -1, 1, 1, 3. Commands can thus be replayed with gaps and still find
// their clip.
void Renderer::ClipStates() {
    clipAt_.resize(frame_.commands.size());
    int in = -1;
    for (size_t i = 0; i < frame_.commands.size(); ++i) {
        clipAt_[i] = in;
        const Command::Kind kind = frame_.commands[i].kind;
        if (kind == Command::Kind::Clip || kind == Command::Kind::Unclip) in = static_cast<int>(i);
    }
}

void Renderer::ReplayOne(int index) {
    const Command& c = frame_.commands[static_cast<size_t>(index)];
    // Clips are not sent when met, but only once a drawing command needs them.
    if (c.kind == Command::Kind::Clip || c.kind == Command::Kind::Unclip) return;
    // The clip the commands before it left.
    const int clip = clipAt_[static_cast<size_t>(index)];
    if (clip != applied_) {
        const Command* set = clip >= 0 ? &frame_.commands[static_cast<size_t>(clip)] : nullptr;
        // An Unclip and -1 both lift the limit.
        device_->SetClip(set && set->kind == Command::Kind::Clip ? &set->destination : nullptr);
        applied_ = clip;
    }
    if (c.kind == Command::Kind::Quad)
        device_->DrawQuad(c.textureId, c.source, c.destination, c.tint);
    else
        device_->DrawTriangles(c.textureId, frame_.vertices.data() + c.first, c.count);
    ++drawCalls_;
}

void Renderer::Quad(int textureId, const Rect& source, const Rect& destination, Color tint) {
    Command c;
    c.kind = Command::Kind::Quad;
    c.textureId = textureId;
    // Recorded so that a texture whose pixels changed under the same id can be told from last
    // frame's.
    c.version = TextureStore::VersionOf(textureId);
    c.source = source;
    c.destination = destination;
    c.tint = tint;
    frame_.commands.push_back(c);
}

void Renderer::Clip(const engine::DrawItem* item) {
    bool on = item && item->clipped;
    if (!on) {
        // Unclip is recorded only if a clip is on, so runs of unclipped items add no commands.
        if (clipOn_) frame_.commands.push_back({.kind = Command::Kind::Unclip});
        clipOn_ = false;
        return;
    }
    // Item clips have y up from the bottom, the device y down from the top: y 100 and height 50 on
    // a 600 pixel high output start at 600 - 150 = 450.
    Rect r{item->clip.x, deviceHeight_ - (item->clip.y + item->clip.height), item->clip.width,
           item->clip.height};
    if (clipOn_ && r == clip_) return;
    frame_.commands.push_back({.kind = Command::Kind::Clip, .destination = r});
    clipOn_ = true;
    clip_ = r;
}

void Renderer::DrawItem(const engine::DrawItem& item) {
    Graphic* graphic = item.graphic;
    // Invisible items leave before Clip, so they add no clip change either.
    if (!graphic || item.groupAlpha <= 0) return;
    Clip(&item);
    if (auto* image = dynamic_cast<Image*>(graphic))
        DrawImage(*image, item);
    else if (auto* text = dynamic_cast<Text*>(graphic))
        DrawText(*text, item);
}

void Renderer::Triangles(int textureId, std::vector<RenderVertex>& vertices) {
    // DrawParticles relies on this when it hands over an empty list.
    if (vertices.size() < 3) return;
    Command c;
    c.kind = Command::Kind::Triangles;
    c.textureId = textureId;
    c.version = TextureStore::VersionOf(textureId);
    // An index rather than a pointer, as the shared list may move in memory while it grows.
    c.first = static_cast<int>(frame_.vertices.size());
    c.count = static_cast<int>(vertices.size());
    frame_.vertices.insert(frame_.vertices.end(), vertices.begin(), vertices.end());
    frame_.commands.push_back(c);
}

bool Renderer::UprightRect(const UiMesh& mesh, const Affine& m, const Sprite* sprite, Rect& source,
                           Rect& destination) const {
    // Two triangles at most, with no turn, skew or mirroring by the transform; mirroring by the
    // uvs is caught below.
    if (mesh.vertices.size() != 6 || m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
    const auto& v = mesh.vertices;
    bool oneColour =
        std::all_of(v.begin(), v.end(), [&](const UiVertex& x) { return x.color == v[0].color; });
    Vec2 lo = v[0].position, hi = v[0].position, uvLo = v[0].uv, uvHi = v[0].uv;
    for (const UiVertex& x : v) {
        lo = {std::min(lo.x, x.position.x), std::min(lo.y, x.position.y)};
        hi = {std::max(hi.x, x.position.x), std::max(hi.y, x.position.y)};
        uvLo = {std::min(uvLo.x, x.uv.x), std::min(uvLo.y, x.uv.y)};
        uvHi = {std::max(uvHi.x, x.uv.x), std::max(uvHi.y, x.uv.y)};
    }
    // The uv box must run the same way as the position box (top-left uv at the top-left corner).
    bool upright = std::all_of(v.begin(), v.end(), [&](const UiVertex& x) {
        // Foretells each vertex's uv from its place in the box; fy runs down from the top because
        // y points up here and v points down. In a picture mirrored sideways, a left vertex has uv
        // x 1 where 0 is foretold, and the test fails. A box without width or height uses 0
        // instead of dividing by it.
        float fx = hi.x > lo.x ? (x.position.x - lo.x) / (hi.x - lo.x) : 0;
        float fy = hi.y > lo.y ? (hi.y - x.position.y) / (hi.y - lo.y) : 0;
        return std::fabs(uvLo.x + fx * (uvHi.x - uvLo.x) - x.uv.x) < 1e-4f &&
               std::fabs(uvLo.y + fy * (uvHi.y - uvLo.y) - x.uv.y) < 1e-4f;
    });
    if (!oneColour || !upright) return false;
    // Without a turn, two opposite corners fix the whole rectangle.
    Vec3 a = m.Apply({lo.x, hi.y, 0}), b = m.Apply({hi.x, lo.y, 0});
    Vec2 topLeft = ToDevice({a.x, a.y}), bottomRight = ToDevice({b.x, b.y});
    destination = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    source = {};
    if (sprite) {
        Vec2 ts = sprite->textureSize;
        // From uv to texture pixels: uv x from 0.25 to 0.75 on a texture 64 wide gives x 16 and
        // width 32.
        source = {uvLo.x * ts.x, uvLo.y * ts.y, (uvHi.x - uvLo.x) * ts.x, (uvHi.y - uvLo.y) * ts.y};
    }
    return true;
}

void Renderer::DrawImage(Image& image, const engine::DrawItem& item) {
    UiMesh& mesh = mesh_;
    image.BuildMesh(mesh);
    if (mesh.vertices.empty()) return;
    const Sprite* sprite = image.sprite().get();
    int textureId = sprite ? sprite->textureId : -1;
    // A sprite without pixels (made headless, with no texture) draws as its plain rectangle.
    if (textureId >= 0 && !TextureStore::Exists(textureId)) textureId = -1;
    const Affine& m = item.toScreen;

    // Blended towards its colour: the plain picture, then its silhouette in the colour at the colour's
    // alpha.
    const Material* material = image.material().get();
    if (material && material->shading == Shading::OverlayTint && textureId >= 0) {
        // The order matters: the silhouette goes over the picture. At a colour alpha of 0.25 an
        // opaque pixel ends up three quarters picture and one quarter colour, when the group is
        // not faded.
        for (int pass = 0; pass < 2; ++pass) {
            scratch_.clear();
            for (const UiVertex& v : mesh.vertices) {
                Vec3 s = m.Apply({v.position.x, v.position.y, 0});
                Color c = pass == 0 ? Color::White() : v.color;
                scratch_.push_back({ToDevice({s.x, s.y}), v.uv, Faded(c, item.groupAlpha)});
            }
            Triangles(pass == 0 ? textureId : SilhouetteOf(textureId), scratch_);
        }
        return;
    }

    // The quick path: one upright, unmirrored rectangle of one colour.
    Rect source{}, destination{};
    if (UprightRect(mesh, m, textureId >= 0 ? sprite : nullptr, source, destination)) {
        Quad(textureId, source, destination, Faded(mesh.vertices[0].color, item.groupAlpha));
        return;
    }
    scratch_.clear();
    for (const UiVertex& v : mesh.vertices) {
        Vec3 s = m.Apply({v.position.x, v.position.y, 0});
        scratch_.push_back({ToDevice({s.x, s.y}), v.uv, Faded(v.color, item.groupAlpha)});
    }
    Triangles(textureId, scratch_);
}

void Renderer::DrawText(Text& text, const engine::DrawItem& item) {
    const TextLayoutResult& layout = text.layout();
    const Affine& m = item.toScreen;
    // Using a and b together gives the scale of turned text too: a = 0 and b = 2 give 2.
    float scale = std::sqrt(m.a * m.a + m.b * m.b);
    if (scale <= 0) return;
    for (const LaidGlyph& glyph : layout.glyphs) {
        // Glyphs are rendered at the size they have on screen rather than stretched: font size 20
        // at scale 1.5 asks for 30 pixels.
        int pixelSize = std::max(1, static_cast<int>(std::lround(glyph.fontSize * scale)));
        const GlyphCache::Entry& entry = GlyphCache::Get(glyph.style, pixelSize, glyph.codepoint);
        if (entry.textureId < 0) continue;
        Color c = Faded(text.GlyphColor(glyph), item.groupAlpha);
        if (c.a <= 0) continue;
        // Glyph measures are in screen pixels, but m scales once more, so they are divided by the
        // scale first: 30 pixels at 1.5 become 20 units and end up as 30 pixels again.
        float x0 = glyph.pen.x + entry.left / scale, top = glyph.pen.y + entry.top / scale;
        float x1 = x0 + entry.width / scale, bottom = top - entry.height / scale;
        auto corner = [&](float x, float y, Vec2 uv) {
            Vec3 s = m.Apply({x, y, 0});
            return RenderVertex{ToDevice({s.x, s.y}), uv, c};
        };
        RenderVertex tl = corner(x0, top, {0, 0}), tr = corner(x1, top, {1, 0}),
                     br = corner(x1, bottom, {1, 1}), bl = corner(x0, bottom, {0, 1});
        if (m.b == 0 && m.c == 0) {
            Quad(entry.textureId, {0, 0, static_cast<float>(entry.width), static_cast<float>(entry.height)},
                 {tl.position.x, tl.position.y, br.position.x - tl.position.x, br.position.y - tl.position.y},
                 c);
            continue;
        }
        scratch_ = {tl, tr, br, tl, br, bl};
        Triangles(entry.textureId, scratch_);
    }
}

void Renderer::DrawParticles(const ParticleRenderer& particles) {
    std::vector<ParticleQuad>& quads = quads_;
    quads.clear();
    particles.CollectQuads(quads);
    if (quads.empty()) return;
    // Particles are not limited by the clip of the UI item drawn before them.
    Clip(nullptr);
    SpritePtr sprite = ParticleSprite(particles.spriteKey);
    int textureId = sprite ? sprite->textureId : -1;
    scratch_.clear();
    // Quick drawing copies an unturned particle as a picture: SDL draws a pair of triangles several
    // times slower than a copy of their size.
    const bool copies = quick_ && textureId >= 0;
    for (const ParticleQuad& q : quads) {
        if (copies && q.rotation == 0 && q.size.x > 0 && q.size.y > 0) {
            // Triangles gathered so far are recorded before the copy, or earlier particles would
            // end up on top of it.
            Triangles(textureId, scratch_);
            scratch_.clear();
            // A particle's position is its centre, with y up, so its top edge lies at plus half
            // the height.
            const Vec2 topLeft = ToDevice({q.position.x - q.size.x / 2, q.position.y + q.size.y / 2});
            const Vec2 whole = sprite->textureSize;
            Quad(textureId, {0, 0, whole.x, whole.y}, {topLeft.x, topLeft.y, q.size.x, q.size.y}, q.color);
            continue;
        }
        float c = std::cos(q.rotation * kDegToRad), s = std::sin(q.rotation * kDegToRad);
        // Half the width and half the height as turned vectors: 10 by 4 at 90 degrees gives hx (0,
        // 5) and hy (-2, 0), and the corners are their sums and differences around the centre.
        Vec2 hx{c * q.size.x / 2, s * q.size.x / 2}, hy{-s * q.size.y / 2, c * q.size.y / 2};
        Vec2 centre{q.position.x, q.position.y};
        auto corner = [&](Vec2 p, Vec2 uv) { return RenderVertex{ToDevice(p), uv, q.color}; };
        RenderVertex tl = corner(centre - hx + hy, {0, 0}), tr = corner(centre + hx + hy, {1, 0}),
                     br = corner(centre + hx - hy, {1, 1}), bl = corner(centre - hx - hy, {0, 1});
        scratch_.insert(scratch_.end(), {tl, tr, br, tl, br, bl});
    }
    // Records the particles gathered since the last copy, or all of them when none was copied.
    Triangles(textureId, scratch_);
}

Pixmap Renderer::ReadFrame() {
    return device_ ? device_->ReadFrame() : Pixmap{};
}

bool Renderer::SaveScreenshot(const std::string& path) {
    Pixmap frame = ReadFrame();
    // Also the case without a device, for which ReadFrame answers an empty pixmap.
    if (frame.empty()) {
        Log::Warning("No frame to save as " + path);
        return false;
    }
    return frame.SavePNG(path);
}

}  // namespace engine
