// Device contexts: memory DCs, attributes, SaveDC/RestoreDC, origins and
// device capabilities. Only MM_TEXT exists.
#include "dc.h"

#include "screen.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace win16::gdi {

namespace {

DWORD packPoint(int x, int y)
{
    return DWORD(MAKELONG(WORD(x), WORD(y)));
}

} // namespace

namespace {

// The rare paths of a new DC out of line, so that the common one (a DC
// deleted before, clip and saved states gone) needs no saved registers.
[[gnu::noinline]] HDC newDcSlot(GdiState& s)
{
    return newObjectIn(s, Kind::Dc, s.dcs);
}

[[gnu::noinline]] void clearSaved(Dc& d)
{
    d.saved.clear();
}

HDC newDc(GdiState& s)
{
    if (s.freeDcs.empty()) [[unlikely]]
        return newDcSlot(s);
    HDC handle = s.freeDcs.back();
    s.freeDcs.pop_back();
    s.handles[handle].kind = Kind::Dc;
    return handle;
}

} // namespace

HDC makeDc(GdiState& s, DcKind kind)
{
    HDC handle = newDc(s);
    if (handle == 0)
        return 0;
    Dc& d = *static_cast<Dc*>(s.handles[handle].object);
    d.owner = &s;
    d.kind = kind;
    d.attrs.reset();
    if (!d.saved.empty()) [[unlikely]]
        clearSaved(d);
    d.originX = d.originY = 0;
    d.offsetX = d.offsetY = 0;
    if (kind == DcKind::Screen)
        d.visible.clear();
    // Stock objects need no selection count.
    d.attrs.pen = s.stock[BLACK_PEN];
    d.attrs.brush = s.stock[WHITE_BRUSH];
    d.attrs.font = s.stock[SYSTEM_FONT];
    d.attrs.bitmap = kind == DcKind::Memory ? s.defaultBitmap : 0;
    d.target = kind == DcKind::Memory ? s.defaultTarget : &s.screen;
    d.effectiveValid = false;
    d.information = false;
    return handle;
}

namespace {

[[gnu::noinline]] void dropEach(GdiState& s, const DcValues& values)
{
    dropObject(s, values.pen);
    dropObject(s, values.brush);
    dropObject(s, values.font);
    dropObject(s, values.bitmap);
}

void dropObjects(GdiState& s, const DcValues& values)
{
    // A tile's DCs hold the stock objects when they go: nothing is counted.
    if (values.pen != s.stock[BLACK_PEN] || values.brush != s.stock[WHITE_BRUSH]
        || values.font != s.stock[SYSTEM_FONT] || values.bitmap != s.defaultBitmap) [[unlikely]]
        dropEach(s, values);
}

[[gnu::noinline]] void dropSaved(GdiState& s, Dc& d)
{
    for (const DcAttributes& saved : d.saved)
        dropObjects(s, saved);
    d.saved.clear();
}

// Inline in DeleteDC: a tile's two DCs go with every tile.
[[gnu::always_inline]] inline void destroyDc(GdiState& s, HDC handle, Dc& d)
{
    dropObjects(s, d.attrs);
    if (!d.saved.empty()) [[unlikely]]
        dropSaved(s, d);
    d.attrs.pen = d.attrs.brush = d.attrs.font = d.attrs.bitmap = 0;
    s.handles[handle].kind = Kind::Free; // the slot stays the handle's
    s.freeDcs.push_back(handle);
}

} // namespace

void destroyDc(GdiState& s, HDC handle)
{
    if (Dc* d = dc(s, handle))
        destroyDc(s, handle, *d);
}

void retarget(Dc& d)
{
    GdiState& s = *d.owner;
    Bitmap* b = d.kind == DcKind::Screen ? &s.screen : bitmap(s, d.attrs.bitmap);
    d.target = b ? b : s.defaultTarget;
    invalidateClip(d);
}

