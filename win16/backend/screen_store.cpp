#include "screen_store.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace win16::backend {
namespace {

void copyRows(const uint32_t* from, int fromStride, uint32_t* to, int toStride, int width,
              int height)
{
    for (int y = 0; y < height; ++y)
        std::memcpy(to + static_cast<ptrdiff_t>(y) * toStride,
                    from + static_cast<ptrdiff_t>(y) * fromStride,
                    static_cast<size_t>(width) * sizeof(uint32_t));
}

} // namespace

ScreenStore::OwnRows::OwnRows(int width, int height)
{
    constexpr size_t kLine = 64;
    size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * sizeof(uint32_t);
    m_block.reset(std::calloc(bytes + kLine, 1));
    if (!m_block)
        throw std::bad_alloc();
    auto address = reinterpret_cast<uintptr_t>(m_block.get());
    m_rows = reinterpret_cast<uint32_t*>((address + kLine - 1) / kLine * kLine);
}

ScreenStore::ScreenStore(int width, int height)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_own(m_width, m_height),
      m_pixels(m_own.get()), m_stride(m_width)
{
}

void ScreenStore::lend(uint32_t* rows, int stride, std::function<void()> untilReady)
{
    if (!rows || stride < m_width || rows == m_pixels)
        return;
    awaitRows(); // the rows given up, first
    if (m_handedOut) {
        if (untilReady)
            std::exchange(untilReady, nullptr)();
        copyRows(m_pixels, m_stride, rows, stride, m_width, m_height);
    }
    m_own = OwnRows();
    m_pixels = rows;
    m_stride = stride;
    m_untilReady = std::move(untilReady);
}

void ScreenStore::takeBack()
{
    if (m_own)
        return;
    awaitRows();
    OwnRows own(m_width, m_height);
    copyRows(m_pixels, m_stride, own.get(), m_width, m_width, m_height);
    m_own = std::move(own);
    m_pixels = m_own.get();
    m_stride = m_width;
    m_handedOut = true; // the next rows lent get the picture, whatever they hold
}

void ScreenStore::awaitRows() const
{
    if (m_untilReady)
        std::exchange(m_untilReady, nullptr)();
}

} // namespace win16::backend
