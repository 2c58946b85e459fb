// The GDI handle table and the stock objects.
#include "gdi_state.h"

#include "held.h"

#include "win16/core/context.h"

namespace win16::gdi {

namespace {

HANDLE makeStockPen(GdiState& s, int style, COLORREF color)
{
    HANDLE h = newObject(s, Kind::Pen);
    s.pens[s.handles[h].index] = Pen {style, 0, color};
    return h;
}

HANDLE makeStockBrush(GdiState& s, BrushStyle style, COLORREF color)
{
    HANDLE h = newObject(s, Kind::Brush);
    Brush& b = s.brushes[s.handles[h].index];
    b = Brush {};
    b.style = style;
    b.color = color;
    return h;
}

HANDLE makeStockFont(GdiState& s, LPCSTR faceName, int height, int weight, BYTE pitch)
{
    HANDLE h = newObject(s, Kind::Font);
    Font& f = s.fonts[s.handles[h].index];
    f.logFont = LOGFONT {};
    f.logFont.lfHeight = SHORT(height);
    f.logFont.lfWeight = SHORT(weight);
    f.logFont.lfPitchAndFamily = pitch;
    for (int i = 0; faceName[i] != 0 && i < LF_FACESIZE - 1; ++i)
        f.logFont.lfFaceName[i] = faceName[i];
    f.face = &matchFont(f.logFont);
    return h;
}

} // namespace

void settle(GdiState& s)
{
    drawHeld(s);
    s.settled = true;
}

GdiState::GdiState()
{
    GdiState& s = *this;
    s.stock[WHITE_BRUSH] = makeStockBrush(s, BrushStyle::Solid, RGB(255, 255, 255));
    s.stock[LTGRAY_BRUSH] = makeStockBrush(s, BrushStyle::Solid, RGB(192, 192, 192));
    s.stock[GRAY_BRUSH] = makeStockBrush(s, BrushStyle::Solid, RGB(128, 128, 128));
    s.stock[DKGRAY_BRUSH] = makeStockBrush(s, BrushStyle::Solid, RGB(64, 64, 64));
    s.stock[BLACK_BRUSH] = makeStockBrush(s, BrushStyle::Solid, RGB(0, 0, 0));
    s.stock[NULL_BRUSH] = makeStockBrush(s, BrushStyle::Null, 0);
    s.stock[WHITE_PEN] = makeStockPen(s, PS_SOLID, RGB(255, 255, 255));
    s.stock[BLACK_PEN] = makeStockPen(s, PS_SOLID, RGB(0, 0, 0));
    s.stock[NULL_PEN] = makeStockPen(s, PS_NULL, 0);
    HANDLE fixed = makeStockFont(s, "Courier", 0, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    s.stock[OEM_FIXED_FONT] = fixed;
    s.stock[ANSI_FIXED_FONT] = fixed;
    s.stock[SYSTEM_FIXED_FONT] = fixed;
    s.stock[ANSI_VAR_FONT] = makeStockFont(s, "MS Sans Serif", 0, FW_NORMAL,
                                           VARIABLE_PITCH | FF_SWISS);
    s.stock[SYSTEM_FONT] = makeStockFont(s, "System", 0, FW_BOLD, VARIABLE_PITCH | FF_SWISS);
    s.stock[DEVICE_DEFAULT_FONT] = s.stock[SYSTEM_FONT];

    s.defaultBitmap = newObject(s, Kind::Bitmap);
    Bitmap& b = s.bitmaps[s.handles[s.defaultBitmap].index];
    s.defaultTarget = &b;
    b.width = b.height = 1;
    b.mono = true;
    b.pixels.assign(1, kWhite);

    for (HANDLE h : s.stock)
        if (h != 0)
            s.handles[h].stock = true;
    s.handles[s.defaultBitmap].stock = true;
}

namespace {

template <class T> T* lookup(HANDLE handle, Kind kind)
{
    HandleEntry* e = entry(handle, kind);
    return e ? static_cast<T*>(e->object) : nullptr;
}

} // namespace

HANDLE newObject(GdiState& s, Kind kind)
{
    switch (kind) {
    case Kind::Pen:
        return newObjectIn(s, kind, s.pens);
    case Kind::Brush:
        return newObjectIn(s, kind, s.brushes);
    case Kind::Font:
        return newObjectIn(s, kind, s.fonts);
    case Kind::Bitmap:
        return newObjectIn(s, kind, s.bitmaps);
    case Kind::Region:
        return newObjectIn(s, kind, s.regions);
    case Kind::Dc:
        return newObjectIn(s, kind, s.dcs);
    case Kind::Free:
        return 0;
    }
    return 0;
}

void freeObject(GdiState& s, HANDLE handle)
{
    HandleEntry& e = s.handles[handle];
    switch (e.kind) {
    case Kind::Pen:
        freeObjectIn(s, handle, e, s.pens);
        return;
    case Kind::Brush:
        freeObjectIn(s, handle, e, s.brushes);
        return;
    case Kind::Font:
        freeObjectIn(s, handle, e, s.fonts);
        return;
    case Kind::Bitmap:
        freeObjectIn(s, handle, e, s.bitmaps);
        return;
    case Kind::Region:
        freeObjectIn(s, handle, e, s.regions);
        return;
    case Kind::Dc:
        freeObjectIn(s, handle, e, s.dcs);
        return;
    case Kind::Free:
        return;
    }
}

Kind kindOf(HANDLE handle)
{
    HandleEntry* e = anyEntry(state(), handle);
    return e ? e->kind : Kind::Free;
}

Pen* pen(HANDLE handle)
{
    return lookup<Pen>(handle, Kind::Pen);
}
Brush* brush(HANDLE handle)
{
    return lookup<Brush>(handle, Kind::Brush);
}
Font* font(HANDLE handle)
{
    return lookup<Font>(handle, Kind::Font);
}
Bitmap* bitmap(HANDLE handle)
{
    return bitmap(state(), handle);
}
RegionObject* region(HANDLE handle)
{
    return lookup<RegionObject>(handle, Kind::Region);
}
Dc* dc(HANDLE handle)
{
    return dc(state(), handle);
}

uint32_t toMono(uint32_t pixel)
{
    uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    return (r * 30 + g * 59 + b * 11) >= 128 * 100 ? kWhite : 0;
}

} // namespace win16::gdi
