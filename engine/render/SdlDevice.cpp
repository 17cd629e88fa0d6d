#include "engine/render/SdlDevice.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/TextureStore.h"
#include "engine/render/Warp.h"

namespace engine {

namespace {
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}
SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// SDL's software renderer finds each pixel's place in the texture (and its colour) in 32-bit integers
// that grow with the triangle's area times the texture's size: past about 2^28 they overflow and it
// reads far outside the texture (a turned 512-pixel burst over a 1152 by 2048 screen did). Up to half
// that a triangle is drawn as it is.
constexpr double kLargestAreaTimesSide = 1 << 27;

double AreaOf(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const double abX = b.position.x - a.position.x, abY = b.position.y - a.position.y;
    const double acX = c.position.x - a.position.x, acY = c.position.y - a.position.y;
    return std::fabs(abX * acY - abY * acX) / 2;
}

SDL_Vertex Halfway(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b),
             mid(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

bool TooLarge(const SDL_Vertex* triangle, double side) {
    return AreaOf(triangle[0], triangle[1], triangle[2]) * side > kLargestAreaTimesSide;
}

// A triangle too large for SDL goes in as the four triangles between its corners and its sides'
// middles, each split again until small enough: together they cover the same pixels with the same
// texture places and colours. Six splits (4096 pieces) are more than any screen needs.
void AddSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, double side, int splits,
              std::vector<SDL_Vertex>& into) {
    const SDL_Vertex triangle[3] = {a, b, c};
    if (splits == 6 || !TooLarge(triangle, side)) {
        into.insert(into.end(), {a, b, c});
        return;
    }
    const SDL_Vertex ab = Halfway(a, b), bc = Halfway(b, c), ca = Halfway(c, a);
    AddSplit(a, ab, ca, side, splits + 1, into);
    AddSplit(ab, b, bc, side, splits + 1, into);
    AddSplit(ca, bc, c, side, splits + 1, into);
    AddSplit(ab, bc, ca, side, splits + 1, into);
}

// Draws whole triangles of the vertices, the large ones in pieces SDL's software renderer can take.
void RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int count) {
    count -= count % 3;
    int width = 0, height = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // Colours run over 256 steps even without a texture.
    const double side = std::max({width, height, 256});
    int first = 0;
    while (first < count && !TooLarge(vertices + first, side)) first += 3;
    if (first == count) {
        SDL_RenderGeometry(renderer, texture, vertices, count, nullptr, 0);
        return;
    }
    std::vector<SDL_Vertex> pieces(vertices, vertices + first);
    for (int i = first; i < count; i += 3)
        AddSplit(vertices[i], vertices[i + 1], vertices[i + 2], side, 0, pieces);
    SDL_RenderGeometry(renderer, texture, pieces.data(), static_cast<int>(pieces.size()), nullptr, 0);
}
}  // namespace

SdlDevice::~SdlDevice() {
    Release();
}

void SdlDevice::Attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    shown_ = false;
}

