// Clipping of DCs and the region objects. A DC's clip region is kept in
// device coordinates, as SelectClipRgn gives it; the visible region of a
// screen DC always limits it further.
#include "raster.h"

using namespace win16::gdi;

namespace {

int regionType(const Region& r)
{
    if (r.empty())
        return NULLREGION;
    return r.isRectangle() ? SIMPLEREGION : COMPLEXREGION;
}

// Logical to device coordinates.
Box deviceBox(const Dc& d, int left, int top, int right, int bottom)
{
    int dx = d.attrs.viewportOrgX - d.attrs.windowOrgX, dy = d.attrs.viewportOrgY - d.attrs.windowOrgY;
    return {std::min(left, right) + dx, std::min(top, bottom) + dy, std::max(left, right) + dx,
            std::max(top, bottom) + dy};
}

int setClip(Dc& d, Region clip)
{
    d.attrs.clip = std::move(clip);
    d.attrs.hasClip = true;
    invalidateClip(d);
    return regionType(clipOf(d));
}

RECT toRect(const Box& b)
{
    return RECT {SHORT(b.left), SHORT(b.top), SHORT(b.right), SHORT(b.bottom)};
}

} // namespace

int WINAPI SelectClipRgn(HDC handle, HRGN regionHandle)
{
    Dc* d = dc(handle);
    if (!d)
        return ERROR;
    if (regionHandle == 0) {
        d->attrs.hasClip = false;
        d->attrs.clip.clear();
        invalidateClip(*d);
        return regionType(clipOf(*d));
    }
    RegionObject* r = region(regionHandle);
    return r ? setClip(*d, r->region) : ERROR;
}

int WINAPI IntersectClipRect(HDC handle, int left, int top, int right, int bottom)
{
    Dc* d = dc(handle);
    if (!d)
        return ERROR;
    Box box = deviceBox(*d, left, top, right, bottom);
    Region clip = d->attrs.hasClip ? d->attrs.clip : Region(box);
    clip.intersect(box);
    return setClip(*d, std::move(clip));
}

int WINAPI ExcludeClipRect(HDC handle, int left, int top, int right, int bottom)
{
    Dc* d = dc(handle);
    if (!d)
        return ERROR;
    Region clip = d->attrs.hasClip ? d->attrs.clip : Region(-32768, -32768, 32767, 32767);
    clip.subtract(deviceBox(*d, left, top, right, bottom));
    return setClip(*d, std::move(clip));
}

int WINAPI OffsetClipRgn(HDC handle, int dx, int dy)
{
    Dc* d = dc(handle);
    if (!d)
        return ERROR;
    if (d->attrs.hasClip) {
        d->attrs.clip.offset(dx, dy);
        invalidateClip(*d);
    }
    return regionType(clipOf(*d));
}

int WINAPI GetClipBox(HDC handle, LPRECT rect)
{
    Dc* d = dc(handle);
    if (!d || !rect)
        return ERROR;
    const Region& clip = clipOf(*d);
    Box b = clip.bounds();
    int dx = d->originX + d->attrs.viewportOrgX - d->attrs.windowOrgX;
    int dy = d->originY + d->attrs.viewportOrgY - d->attrs.windowOrgY;
    *rect = clip.empty() ? RECT {0, 0, 0, 0} : toRect({b.left - dx, b.top - dy, b.right - dx, b.bottom - dy});
    return regionType(clip);
}

BOOL WINAPI PtVisible(HDC handle, int x, int y)
{
    Dc* d = dc(handle);
    return d && clipOf(*d).contains(surfaceX(*d, x), surfaceY(*d, y));
}

BOOL WINAPI RectVisible(HDC handle, LPCRECT rect)
{
    Dc* d = dc(handle);
    return d && rect && clipOf(*d).intersects(surfaceBox(*d, rect->left, rect->top, rect->right, rect->bottom));
}

HRGN WINAPI CreateRectRgn(int left, int top, int right, int bottom)
{
    HRGN handle = newObject(Kind::Region);
    if (handle)
        region(handle)->region = Region(std::min(left, right), std::min(top, bottom), std::max(left, right),
                                        std::max(top, bottom));
    return handle;
}

