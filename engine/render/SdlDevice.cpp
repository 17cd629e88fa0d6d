#include "engine/render/SdlDevice.h"

#include <SDL.h>

#include <algorithm>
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
}  // namespace

SdlDevice::~SdlDevice() {
    Release();
}

void SdlDevice::Attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
}

void SdlDevice::Release() {
    for (auto& [id, uploaded] : textures_) SDL_DestroyTexture(uploaded.texture);
    textures_.clear();
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

Vec2 SdlDevice::size() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

SDL_Texture* SdlDevice::TextureFor(int textureId) {
    if (textureId < 0) return nullptr;
    int version = TextureStore::VersionOf(textureId);
    auto it = textures_.find(textureId);
    if (it != textures_.end() && it->second.version == version) return it->second.texture;
    auto pixels = TextureStore::Get(textureId);
    if (!pixels || pixels->empty()) return nullptr;
    if (it != textures_.end()) SDL_DestroyTexture(it->second.texture);
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             pixels->width(), pixels->height());
    if (!texture) {
        Log::Warning("Could not upload " + TextureStore::NameOf(textureId) + ": " + SDL_GetError());
        textures_.erase(textureId);
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels->data(), pixels->pitch());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures_[textureId] = {texture, version};
    if (releaseUploaded_) TextureStore::Release(textureId);
    return texture;
}

void SdlDevice::BeginFrame(Color clear, const Material* postEffect) {
    warpProgress_ = Warp::IsActive(postEffect) ? postEffect->progress : 0.0f;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (warpProgress_ != 0) {
        Vec2 out = size();
        int w = static_cast<int>(out.x), h = static_cast<int>(out.y);
        if (!frame_ || frameWidth_ != w || frameHeight_ != h) {
            if (frame_) SDL_DestroyTexture(frame_);
            frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            frameWidth_ = w, frameHeight_ = h;
            if (frame_) SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
        }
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
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlDevice::DrawTriangles(int textureId, const RenderVertex* vertices, int count) {
    if (count < 3) return;
    SDL_Texture* texture = TextureFor(textureId);
    if (textureId >= 0 && !texture) return;
    std::vector<SDL_Vertex> converted(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const RenderVertex& v = vertices[i];
        converted[static_cast<size_t>(i)] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, converted.data(), count - count % 3, nullptr, 0);
}

void SdlDevice::DrawQuad(int textureId, const Rect& source, const Rect& destination, Color tint) {
    SDL_FRect dst{destination.x, destination.y, destination.width, destination.height};
    SDL_Color c = ToSdl(tint);
    if (textureId < 0) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    SDL_Texture* texture = TextureFor(textureId);
    if (!texture) return;
    SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                 static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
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
        SDL_RenderGeometry(renderer_, frame_, converted.data(), static_cast<int>(converted.size()), nullptr,
                           0);
    }
    Present();
    ++framesEnded_;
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
