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
    engine.AddHook(FramePhase::Input, [this] { SyncScreen(); });
    engine.AddHook(FramePhase::Render, [this] {
        if (device_) DrawFrame();
    });
}

Renderer::~Renderer() = default;

void Renderer::SetDevice(std::unique_ptr<RenderDevice> device) {
    device_ = std::move(device);
    SyncScreen();
}

void Renderer::SyncScreen() {
    if (!device_) return;
    Vec2 size = device_->size();
    Screen::Current().SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    engine_.GetService<UiSystem>().SetScreenSize(size);
}

void Renderer::AddImageEffect(ImageEffect* effect) {
    RemoveImageEffect(effect);
    effects_.push_back(effect);
}

void Renderer::RemoveImageEffect(ImageEffect* effect) {
    effects_.erase(std::remove(effects_.begin(), effects_.end(), effect), effects_.end());
}

void Renderer::DrawFrame() {
    if (!device_ || !drawing) return;
    drawCalls_ = 0;
    deviceHeight_ = device_->size().y;
    const Material* post = effects_.empty() ? nullptr : effects_.back()->material.get();
    device_->BeginFrame(clearColor, post);
    clipOn_ = false;

    // Everything that draws, in the shared order: surface batches and particle systems.
    units_.clear();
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
    device_->EndFrame();
}

void Renderer::Clip(const engine::DrawItem* item) {
    bool on = item && item->clipped;
    if (!on) {
        if (clipOn_) device_->SetClip(nullptr);
        clipOn_ = false;
        return;
    }
    Rect r{item->clip.x, deviceHeight_ - (item->clip.y + item->clip.height), item->clip.width,
           item->clip.height};
    if (clipOn_ && r == clip_) return;
    device_->SetClip(&r);
    clipOn_ = true;
    clip_ = r;
}

void Renderer::DrawItem(const engine::DrawItem& item) {
    Graphic* graphic = item.graphic;
    if (!graphic || item.groupAlpha <= 0) return;
    Clip(&item);
    if (auto* image = dynamic_cast<Image*>(graphic))
        DrawImage(*image, item);
    else if (auto* text = dynamic_cast<Text*>(graphic))
        DrawText(*text, item);
}

void Renderer::Triangles(int textureId, std::vector<RenderVertex>& vertices) {
    if (vertices.size() < 3) return;
    device_->DrawTriangles(textureId, vertices.data(), static_cast<int>(vertices.size()));
    ++drawCalls_;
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
    if (mesh.vertices.size() == 6 && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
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
            float fx = hi.x > lo.x ? (x.position.x - lo.x) / (hi.x - lo.x) : 0;
            float fy = hi.y > lo.y ? (hi.y - x.position.y) / (hi.y - lo.y) : 0;
            return std::fabs(uvLo.x + fx * (uvHi.x - uvLo.x) - x.uv.x) < 1e-4f &&
                   std::fabs(uvLo.y + fy * (uvHi.y - uvLo.y) - x.uv.y) < 1e-4f;
        });
        if (oneColour && upright) {
            Vec3 a = m.Apply({lo.x, hi.y, 0}), b = m.Apply({hi.x, lo.y, 0});
            Vec2 topLeft = ToDevice({a.x, a.y}), bottomRight = ToDevice({b.x, b.y});
            Rect destination{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
            Rect source{};
            if (textureId >= 0) {
                Vec2 ts = sprite->textureSize;
                source = {uvLo.x * ts.x, uvLo.y * ts.y, (uvHi.x - uvLo.x) * ts.x, (uvHi.y - uvLo.y) * ts.y};
            }
            device_->DrawQuad(textureId, source, destination, Faded(v[0].color, item.groupAlpha));
            ++drawCalls_;
            return;
        }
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
    float scale = std::sqrt(m.a * m.a + m.b * m.b);
    if (scale <= 0) return;
    for (const LaidGlyph& glyph : layout.glyphs) {
        int pixelSize = std::max(1, static_cast<int>(std::lround(glyph.fontSize * scale)));
        const GlyphCache::Entry& entry = GlyphCache::Get(glyph.style, pixelSize, glyph.codepoint);
        if (entry.textureId < 0) continue;
        Color c = Faded(text.GlyphColor(glyph), item.groupAlpha);
        if (c.a <= 0) continue;
        float x0 = glyph.pen.x + entry.left / scale, top = glyph.pen.y + entry.top / scale;
        float x1 = x0 + entry.width / scale, bottom = top - entry.height / scale;
        auto corner = [&](float x, float y, Vec2 uv) {
            Vec3 s = m.Apply({x, y, 0});
            return RenderVertex{ToDevice({s.x, s.y}), uv, c};
        };
        RenderVertex tl = corner(x0, top, {0, 0}), tr = corner(x1, top, {1, 0}),
                     br = corner(x1, bottom, {1, 1}), bl = corner(x0, bottom, {0, 1});
        if (m.b == 0 && m.c == 0) {
            device_->DrawQuad(
                entry.textureId, {0, 0, static_cast<float>(entry.width), static_cast<float>(entry.height)},
                {tl.position.x, tl.position.y, br.position.x - tl.position.x, br.position.y - tl.position.y},
                c);
            ++drawCalls_;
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
    Clip(nullptr);
    SpritePtr sprite = ParticleSprite(particles.spriteKey);
    int textureId = sprite ? sprite->textureId : -1;
    scratch_.clear();
    for (const ParticleQuad& q : quads) {
        float c = std::cos(q.rotation * kDegToRad), s = std::sin(q.rotation * kDegToRad);
        Vec2 hx{c * q.size.x / 2, s * q.size.x / 2}, hy{-s * q.size.y / 2, c * q.size.y / 2};
        Vec2 centre{q.position.x, q.position.y};
        auto corner = [&](Vec2 p, Vec2 uv) { return RenderVertex{ToDevice(p), uv, q.color}; };
        RenderVertex tl = corner(centre - hx + hy, {0, 0}), tr = corner(centre + hx + hy, {1, 0}),
                     br = corner(centre + hx - hy, {1, 1}), bl = corner(centre - hx - hy, {0, 1});
        scratch_.insert(scratch_.end(), {tl, tr, br, tl, br, bl});
    }
    Triangles(textureId, scratch_);
}

Pixmap Renderer::ReadFrame() {
    return device_ ? device_->ReadFrame() : Pixmap{};
}

bool Renderer::SaveScreenshot(const std::string& path) {
    Pixmap frame = ReadFrame();
    if (frame.empty()) {
        Log::Warning("No frame to save as " + path);
        return false;
    }
    return frame.SavePNG(path);
}

}  // namespace engine
