// The message queue: SendMessage (a direct call), PostMessage,
// PostQuitMessage, GetMessage and PeekMessage (posted messages, then
// WM_QUIT, then WM_PAINT, then WM_TIMER; input is pulled from the backend
// only when none of these waits, and the screen is presented first),
// TranslateMessage, DispatchMessage, WaitMessage, and the nested loops.
#include "win16/user/user_state.h"

#include "win16/backend/backend.h"
#include "win16/gdi/screen.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <stdexcept>

namespace win16::user {

namespace {

constexpr HWND kBroadcast = HWND_BROADCAST;
// With a window announced to other processes, waits end this often so that
// their raise requests are answered.
constexpr int kRemotePollMs = 50; // well inside the deadline of a copy that asks

bool inRange(UINT message, UINT first, UINT last)
{
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

bool takePosted(MSG* out, HWND filter, UINT first, UINT last, bool remove)
{
    auto& posted = state().posted;
    for (auto it = posted.begin(); it != posted.end(); ++it) {
        if ((filter && it->hwnd != filter) || !inRange(it->message, first, last))
            continue;
        *out = *it;
        if (remove)
            posted.erase(it);
        return true;
    }
    return false;
}

bool takeQuit(MSG* out, bool remove)
{
    auto& s = state();
    if (!s.quitPosted)
        return false;
    *out = MSG {0, WM_QUIT, WPARAM(s.quitCode), 0, GetTickCount(), s.cursorPos};
    if (remove)
        s.quitPosted = false;
    return true;
}

bool takePaint(MSG* out, HWND filter, UINT first, UINT last)
{
    if (!inRange(WM_PAINT, first, last))
        return false;
    HWND hwnd = findPaintWindow(filter);
    if (!hwnd)
        return false;
    *out = MSG {hwnd, WM_PAINT, 0, 0, GetTickCount(), state().cursorPos};
    return true;
}

bool takeTimer(MSG* out, HWND filter, UINT first, UINT last, bool remove)
{
    if (!inRange(WM_TIMER, first, last))
        return false;
    std::optional<MSG> timer = dueTimerMessage(filter, remove);
    if (!timer)
        return false;
    *out = *timer;
    return true;
}

void noteTaken(const MSG& msg)
{
    state().messageTime = msg.time;
    state().messagePos = msg.pt;
}

void presentScreen()
{
    if (!backend::installed() || gdi::screenWidth() == 0)
        return;
    std::vector<backend::ScreenRect> dirty = gdi::takeDirtyRects();
    if (dirty.empty())
        return;
    backend::current().present(gdi::screenPixels(), dirty);
    state().presented = true;
}

// What the queue holds or makes: posted messages, WM_QUIT, WM_PAINT, then
// input the backend already has, then WM_TIMER. Each input event is handled
// and painted before the next is taken, so an edit paints per mouse move;
// timers never keep input waiting. The first picture is shown as soon as it
// is painted, before the input that came while the program started.
bool takeMessage(MSG* out, HWND filter, UINT first, UINT last, bool remove)
{
    for (;;) {
        bool queued = takePosted(out, filter, first, last, remove) || takeQuit(out, remove)
            || takePaint(out, filter, first, last);
        if (queued)
            break;
        if (!state().presented)
            presentScreen();
        if (pullBackendEvent(0))
            continue;
        if (!takeTimer(out, filter, first, last, remove))
            return false;
        break;
    }
    if (remove)
        noteTaken(*out);
    return true;
}

int waitTimeout()
{
    int timeout = msUntilNextTimer();
    if (!state().announcedClasses.empty())
        timeout = timeout < 0 ? kRemotePollMs : std::min(timeout, kRemotePollMs);
    return timeout;
}

} // namespace

bool pullBackendEvent(int timeoutMs)
{
    if (!backend::installed())
        return false;
    gdi::settleScreen();
    std::optional<backend::Event> event = backend::current().waitEvent(timeoutMs);
    if (!event)
        return false;
    translateEvent(*event);
    return true;
}

void postMessage(const MSG& msg)
{
    state().posted.push_back(msg);
}

LoopEnd runModalLoop(const std::function<bool()>& done, const std::function<bool(MSG&)>& filter)
{
    while (!done()) {
        MSG msg {};
        if (!GetMessage(&msg, 0, 0, 0)) {
            PostQuitMessage(int(msg.wParam));
            return LoopEnd::Quit;
        }
        if (filter && filter(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return LoopEnd::Done;
}

int pumpPending()
{
    int handled = 0;
    for (;;) {
        MSG msg {};
        if (!takeMessage(&msg, 0, 0, 0, true))
            return handled;
        if (msg.message == WM_QUIT) {
            PostQuitMessage(int(msg.wParam));
            return handled;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        ++handled;
    }
}

} // namespace win16::user

using namespace win16::user;

LRESULT WINAPI SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (hwnd == kBroadcast) {
        std::vector<HWND> tops = windowRecord(desktopWindow())->children;
        for (HWND top : tops)
            sendTo(top, message, wParam, lParam);
        return 0;
    }
    return sendTo(hwnd, message, wParam, lParam);
}

BOOL WINAPI PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& s = state();
    if (hwnd == kBroadcast) {
        for (HWND top : windowRecord(desktopWindow())->children)
            postMessage(MSG {top, message, wParam, lParam, GetTickCount(), s.cursorPos});
        return TRUE;
    }
    if (isProxy(hwnd))
        return postToProxy(hwnd, message, wParam, lParam);
    if (hwnd && !windowRecord(hwnd))
        return FALSE;
    postMessage(MSG {hwnd, message, wParam, lParam, GetTickCount(), s.cursorPos});
    return TRUE;
}

void WINAPI PostQuitMessage(int exitCode)
{
    auto& s = state();
    s.quitPosted = true;
    s.quitCode = exitCode;
}

BOOL WINAPI GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last)
{
    for (;;) {
        pollRemoteRaises();
        if (takeMessage(msg, hwnd, first, last, true))
            return msg->message != WM_QUIT;
        presentScreen();
        // Without a backend nothing could ever arrive.
        if (!win16::backend::installed())
            throw std::logic_error("win16: GetMessage waits, but no backend is installed");
        pullBackendEvent(waitTimeout());
    }
}

BOOL WINAPI PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove)
{
    bool take = (remove & PM_REMOVE) != 0;
    pollRemoteRaises();
    if (takeMessage(msg, hwnd, first, last, take))
        return TRUE;
    presentScreen();
    return FALSE;
}

void WINAPI WaitMessage(void)
{
    MSG msg {};
    if (takeMessage(&msg, 0, 0, 0, false))
        return;
    presentScreen();
    pullBackendEvent(waitTimeout());
}

BOOL WINAPI TranslateMessage(const MSG* msg)
{
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    auto& chars = state().keyChars;
    while (!chars.empty()) {
        auto [key, ch] = chars.front();
        chars.pop_front();
        if (key != msg->wParam)
            continue;
        if (ch == 0)
            return FALSE;
        UINT message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
        // The character comes with the next GetMessage, before anything
        // posted earlier.
        state().posted.push_front(MSG {msg->hwnd, message, ch, msg->lParam, msg->time, msg->pt});
        return TRUE;
    }
    return FALSE;
}

LONG WINAPI DispatchMessage(const MSG* msg)
{
    if (!msg)
        return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        if (TIMERPROC proc = timerProcOf(msg->hwnd, msg->wParam)) {
            proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
            return 0;
        }
    }
    if (!msg->hwnd)
        return 0;
    return LONG(sendTo(msg->hwnd, msg->message, msg->wParam, msg->lParam));
}

BOOL WINAPI InSendMessage(void)
{
    // One task: every SendMessage is a direct call from the same task.
    return FALSE;
}

DWORD WINAPI GetMessagePos(void)
{
    POINT p = state().messagePos;
    return DWORD(MAKELONG(p.x, p.y));
}

LONG WINAPI GetMessageTime(void)
{
    return LONG(state().messageTime);
}

// The same name, in any case, gives the same number, from 0xC000 up; 0 once
// the numbers run out.
UINT WINAPI RegisterWindowMessage(LPCSTR name)
{
    if (!name || !*name)
        return 0;
    std::string key(name);
    for (char& c : key)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    auto& s = state();
    auto found = s.registeredMessages.find(key);
    if (found != s.registeredMessages.end())
        return found->second;
    if (s.nextAtom == 0)
        return 0;
    UINT message = s.nextAtom++;
    s.registeredMessages.emplace(key, message);
    return message;
}