void SdlDevice::Release() {
    for (auto& [id, uploaded] : textures_) SDL_DestroyTexture(uploaded.texture);
    textures_.clear();
    for (auto& [key, sized] : sized_)
        if (sized.texture) SDL_DestroyTexture(sized.texture);
    sized_.clear();
    for (auto& [key, turned] : turned_)
        if (turned.texture) SDL_DestroyTexture(turned.texture);
    turned_.clear();
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    if (base_) SDL_DestroyTexture(base_);
    base_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

Vec2 SdlDevice::size() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

SDL_Texture* SdlDevice::Upload(const void* pixels, int width, int height, int pitch, Look& look, bool quick) {
    // Quick drawing keeps textures in the output's own format, which SDL blends by its fastest loops and
    // copies without converting.
    // Triangles keep the pictures' own format: SDL's triangles blend another one otherwise.
    const Uint32 format = quick ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    look.colour = *static_cast<const Rgba*>(pixels);
    look.opaque = look.uniform = true;
    for (int y = 0; y < height && (look.opaque || look.uniform); ++y) {
        const Rgba* row = reinterpret_cast<const Rgba*>(static_cast<const Uint8*>(pixels) + y * pitch);
        for (int x = 0; x < width; ++x) {
            look.opaque = look.opaque && row[x].a == 255;
            look.uniform = look.uniform && row[x] == look.colour;
        }
    }
    if (format == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(texture, nullptr, pixels, pitch);
    } else {
        std::vector<Uint32> converted(static_cast<size_t>(width) * height);
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels, pitch, format, converted.data(),
                          width * 4);
        SDL_UpdateTexture(texture, nullptr, converted.data(), width * 4);
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* SdlDevice::TextureFor(int textureId, Look* look, bool forTriangles) {
    if (textureId < 0) return nullptr;
    const bool quick = quick_ && !forTriangles;
    // Kept by id for copies, and by the id's complement for the triangles of quick drawing.
    const int key = quick_ && forTriangles ? ~textureId : textureId;
    int version = TextureStore::VersionOf(textureId);
    auto it = textures_.find(key);
    if (it != textures_.end() && it->second.version == version && it->second.quick == quick) {
        if (look) *look = it->second.look;
        return it->second.texture;
    }
    auto pixels = TextureStore::Get(textureId);
    if (!pixels || pixels->empty()) return nullptr;
    if (it != textures_.end()) SDL_DestroyTexture(it->second.texture);
    Uploaded uploaded{nullptr, version, quick, {}};
    uploaded.texture =
        Upload(pixels->data(), pixels->width(), pixels->height(), pixels->pitch(), uploaded.look, quick);
    if (!uploaded.texture) {
        Log::Warning("Could not upload " + TextureStore::NameOf(textureId) + ": " + SDL_GetError());
        textures_.erase(key);
        return nullptr;
    }
    textures_[key] = uploaded;
    if (releaseUploaded_) TextureStore::Release(textureId);
    if (look) *look = uploaded.look;
    return uploaded.texture;
}

const SdlDevice::Sized* SdlDevice::SizedFor(int textureId, const SDL_Rect& source, int width, int height,
                                            SDL_Color tint) {
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    const unsigned tintBytes = static_cast<unsigned>(tint.r) << 24 | static_cast<unsigned>(tint.g) << 16 |
                               static_cast<unsigned>(tint.b) << 8 | tint.a;
    SizedKey key{
        textureId, TextureStore::VersionOf(textureId), source.x, source.y, source.w, source.h, width, height,
        tintBytes};
    Sized& sized = Tracked(sized_, key);
    if (sized.made()) return &sized;
    if (sized.framesRunning < kFramesBeforeCopy) return nullptr;
    auto pixels = TextureStore::Get(textureId);
    if (!pixels || pixels->empty()) return nullptr;
    SDL_Surface* whole =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels->data()), pixels->width(),
                                           pixels->height(), 32, pixels->pitch(), SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    bool made = false;
    if (whole && copy && (width != source.w || height != source.h)) {
        // Stretched as SDL stretches a picture at each draw (bilinear, straight alpha), once.
        made = SDL_SoftStretchLinear(whole, &source, copy, nullptr) == 0;
    } else if (whole && copy) {
        SDL_Rect from = source;
        SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
        made = SDL_BlitSurface(whole, &from, copy, nullptr) == 0;
    }
    if (whole) SDL_FreeSurface(whole);
    if (releaseUploaded_) TextureStore::Release(textureId);
    if (made) {
        const Uint8 by[4] = {tint.r, tint.g, tint.b, tint.a};
        sized.blend = PixelBlend::Of(static_cast<const Uint8*>(copy->pixels), width, height, copy->pitch, by);
        // A tinted copy is only blended here; SDL draws the picture tinted from the copy without the tint.
        if (!tinted) sized.texture = Upload(copy->pixels, width, height, copy->pitch, sized.look, true);
        // An opaque copy SDL copies as fast as anything could.
        if (sized.texture && sized.look.opaque) sized.blend = {};
    }
    if (copy) SDL_FreeSurface(copy);
    return sized.made() ? &sized : nullptr;
}

template <class Key>
SdlDevice::Sized& SdlDevice::Tracked(std::map<Key, Sized>& copies, const Key& key) {
    auto [it, added] = copies.try_emplace(key);
    Sized& copy = it->second;
    if (!added && copy.lastUsed != framesEnded_)
        copy.framesRunning = copy.lastUsed == framesEnded_ - 1 ? copy.framesRunning + 1 : 1;
    copy.lastUsed = framesEnded_;
    return copy;
}

void SdlDevice::ForgetUnusedSizes() {
    // What was asked for in one frame only is forgotten after it; copies after ten seconds without a draw.
    constexpr long kKeptFrames = 600;
    auto forget = [this](auto& copies) {
        for (auto it = copies.begin(); it != copies.end();) {
            const long idle = framesEnded_ - it->second.lastUsed;
            if (idle > (it->second.made() ? kKeptFrames : 1)) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = copies.erase(it);
            } else {
                ++it;
            }
        }
    };
    forget(sized_);
    forget(turned_);
}

