/*
 * Opens an SDL window, passes its events to the engine's input and draws into it with a renderer
 * that suits the machine. Window::Open comes first, CreateDevice then makes a device for that
 * window, and PumpEvents empties the event queue and tells whether the window is still open.
 * Pointer positions go through ToScreen, so the engine gets pixels counted from the bottom left.
 * The device watches SDL's events on its own to learn when the window's content must be drawn
 * afresh. It borrows the SDL window, so it must not be used once the Window is gone.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, std::string* error) {
    // Touches arrive as fingers of their own, not also as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The reverse direction is switched off too, so that one click does not also arrive as a
    // finger. Both hints are set before video starts.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Without a display SDL would fall back to drawing off screen, unseen: unless that driver is asked
    // for by name, no display means no window.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as not set, here and for the two displays below.
    bool named = asked && *asked;
    bool x11 = SDL_getenv("DISPLAY") && *SDL_getenv("DISPLAY");
    bool wayland = SDL_getenv("WAYLAND_DISPLAY") && *SDL_getenv("WAYLAND_DISPLAY");
    if (!named && !x11 && !wayland) {
        if (error) *error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    // Only the display server that is named gets asked.
    if (!named && x11 != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
    // From here on each way out that fails must quit the subsystems again; on success that is left
    // to the destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // SDL may return null here, which a std::string can not be built from.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!named && (driver == "offscreen" || driver == "dummy")) {
        if (error) *error = "no display server answered";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        if (error) *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_StartTextInput();
    // The constructor is not open to std::make_unique, so the window is created with new and
    // wrapped at once.
    return std::unique_ptr<Window>(new Window(window));
}

Window::~Window() {
    // Undoes Open in reverse order: text input needs the window, and the window needs the video
    // subsystem.
    SDL_StopTextInput();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<RenderDevice> Window::CreateDevice(WindowDrawing drawing) {
    return WindowDevice::Create(window_, drawing);
}

void Window::SetFullScreen(bool on) {
    // The desktop kind of full screen keeps the display's current mode and stretches the window
    // over it.
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Vec2 Window::ToScreen(float x, float y) const {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    // On a high density display the window's units are larger than pixels. In a 400 by 300 window
    // with 800 by 600 pixels, the point (100, 50) becomes (200, 500): both values are doubled,
    // then y is counted from the bottom. A size of 0 gives a scale of 1 and avoids a division by
    // zero.
    float sx = w > 0 ? static_cast<float>(pw) / w : 1, sy = h > 0 ? static_cast<float>(ph) / h : 1;
    return {x * sx, static_cast<float>(ph) - y * sy};
}

int Window::FingerId(long long touchFinger) {
    // A finger keeps its id from its first event until it is lifted, when Handle erases it.
    auto it = fingers_.find(touchFinger);
    if (it != fingers_.end()) return it->second;
    // The lowest id no finger down holds.
    int id = 0;
    // With ids 0 and 2 held, 0 is taken and 1 is free, so 1 is given. The break leaves before the
    // loop's own increment, which would otherwise skip past the free id.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& [finger, held] : fingers_) taken = taken || held == id;
        if (!taken) break;
    }
    fingers_[touchFinger] = id;
    return id;
}

void Window::UpdateScreen(Engine& engine) {
    Screen& screen = engine.GetService<Screen>();
    int display = SDL_GetWindowDisplayIndex(window_);
    float dpi = 0;
    // When SDL can not tell the density or the refresh rate, the screen keeps the value it had.
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        screen.SetDpi(dpi);
    SDL_DisplayMode mode;
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        screen.SetRefreshRate(mode.refresh_rate);
    // Desktop full screen contains this flag's bit as well, so one test covers both kinds.
    screen.SetFullScreen((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0);
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    EventSystem& input = engine.GetService<EventSystem>();
    switch (event.type) {
        case SDL_QUIT:
            // Closing only sets a flag. The window lives until its owner destroys it, and
            // PumpEvents returns false from then on.
            open_ = false;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) open_ = false;
            // A move counts as well, since it can take the window to a display with another
            // density or refresh rate.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_MOVED)
                UpdateScreen(engine);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Events that SDL derives from touches are dropped, because the finger cases already
            // report them.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                input.QueuePress(PointerEventData::kMouse, ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                input.QueueRelease(PointerEventData::kMouse, ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input.QueueMove(PointerEventData::kMouse, ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            // SDL gives finger positions as fractions of the window, so they are scaled to window
            // units first. In a window 400 wide, 0.25 becomes 100, which ToScreen then turns into
            // pixels.
            Vec2 at = ToScreen(event.tfinger.x * w, event.tfinger.y * h);
            int id = FingerId(static_cast<long long>(event.tfinger.fingerId));
            if (event.type == SDL_FINGERDOWN) input.QueuePress(id, at);
            if (event.type == SDL_FINGERMOTION) input.QueueMove(id, at);
            if (event.type == SDL_FINGERUP) {
                input.QueueRelease(id, at);
                // Erased after the release is queued, so the release carries the same id as the
                // press and the id is free for the next finger.
                fingers_.erase(static_cast<long long>(event.tfinger.fingerId));
            }
            break;
        }
        case SDL_TEXTINPUT:
            input.QueueText(event.text.text);
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) input.QueueBackspace();
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                input.QueueSubmit();
            if (event.key.keysym.sym == SDLK_F11)
                SetFullScreen((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0);
            break;
        default:
            break;
    }
}

bool Window::PumpEvents(Engine& engine) {
    if (!open_) return false;
    // Done once before the first events, so the screen's values are known even if the window never
    // moves or changes size.
    if (!screenKnown_) UpdateScreen(engine);
    screenKnown_ = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, engine);
    // Events queued behind a close are still handled in this call before false is returned.
    return open_;
}

bool WindowDevice::SoftwareOnlyMachine(const std::string& devices) {
    // Mesa's own switch for software drawing. Set to anything but "0" or an empty value, it
    // settles the question without looking at devices.
    if (const char* forced = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
        forced && *forced && std::string(forced) != "0")
        return true;
#ifdef __linux__
    // Every Linux OpenGL driver of a graphics card opens a device node: Mesa's a DRM node, NVIDIA's its own.
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::exists(fs::path(devices) / "nvidiactl", error)) return false;
    // If the folder is missing or can not be read, the error ends the loop and the machine counts
    // as having no graphics device. Names are matched by their start, so "card0" and "renderD128"
    // both count as one.
    for (fs::directory_iterator it(fs::path(devices) / "dri", error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return false;
    }
    return true;
#else
    (void)devices;
    return false;
#endif
}

bool WindowDevice::IsSoftwareRasteriser(const std::string& glRenderer) {
    // Part of the name is enough, since drivers add versions and other details. An empty name
    // matches nothing, so a renderer other than OpenGL is kept.
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (glRenderer.find(name) != std::string::npos) return true;
    return false;
}

namespace {

// The OpenGL renderer's name of the context SDL's OpenGL renderer made current; empty for other renderers.
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // The prefix test accepts SDL's "opengl" as well as "opengles2". Other renderers have no
    // OpenGL context to ask.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0)
        return "";
    using GetString = const unsigned char* (*)(unsigned int);
    // Fetched through SDL so that the program need not link to an OpenGL library. A missing
    // function gives an empty name.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

SDL_Renderer* SoftwareRenderer(SDL_Window* window) {
    // Straight into the window's pixels: SDL would otherwise put them on a texture of an OpenGL renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

std::unique_ptr<WindowDevice> WindowDevice::Create(SDL_Window* window, WindowDrawing drawing) {
    // A renderer named in SDL_RENDER_DRIVER is the player's own choice: SDL takes it whatever is asked.
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // Any explicit choice, by argument or by hint, switches off both automatic moves to software:
    // the device check here and the rasteriser check after creation.
    const bool chosen = drawing != WindowDrawing::Auto || (named && *named);
    bool software = drawing == WindowDrawing::Software || (!chosen && SoftwareOnlyMachine());
    if (software && !chosen) Log::Debug("No graphics device: drawing in software, without OpenGL");
    SDL_Renderer* renderer = nullptr;
    if (!software) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        const std::string gl = renderer ? GlRendererName(renderer) : "";
        if (!gl.empty()) Log::Debug("OpenGL renderer: " + gl);
        if (renderer && !chosen && IsSoftwareRasteriser(gl)) {
            Log::Debug("OpenGL is a software rasteriser here: drawing with SDL's software renderer");
            // A renderer must be destroyed before another can be made for the same window.
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
            software = true;
        }
    }
    // Reached for chosen software drawing, for a rejected rasteriser, and when the accelerated
    // renderer could not be created, even if it was asked for.
    if (!renderer) renderer = SoftwareRenderer(window);
    if (!renderer) {
        Log::Error(std::string("Can not draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(renderer, &info) == 0;
    if (known) Log::Debug(std::string("Drawing with SDL's ") + info.name + " renderer");
    std::unique_ptr<WindowDevice> device(new WindowDevice());
    device->Attach(renderer);
    // Judged by the renderer SDL really made, not by the one requested. OutputPixels needs this,
    // because a window's surface must not be used together with an accelerated renderer.
    if (known && std::string(info.name) == "software") device->softwareWindow_ = window;
    // SDL keeps this raw pointer until the destructor removes the watch.
    SDL_AddEventWatch(&WindowDevice::WatchEvents, device.get());
    // The driver keeps each uploaded texture: the game's own copy of a picture it can draw again goes.
    device->releaseUploaded_ = true;
    return device;
}

WindowDevice::~WindowDevice() {
    // The watch goes first, so that no event reaches a device that is being taken apart.
    SDL_DelEventWatch(&WindowDevice::WatchEvents, this);
    Release();
}

int WindowDevice::WatchEvents(void* device, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT && (event->window.event == SDL_WINDOWEVENT_EXPOSED ||
                                           event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                           event->window.event == SDL_WINDOWEVENT_RESTORED))
        static_cast<WindowDevice*>(device)->exposed_ = true;
    // SDL ignores the result of an event watch; the event goes on to the queue either way.
    return 1;
}

bool WindowDevice::RepeatFrame() {
    // A frame may not be repeated when its pixels are to be kept or when the window may have lost
    // its content. Both need a full drawing that ends in Present, which clears the two flags.
    if (keepNext_ || exposed_) return false;
    return SdlDevice::RepeatFrame();
}

SDL_Surface* WindowDevice::OutputPixels() {
    return softwareWindow_ ? SDL_GetWindowSurface(softwareWindow_) : nullptr;
}

void WindowDevice::Present() {
    exposed_ = false;
    if (keepNext_) {
        // Read before presenting, because SDL does not promise what the back buffer holds
        // afterwards.
        kept_ = ReadRenderer();
        keepNext_ = false;
    }
    SDL_RenderPresent(renderer());
}

}  // namespace engine
