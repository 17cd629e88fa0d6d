// Where frames are drawn: an SDL window or a headless image in memory. Both take the same draw
// calls; the frame renderer and the tests never need to know which one they have.
//
// Device coordinates are pixels from the top-left corner, y down.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Pixmap.h"

namespace engine {

struct Material;

struct RenderVertex {
    Vec2 position;
    // Texture coordinates, 0..1 from the texture's top-left corner.
    Vec2 uv;
    Color color;
    bool operator==(const RenderVertex&) const = default;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // Size of the output in pixels.
    virtual Vec2 size() const = 0;
    // The kind of graphics interface the device draws through, for reports.
    virtual const char* typeName() const = 0;

    // Starts a frame cleared to `clear`. With a post effect whose strength is not 0, the frame is drawn
    // off screen and redrawn through the effect when it ends.
    virtual void BeginFrame(Color clear, const Material* postEffect) = 0;
    // Limits drawing to a rectangle (device pixels); null lifts the limit.
    virtual void SetClip(const Rect* clip) = 0;
    // Triangles (every three vertices one) textured with a texture-store id, or plain with -1.
    virtual void DrawTriangles(int textureId, const RenderVertex* vertices, int count) = 0;
    // A texture-store picture over an axis-aligned rectangle, tinted; the quick path for plain sprites.
    virtual void DrawQuad(int textureId, const Rect& source, const Rect& destination, Color tint) = 0;
    // Ends the frame: applies the post effect and shows the frame.
    virtual void EndFrame() = 0;
    // Ends a frame that would be drawn exactly as the last one, without drawing it: what shows stays.
    // False when the device cannot keep its last frame (it is drawn again then).
    virtual bool RepeatFrame() { return false; }

    // The base picture: the bottom layers of the frame that stand still, drawn once and copied under
    // each frame. BeginBase starts drawing into it, cleared to `clear` (false when the device keeps
    // none); EndBase goes back to the frame. DrawBase copies it over the whole frame, without clip;
    // false when the device has none (it lost its pictures since).
    virtual bool BeginBase(Color /*clear*/) { return false; }
    virtual void EndBase() {}
    virtual bool DrawBase() { return false; }

    // Quick drawing (on by default) lets a device keep copies of pictures at the size they are drawn
    // at and copy them without stretching; off, every picture is stretched from its texture at every
    // draw. Both draw the same picture (within the rounding of filtering at clipped edges).
    virtual void SetQuickDrawing(bool) {}

    // The last finished frame. A window keeps it only when asked before the frame ends.
    virtual Pixmap ReadFrame() = 0;
    virtual void KeepNextFrame() {}

    // How many frames have ended.
    long framesEnded() const { return framesEnded_; }

protected:
    long framesEnded_ = 0;
};

}  // namespace engine
