// SDL2 backend: window surface with dirty rectangles and nearest-pixel
// integer scaling (format converted when the surface is not XRGB8888), lent
// to the layer's screen where it shows the pixels as they are, the new
// surface cleared on threads of its own while the program starts,
// keyboard, text input, mouse with capture, close, raise, a beep seen and
// heard (sdl_audio.h), the clipboard, the pointer's shape (sdl_cursor.h) and the window title.
// The right Alt is AltGr when the key pressed with it types text of its own
// (no Alt reaches the layer then), else Alt. Known gaps: no mouse wheel
// (Win16 has none), US-centred punctuation keys.
#include "sdl_backend.h"

#include "sdl_audio.h"
#include "sdl_cursor.h"
#include "sdl_keys.h"
#include "sdl_surface.h"
#include "sdl_x11.h"
#include "win16/backend/keys.h"
#include "win16/backend/screen_store.h"
#include "win16/backend/text.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <deque>
#include <thread>
#include <vector>

namespace win16::backend {
namespace {

struct SdlSession {
    SdlSession() = default;
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    // SDL's data for this thread ends only through SDL_TLSCleanup, never
    // with the thread.
    ~SdlSession()
    {
        SDL_Quit();
        SDL_TLSCleanup();
    }
};

struct WindowCloser {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

int autoScale(int width, int height)
{
    auto fits = [width, height](const SDL_Rect& area) {
        return std::max(1, std::min(area.w / width, area.h / height));
    };
    // The usable part lies inside the display, and asking for it waits on
    // the display server: where the whole display holds the screen only
    // once, so does that part.
    SDL_Rect display;
    if (SDL_GetDisplayBounds(0, &display) == 0 && fits(display) == 1)
        return 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return 1;
    return fits(usable);
}

class SdlBackend final : public Backend {
public:
    SdlBackend(std::unique_ptr<SdlSession> session, SDL_Window* window, const SdlSettings& settings)
        : m_session(std::move(session)), m_window(window), m_width(settings.width),
          m_height(settings.height), m_wantedScale(settings.scale), m_start(SDL_GetTicks())
    {
        SDL_StartTextInput();
        prepareSurface();
    }
    ~SdlBackend() override
    {
        // The window's memory goes with it: the screen moves out first.
        m_preparing.clear();
        if (m_store)
            m_store->takeBack();
    }
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    int screenWidth() const override { return m_width; }
    int screenHeight() const override { return m_height; }
    void present(const PixelView& screen, std::span<const ScreenRect> dirty) override;
    void shareScreen(std::shared_ptr<ScreenStore> screen) override;
    std::optional<Event> waitEvent(int timeoutMs) override;
    uint32_t now() const override { return SDL_GetTicks() - m_start; }
    void raise() override { SDL_RaiseWindow(m_window.get()); }
    // A flash of the taskbar entry beside the tone.
    void beep() override { SDL_FlashWindow(m_window.get(), SDL_FLASH_BRIEFLY); }
    void sound(BeepKind kind) override { m_audio.play(kind); }
    void setClipboardText(const std::string& text) override
    {
        SDL_SetClipboardText(layerToHostText(text).c_str());
    }
    std::string clipboardText() override;
    void setTitle(const std::string& title) override
    {
        SDL_SetWindowTitle(m_window.get(), latin1ToUtf8(title).c_str());
    }
    void setCursor(const Cursor& cursor) override;

private:
    void prepareSurface();
    void renewSurface();
    void lendSurface();
    SurfaceTarget target();
    SurfaceTarget layout() const;
    ScreenRect clipToScreen(const ScreenRect& rect) const;
    void redrawAll();
    void translate(const SDL_Event& event);
    void translateWindow(const SDL_WindowEvent& event);
    void translateKey(const SDL_KeyboardEvent& event);
    void rightAltKey(const Event& key);
    void otherKey(Event key);
    void translateText(const SDL_TextInputEvent& event);
    void translateButton(const SDL_MouseButtonEvent& event);
    void translateMotion(int windowX, int windowY);
    void mouseEvent(EventType type, int windowX, int windowY, MouseButton button);