int SdlDevice::sizedCopyCount() const {
    int count = 0;
    for (const auto& [key, sized] : sized_) count += sized.made();
    for (const auto& [key, turned] : turned_) count += turned.texture != nullptr;
    return count;
}

bool SdlDevice::FitTarget(SDL_Texture*& target, Vec2& made) {
    const Vec2 out = size();
    if (target && made == out) return false;
    if (target) SDL_DestroyTexture(target);
    target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               static_cast<int>(out.x), static_cast<int>(out.y));
    made = out;
    return target != nullptr;
}

void SdlDevice::BeginFrame(Color clear, const Material* postEffect) {
    warpProgress_ = Warp::IsActive(postEffect) ? postEffect->progress : 0.0f;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (warpProgress_ != 0) {
        if (FitTarget(frame_, frameSize_)) SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
        if (frame_ && SDL_SetRenderTarget(renderer_, frame_) != 0) {
            Log::Warning(std::string("The screen warp is off: ") + SDL_GetError());
            warpProgress_ = 0;
        } else if (!frame_) {
            warpProgress_ = 0;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlDevice::SetClip(const Rect* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
    int x1 = static_cast<int>(std::ceil(clip->x + clip->width)),
        y1 = static_cast<int>(std::ceil(clip->y + clip->height));
    // An empty clip would lift the limit in SDL: keep one pixel outside the output instead.
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
    clipPixels_ = {r.x, r.y, r.w, r.h};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlDevice::DrawTriangles(int textureId, const RenderVertex* vertices, int count) {
    if (count < 3) return;
    SDL_Texture* texture = TextureFor(textureId, nullptr, true);
    if (textureId >= 0 && !texture) return;
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> converted(static_cast<size_t>(count));
    bool invisible = true;
    for (int i = 0; i < count; ++i) {
        const RenderVertex& v = vertices[i];
        converted[static_cast<size_t>(i)] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
        invisible = invisible && converted[static_cast<size_t>(i)].color.a == 0;
    }
    if (quick_ && invisible) return;
    if (quick_ && texture && count == 6 && DrawTurned(textureId, texture, converted)) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    RenderGeometry(renderer_, texture, converted.data(), count);
}

bool SdlDevice::DrawTurned(int textureId, SDL_Texture* texture, std::vector<SDL_Vertex>& quad) {
    // The whole pixels the two triangles cover; the copy holds them with the corners placed alike.
    float x0 = quad[0].position.x, y0 = quad[0].position.y, x1 = x0, y1 = y0;
    for (const SDL_Vertex& v : quad) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
    const int width = static_cast<int>(std::ceil(x1)) - left + 1,
              height = static_cast<int>(std::ceil(y1)) - top + 1;
    const Vec2 out = size();
    if (width <= 0 || height <= 0 || width > out.x || height > out.y) return false;
    TurnedKey key{textureId, TextureStore::VersionOf(textureId), width, height, {}};
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i].position.x -= static_cast<float>(left), quad[i].position.y -= static_cast<float>(top);
        const SDL_Vertex& v = quad[i];
        key.corners[i] = {v.position.x,
                          v.position.y,
                          v.tex_coord.x,
                          v.tex_coord.y,
                          static_cast<float>(v.color.r),
                          static_cast<float>(v.color.g),
                          static_cast<float>(v.color.b),
                          static_cast<float>(v.color.a)};
    }
    Sized& turned = Tracked(turned_, key);
    if (!turned.texture && turned.framesRunning >= kFramesBeforeCopy) {
        // Drawn once into a clear picture of its own, unblended, the way it would be drawn here.
        SDL_Texture* target = SDL_GetRenderTarget(renderer_);
        turned.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (turned.texture && SDL_SetRenderTarget(renderer_, turned.texture) == 0) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_RenderClear(renderer_);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            RenderGeometry(renderer_, texture, quad.data(), 6);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureBlendMode(turned.texture, SDL_BLENDMODE_BLEND);
        }
        SDL_SetRenderTarget(renderer_, target);
        SetClip(clipped_ ? &clip_ : nullptr);
    }
    if (!turned.texture) {
        for (SDL_Vertex& v : quad)
            v.position.x += static_cast<float>(left), v.position.y += static_cast<float>(top);
        return false;
    }
    const SDL_Rect at{left, top, width, height};
    SDL_RenderCopy(renderer_, turned.texture, nullptr, &at);
    return true;
}

SDL_Surface* SdlDevice::BlendTarget() {
    if (!quick_ || warpProgress_ != 0 || SDL_GetRenderTarget(renderer_)) return nullptr;
    SDL_Surface* out = OutputPixels();
    if (!out || SDL_MUSTLOCK(out) || out->format->BytesPerPixel != 4 || out->format->Rmask != 0x00ff0000 ||
        out->format->Gmask != 0x0000ff00 || out->format->Bmask != 0x000000ff)
        return nullptr;
    SDL_RenderFlush(renderer_);
    return out;
}

bool SdlDevice::Covered(const SDL_FRect& rect, SDL_Surface* out, SDL_Rect& covered, int& left,
                        int& top) const {
    // SDL's software renderer cuts a rectangle's place and size down to whole pixels.
    const SDL_Rect at{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w),
                      static_cast<int>(rect.h)};
    SDL_Rect bounds{0, 0, out->w, out->h};
    if (clipped_) {
        const SDL_Rect clip{clipPixels_[0], clipPixels_[1], clipPixels_[2], clipPixels_[3]};
        if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return false;
    }
    if (!SDL_IntersectRect(&at, &bounds, &covered)) return false;
    left = covered.x - at.x;
    top = covered.y - at.y;
    return true;
}

