// ScreenStore: the pixels of the layer's screen, in rows of its own or in
// rows a backend lends so that presenting them copies nothing (the host's
// window memory). The picture moves along whenever the rows change hands.
#pragma once

#include "backend.h"

#include <cstdint>
#include <memory>
#include <new>

namespace win16::backend {

class ScreenStore {
public:
    // Black rows of its own.
    ScreenStore(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Row y starts at pixels() + y * stride(); both change only when the
    // rows change hands.
    uint32_t* pixels() const { return m_pixels; }
    int stride() const { return m_stride; }
    PixelView view() const { return PixelView { m_pixels, m_width, m_height, m_stride }; }
    bool lent() const { return !m_own; }

    // From now on the screen is `rows`, `stride` pixels apart, with the
    // picture copied there; the rows of its own are freed.
    void lend(uint32_t* rows, int stride);
    // Back to rows of its own with the picture, before the lent ones go.
    void takeBack();

private:
    struct AlignedDelete {
        void operator()(uint32_t* rows) const { ::operator delete[](rows, kAlignment); }
    };
    using OwnRows = std::unique_ptr<uint32_t[], AlignedDelete>;
    // Rows on cache lines: a tile's rows then span whole lines only.
    static constexpr std::align_val_t kAlignment { 64 };
    static OwnRows allocate(int width, int height);

    int m_width;
    int m_height;
    OwnRows m_own;
    uint32_t* m_pixels;
    int m_stride;
};

} // namespace win16::backend