const Region& computeClip(Dc& d)
{
    Surface surface = surfaceOf(d);
    if (d.kind == DcKind::Screen) {
        d.effective = d.visible;
        d.effective.intersect(Box {0, 0, surface.width, surface.height});
    } else {
        d.effective = Region(0, 0, surface.width, surface.height);
    }
    if (d.attrs.hasClip) {
        Region clip = d.attrs.clip;
        clip.offset(d.originX, d.originY);
        d.effective.intersect(clip);
    }
    d.effectiveValid = true;
    return d.effective;
}

Box surfaceBox(const Dc& d, int left, int top, int right, int bottom)
{
    int x0 = surfaceX(d, left), x1 = surfaceX(d, right);
    int y0 = surfaceY(d, top), y1 = surfaceY(d, bottom);
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

PixelClip::PixelClip(Dc& d)
    : m_region(&clipOf(d)), m_bounds(m_region->bounds()), m_rectangle(m_region->isRectangle())
{
}

Pen& currentPen(Dc& d)
{
    Pen* p = pen(d.attrs.pen);
    return p ? *p : *pen(state().stock[BLACK_PEN]);
}

Brush& currentBrush(Dc& d)
{
    Brush* b = brush(d.attrs.brush);
    return b ? *b : *brush(state().stock[WHITE_BRUSH]);
}

const Font& currentFont(Dc& d)
{
    Font* f = font(d.attrs.font);
    return f ? *f : *font(state().stock[SYSTEM_FONT]);
}

const FontFace& currentFace(Dc& d)
{
    return *currentFont(d).face;
}

} // namespace win16::gdi

using namespace win16::gdi;

// Neither call touches pixels, so held drawing goes on waiting (a tile's
// DCs come and go between the fill and the tile).
HDC WINAPI CreateCompatibleDC(HDC)
{
    return makeDc(stateAsHeld(), DcKind::Memory);
}

// The display's information context: a memory DC that answers
// GetDeviceCaps as the display does and measures text in the fonts
// selected into it; what is drawn on it goes to its 1 x 1 bitmap, unseen.
HDC WINAPI CreateIC(LPCSTR driver, LPCSTR, LPCSTR, const void*)
{
    std::string_view name = driver ? driver : "";
    std::string_view display = "DISPLAY";
    auto sameLetter = [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == b;
    };
    if (!std::equal(name.begin(), name.end(), display.begin(), display.end(), sameLetter))
        return 0;
    GdiState& s = stateAsHeld();
    HDC handle = makeDc(s, DcKind::Memory);
    if (Dc* d = dc(s, handle))
        d->information = true;
    return handle;
}

BOOL WINAPI DeleteDC(HDC handle)
{
    GdiState& s = stateAsHeld();
    Dc* d = dc(s, handle);
    if (!d)
        return FALSE;
    destroyDc(s, handle, *d);
    return TRUE;
}

int WINAPI SaveDC(HDC handle)
{
    Dc* d = dc(handle);
    if (!d)
        return 0;
    for (HGDIOBJ object : {d->attrs.pen, d->attrs.brush, d->attrs.font, d->attrs.bitmap})
        holdObject(*d->owner, object, handle);
    d->saved.push_back(d->attrs);
    return int(d->saved.size());
}

namespace {

// Objects deleted while saved come back as the stock ones.
void restoreObject(GdiState& s, HDC handle, HGDIOBJ saved, Kind kind, HGDIOBJ fallback,
                   HGDIOBJ& slot)
{
    HGDIOBJ object = entry(s, saved, kind) ? saved : fallback;
    selectInto(s, handle, object, slot);
    dropObject(s, saved);
}

} // namespace

