// The object calls shared by every kind: stock objects, selection, deletion
// and GetObject. Selected and stock objects are never deleted.
#include "held.h"
#include "packed_bits.h"

#include <cstring>

using namespace win16::gdi;

namespace {

int copyOut(const void* data, int dataSize, int size, void* buffer)
{
    if (!buffer)
        return dataSize;
    int n = std::min(std::max(size, 0), dataSize);
    std::memcpy(buffer, data, size_t(n));
    return n;
}

int bitmapWidthBytes(const Bitmap& b)
{
    return b.mono ? ((b.width + 15) / 16) * 2 : b.width * 4;
}

HGDIOBJ selectBitmap(HDC handle, Dc& d, HBITMAP object, HandleEntry& e)
{
    Bitmap& b = *static_cast<Bitmap*>(e.object);
    if (d.kind != DcKind::Memory || (b.selectedInto != 0 && b.selectedInto != handle))
        return 0;
    HGDIOBJ old = d.attrs.bitmap;
    selectInto(*d.owner, handle, object, e, d.attrs.bitmap, d.owner->defaultBitmap);
    d.target = &b;
    invalidateClip(d);
    return old;
}

} // namespace

HGDIOBJ WINAPI GetStockObject(int index)
{
    GdiState& s = state();
    if (index < 0 || index >= int(std::size(s.stock)))
        return 0;
    return s.stock[index];
}

// Held drawing reads no object but the bits of a mask and the pixels of a tile.
BOOL WINAPI DeleteObject(HGDIOBJ object)
{
    GdiState& s = stateAsHeld();
    HandleEntry* e = anyEntry(s, object);
    if (!e || e->kind == Kind::Free || e->kind == Kind::Dc || e->stock || e->selectCount > 0)
        return FALSE;
    if (e->kind == Kind::Bitmap) {
        drawHeld(s);
        Bitmap& b = *static_cast<Bitmap*>(e->object);
        forgetCopiesOf(b); // its rows' addresses may come back in another bitmap
        b.pixels = {};
        b.packed = {};
    }
    if (e->kind == Kind::Region)
        s.regions[e->index].region.clear();
    freeObject(s, object);
    return TRUE;
}

// Selecting touches no pixels: held drawing goes on waiting.
HGDIOBJ WINAPI SelectObject(HDC handle, HGDIOBJ object)
{
    GdiState& s = stateAsHeld();
    Dc* d = dc(s, handle);
    HandleEntry* e = anyEntry(s, object);
    if (!d || !e)
        return 0;
    if (e->kind == Kind::Bitmap) // what a tile's DCs select
        return selectBitmap(handle, *d, object, *e);
    HGDIOBJ old = 0;
    switch (e->kind) {
    case Kind::Pen:
        old = d->attrs.pen;
        selectInto(s, handle, object, *e, d->attrs.pen);
        return old;
    case Kind::Brush:
        old = d->attrs.brush;
        selectInto(s, handle, object, *e, d->attrs.brush);
        return old;
    case Kind::Font:
        old = d->attrs.font;
        selectInto(s, handle, object, *e, d->attrs.font);
        return old;
    case Kind::Region:
        return HGDIOBJ(SelectClipRgn(handle, object));
    default:
        return 0;
    }
}

int WINAPI GetObject(HGDIOBJ object, int size, void* buffer)
{
    switch (kindOf(object)) {
    case Kind::Pen: {
        const Pen& p = *pen(object);
        LOGPEN lp {UINT(p.style), POINT {SHORT(p.width), 0}, p.color};
        return copyOut(&lp, sizeof lp, size, buffer);
    }
    case Kind::Brush: {
        const Brush& b = *brush(object);
        UINT styles[] = {BS_SOLID, BS_NULL, BS_HATCHED, BS_PATTERN};
        SHORT hatch = SHORT(b.style == BrushStyle::Pattern ? b.patternSource : b.hatch);
        LOGBRUSH lb {styles[int(b.style)], b.color, hatch};
        return copyOut(&lb, sizeof lb, size, buffer);
    }
    case Kind::Font:
        return copyOut(&font(object)->logFont, sizeof(LOGFONT), size, buffer);
    case Kind::Bitmap: {
        const Bitmap& b = *bitmap(object);
        BITMAP bm {0, SHORT(b.width),        SHORT(b.height), SHORT(bitmapWidthBytes(b)),
                   1, BYTE(b.mono ? 1 : 32), nullptr};
        return copyOut(&bm, sizeof bm, size, buffer);
    }
    default:
        return 0;
    }
}

BOOL WINAPI IsGDIObject(HGDIOBJ object)
{
    return kindOf(object) != Kind::Free;
}

BOOL WINAPI UnrealizeObject(HGDIOBJ object)
{
    // Brushes are realised at each use, so the next use takes the new origin.
    return kindOf(object) != Kind::Free;
}