HRGN WINAPI CreateRectRgnIndirect(LPCRECT rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : HRGN(0);
}

int WINAPI CombineRgn(HRGN destHandle, HRGN aHandle, HRGN bHandle, int mode)
{
    RegionObject* dest = region(destHandle);
    RegionObject* a = region(aHandle);
    RegionObject* b = mode == RGN_COPY ? a : region(bHandle);
    if (!dest || !a || !b)
        return ERROR;
    Region result = a->region;
    switch (mode) {
    case RGN_AND: result.intersect(b->region); break;
    case RGN_OR: result.unite(b->region); break;
    case RGN_XOR: {
        Region both = a->region;
        both.intersect(b->region);
        result.unite(b->region);
        result.subtract(both);
        break;
    }
    case RGN_DIFF: result.subtract(b->region); break;
    case RGN_COPY: break;
    default: return ERROR;
    }
    dest->region = std::move(result);
    return regionType(dest->region);
}

void WINAPI SetRectRgn(HRGN handle, int left, int top, int right, int bottom)
{
    if (RegionObject* r = region(handle))
        r->region = Region(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom));
}

BOOL WINAPI PtInRegion(HRGN handle, int x, int y)
{
    RegionObject* r = region(handle);
    return r && r->region.contains(x, y);
}

BOOL WINAPI RectInRegion(HRGN handle, LPCRECT rect)
{
    RegionObject* r = region(handle);
    return r && rect && r->region.intersects(Box {rect->left, rect->top, rect->right, rect->bottom});
}

BOOL WINAPI EqualRgn(HRGN a, HRGN b)
{
    RegionObject* ra = region(a);
    RegionObject* rb = region(b);
    return ra && rb && ra->region == rb->region;
}

int WINAPI OffsetRgn(HRGN handle, int dx, int dy)
{
    RegionObject* r = region(handle);
    if (!r)
        return ERROR;
    r->region.offset(dx, dy);
    return regionType(r->region);
}

int WINAPI GetRgnBox(HRGN handle, LPRECT rect)
{
    RegionObject* r = region(handle);
    if (!r || !rect)
        return ERROR;
    *rect = toRect(r->region.bounds());
    return regionType(r->region);
}

namespace {

// Regions are in logical coordinates here, as FillRgn takes them.
BOOL paintRegion(HDC handle, const Region& area, const Brush* brush, uint8_t rop)
{
    Dc* d = dc(handle);
    if (!d)
        return FALSE;
    RealizedBrush realized;
    if (brush)
        realized = realizeBrush(*brush, *d, surfaceOf(*d).mono);
    for (const pixman_box32_t& b : area.rects())
        patBox(*d, surfaceBox(*d, b.x1, b.y1, b.x2, b.y2), realized, rop);
    return TRUE;
}

} // namespace

BOOL WINAPI FillRgn(HDC handle, HRGN regionHandle, HBRUSH brushHandle)
{
    RegionObject* r = region(regionHandle);
    Brush* b = brush(brushHandle);
    return r && b && paintRegion(handle, r->region, b, 0xF0);
}

BOOL WINAPI PaintRgn(HDC handle, HRGN regionHandle)
{
    RegionObject* r = region(regionHandle);
    Dc* d = dc(handle);
    return r && d && paintRegion(handle, r->region, &currentBrush(*d), 0xF0);
}

BOOL WINAPI InvertRgn(HDC handle, HRGN regionHandle)
{
    RegionObject* r = region(regionHandle);
    return r && paintRegion(handle, r->region, nullptr, 0x55);
}

BOOL WINAPI FrameRgn(HDC handle, HRGN regionHandle, HBRUSH brushHandle, int width, int height)
{
    RegionObject* r = region(regionHandle);
    Brush* b = brush(brushHandle);
    if (!r || !b)
        return FALSE;
    // The frame is what erosion by the frame's size takes away.
    Region inner = r->region;
    for (auto [dx, dy] : {std::pair {width, 0}, {-width, 0}, {0, height}, {0, -height}}) {
        Region moved = r->region;
        moved.offset(dx, dy);
        inner.intersect(moved);
    }
    Region frame = r->region;
    frame.subtract(inner);
    return paintRegion(handle, frame, b, 0xF0);
}
