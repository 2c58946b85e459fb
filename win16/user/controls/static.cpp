// STATIC: left, centred and right text (word-wrapped or not, with or
// without & prefixes), SS_SIMPLE, icons, filled rectangles and frames.
//
// Statics are transparent to the mouse (HTTRANSPARENT), as on the
// platform, so clicks reach the window below. Gaps: FIXME: no SS_USERITEM.
#include "win16/user/controls/controls.h"

namespace win16::controls {

namespace {

// Window word 0: an SS_ICON static's icon.
constexpr int kIconWord = 0;

UINT kindOf(HWND control)
{
    // The low four bits hold one kind number, not separate flags, so they are compared whole.
    // SS_NOPREFIX and the window styles lie above them and drop out.
    return static_cast<UINT>(GetWindowLong(control, GWL_STYLE) & 0x0F);
}

// onPaint has already narrowed the kind to a rectangle or frame, so the default case stands for
// the two white ones.
COLORREF rectColour(UINT kind)
{
    switch (kind) {
    case SS_BLACKRECT:
    case SS_BLACKFRAME:
        return kBlack;
    case SS_GRAYRECT:
    case SS_GRAYFRAME:
        return kShadow;
    default:
        return kWhite;
    }
}

UINT textFormat(HWND control)
{
    LONG style = GetWindowLong(control, GWL_STYLE);
    UINT format = DT_EXPANDTABS;
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    switch (style & 0x0F) {
    case SS_CENTER:
        return format | DT_CENTER | DT_WORDBREAK;
    case SS_RIGHT:
        return format | DT_RIGHT | DT_WORDBREAK;
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
        return format | DT_LEFT | DT_SINGLELINE;
    default:
        return format | DT_LEFT | DT_WORDBREAK;
    }
}

void paintText(HWND control, HDC dc, const RECT& rect)
{
    HFONT oldFont = selectControlFont(control, dc);
    HBRUSH brush = controlBrush(control, dc, CTLCOLOR_STATIC);
    FillRect(dc, &rect, brush);
    // Set after controlBrush, so a disabled control's grey replaces whatever text colour that call
    // leaves in the DC.
    if (!IsWindowEnabled(control))
        SetTextColor(dc, kGrayText);
    SetBkMode(dc, TRANSPARENT);
    std::string text = windowText(control);
    // DrawText takes a rectangle it may write to, so it gets a copy.
    RECT place = rect;
    DrawText(dc, text.c_str(), -1, &place, textFormat(control));
    SelectObject(dc, oldFont);
}

void paintIcon(HWND control, HDC dc, const RECT& rect)
{
    HBRUSH brush = controlBrush(control, dc, CTLCOLOR_STATIC);
    FillRect(dc, &rect, brush);
    HICON icon = GetWindowWord(control, kIconWord);
    // With no icon the control shows just its filled background.
    if (icon)
        DrawIcon(dc, 0, 0, icon);
}

void onPaint(HWND control)
{
    PAINTSTRUCT ps;
    // BeginPaint also clears the update region. Without the BeginPaint and EndPaint pair, WM_PAINT
    // would keep coming back.
    HDC dc = BeginPaint(control, &ps);
    RECT rect;
    GetClientRect(control, &rect);
    UINT kind = kindOf(control);
    if (kind == SS_ICON) {
        paintIcon(control, dc, rect);
    } else if (kind >= SS_BLACKRECT && kind <= SS_WHITERECT) {
        // The kinds are consecutive, rectangles 4 to 6 and frames 7 to 9, which is why range tests
        // work. A kind of 5 (SS_GRAYRECT) fills with kShadow. Kinds outside both ranges, other
        // than SS_ICON, end up as text.
        fillRect(dc, rect, rectColour(kind));
    } else if (kind >= SS_BLACKFRAME && kind <= SS_WHITEFRAME) {
        frameRect(dc, rect, rectColour(kind));
    } else {
        paintText(control, dc, rect);
    }
    EndPaint(control, &ps);
}

// An icon static takes the icon named by its text and the icon's size.
void setIconFromName(HWND control, LPCSTR name)
{
    if (!name || !*name)
        return;
    HINSTANCE instance = static_cast<HINSTANCE>(GetWindowWord(control, GWW_HINSTANCE));
    HICON icon = LoadIcon(instance, name);
    // Stored even when the load failed and gave 0, which paintIcon accepts.
    SetWindowWord(control, kIconWord, icon);
    if (icon) {
        // The size asked for at creation is replaced by the system icon size. Position, order and
        // activation stay as they are.
        SetWindowPos(control, 0, 0, 0, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

HICON setIcon(HWND control, HICON icon)
{
    // Read before it is overwritten, because the caller gets the old icon back. Nothing is
    // destroyed here.
    HICON old = GetWindowWord(control, kIconWord);
    SetWindowWord(control, kIconWord, icon);
    InvalidateRect(control, nullptr, TRUE);
    return old;
}

} // namespace

LRESULT CALLBACK StaticWndProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        if (kindOf(control) == SS_ICON)
            setIconFromName(control, createWindowName(lParam));
        return 0;
    case WM_PAINT:
        onPaint(control);
        return 0;
    // Claims the erasing is done, since paintText and paintIcon fill the client area with the
    // control's own brush.
    case WM_ERASEBKGND:
        return 1;
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    // paintText picks its colour by the enabled state, so a change needs a repaint.
    case WM_ENABLE:
        InvalidateRect(control, nullptr, FALSE);
        return 0;
    case WM_SETFONT:
        setControlFont(control, wParam);
        // The low word of lParam is the sender's request to redraw at once.
        if (LOWORD(lParam))
            InvalidateRect(control, nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        return controlFont(control);
    case WM_SETTEXT: {
        // The default procedure stores the new text first, so the repaint that follows reads it.
        LRESULT result = DefWindowProc(control, message, wParam, lParam);
        InvalidateRect(control, nullptr, FALSE);
        return result;
    }
    case STM_SETICON:
        return setIcon(control, wParam);
    case STM_GETICON:
        return GetWindowWord(control, kIconWord);
    case WM_NCDESTROY:
        forgetControlFont(control);
        break;
    default:
        break;
    }
    return DefWindowProc(control, message, wParam, lParam);
}

} // namespace win16::controls
