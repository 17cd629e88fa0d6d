// The drawing shared by both devices: an SDL renderer, the textures it has uploaded from the texture
// store, and the off-screen frame the post effect redraws.
#pragma once

#include <array>
#include <compare>
#include <map>
#include <vector>

#include "engine/render/PixelBlend.h"
#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Color;
struct SDL_Vertex;
struct SDL_Surface;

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
    bool RepeatFrame() override;
    bool BeginBase(Color clear) override;
    void EndBase() override;
    bool DrawBase() override;
    void SetQuickDrawing(bool on) override { quick_ = on; }

    SDL_Renderer* renderer() const { return renderer_; }
    int uploadedTextureCount() const { return static_cast<int>(textures_.size()); }
    // How many copies of pictures at their drawn size (or turned) the device holds.
    int sizedCopyCount() const;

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
    // The pixels SDL's software renderer draws the output into; null where SDL draws otherwise.
    virtual SDL_Surface* OutputPixels() { return nullptr; }

private:
    // What the pixels of a texture have in common.
    struct Look {
        // Every pixel fully opaque.
        bool opaque = false;
        // Every pixel `colour`.
        bool uniform = false;
        Rgba colour;
    };
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        int version = 0;
        // Uploaded for quick drawing (in the output's format).
        bool quick = false;
        Look look;
    };
    // A texture of straight-alpha RGBA pixels, and what its pixels have in common.
    SDL_Texture* Upload(const void* pixels, int width, int height, int pitch, Look& look, bool quick);
    SDL_Texture* TextureFor(int textureId, Look* look = nullptr, bool forTriangles = false);
    void Fill(const SDL_FRect& rect, SDL_Color colour);
    // Two triangles of a picture turned, mirrored or sheared, copied from a copy of them drawn once they
    // stood three frames running. False (the vertices as they came) until then.
    bool DrawTurned(int textureId, SDL_Texture* texture, std::vector<SDL_Vertex>& quad);
    void ForgetUnusedSizes();
    // Makes `target` a texture to draw into at the output's size (made at `made`), anew when the output's
    // size changed; true when it made a new one.
    bool FitTarget(SDL_Texture*& target, Vec2& made);

    // A picture's region drawn at a size, with the texture version it was made from.
    struct SizedKey {
        int textureId = 0, version = 0;
        int x = 0, y = 0, w = 0, h = 0;
        int width = 0, height = 0;
        // The tint's bytes, 0xffffffff for none.
        unsigned tint = 0;
        auto operator<=>(const SizedKey&) const = default;
    };
    static constexpr int kFramesBeforeCopy = 3;
    struct Sized {
        // Null while the size has been asked for once only.
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
        // How many frames running it was drawn in.
        int framesRunning = 1;
        Look look;
        // The copy made for blending here, where it is see-through.
        PixelBlend blend;
        bool made() const { return texture || !blend.add.empty(); }
    };
    // The copy of a texture's region at a drawn size with a tint multiplied in, made once the same size
    // and tint are drawn in three frames running (a picture whose size or tint is animated is drawn as
    // before); null until then. Untinted, SDL draws from its texture; a tinted copy is only blended
    // here (SDL copies a picture with its own alpha several times faster than one it has to tint or
    // fade at each draw, and blending it here is faster still).
    const Sized* SizedFor(int textureId, const SDL_Rect& source, int width, int height, SDL_Color tint);
    void BlendOver(const PixelBlend& blend, const SDL_FRect& rect, SDL_Surface* out) const;
    // Where quick drawing blends pictures and fills itself (SDL's blending is slower): into the output's
    // own pixels, when it draws there with the software renderer; null otherwise. Whatever SDL was
    // asked to draw before is drawn first.
    SDL_Surface* BlendTarget();
    // The output rectangle a copy or a fill at `rect` covers as SDL places it, inside the clip.
    bool Covered(const SDL_FRect& rect, SDL_Surface* out, SDL_Rect& covered, int& left, int& top) const;

    SDL_Renderer* renderer_ = nullptr;
    std::map<int, Uploaded> textures_;
    // Two triangles of a picture, placed from the top-left pixel they touch.
    struct TurnedKey {
        int textureId = 0, version = 0;
        int width = 0, height = 0;
        // Position, texture coordinates and colour of each corner.
        std::array<std::array<float, 8>, 6> corners{};
        auto operator<=>(const TurnedKey&) const = default;
    };
    template <class Key>
    Sized& Tracked(std::map<Key, Sized>& copies, const Key& key);

    std::map<SizedKey, Sized> sized_;
    std::map<TurnedKey, Sized> turned_;
    // The clip in force, to set again after drawing into a copy.
    Rect clip_{};
    bool clipped_ = false;
    // The clip in whole pixels, as SDL was given it: left, top, width, height.
    std::array<int, 4> clipPixels_{};
    bool quick_ = true;
    // Whether a frame was shown since the renderer was attached (a new output has nothing to repeat).
    bool shown_ = false;
    SDL_Texture* frame_ = nullptr;
    SDL_Texture* base_ = nullptr;
    Vec2 baseSize_{};
    Vec2 frameSize_{};
    // The warp strength of this frame; 0 when it draws straight to the output.
    float warpProgress_ = 0;
    std::vector<RenderVertex> warpMesh_;
};

}  // namespace engine
