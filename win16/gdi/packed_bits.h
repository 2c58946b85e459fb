// Monochrome bitmaps kept also as bits, 1 = white, bit k of a row's first
// word for its pixel k: blits from a mask read 32 times less memory. The
// bits are rebuilt lazily for the rows drawn on since their last use.
#pragma once

#include "gdi_state.h"

namespace win16::gdi {

// Words per packed row, with a spare word so that a 64-bit window may start
// at any pixel.
inline ptrdiff_t packedStride(const Bitmap& b)
{
    return ptrdiff_t(b.width / 64 + 2);
}

// The bitmap is about to change or go: the tile worker's copies of what
// jobs read of it go first.
inline void forgetCopiesOf(Bitmap& b)
{
    if (b.readByJobs) [[unlikely]] {
        b.readByJobs = false;
        stateAsHeld().tileWorker.forgetCopies();
    }
}
// Rows [top, bottom) of the pixels changed.
inline void bitmapChanged(Bitmap& b, int top, int bottom)
{
    forgetCopiesOf(b);
    b.staleTop = std::min(b.staleTop, top);
    b.staleBottom = std::max(b.staleBottom, bottom);
}
inline void bitmapChanged(Bitmap& b)
{
    bitmapChanged(b, 0, b.height);
}

// Packs the rows changed since the last packing.
const uint64_t* repackRows(Bitmap& b);
// The packed rows of a monochrome bitmap, up to date. Inline: every mask
// blit asks, and the rows have nearly always been packed already.
inline const uint64_t* packedRows(Bitmap& b)
{
    return b.staleTop < b.staleBottom ? repackRows(b) : b.packed.data();
}

// The 32 pixels from x of a packed row, pixel x in bit 0.
inline uint32_t packedWindow(const uint64_t* row, int x)
{
    int at = x >> 6, shift = x & 63;
    uint64_t v = row[at] >> shift;
    if (shift != 0)
        v |= row[at + 1] << (64 - shift);
    return uint32_t(v);
}

} // namespace win16::gdi
