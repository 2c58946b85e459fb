// The USER module's state, kept in the layer's context.
#pragma once

#include "win16/backend/backend.h"
#include "win16/user/user_internal.h"
#include "win16/user/window.h"

#include <array>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace win16::user {

struct Timer {
    HWND hwnd = 0;
    UINT id = 0;
    UINT elapse = 0;
    TIMERPROC proc = nullptr;
    uint32_t due = 0;
    bool pending = false; // a WM_TIMER of it waits in the queue
};

// A cursor or an icon: an image with a transparency mask, or a built-in
// cursor shape that the host draws.
struct CursorIcon {
    bool isCursor = false;
    int width = 0, height = 0;
    int hotX = 0, hotY = 0;
    std::vector<uint32_t> pixels; // 0x00RRGGBB, top-down
    std::vector<uint8_t> mask;    // 1 = transparent
    WORD builtin = 0;             // IDC_/IDI_ number, 0 for resource images
};

struct ClickRecord {
    HWND hwnd = 0;
    UINT message = 0; // the button-down message of the last press
    uint32_t time = 0;
    POINT pt {};
};

struct CaretState {
    HWND hwnd = 0;
    int width = 0, height = 0;
    int x = 0, y = 0;
    int hideCount = 1; // made hidden
    bool drawn = false;
    UINT timer = 0;
};

struct ClipboardState {
    bool open = false;
    HWND openedBy = 0;
    HLOCAL given = 0;  // the last handle SetClipboardData took
    HLOCAL handed = 0; // the last handle GetClipboardData gave
};

struct UserState {
    // classes
    std::vector<std::shared_ptr<WindowClass>> classes;
    ATOM nextAtom = 0xC000;
    // RegisterWindowMessage's names, upper-cased, share the class atoms' numbers.
    std::map<std::string, UINT> registeredMessages;

    // windows
    std::unordered_map<HWND, std::unique_ptr<Window>> windows;
    HWND desktop = 0;
    HWND nextHandle = 0x0200;

    // queue
    std::deque<MSG> posted;
    bool quitPosted = false;
    int quitCode = 0;
    std::vector<Timer> timers;
    UINT nextTimerId = 1;
    DWORD messageTime = 0;
    POINT messagePos {};
    bool presented = false; // the screen has been shown once

    // input
    HWND focus = 0;
    HWND active = 0;
    HWND capture = 0;
    std::array<uint8_t, 256> keys {}; // kKeyStateDown, kKeyStateToggled (key_data.h)
    POINT cursorPos {};
    HCURSOR cursor = 0;
    int cursorCount = 0;
    // What the host was last told to show (0: nothing); unset until then.
    std::optional<HCURSOR> hostCursor;
    UINT doubleClickTime = 500;
    ClickRecord lastClick;
    // The caption box held down by the mouse.
    HWND pressedBox = 0;
    int pressedHit = HTNOWHERE;
    bool menuKeyArmed = false;
    std::deque<std::pair<WORD, BYTE>> keyChars; // virtual key, character

    // cursors and icons
    std::unordered_map<HANDLE, CursorIcon> images;
    std::map<std::pair<bool, WORD>, HANDLE> builtinImages;
    std::map<std::pair<bool, std::string>, HANDLE> resourceImages;
    HANDLE nextImage = 0x3000;

    // brushes made for COLOR_xxx + 1 class backgrounds
    std::map<int, HBRUSH> colourBrushes;

    // other processes' windows found by FindWindow: proxy handle - kFirstProxy
    std::vector<std::string> remoteClasses;
    std::vector<std::string> announcedClasses;
    bool channelOn = false;

    // The title the host window was last given.
    std::string hostTitle;

    CaretState caretState;
    UINT caretBlinkMs = 500;

    ClipboardState clipboard;

    MenuHooks menuHooks;
    ScrollBarHooks scrollHooks;
    std::map<std::string, WindowDestroyedHook> destroyedHooks;

    // The desktop has the screen's size (the screen may come after it).
    bool desktopSized = false;
};

// The state, made on first use (empty: user::start() makes the desktop).
UserState& state();

// Handles of other processes' windows.
constexpr HWND kFirstProxy = 0xFE00;
inline bool isProxy(HWND hwnd)
{
    return hwnd >= kFirstProxy && hwnd < kFirstProxy + 0x100;
}

// ---- shared between the core's files -------------------------------------
// ANSI names (classes, properties) compare without regard to case.
bool equalNoCase(std::string_view a, std::string_view b);
// A name given as a string or as MAKEINTRESOURCE/MAKEINTATOM ("#123").
std::string nameOf(LPCSTR name);

