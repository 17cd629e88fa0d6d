// The drawing shared by both devices: an SDL renderer, the textures it has uploaded from the texture
// store, and the off-screen frame the post effect redraws.
#pragma once

#include <map>
#include <vector>

#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlDevice : public RenderDevice {
public:
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    Vec2 size() const override;
    const char* typeName() const override { return "SDL2"; }
    void BeginFrame(Color clear, const Material* postEffect) override;
    void SetClip(const Rect* clip) override;
    void DrawTriangles(int textureId, const RenderVertex* vertices, int count) override;
    void DrawQuad(int textureId, const Rect& source, const Rect& destination, Color tint) override;
    void EndFrame() override;

    SDL_Renderer* renderer() const { return renderer_; }
    int uploadedTextureCount() const { return static_cast<int>(textures_.size()); }

protected:
    SdlDevice() = default;
    // Takes the renderer; subclasses create it and destroy what it draws on after this class is gone.
    void Attach(SDL_Renderer* renderer);
    void Release();
    // Shows the finished frame.
    virtual void Present() = 0;
    Pixmap ReadRenderer();

    // Whether the texture store may let pixels go once they are uploaded (those it can draw again).
    bool releaseUploaded_ = false;

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        int version = 0;
    };
    SDL_Texture* TextureFor(int textureId);

    SDL_Renderer* renderer_ = nullptr;
    std::map<int, Uploaded> textures_;
    SDL_Texture* frame_ = nullptr;
    int frameWidth_ = 0, frameHeight_ = 0;
    // The warp strength of this frame; 0 when it draws straight to the output.
    float warpProgress_ = 0;
    std::vector<RenderVertex> warpMesh_;
};

}  // namespace engine