void SdlDevice::BlendOver(const PixelBlend& blend, const SDL_FRect& rect, SDL_Surface* out) const {
    SDL_Rect covered;
    int left = 0, top = 0;
    if (Covered(rect, out, covered, left, top))
        blend.Over(static_cast<Uint8*>(out->pixels) + covered.y * out->pitch + covered.x * 4, out->pitch,
                   left, top, covered.w, covered.h);
}

void SdlDevice::Fill(const SDL_FRect& rect, SDL_Color c) {
    if (c.a != 255)
        if (SDL_Surface* out = BlendTarget()) {
            SDL_FRect at = rect;
            // A fill covers one pixel at the least.
            at.w = std::max(at.w, 1.0f), at.h = std::max(at.h, 1.0f);
            SDL_Rect covered;
            int left = 0, top = 0;
            const Uint8 colour[4] = {c.r, c.g, c.b, c.a};
            if (Covered(at, out, covered, left, top))
                BlendFill(static_cast<Uint8*>(out->pixels) + covered.y * out->pitch + covered.x * 4,
                          out->pitch, covered.w, covered.h, colour);
            return;
        }
    // An opaque colour covers what lies under it: filled, not blended.
    SDL_SetRenderDrawBlendMode(renderer_, quick_ && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &rect);
}