BOOL WINAPI RestoreDC(HDC handle, int level)
{
    Dc* d = dc(handle);
    if (!d)
        return FALSE;
    int count = int(d->saved.size());
    int target = level < 0 ? count + level + 1 : level;
    if (target < 1 || target > count)
        return FALSE;
    GdiState& s = state();
    while (int(d->saved.size()) > target) {
        dropObjects(s, d->saved.back());
        d->saved.pop_back();
    }
    DcAttributes saved = std::move(d->saved.back());
    d->saved.pop_back();
    const HGDIOBJ savedObjects[4] = {saved.pen, saved.brush, saved.font, saved.bitmap};
    // The objects stay selected while the rest of the attributes come back.
    saved.pen = d->attrs.pen;
    saved.brush = d->attrs.brush;
    saved.font = d->attrs.font;
    saved.bitmap = d->attrs.bitmap;
    d->attrs = std::move(saved);
    updateOffset(*d);
    restoreObject(s, handle, savedObjects[0], Kind::Pen, s.stock[BLACK_PEN], d->attrs.pen);
    restoreObject(s, handle, savedObjects[1], Kind::Brush, s.stock[WHITE_BRUSH], d->attrs.brush);
    restoreObject(s, handle, savedObjects[2], Kind::Font, s.stock[SYSTEM_FONT], d->attrs.font);
    if (d->kind == DcKind::Memory)
        restoreObject(s, handle, savedObjects[3], Kind::Bitmap, s.defaultBitmap, d->attrs.bitmap);
    else
        dropObject(s, savedObjects[3]);
    retarget(*d);
    return TRUE;
}

int WINAPI GetDeviceCaps(HDC handle, int index)
{
    Dc* d = dc(handle);
    bool mono = d && !d->information && surfaceOf(*d).mono;
    switch (index) {
    case DRIVERVERSION:
        return 0x0300;
    case TECHNOLOGY:
        return DT_RASDISPLAY;
    case HORZRES:
        return screenWidth();
    case VERTRES:
        return screenHeight();
    case HORZSIZE:
        return screenWidth() * 254 / 960;
    case VERTSIZE:
        return screenHeight() * 254 / 960;
    case BITSPIXEL:
        return mono ? 1 : 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return mono ? 2 : -1;
    case ASPECTX:
    case ASPECTY:
        return 36;
    case ASPECTXY:
        return 51;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return 96;
    case RASTERCAPS:
        return RC_BITBLT | RC_STRETCHBLT;
    default:
        return 0;
    }
}

namespace {

template <class T, class Setter> T swapAttribute(HDC handle, T fallback, Setter setter)
{
    Dc* d = dc(handle);
    return d ? setter(d->attrs) : fallback;
}

} // namespace

COLORREF WINAPI SetTextColor(HDC h, COLORREF c)
{
    return swapAttribute<COLORREF>(
        h, CLR_INVALID, [&](DcAttributes& a) { return std::exchange(a.textColor, c & 0xFFFFFF); });
}
COLORREF WINAPI GetTextColor(HDC h)
{
    return swapAttribute<COLORREF>(h, CLR_INVALID, [](DcAttributes& a) { return a.textColor; });
}
COLORREF WINAPI SetBkColor(HDC h, COLORREF c)
{
    return swapAttribute<COLORREF>(
        h, CLR_INVALID, [&](DcAttributes& a) { return std::exchange(a.bkColor, c & 0xFFFFFF); });
}
COLORREF WINAPI GetBkColor(HDC h)
{
    return swapAttribute<COLORREF>(h, CLR_INVALID, [](DcAttributes& a) { return a.bkColor; });
}
int WINAPI SetBkMode(HDC h, int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return swapAttribute<int>(h, 0, [&](DcAttributes& a) { return std::exchange(a.bkMode, mode); });
}
int WINAPI GetBkMode(HDC h)
{
    return swapAttribute<int>(h, 0, [](DcAttributes& a) { return a.bkMode; });
}
int WINAPI SetROP2(HDC h, int mode)
{
    if (mode < R2_BLACK || mode > R2_WHITE)
        return 0;
    return swapAttribute<int>(h, 0, [&](DcAttributes& a) { return std::exchange(a.rop2, mode); });
}
int WINAPI GetROP2(HDC h)
{
    return swapAttribute<int>(h, 0, [](DcAttributes& a) { return a.rop2; });
}
int WINAPI SetStretchBltMode(HDC h, int mode)
{
    return swapAttribute<int>(h, 0,
                              [&](DcAttributes& a) { return std::exchange(a.stretchMode, mode); });
}
int WINAPI GetStretchBltMode(HDC h)
{
    return swapAttribute<int>(h, 0, [](DcAttributes& a) { return a.stretchMode; });
}
UINT WINAPI SetTextAlign(HDC h, UINT align)
{
    return swapAttribute<UINT>(h, 0,
                               [&](DcAttributes& a) { return std::exchange(a.textAlign, align); });
}
UINT WINAPI GetTextAlign(HDC h)
{
    return swapAttribute<UINT>(h, 0, [](DcAttributes& a) { return a.textAlign; });
}
int WINAPI SetMapMode(HDC h, int mode)
{
    // FIXME: only MM_TEXT; other modes are refused.
    return dc(h) && mode == MM_TEXT ? MM_TEXT : 0;
}
int WINAPI GetMapMode(HDC h)
{
    return dc(h) ? MM_TEXT : 0;
}

