#include "screen_store.h"

#include <algorithm>
#include <cstring>

namespace win16::backend {
namespace {

void copyRows(const uint32_t* from, int fromStride, uint32_t* to, int toStride, int width, int height)
{
    for (int y = 0; y < height; ++y)
        std::memcpy(to + static_cast<ptrdiff_t>(y) * toStride, from + static_cast<ptrdiff_t>(y) * fromStride,
            static_cast<size_t>(width) * sizeof(uint32_t));
}

} // namespace

ScreenStore::OwnRows ScreenStore::allocate(int width, int height)
{
    size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    return OwnRows(static_cast<uint32_t*>(::operator new[](count * sizeof(uint32_t), kAlignment)));
}

ScreenStore::ScreenStore(int width, int height)
    : m_width(std::max(width, 1))
    , m_height(std::max(height, 1))
    , m_own(allocate(m_width, m_height))
    , m_pixels(m_own.get())
    , m_stride(m_width)
{
    std::fill_n(m_pixels, static_cast<size_t>(m_width) * static_cast<size_t>(m_height), 0u);
}

void ScreenStore::lend(uint32_t* rows, int stride)
{
    if (!rows || stride < m_width || rows == m_pixels)
        return;
    copyRows(m_pixels, m_stride, rows, stride, m_width, m_height);
    m_own.reset();
    m_pixels = rows;
    m_stride = stride;
}

void ScreenStore::takeBack()
{
    if (m_own)
        return;
    OwnRows own = allocate(m_width, m_height);
    copyRows(m_pixels, m_stride, own.get(), m_width, m_width, m_height);
    m_own = std::move(own);
    m_pixels = m_own.get();
    m_stride = m_width;
}

} // namespace win16::backend
