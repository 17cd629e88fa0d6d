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

    // How many draw calls the last frame made.
    int drawCalls() const { return drawCalls_; }

    void AddImageEffect(ImageEffect* effect);
    void RemoveImageEffect(ImageEffect* effect);

private:
    void SyncScreen();
    void DrawItem(const engine::DrawItem& item);
    void DrawImage(Image& image, const engine::DrawItem& item);
    void DrawText(Text& text, const engine::DrawItem& item);
    void DrawParticles(const ParticleRenderer& particles);
    void Clip(const engine::DrawItem* item);
    Vec2 ToDevice(Vec2 screen) const { return {screen.x, deviceHeight_ - screen.y}; }
    void Triangles(int textureId, std::vector<RenderVertex>& vertices);

    Engine& engine_;
    std::unique_ptr<RenderDevice> device_;
    std::vector<ImageEffect*> effects_;
    float deviceHeight_ = 0;
    int drawCalls_ = 0;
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