    std::unique_ptr<SdlSession> m_session;
    SdlAudio m_audio; // closed before the session ends
    std::unique_ptr<SDL_Window, WindowCloser> m_window;
    // Asked of SDL only in prepareSurface() and renewSurface(): asking for a
    // surface SDL has dropped frees its memory, which the screen may be using.
    SDL_Surface* m_surface = nullptr;
    std::shared_ptr<ScreenStore> m_store;
    CursorCache m_cursors; // freed before the session ends
    int m_width;
    int m_height;
    // The layer's screen as last presented: it outlives the backend's use of
    // it, and the window surface already holds what was shown, so no copy of
    // the frame is kept (an expose redraws from here).
    PixelView m_screen;
    int m_wantedScale;
    uint32_t m_start;
    std::deque<Event> m_pending;
    unsigned char m_lastKeyDownChar = 0;
    // The right Alt's press, until the next key shows whether it is AltGr.
    std::optional<Event> m_heldRightAlt;
    bool m_altGr = false; // the right Alt held is AltGr
    unsigned m_buttonsHeld = 0;
    int m_lastX = -1;
    int m_lastY = -1;
    // Clear the new window surface; last, so they end before the window does.
    std::vector<std::jthread> m_preparing;
};

// A new window surface is fresh shared memory: the first touch of its pages
// costs about as much as all the program does until its first frame. Threads
// clear bands of it meanwhile; target() and the screen's first use wait for
// them. First touches go faster side by side; past two bands, starting
// threads costs what they save.
void SdlBackend::prepareSurface()
{
    constexpr unsigned kMostBands = 2;
    m_surface = SDL_GetWindowSurface(m_window.get());
    SurfaceTarget surface = target();
    int bands = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostBands));
    int height = surface.surfaceHeight();
    for (int band = 0; band < bands; ++band) {
        int top = height * band / bands;
        int bottom = height * (band + 1) / bands;
        m_preparing.emplace_back(
            [surface, top, bottom]() mutable { surface.clearRows(top, bottom); });
    }
}

SurfaceTarget SdlBackend::target()
{
    // While it is cleared the surface is not used; the threads are joined
    // as they go.
    m_preparing.clear();
    return layout();
}

// The surface's size, format and the frame's place in it, which the threads
// clearing it leave alone: for what touches no pixels.
SurfaceTarget SdlBackend::layout() const
{
    return SurfaceTarget(m_surface, m_width, m_height, m_wantedScale);
}

// A window of a new size gets a new surface, and SDL frees the old one as
// it makes it: the screen moves out first, and back in where it can.
void SdlBackend::renewSurface()
{
    m_preparing.clear();
    if (m_store)
        m_store->takeBack();
    m_surface = SDL_GetWindowSurface(m_window.get());
    lendSurface();
    redrawAll();
}

void SdlBackend::lendSurface()
{
    if (!m_store)
        return;
    // The screen waits for the threads clearing the surface at its first use.
    SurfaceTarget surface = layout();
    uint32_t* rows = surface.frameRows();
    if (rows)
        m_store->lend(rows, surface.stride(), [this] { m_preparing.clear(); });
    if (m_screen.pixels)
        m_screen = m_store->view();
}

// Lent at once, while the surface is still being cleared: what is drawn from
// then on goes straight into the window, and the screen's own rows, never
// drawn on, take no memory.
void SdlBackend::shareScreen(std::shared_ptr<ScreenStore> screen)
{
    if (m_store)
        m_store->takeBack();
    m_store = std::move(screen);
    lendSurface();
}

ScreenRect SdlBackend::clipToScreen(const ScreenRect& rect) const
{
    int width = std::min(m_width, m_screen.width);
    int height = std::min(m_height, m_screen.height);
    int left = std::clamp(rect.x, 0, width);
    int top = std::clamp(rect.y, 0, height);
    int right = std::clamp(rect.x + std::max(rect.width, 0), 0, width);
    int bottom = std::clamp(rect.y + std::max(rect.height, 0), 0, height);
    return ScreenRect {left, top, right - left, bottom - top};
}

void SdlBackend::present(const PixelView& screen, std::span<const ScreenRect> dirty)
{
    bool first = !m_screen.pixels;
    m_screen = screen;
    if (first) {
        lendSurface();
        redrawAll(); // the first frame goes whole, margins and all
        return;
    }
    SurfaceTarget surface = target();
    std::vector<SDL_Rect> shown;
    shown.reserve(dirty.size());
    for (const auto& rect : dirty) {
        ScreenRect area = clipToScreen(rect);
        if (area.width <= 0 || area.height <= 0)
            continue;
        shown.push_back(surface.draw(m_screen, area));
    }
    if (!shown.empty())
        SDL_UpdateWindowSurfaceRects(m_window.get(), shown.data(), static_cast<int>(shown.size()));
}

void SdlBackend::redrawAll()
{
    // Until the program's first frame there is nothing to show; that frame
    // is shown whole when it comes.
    if (!m_screen.pixels)
        return;
    SurfaceTarget surface = target();
    surface.clearMargins();
    surface.draw(m_screen, clipToScreen(ScreenRect {0, 0, m_width, m_height}));
    SDL_UpdateWindowSurface(m_window.get());
}

void SdlBackend::setCursor(const Cursor& cursor)
{
    if (cursor.shape == CursorShape::Hidden) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    SDL_SetCursor(m_cursors.get(cursor, layout().scale()));
    SDL_ShowCursor(SDL_ENABLE);
}

std::optional<Event> SdlBackend::waitEvent(int timeoutMs)
{
    uint32_t start = SDL_GetTicks();
    while (m_pending.empty()) {
        SDL_Event event;
        int got = 0;
        if (timeoutMs < 0) {
            got = SDL_WaitEvent(&event);
        } else {
            int left = timeoutMs - static_cast<int>(SDL_GetTicks() - start);
            got = SDL_WaitEventTimeout(&event, std::max(left, 0));
        }
        if (!got)
            return std::nullopt;
        translate(event);
    }
    Event next = m_pending.front();
    m_pending.pop_front();
    return next;
}

void SdlBackend::translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        m_pending.push_back(Event {.type = EventType::CloseRequest});
        break;
    case SDL_WINDOWEVENT:
        translateWindow(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        translateKey(event.key);
        break;
    case SDL_TEXTINPUT:
        translateText(event.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        translateButton(event.button);
        break;
    case SDL_MOUSEMOTION:
        translateMotion(event.motion.x, event.motion.y);
        break;
    default:
        break;
    }
}

void SdlBackend::translateWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        m_pending.push_back(Event {.type = EventType::CloseRequest});
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        redrawAll();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        renewSurface();
        break;
    default:
        break;
    }
}

