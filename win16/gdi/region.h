// Region: a set of pixels as bands of rectangles, with value semantics.
// Clip regions, visible regions and update regions are all Regions.
#pragma once

#include "win16/types.h"

#include <pixman.h>

#include <span>
#include <vector>

namespace win16::gdi {

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom exclusive

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool operator==(const Box&) const = default;
};

inline Box toBox(const pixman_box32_t& r)
{
    return {r.x1, r.y1, r.x2, r.y2};
}

class Region {
public:
    Region();
    explicit Region(const Box& box);
    Region(int left, int top, int right, int bottom);
    Region(const Region& other);
    Region(Region&& other) noexcept;
    Region& operator=(const Region& other);
    Region& operator=(Region&& other) noexcept;
    ~Region();

    bool empty() const;
    Box bounds() const;
    bool contains(int x, int y) const;
    bool intersects(const Box& box) const;
    std::vector<Box> boxes() const;
    // The bands' rectangles without copying them (valid until the next change).
    std::span<const pixman_box32_t> rects() const
    {
        // A region of one rectangle keeps it in its extents (no data).
        if (!m_region.data)
            return {&m_region.extents, 1};
        return {reinterpret_cast<const pixman_box32_t*>(m_region.data + 1),
                size_t(m_region.data->numRects)};
    }
    bool isRectangle() const { return !m_region.data; }
    // The one rectangle of a region that isRectangle.
    Box rectangle() const { return toBox(m_region.extents); }
    // True when `box` lies wholly inside.
    bool covers(const Box& box) const;

    void clear();
    void unite(const Region& other);
    void unite(const Box& box);
    void intersect(const Region& other);
    void intersect(const Box& box);
    void subtract(const Region& other);
    void subtract(const Box& box);
    void offset(int dx, int dy);

    bool operator==(const Region& other) const;

    const pixman_region32_t* raw() const { return &m_region; }
    pixman_region32_t* raw() { return &m_region; }

private:
    pixman_region32_t m_region;
};

// NULLREGION, SIMPLEREGION or COMPLEXREGION, as the region calls answer.
int regionType(const Region& region);

inline RECT toRect(const Box& b)
{
    return RECT {SHORT(b.left), SHORT(b.top), SHORT(b.right), SHORT(b.bottom)};
}

} // namespace win16::gdi
