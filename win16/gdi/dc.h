// Device contexts inside GDI: the surface a DC draws on, its clip in surface
// coordinates and the mapping from logical coordinates.
#pragma once

#include "gdi_state.h"
#include "packed_bits.h"

#include <algorithm>

namespace win16::gdi {

struct Surface {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int stride = 0; // in pixels
    bool mono = false;
    bool screen = false;

    uint32_t* row(int y) const { return pixels + ptrdiff_t(y) * stride; }
};

// A new DC with the default attributes and stock objects.
HDC makeDc(GdiState& s, DcKind kind);
inline HDC makeDc(DcKind kind)
{
    return makeDc(state(), kind);
}
void destroyDc(GdiState& s, HDC handle);
inline void destroyDc(HDC handle)
{
    destroyDc(state(), handle);
}
// Selection bookkeeping: counts the DCs holding an object. Stock objects
// are never deleted, so their selections are not counted. Inline: a tile
// selects and deselects two bitmaps.
inline void holdEntry(HandleEntry& e, HDC owner)
{
    if (e.stock)
        return;
    ++e.selectCount;
    if (e.kind == Kind::Bitmap)
        static_cast<Bitmap*>(e.object)->selectedInto = owner;
}
inline void holdObject(GdiState& s, HGDIOBJ object, HDC owner)
{
    if (HandleEntry* e = anyEntry(s, object))
        holdEntry(*e, owner);
}
// The new count is tested as it is stored: reading the entry back at once
// would stall on store forwarding.
inline void dropObject(GdiState& s, HGDIOBJ object)
{
    HandleEntry* e = anyEntry(s, object);
    if (!e || e->stock || e->selectCount == 0)
        return;
    Kind kind = e->kind;
    uint32_t count = e->selectCount - 1;
    e->selectCount = count;
    if (kind == Kind::Bitmap && count == 0)
        static_cast<Bitmap*>(e->object)->selectedInto = 0;
}
// `e` is the entry of `object`. `uncounted`, when given, is the stock object
// the slot holds by default: replacing it drops nothing, unlooked-up.
inline void selectInto(GdiState& s, HDC handle, HGDIOBJ object, HandleEntry& e, HGDIOBJ& slot,
                       HGDIOBJ uncounted = 0)
{
    if (slot == object)
        return;
    holdEntry(e, handle);
    if (slot != uncounted)
        dropObject(s, slot);
    slot = object;
}
inline void selectInto(GdiState& s, HDC handle, HGDIOBJ object, HGDIOBJ& slot)
{
    if (slot == object)
        return;
    holdObject(s, object, handle);
    dropObject(s, slot);
    slot = object;
}

inline Surface surfaceOf(Bitmap& b, DcKind kind)
{
    if (b.store)
        return Surface {b.store->pixels(), b.width, b.height,
                        b.store->stride(), false,   kind == DcKind::Screen};
    return Surface {b.pixels.data(), b.width, b.height, b.width, b.mono, kind == DcKind::Screen};
}
inline Surface surfaceOf(const Dc& dc)
{
    return surfaceOf(*dc.target, dc.kind);
}
inline void invalidateClip(Dc& dc)
{
    dc.effectiveValid = false;
}
// Follows a change of the selected bitmap; drops the cached clip.
void retarget(Dc& dc);
// The clip in surface coordinates: the surface, the visible region of a
// screen DC and the DC's clip region.
const Region& computeClip(Dc& dc);
inline const Region& clipOf(Dc& dc)
{
    return dc.effectiveValid ? dc.effective : computeClip(dc);
}

// Logical to surface coordinates: the origins add up once, as they change
// (every blit maps four coordinates).
inline void updateOffset(Dc& dc)
{
    dc.offsetX = dc.originX + dc.attrs.viewportOrgX - dc.attrs.windowOrgX;
    dc.offsetY = dc.originY + dc.attrs.viewportOrgY - dc.attrs.windowOrgY;
}
inline int surfaceX(const Dc& dc, int x)
{
    return x + dc.offsetX;
}
inline int surfaceY(const Dc& dc, int y)
{
    return y + dc.offsetY;
}
// Logical rectangle to a surface box, ordered.
Box surfaceBox(const Dc& dc, int left, int top, int right, int bottom);

// Records drawing: on the screen for takeDirtyRects, on a bitmap for its
// packed rows.
inline void markDrawn(const Dc& dc, const Box& box)
{
    if (dc.kind == DcKind::Screen)
        dc.owner->dirty.add(box);
    else
        bitmapChanged(*dc.target, box.top, box.bottom);
}

inline Box intersection(const Box& a, const Box& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

inline Box boundingBox(const Box& a, const Box& b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Calls f(Box) for each part of `box` (surface coordinates) inside `clip`;
// returns the bounds of what it handed out.
template <class F> Box forEachClipPart(const Region& clip, const Box& box, F&& f)
{
    Box drawn;
    if (box.empty())
        return drawn;
    for (const pixman_box32_t& r : clip.rects()) {
        Box part = intersection(box, toBox(r));
        if (part.empty())
            continue;
        f(part);
        drawn = boundingBox(drawn, part);
    }
    return drawn;
}

// The same inside the DC's clip, marking the drawn area on the screen.
template <class F> void forEachClipBox(Dc& dc, const Box& box, F&& f)
{
    Box drawn = forEachClipPart(clipOf(dc), box, f);
    if (!drawn.empty())
        markDrawn(dc, drawn);
}

// A clip test for single pixels (lines, glyphs): a plain bounds test when the
// clip is one rectangle.
class PixelClip {
public:
    explicit PixelClip(Dc& dc);
    bool contains(int x, int y) const
    {
        if (x < m_bounds.left || x >= m_bounds.right || y < m_bounds.top || y >= m_bounds.bottom)
            return false;
        return m_rectangle || m_region->contains(x, y);
    }
    const Box& bounds() const { return m_bounds; }

private:
    const Region* m_region;
    Box m_bounds;
    bool m_rectangle;
};

// The DC's selected objects, never null (a DC always holds one of each).
Pen& currentPen(Dc& dc);
Brush& currentBrush(Dc& dc);
const FontFace& currentFace(Dc& dc);
const Font& currentFont(Dc& dc);

} // namespace win16::gdi