namespace {

DWORD moveOrigin(HDC handle, int DcAttributes::*x, int DcAttributes::*y, int nx, int ny,
                 bool relative)
{
    Dc* d = dc(handle);
    if (!d)
        return 0;
    DWORD old = packPoint(d->attrs.*x, d->attrs.*y);
    d->attrs.*x = relative ? d->attrs.*x + nx : nx;
    d->attrs.*y = relative ? d->attrs.*y + ny : ny;
    updateOffset(*d);
    return old;
}

DWORD readOrigin(HDC handle, int DcAttributes::*x, int DcAttributes::*y)
{
    Dc* d = dc(handle);
    return d ? packPoint(d->attrs.*x, d->attrs.*y) : 0;
}

} // namespace

DWORD WINAPI SetBrushOrg(HDC h, int x, int y)
{
    return moveOrigin(h, &DcAttributes::brushOrgX, &DcAttributes::brushOrgY, x, y, false);
}
DWORD WINAPI GetBrushOrg(HDC h)
{
    return readOrigin(h, &DcAttributes::brushOrgX, &DcAttributes::brushOrgY);
}
DWORD WINAPI SetWindowOrg(HDC h, int x, int y)
{
    return moveOrigin(h, &DcAttributes::windowOrgX, &DcAttributes::windowOrgY, x, y, false);
}
DWORD WINAPI GetWindowOrg(HDC h)
{
    return readOrigin(h, &DcAttributes::windowOrgX, &DcAttributes::windowOrgY);
}
DWORD WINAPI OffsetWindowOrg(HDC h, int dx, int dy)
{
    return moveOrigin(h, &DcAttributes::windowOrgX, &DcAttributes::windowOrgY, dx, dy, true);
}
DWORD WINAPI SetViewportOrg(HDC h, int x, int y)
{
    return moveOrigin(h, &DcAttributes::viewportOrgX, &DcAttributes::viewportOrgY, x, y, false);
}
DWORD WINAPI GetViewportOrg(HDC h)
{
    return readOrigin(h, &DcAttributes::viewportOrgX, &DcAttributes::viewportOrgY);
}
DWORD WINAPI OffsetViewportOrg(HDC h, int dx, int dy)
{
    return moveOrigin(h, &DcAttributes::viewportOrgX, &DcAttributes::viewportOrgY, dx, dy, true);
}

namespace {

BOOL mapPoints(HDC handle, LPPOINT points, int count, int sign)
{
    Dc* d = dc(handle);
    if (!d || !points)
        return FALSE;
    int dx = d->attrs.viewportOrgX - d->attrs.windowOrgX;
    int dy = d->attrs.viewportOrgY - d->attrs.windowOrgY;
    for (int i = 0; i < count; ++i) {
        points[i].x = SHORT(points[i].x + sign * dx);
        points[i].y = SHORT(points[i].y + sign * dy);
    }
    return TRUE;
}

} // namespace

BOOL WINAPI DPtoLP(HDC h, LPPOINT points, int count)
{
    return mapPoints(h, points, count, -1);
}
BOOL WINAPI LPtoDP(HDC h, LPPOINT points, int count)
{
    return mapPoints(h, points, count, 1);
}
