// Draws each frame: the user-interface draw list and the particle systems, back to front in the shared
// draw order (sorting layer, order in the layer, place in the hierarchy), onto the engine's render
// device, and then the newest enabled image effect over the finished frame.
//
// Headless, to a PNG:
//   auto& renderer = engine::Renderer::Current();
//   renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
//   engine.Frame(1.0 / 60);                 // lays out and draws
//   renderer.SaveScreenshot("frame.png");
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/particles/ParticleQuad.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class ImageEffect;
class Graphic;
class Image;
class Text;
class Sprite;
class ParticleRenderer;
struct DrawItem;
struct DrawBatch;

class Renderer : public Service {
public:
    explicit Renderer(Engine& engine);
    ~Renderer() override;

    static Renderer& Current() { return Engine::Current().GetService<Renderer>(); }

    // The device frames go to; without one nothing is drawn (the game still runs). The screen's size
    // follows the device's.
    void SetDevice(std::unique_ptr<RenderDevice> device);
    RenderDevice* device() const { return device_.get(); }

    Color clearColor = Color::FromBytes(16, 20, 36);
    // While off, frames are laid out but not drawn (the screen keeps its size and hit testing works):
    // long headless runs that look at no picture, such as soaks, skip the drawing's cost.
    bool drawing = true;

    // Draws the current draw list now; the render phase of every frame calls it.
    void DrawFrame();
    // The last drawn frame as a PNG; false (logged) when there is none.
    bool SaveScreenshot(const std::string& path);
    // The last drawn frame; empty without a device.
    Pixmap ReadFrame();

    // How many draw calls the last frame made (those of the frame it repeated, when it was not drawn).
    int drawCalls() const { return drawCalls_; }
    // How many frames were not drawn because they would have been drawn exactly as the one before.
    long repeatedFrames() const { return repeatedFrames_; }

    // Quick drawing (the default): a frame that would be drawn exactly as the last one is not drawn
    // again (what shows stays), and the device copies pictures from copies at their drawn size. Off,
    // every frame is drawn in full and every picture stretched at each draw: the plain way, kept to
    // compare pictures and costs against.
    void SetQuickDrawing(bool on);
    bool quickDrawing() const { return quick_; }

    void AddImageEffect(ImageEffect* effect);
    void RemoveImageEffect(ImageEffect* effect);

private:
    void SyncScreen();
    void DrawItem(const engine::DrawItem& item);
    void DrawImage(Image& image, const engine::DrawItem& item);
    void DrawText(Text& text, const engine::DrawItem& item);
    // Whether a mesh is one upright, unmirrored rectangle of one colour, and then its texture rectangle
    // (none without a sprite) and its device rectangle.
    bool UprightRect(const UiMesh& mesh, const Affine& toScreen, const Sprite* sprite, Rect& source,
                     Rect& destination) const;
    void DrawParticles(const ParticleRenderer& particles);
    void Clip(const engine::DrawItem* item);
    Vec2 ToDevice(Vec2 screen) const { return {screen.x, deviceHeight_ - screen.y}; }
    void Triangles(int textureId, std::vector<RenderVertex>& vertices);
    void Quad(int textureId, const Rect& source, const Rect& destination, Color tint);
    // Sends one recorded command to the device, under the clip the commands before it left.
    void ReplayOne(int index);

    Engine& engine_;
    std::unique_ptr<RenderDevice> device_;
    std::vector<ImageEffect*> effects_;
    float deviceHeight_ = 0;
    int drawCalls_ = 0;
    long repeatedFrames_ = 0;
    bool quick_ = true;
    // The frame's draw calls, recorded before they go to the device, and the last drawn frame's: a frame
    // that records the same calls on the same device state is not drawn again.
    struct Command {
        enum class Kind { Clip, Unclip, Quad, Triangles };
        Kind kind = Kind::Quad;
        int textureId = -1;
        // The texture's version: a picture whose pixels changed is drawn again.
        int version = 0;
        Rect source{}, destination{};
        Color tint{};
        // Triangles: their vertices in `vertices`.
        int first = 0, count = 0;
        bool operator==(const Command&) const = default;
    };
    struct Recording {
        std::vector<Command> commands;
        std::vector<RenderVertex> vertices;
        Vec2 size{};
        Color clear{};
        bool operator==(const Recording&) const = default;
    };
    Recording frame_, last_;
    bool lastValid_ = false;
    static bool Same(const Recording& a, const Recording& b, size_t index);
    // The device pixels a command may touch.
    Rect Bounds(const Command& command) const;
    // Which of the frame's commands could go in a base picture: those that stand as in the last frame
    // and lie over none that is left out (one that changed, or lies over one that changed). Drawing the
    // ones left out after the base, in order, then gives the same pixels. Leaves the choice in plan_;
    // answers how many draws it holds.
    int Plan();
    // Whether the base picture still holds: its commands stand as they were drawn, none over one that
    // changed.
    bool BaseHolds();
    // For each command, the clip command in force (-1: none).
    void ClipStates();

    // The base picture the device keeps: drawn from `base_`'s commands i < baseEnd_ with inBase_[i].
    Recording base_;
    std::vector<char> inBase_, plan_;
    std::vector<Rect> planRects_;
    std::vector<int> clipAt_;
    int baseEnd_ = 0, baseCount_ = 0;
    int lastPlanned_ = -1, stablePlanFrames_ = 0;
    int applied_ = -1;
    int framesSinceBase_ = 0, basePause_ = 0;
    bool clipOn_ = false;
    Rect clip_{};
    // Kept from frame to frame so that drawing allocates nothing once the lists have grown.
    struct Unit {
        DrawOrderKey key;
        const DrawBatch* batch = nullptr;
        const ParticleRenderer* particles = nullptr;
    };
    std::vector<Unit> units_;
    UiMesh mesh_;
    std::vector<ParticleQuad> quads_;
    std::vector<RenderVertex> scratch_;
};

}  // namespace engine