void SdlDevice::DrawQuad(int textureId, const Rect& source, const Rect& destination, Color tint) {
    SDL_FRect dst{destination.x, destination.y, destination.width, destination.height};
    SDL_Color c = ToSdl(tint);
    // Quick drawing leaves out what is wholly transparent: blending it changes no pixel.
    if (quick_ && c.a == 0) return;
    if (textureId < 0) {
        Fill(dst, c);
        return;
    }
    Look look;
    SDL_Texture* texture = TextureFor(textureId, &look);
    if (!texture) return;
    // A picture of one colour is a rectangle of that colour times the tint, as SDL modulates it.
    if (quick_ && look.uniform) {
        auto times = [](Uint8 a, Uint8 b) { return static_cast<Uint8>(a * b / 255); };
        Fill(dst, {times(look.colour.r, c.r), times(look.colour.g, c.g), times(look.colour.b, c.b),
                   times(look.colour.a, c.a)});
        return;
    }
    SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                 static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};
    // SDL's software renderer copies to whole pixels, the size cut down to an integer: a copy made at
    // that size is drawn without stretching. A size a rounding error off the picture's is the picture's.
    if (quick_ && std::fabs(dst.w - static_cast<float>(src.w)) < 0.01f) dst.w = static_cast<float>(src.w);
    if (quick_ && std::fabs(dst.h - static_cast<float>(src.h)) < 0.01f) dst.h = static_cast<float>(src.h);
    const int width = static_cast<int>(dst.w), height = static_cast<int>(dst.h);
    const bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
    const bool stretched = width != src.w || height != src.h;
    if (quick_ && width > 0 && height > 0 && (tinted || stretched)) {
        SDL_Surface* out = BlendTarget();
        // A tinted or faded picture that stands still is blended here from a copy with its tint.
        if (tinted && out)
            if (const Sized* copy = SizedFor(textureId, src, width, height, c)) {
                BlendOver(copy->blend, dst, out);
                return;
            }
        // Else it is copied at its drawn size: blended here where it is see-through and untinted.
        if (stretched)
            if (const Sized* copy = SizedFor(textureId, src, width, height, {255, 255, 255, 255})) {
                if (out && !tinted && !copy->blend.add.empty()) {
                    BlendOver(copy->blend, dst, out);
                    return;
                }
                if (copy->texture) {
                    texture = copy->texture;
                    look = copy->look;
                    src = {0, 0, width, height};
                }
            }
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // An opaque picture drawn opaque covers what lies under it: copied, not blended.
    SDL_SetTextureBlendMode(texture,
                            quick_ && look.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
}

void SdlDevice::EndFrame() {
    if (warpProgress_ != 0) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        Warp::BuildMesh(size(), warpProgress_, warpMesh_);
        std::vector<SDL_Vertex> converted(warpMesh_.size());
        for (size_t i = 0; i < warpMesh_.size(); ++i) {
            const RenderVertex& v = warpMesh_[i];
            converted[i] = {{v.position.x, v.position.y}, {255, 255, 255, 255}, {v.uv.x, v.uv.y}};
        }
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        RenderGeometry(renderer_, frame_, converted.data(), static_cast<int>(converted.size()));
    }
    Present();
    shown_ = true;
    ++framesEnded_;
    if (framesEnded_ % 60 == 0) ForgetUnusedSizes();
}

bool SdlDevice::BeginBase(Color clear) {
    if (warpProgress_ != 0) return false;
    if (FitTarget(base_, baseSize_)) SDL_SetTextureBlendMode(base_, SDL_BLENDMODE_NONE);
    if (!base_ || SDL_SetRenderTarget(renderer_, base_) != 0) return false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    return true;
}

void SdlDevice::EndBase() {
    SDL_SetRenderTarget(renderer_, nullptr);
    DrawBase();
}

bool SdlDevice::DrawBase() {
    if (!base_) return false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, base_, nullptr, nullptr);
    return true;
}

bool SdlDevice::RepeatFrame() {
    if (!shown_) return false;
    ++framesEnded_;
    if (framesEnded_ % 60 == 0) ForgetUnusedSizes();
    return true;
}

Pixmap SdlDevice::ReadRenderer() {
    Vec2 s = size();
    Pixmap out(static_cast<int>(s.x), static_cast<int>(s.y));
    if (out.empty()) return out;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), out.pitch()) != 0) {
        Log::Warning(std::string("Could not read the frame: ") + SDL_GetError());
        return {};
    }
    return out;
}

}  // namespace engine
