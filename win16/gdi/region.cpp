#include "region.h"

#include <utility>

namespace win16::gdi {

Region::Region()
{
    pixman_region32_init(&m_region);
}

Region::Region(const Box& box)
    : Region(box.left, box.top, box.right, box.bottom)
{
}

Region::Region(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        pixman_region32_init(&m_region);
    else
        pixman_region32_init_rect(&m_region, left, top, unsigned(right - left), unsigned(bottom - top));
}

Region::Region(const Region& other)
{
    pixman_region32_init(&m_region);
    pixman_region32_copy(&m_region, &other.m_region);
}

Region::Region(Region&& other) noexcept
    : Region()
{
    std::swap(m_region, other.m_region);
}

Region& Region::operator=(const Region& other)
{
    if (this != &other)
        pixman_region32_copy(&m_region, &other.m_region);
    return *this;
}

Region& Region::operator=(Region&& other) noexcept
{
    std::swap(m_region, other.m_region);
    return *this;
}

Region::~Region()
{
    pixman_region32_fini(&m_region);
}

bool Region::empty() const
{
    return !pixman_region32_not_empty(&m_region);
}

Box Region::bounds() const
{
    if (empty())
        return {};
    return toBox(*pixman_region32_extents(&m_region));
}

bool Region::contains(int x, int y) const
{
    return pixman_region32_contains_point(&m_region, x, y, nullptr);
}

bool Region::intersects(const Box& box) const
{
    if (box.empty())
        return false;
    pixman_box32_t b {box.left, box.top, box.right, box.bottom};
    return pixman_region32_contains_rectangle(&m_region, &b) != PIXMAN_REGION_OUT;
}

std::vector<Box> Region::boxes() const
{
    int count = 0;
    const pixman_box32_t* rects = pixman_region32_rectangles(&m_region, &count);
    std::vector<Box> result;
    result.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        result.push_back({rects[i].x1, rects[i].y1, rects[i].x2, rects[i].y2});
    return result;
}

bool Region::covers(const Box& box) const
{
    const pixman_box32_t& e = m_region.extents;
    if (!m_region.data)
        return box.left >= e.x1 && box.top >= e.y1 && box.right <= e.x2 && box.bottom <= e.y2;
    pixman_box32_t b {box.left, box.top, box.right, box.bottom};
    return pixman_region32_contains_rectangle(&m_region, &b) == PIXMAN_REGION_IN;
}

void Region::clear()
{
    pixman_region32_clear(&m_region);
}

void Region::unite(const Region& other)
{
    pixman_region32_union(&m_region, &m_region, &other.m_region);
}

void Region::unite(const Box& box)
{
    if (!box.empty())
        pixman_region32_union_rect(&m_region, &m_region, box.left, box.top, unsigned(box.width()), unsigned(box.height()));
}

void Region::intersect(const Region& other)
{
    pixman_region32_intersect(&m_region, &m_region, &other.m_region);
}

void Region::intersect(const Box& box)
{
    if (box.empty()) {
        clear();
        return;
    }
    pixman_region32_intersect_rect(&m_region, &m_region, box.left, box.top, unsigned(box.width()), unsigned(box.height()));
}

void Region::subtract(const Region& other)
{
    pixman_region32_subtract(&m_region, &m_region, &other.m_region);
}

void Region::subtract(const Box& box)
{
    subtract(Region(box));
}

void Region::offset(int dx, int dy)
{
    pixman_region32_translate(&m_region, dx, dy);
}

bool Region::operator==(const Region& other) const
{
    return pixman_region32_equal(&m_region, &other.m_region);
}

} // namespace win16::gdi
