// The caret: one per task, an inverted block in its window's client area,
// blinking on a timer of its own. Painting hides it around BeginPaint and
// EndPaint so that it never gets painted over.
// FIXME: a bitmap caret is drawn as a solid block.
#include "win16/user/user_state.h"

namespace win16::user {

namespace {

constexpr UINT kDefaultBlinkMs = 500;

using Caret = CaretState;

Caret& caret()
{
    return state().caretState;
}

void invert()
{
    Caret& c = caret();
    HDC dc = GetDC(c.hwnd);
    RECT r {SHORT(c.x), SHORT(c.y), SHORT(c.x + c.width), SHORT(c.y + c.height)};
    InvertRect(dc, &r);
    ReleaseDC(c.hwnd, dc);
    c.drawn = !c.drawn;
}

void undraw()
{
    if (caret().drawn)
        invert();
}

void CALLBACK blink(HWND, UINT, UINT, DWORD)
{
    Caret& c = caret();
    if (c.hwnd && c.hideCount == 0 && IsWindowVisible(c.hwnd))
        invert();
}

void restartBlink()
{
    Caret& c = caret();
    if (c.timer)
        KillTimer(0, c.timer);
    c.timer = SetTimer(0, 0, state().caretBlinkMs, blink);
}

} // namespace

void hideCaretForPaint(HWND hwnd)
{
    if (caret().hwnd == hwnd)
        undraw();
}

void showCaretAfterPaint(HWND hwnd)
{
    Caret& c = caret();
    if (c.hwnd == hwnd && c.hideCount == 0 && !c.drawn)
        invert();
}

} // namespace win16::user

using namespace win16::user;

void WINAPI CreateCaret(HWND hwnd, HBITMAP, int width, int height)
{
    DestroyCaret();
    Caret& c = caret();
    c.hwnd = hwnd;
    c.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    c.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    c.hideCount = 1;
    c.drawn = false;
}

void WINAPI DestroyCaret(void)
{
    Caret& c = caret();
    if (!c.hwnd)
        return;
    if (IsWindow(c.hwnd))
        undraw();
    if (c.timer)
        KillTimer(0, c.timer);
    c = Caret {};
}

void WINAPI ShowCaret(HWND hwnd)
{
    Caret& c = caret();
    if (!c.hwnd || (hwnd && hwnd != c.hwnd) || c.hideCount == 0)
        return;
    if (--c.hideCount == 0) {
        invert();
        restartBlink();
    }
}

void WINAPI HideCaret(HWND hwnd)
{
    Caret& c = caret();
    if (!c.hwnd || (hwnd && hwnd != c.hwnd))
        return;
    undraw();
    ++c.hideCount;
}

void WINAPI SetCaretPos(int x, int y)
{
    Caret& c = caret();
    if (!c.hwnd)
        return;
    bool was = c.drawn;
    undraw();
    c.x = x;
    c.y = y;
    if (was || c.hideCount == 0) {
        invert();
        restartBlink();
    }
}

void WINAPI GetCaretPos(POINT* point)
{
    if (point)
        *point = POINT {SHORT(caret().x), SHORT(caret().y)};
}

void WINAPI SetCaretBlinkTime(UINT milliseconds)
{
    state().caretBlinkMs = milliseconds ? milliseconds : kDefaultBlinkMs;
}

UINT WINAPI GetCaretBlinkTime(void)
{
    return state().caretBlinkMs;
}