// Left and top edges inside, right and bottom outside.
inline bool containsPoint(const RECT& r, POINT p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// Words and longs in extra bytes; outside them reads give 0 and writes
// change nothing.
template <class T> T readBytes(const std::vector<uint8_t>& bytes, int index)
{
    T value = 0;
    if (index >= 0 && size_t(index) + sizeof(T) <= bytes.size())
        std::memcpy(&value, bytes.data() + index, sizeof(T));
    return value;
}

template <class T> T writeBytes(std::vector<uint8_t>& bytes, int index, T value)
{
    T old = readBytes<T>(bytes, index);
    if (index >= 0 && size_t(index) + sizeof(T) <= bytes.size())
        std::memcpy(bytes.data() + index, &value, sizeof(T));
    return old;
}
// Calls the window's procedure (0 for a handle that names none).
LRESULT sendTo(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
std::shared_ptr<WindowClass> findClass(LPCSTR name, HINSTANCE instance);
// The window and its ancestors are all WS_VISIBLE.
bool visibleChain(const Window& window);
RECT screenRectOf(HWND hwnd);
RECT clientScreenRectOf(HWND hwnd);
bool isTopLevel(const Window& window);
HWND topLevelOf(HWND hwnd);

// painting
// The screen a window covers, its children included.
gdi::Region footprint(HWND hwnd);
gdi::Region visibleArea(HWND hwnd, Area area, bool clipOwnChildren);
// Whether the next paint erases the background first.
enum class Erase { No, Yes };
void invalidateWindowArea(HWND hwnd, const gdi::Region& area, Erase erase);
void invalidateClientArea(HWND hwnd, const gdi::Region& area, Erase erase);
void exposeScreen(const gdi::Region& screenArea);
void invalidateWhole(HWND hwnd);
HWND findPaintWindow(HWND filter);
void paintNonClient(HWND hwnd);
HBRUSH classBrush(const Window& window);

// non-client layout
void computeClientRect(HWND hwnd);
RECT captionRect(const Window& window);
int frameThickness(const Window& window);
LRESULT defaultHitTest(HWND hwnd, POINT screen);
void drawFrame(HWND hwnd, HDC windowDc);
RECT defaultClientRect(const Window& window);
void defaultNcCalcSize(HWND hwnd, RECT* rect);
RECT captionBoxRect(HWND hwnd, int hit);
void placeIcon(HWND hwnd);
// A minimized window's size: its icon over its wrapped title.
SIZE iconSize(const Window& window);

// messages and input
bool pullBackendEvent(int timeoutMs);
void translateEvent(const backend::Event& event);
void activateWindow(HWND hwnd, WORD how);
// Gives the host window the caption of the active window's top owner, when
// that has changed.
void updateHostTitle();
void deactivateForDestroy(HWND hwnd);
void releaseFocusFrom(HWND hwnd);
// Mouse drags of the frame (SC_MOVE, SC_SIZE) and presses of the caption
// boxes, each in a nested loop until the button is released.
void trackFrame(HWND hwnd, WPARAM command, LPARAM lParam);
void trackCaptionBox(HWND hwnd, int hit);
void moveTo(HWND hwnd, const RECT& rect, UINT flags);
// WindowFromPoint passing over the windows in `skip`.
HWND windowBelow(POINT screen, const std::vector<HWND>& skip);
void pollRemoteRaises();
void withdrawTopLevel(const std::string& className);
void announceTopLevel(const std::string& className);
bool remoteClassExists(const char* className);
bool raiseRemoteClass(const std::string& className);
// PostMessage to another process's window (a proxy handle).
BOOL postToProxy(HWND proxy, UINT message, WPARAM wParam, LPARAM lParam);
MINMAXINFO defaultMinMax(HWND hwnd);

// window lifetime
void runWindowDestroyedHooks(HWND hwnd);

// timers
std::optional<MSG> dueTimerMessage(HWND filter, bool remove);
TIMERPROC timerProcOf(HWND hwnd, UINT id);
void postMessage(const MSG& msg);
int msUntilNextTimer();
void dropTimersOf(HWND hwnd);

// the caret, kept off the screen while its window paints
void hideCaretForPaint(HWND hwnd);
void showCaretAfterPaint(HWND hwnd);

// cursors and icons
const CursorIcon* image(HANDLE handle);

} // namespace win16::user
