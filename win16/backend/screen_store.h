// ScreenStore: the pixels of the layer's screen, in rows of its own or in
// rows a backend lends so that presenting them copies nothing (the host's
// window memory). The picture moves along whenever the rows change hands.
#pragma once

#include "backend.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

namespace win16::backend {

class ScreenStore {
public:
    // Black rows of its own.
    ScreenStore(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Row y starts at pixels() + y * stride(); both change only when the
    // rows change hands.
    uint32_t* pixels() const
    {
        if (m_untilReady) [[unlikely]]
            awaitRows();
        m_handedOut = true;
        return m_pixels;
    }
    int stride() const { return m_stride; }
    PixelView view() const { return PixelView {pixels(), m_width, m_height, m_stride}; }
    bool lent() const { return !m_own; }

    // From now on the screen is `rows`, `stride` pixels apart, with the
    // picture copied there; the rows of its own are freed. Rows lent before
    // the store handed out its pixels must be black: the picture still is.
    // `untilReady`, when given, returns once the lender is done with the
    // rows (still clearing them, say): the store calls it before it first
    // hands them out or copies them.
    void lend(uint32_t* rows, int stride, std::function<void()> untilReady = {});
    // Back to rows of its own with the picture, before the lent ones go.
    void takeBack();

private:
    void awaitRows() const;

    // Black rows from the system's zeroed pages: until they are drawn on
    // they take no memory, so a screen lent before anything is drawn never
    // costs a frame of its own.
    class OwnRows {
    public:
        OwnRows() = default;
        OwnRows(int width, int height);
        uint32_t* get() const { return m_rows; }
        explicit operator bool() const { return m_rows != nullptr; }

    private:
        struct Free {
            void operator()(void* block) const { std::free(block); }
        };
        std::unique_ptr<void, Free> m_block;
        uint32_t* m_rows = nullptr; // on a cache line: a tile's rows span whole lines only
    };

    int m_width;
    int m_height;
    OwnRows m_own;
    uint32_t* m_pixels;
    int m_stride;
    mutable bool m_handedOut = false;           // pixels() or view() asked for: drawn on, maybe
    mutable std::function<void()> m_untilReady; // the lent rows are not ready yet
};

} // namespace win16::backend
