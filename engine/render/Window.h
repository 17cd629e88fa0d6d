// The game's window: portrait and resizable, drawn by a render device, with the mouse acting as a
// finger, touches as fingers of their own, and typed text going to the input field being edited.
//
// Keep the window alive longer than the engine whose renderer draws into it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/SdlDevice.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;

// How a window is drawn: by the graphics card through SDL's OpenGL renderer, or by SDL's software renderer
// straight into the window's pixels. Auto draws in software on a machine whose OpenGL could only be a
// software rasteriser (no graphics device, or LIBGL_ALWAYS_SOFTWARE): it draws no faster than SDL's own
// software renderer and costs some 90 MB more to load.
enum class WindowDrawing { Auto, Gpu, Software };

class Window {
public:
    // Opens the window; null, with SDL's reason in `error`, when there is no display.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // A device that draws into this window.
    std::unique_ptr<RenderDevice> CreateDevice(WindowDrawing drawing = WindowDrawing::Auto);
    // Handles the waiting events for the engine: pointer and text input are queued for its next frame,
    // the screen's facts kept current. False once the window has been asked to close.
    bool PumpEvents(Engine& engine);
    void SetFullScreen(bool on);
    SDL_Window* sdlWindow() const { return window_; }

private:
    explicit Window(SDL_Window* window) : window_(window) {}
    void Handle(const SDL_Event& event, Engine& engine);
    void UpdateScreen(Engine& engine);
    // A window point (y down, window units) as a screen point (pixels, y up).
    Vec2 ToScreen(float x, float y) const;
    int FingerId(long long touchFinger);

    SDL_Window* window_;
    std::map<long long, int> fingers_;
    bool open_ = true;
    bool screenKnown_ = false;
};

// The render device of a window.
class WindowDevice : public SdlDevice {
public:
    // Null, with a log line, when SDL cannot draw into the window.
    static std::unique_ptr<WindowDevice> Create(SDL_Window* window,
                                                WindowDrawing drawing = WindowDrawing::Auto);
    // Whether this machine's OpenGL can only be a software rasteriser, told without loading OpenGL: no
    // graphics device under /dev (none of `devices` when given; the real ones otherwise), or
    // LIBGL_ALWAYS_SOFTWARE set.
    static bool SoftwareOnlyMachine(const std::string& devices = "/dev");
    // Whether an OpenGL renderer's name (GL_RENDERER) is one of Mesa's software rasterisers.
    static bool IsSoftwareRasteriser(const std::string& glRenderer);
    ~WindowDevice() override;

    Pixmap ReadFrame() override { return kept_; }
    void KeepNextFrame() override { keepNext_ = true; }
    // The window keeps showing its last frame, unless it was uncovered since or a frame is to be kept.
    bool RepeatFrame() override;

private:
    WindowDevice() = default;
    void Present() override;
    SDL_Surface* OutputPixels() override;
    static int WatchEvents(void* device, SDL_Event* event);

    // The window, where SDL's software renderer draws straight into its pixels.
    SDL_Window* softwareWindow_ = nullptr;

    bool keepNext_ = false;
    // Set when the window system asks for the window's pixels again.
    bool exposed_ = false;
    Pixmap kept_;
};

}  // namespace engine