bool isRightAlt(const SDL_Keysym& keysym)
{
    return keysym.scancode == SDL_SCANCODE_RALT || keysym.sym == SDLK_MODE;
}

// Text waiting behind a key press, other than the key's own letter: the
// press chose a character with AltGr.
bool textFollows(unsigned char ownChar)
{
    SDL_Event text;
    if (SDL_PeepEvents(&text, 1, SDL_PEEKEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) != 1)
        return false;
    std::string typed = utf8ToLatin1(text.text.text);
    return !typed.empty() && std::tolower(static_cast<unsigned char>(typed[0])) != ownChar;
}

void SdlBackend::translateKey(const SDL_KeyboardEvent& event)
{
    int virtualKey = virtualKeyFor(event.keysym);
    if (virtualKey == 0)
        return;
    bool down = event.type == SDL_KEYDOWN;
    unsigned modifiers = modifiersFor(event.keysym.mod);
    // A modifier key's own event carries the state it leaves behind.
    unsigned own = modifierOfKey(virtualKey);
    modifiers = down ? modifiers | own : modifiers & ~own;
    Event out;
    out.type = down ? EventType::KeyDown : EventType::KeyUp;
    out.virtualKey = virtualKey;
    out.repeat = event.repeat != 0;
    out.ch = down ? keyDownChar(virtualKey, modifiers) : 0;
    out.modifiers = modifiers;
    if (isRightAlt(event.keysym))
        rightAltKey(out);
    else
        otherKey(out);
}

// The right Alt waits for the next key: AltGr if that key types text of
// its own, else Alt (the US layout, or a mnemonic).
void SdlBackend::rightAltKey(const Event& key)
{
    if (key.type == EventType::KeyDown) {
        if (!m_heldRightAlt && !m_altGr)
            m_heldRightAlt = key;
        return;
    }
    if (m_heldRightAlt)
        m_pending.push_back(*m_heldRightAlt);
    if (!m_altGr)
        m_pending.push_back(key);
    m_heldRightAlt.reset();
    m_altGr = false;
}

void SdlBackend::otherKey(Event key)
{
    if (m_heldRightAlt && key.type == EventType::KeyDown) {
        unsigned char letter = keyDownChar(key.virtualKey, ModAlt);
        m_altGr = textFollows(letter);
        if (!m_altGr)
            m_pending.push_back(*m_heldRightAlt);
        m_heldRightAlt.reset();
    }
    if (m_altGr) {
        key.modifiers &= ~unsigned(ModAlt);
        key.ch = key.type == EventType::KeyDown ? keyDownChar(key.virtualKey, key.modifiers) : 0;
    }
    m_pending.push_back(key);
    if (key.type == EventType::KeyDown)
        m_lastKeyDownChar = key.ch;
}

void SdlBackend::translateText(const SDL_TextInputEvent& event)
{
    unsigned modifiers = modifiersFor(static_cast<Uint16>(SDL_GetModState()));
    if (m_altGr)
        modifiers &= ~unsigned(ModAlt);
    bool control = modifiers & ModControl;
    bool alt = modifiers & ModAlt;
    // Under Ctrl, or under Alt when the text is the key's own letter, the
    // KeyDown's character stands for the key. Other text under Alt comes
    // from AltGr ('@' on a German keyboard) and is typed.
    if (control && !alt)
        return;
    for (char c : utf8ToLatin1(event.text)) {
        auto ch = static_cast<unsigned char>(c);
        if (ch < 0x20 || ch == 0x7F)
            continue;
        if (alt && std::tolower(ch) == m_lastKeyDownChar)
            continue;
        Event out;
        out.type = EventType::Char;
        out.ch = ch;
        out.modifiers = modifiers;
        m_pending.push_back(out);
    }
}

