// Packing monochrome bitmaps into bits: see packed_bits.h.
#include "packed_bits.h"

namespace win16::gdi {

const uint64_t* repackRows(Bitmap& b)
{
    ptrdiff_t stride = packedStride(b);
    size_t size = size_t(stride) * size_t(b.height);
    if (b.packed.size() != size) {
        b.packed.assign(size, 0);
        b.staleTop = 0;
        b.staleBottom = b.height;
    }
    int top = std::max(b.staleTop, 0), bottom = std::min(b.staleBottom, b.height);
    for (int y = top; y < bottom; ++y) {
        uint64_t* out = b.packed.data() + ptrdiff_t(y) * stride;
        const uint32_t* in = b.pixels.data() + ptrdiff_t(y) * b.width;
        std::fill(out, out + stride, 0);
        for (int x = 0; x < b.width; ++x)
            out[x >> 6] |= uint64_t(in[x] != 0) << (x & 63);
    }
    b.staleTop = b.height;
    b.staleBottom = 0;
    return b.packed.data();
}

} // namespace win16::gdi