MouseButton buttonFor(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return MouseButton::None;
    }
}

void SdlBackend::translateButton(const SDL_MouseButtonEvent& event)
{
    MouseButton button = buttonFor(event.button);
    if (button == MouseButton::None)
        return;
    unsigned bit = 1u << static_cast<unsigned>(button);
    bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Keep the mouse while a button is held, so a drag ending outside the
    // window still brings its release.
    if (down && m_buttonsHeld == 0)
        SDL_CaptureMouse(SDL_TRUE);
    m_buttonsHeld = down ? m_buttonsHeld | bit : m_buttonsHeld & ~bit;
    if (!down && m_buttonsHeld == 0)
        SDL_CaptureMouse(SDL_FALSE);
    translateMotion(event.x, event.y);
    mouseEvent(down ? EventType::MouseDown : EventType::MouseUp, event.x, event.y, button);
}

void SdlBackend::translateMotion(int windowX, int windowY)
{
    ScreenPoint point = layout().toScreen(windowX, windowY);
    if (point.x == m_lastX && point.y == m_lastY)
        return;
    mouseEvent(EventType::MouseMove, windowX, windowY, MouseButton::None);
}

void SdlBackend::mouseEvent(EventType type, int windowX, int windowY, MouseButton button)
{
    ScreenPoint point = layout().toScreen(windowX, windowY);
    Event out;
    out.type = type;
    out.x = point.x;
    out.y = point.y;
    out.button = button;
    out.modifiers = modifiersFor(static_cast<Uint16>(SDL_GetModState()));
    m_pending.push_back(out);
    m_lastX = point.x;
    m_lastY = point.y;
}

std::string SdlBackend::clipboardText()
{
    char* text = SDL_GetClipboardText();
    if (!text)
        return {};
    std::string out = hostToLayerText(text);
    SDL_free(text);
    return out;
}

SDL_Window* createWindow(const SdlSettings& settings, int scale)
{
    SDL_Rect display;
    if (settings.mode == WindowMode::Fullscreen && SDL_GetDisplayBounds(0, &display) == 0) {
        // Made at the display's size, so that it covers the display even
        // where no window manager makes it full-screen.
        return SDL_CreateWindow(settings.title.c_str(), display.x, display.y, display.w, display.h,
                                SDL_WINDOW_SHOWN | SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            settings.width * scale, settings.height * scale, SDL_WINDOW_SHOWN);
}

// SDL falls back to its window-less drivers when no display can be reached;
// a window nobody sees is no window, unless the video-driver hint (or
// SDL_VIDEODRIVER) asked for one.
bool hasRealDisplay()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver)
        return false;
    std::string name(driver);
    if (name != "offscreen" && name != "dummy" && name != "evdev")
        return true;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked && SDL_strcasecmp(asked, driver) == 0;
}

// Without a runtime folder nor a socket path, no Wayland display can be
// reached, and the Wayland library would print a line of its own while SDL
// tries: such a run leaves Wayland out of the drivers SDL may try.
bool waylandUnreachable()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return !std::getenv("WAYLAND_SOCKET") && !(runtime && runtime[0] == '/')
        && !(display && display[0] == '/');
}

void leaveOutUnreachableWayland()
{
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) || !waylandUnreachable())
        return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        std::string name = SDL_GetVideoDriver(i);
        if (name != "wayland")
            drivers += (drivers.empty() ? "" : ",") + name;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

} // namespace

std::unique_ptr<Backend> openSdlBackend(const SdlSettings& settings, std::string& error)
{
    // The window surface must be a plain shared-memory image: an
    // accelerated one costs milliseconds a frame whatever is dirty.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The program decides about closing (it may ask to save); signals stay fatal.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    handleXErrors();
    leaveOutUnreachableWayland();
    // Made first, so that even a failed start leaves nothing of SDL behind.
    auto session = std::make_unique<SdlSession>();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    if (!hasRealDisplay()) {
        error = "no display: no X11 or Wayland display could be reached";
        return nullptr;
    }
    SdlSettings chosen = settings;
    if (chosen.scale <= 0)
        chosen.scale = autoScale(chosen.width, chosen.height);
    SDL_Window* window = createWindow(chosen, chosen.scale);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    if (settings.mode == WindowMode::Fullscreen)
        chosen.scale = 0; // the largest that fits the whole display
    return std::make_unique<SdlBackend>(std::move(session), window, chosen);
}

} // namespace win16::backend
