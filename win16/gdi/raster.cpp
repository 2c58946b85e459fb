// Row-wise raster operations: the common ROP3 codes get their own loops,
// every other code is evaluated from its index bits.
#include "raster.h"

#include "packed_bits.h"

#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace win16::gdi {

namespace {

// The operands never overlap (a blit within one surface reads a copy), so
// the loops may be vectorised.
using Row = uint32_t* __restrict;
using ConstRow = const uint32_t* __restrict;

// Wider vectors where the processor has them.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WIDE_LOOP __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define WIDE_LOOP
#endif

WIDE_LOOP void andRow(Row d, ConstRow s, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] &= s[i];
}

WIDE_LOOP void orRow(Row d, ConstRow s, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] |= s[i];
}

WIDE_LOOP void xorRow(Row d, ConstRow s, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] ^= s[i];
}

void notCopyRow(Row d, ConstRow s, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = ~s[i] & kWhite;
}

void invertRow(Row d, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] ^= kWhite;
}

void genericRow(uint8_t r, Row d, ConstRow s, ConstRow p, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = rop3(r, p ? p[i] : 0, s ? s[i] : 0, d[i]);
}

// Boxes tend to come in rows (tiles), each drawn after the calls that set it
// up: fetching each row two box widths to the right now keeps a later box's
// first touch of the destination from waiting on memory (one width ahead
// arrives too late, four too early).
[[gnu::always_inline]] inline void prefetchRight(const uint32_t* row, int w)
{
    __builtin_prefetch(row + 2 * w, 1);
    __builtin_prefetch(row + 2 * w + 16, 1);
}

template <class Op>
[[gnu::always_inline]] inline void boxLoop(uint32_t* d, ptrdiff_t dStride, const uint32_t* s,
                                           ptrdiff_t sStride, int w, int h, Op op)
{
    for (int y = 0; y < h; ++y, d += dStride, s += sStride) {
        prefetchRight(d, w);
        Row dr = d;
        ConstRow sr = s;
        for (int i = 0; i < w; ++i)
            dr[i] = op(dr[i], sr[i]);
    }
}

WIDE_LOOP void andBox(uint32_t* d, ptrdiff_t ds, const uint32_t* s, ptrdiff_t ss, int w, int h)
{
    boxLoop(d, ds, s, ss, w, h, [](uint32_t a, uint32_t b) { return a & b; });
}

WIDE_LOOP void orBox(uint32_t* d, ptrdiff_t ds, const uint32_t* s, ptrdiff_t ss, int w, int h)
{
    boxLoop(d, ds, s, ss, w, h, [](uint32_t a, uint32_t b) { return a | b; });
}

WIDE_LOOP void xorBox(uint32_t* d, ptrdiff_t ds, const uint32_t* s, ptrdiff_t ss, int w, int h)
{
    boxLoop(d, ds, s, ss, w, h, [](uint32_t a, uint32_t b) { return a ^ b; });
}

// Calls f with the width as a constant when it is a tile's, so that each
// row compiles to a few whole vectors without a loop around them or a call;
// with 0 (any width) otherwise.
constexpr int kTileWidth = 32;
template <class F> [[gnu::always_inline]] inline void byWidth(int w, F f)
{
    if (w == kTileWidth)
        f(std::integral_constant<int, kTileWidth> {});
    else
        f(std::integral_constant<int, 0> {});
}

WIDE_LOOP void copyBox(uint32_t* d, ptrdiff_t ds, const uint32_t* s, ptrdiff_t ss, int w, int h)
{
    byWidth(w, [&](auto fixed) {
        size_t bytes = size_t(decltype(fixed)::value != 0 ? decltype(fixed)::value : w) * 4;
        for (int y = 0; y < h; ++y, d += ds, s += ss)
            std::memcpy(d, s, bytes);
    });
}

// Streamed stores: whole 16-byte groups on 16-byte boundaries, written past
// the caches (other rows are stored as usual).
bool streamable(const uint32_t* d, ptrdiff_t dStride, int w)
{
#if defined(__SSE2__)
    return ((reinterpret_cast<uintptr_t>(d) | uintptr_t(dStride * 4) | uintptr_t(w * 4)) & 15) == 0;
#else
    return false;
#endif
}

[[gnu::always_inline]] inline void streamRow(uint32_t* d, const uint32_t* row, int n)
{
#if defined(__SSE2__)
    for (int i = 0; i < n; i += 4)
        _mm_stream_si128(reinterpret_cast<__m128i*>(d + i),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i)));
#else
    std::memcpy(d, row, size_t(n) * 4);
#endif
}

void streamBox(uint32_t* d, ptrdiff_t ds, const uint32_t* s, ptrdiff_t ss, int w, int h)
{
    for (int y = 0; y < h; ++y, d += ds, s += ss)
        streamRow(d, s, w);
}

// 32 pixels per packed window; the inner loop vectorises. op(d, mask pixel,
// picture pixel), the picture only WithPicture; d is read from the
// destination, or from `under` where it is not yet drawn there.
enum class Picture { Without, With };
enum class Input { Destination, Under };

// Rows of pixels a loop reads, from its first.
struct RowsIn {
    const uint32_t* first = nullptr;
    ptrdiff_t stride = 0;
};

template <Picture picture, Input input, class Op>
[[gnu::always_inline]] inline void bitsWindow(Row d, ConstRow u, uint32_t m, uint32_t fg,
                                              uint32_t bg, ConstRow s, int n, Op op)
{
    constexpr bool withPicture = picture == Picture::With;
    for (int k = 0; k < n; ++k)
        d[k] = op(input == Input::Under ? u[k] : d[k], (m >> k) & 1 ? bg : fg,
                  withPicture ? s[k] : 0);
}

// `fixedWidth` 0: any width, in windows of 32 pixels and a shorter last one.
// Streamed: a fixed width, d only written (Input::Under).
template <Picture picture, Input input, int fixedWidth, class Op, Store store = Store::Cached>
[[gnu::always_inline]] inline void bitsRows(uint32_t* d, ptrdiff_t dStride, RowsIn under,
                                            const uint64_t* bits, ptrdiff_t bitsStride, int sx,
                                            int w, int h, uint32_t fg, uint32_t bg, RowsIn source,
                                            Op op)
{
    constexpr bool withPicture = picture == Picture::With;
    if constexpr (fixedWidth != 0)
        w = fixedWidth;
    const uint32_t* u = under.first;
    const uint32_t* s = source.first;
    for (int y = 0; y < h;
         ++y, d += dStride, u += under.stride, bits += bitsStride, s += source.stride) {
        if constexpr (store == Store::Streamed) {
            // d is only written: each window made in a line of its own, then streamed.
            static_assert(input == Input::Under && fixedWidth % 32 == 0);
            alignas(64) uint32_t line[32];
            for (int i = 0; i < fixedWidth; i += 32) {
                bitsWindow<picture, input>(line, u + i, packedWindow(bits, sx + i), fg, bg,
                                           withPicture ? s + i : nullptr, 32, op);
                streamRow(d + i, line, 32);
            }
            continue;
        }
        prefetchRight(d, w);
        int i = 0;
        for (; i + 32 <= w; i += 32) // a fixed count unrolls into whole vectors
            bitsWindow<picture, input>(d + i, u + i, packedWindow(bits, sx + i), fg, bg,
                                       withPicture ? s + i : nullptr, 32, op);
        if (i < w) // never for a fixed width of whole windows
            bitsWindow<picture, input>(d + i, u + i, packedWindow(bits, sx + i), fg, bg,
                                       withPicture ? s + i : nullptr, w - i, op);
    }
}

template <Picture picture, Input input = Input::Destination, class Op>
[[gnu::always_inline]] inline void bitsLoop(uint32_t* d, ptrdiff_t dStride, const uint64_t* bits,
                                            ptrdiff_t bitsStride, int sx, int w, int h, uint32_t fg,
                                            uint32_t bg, RowsIn source, Op op, RowsIn under = {})
{
    byWidth(w, [&](auto fixed) {
        bitsRows<picture, input, decltype(fixed)::value>(d, dStride, under, bits, bitsStride, sx, w,
                                                         h, fg, bg, source, op);
    });
}

template <class Op>
[[gnu::always_inline]] inline void maskLoop(uint32_t* d, ptrdiff_t ds, const uint64_t* bits,
                                            ptrdiff_t bs, int sx, int w, int h, uint32_t fg,
                                            uint32_t bg, Op op)
{
    bitsLoop<Picture::Without>(d, ds, bits, bs, sx, w, h, fg, bg, {},
                               [op](uint32_t a, uint32_t b, uint32_t) { return op(a, b); });
}

WIDE_LOOP void andBits(uint32_t* d, ptrdiff_t ds, const uint64_t* s, ptrdiff_t ss, int sx, int w,
                       int h, uint32_t fg, uint32_t bg)
{
    maskLoop(d, ds, s, ss, sx, w, h, fg, bg, [](uint32_t a, uint32_t b) { return a & b; });
}

WIDE_LOOP void orBits(uint32_t* d, ptrdiff_t ds, const uint64_t* s, ptrdiff_t ss, int sx, int w,
                      int h, uint32_t fg, uint32_t bg)
{
    maskLoop(d, ds, s, ss, sx, w, h, fg, bg, [](uint32_t a, uint32_t b) { return a | b; });
}

WIDE_LOOP void xorBits(uint32_t* d, ptrdiff_t ds, const uint64_t* s, ptrdiff_t ss, int sx, int w,
                       int h, uint32_t fg, uint32_t bg)
{
    maskLoop(d, ds, s, ss, sx, w, h, fg, bg, [](uint32_t a, uint32_t b) { return a ^ b; });
}

WIDE_LOOP void copyBits(uint32_t* d, ptrdiff_t ds, const uint64_t* s, ptrdiff_t ss, int sx, int w,
                        int h, uint32_t fg, uint32_t bg)
{
    maskLoop(d, ds, s, ss, sx, w, h, fg, bg, [](uint32_t, uint32_t b) { return b; });
}

// d = (d AND mask) OR picture in one pass: a mask blit and the picture after it.
WIDE_LOOP void maskThenPaint(uint32_t* d, ptrdiff_t dStride, const uint64_t* bits,
                             ptrdiff_t bitsStride, int sx, uint32_t fg, uint32_t bg,
                             const uint32_t* s, ptrdiff_t sStride, int w, int h)
{
    bitsLoop<Picture::With>(d, dStride, bits, bitsStride, sx, w, h, fg, bg, {s, sStride},
                            [](uint32_t a, uint32_t m, uint32_t p) { return (a & m) | p; });
}

// The same over a known colour, already in fg and bg: d is only written.
WIDE_LOOP void maskedPicture(uint32_t* d, ptrdiff_t dStride, const uint64_t* bits,
                             ptrdiff_t bitsStride, int sx, uint32_t fg, uint32_t bg,
                             const uint32_t* s, ptrdiff_t sStride, int w, int h)
{
    bitsLoop<Picture::With>(d, dStride, bits, bitsStride, sx, w, h, fg, bg, {s, sStride},
                            [](uint32_t, uint32_t m, uint32_t p) { return m | p; });
}

} // namespace

void applyMaskThenPaint(Under under, uint32_t* d, ptrdiff_t dStride, const uint64_t* bits,
                        ptrdiff_t bitsStride, int sx, uint32_t fg, uint32_t bg, const uint32_t* s,
                        ptrdiff_t sStride, int w, int h)
{
    if (under == Under::Known)
        maskedPicture(d, dStride, bits, bitsStride, sx, fg, bg, s, sStride, w, h);
    else
        maskThenPaint(d, dStride, bits, bitsStride, sx, fg, bg, s, sStride, w, h);
}

WIDE_LOOP void applyMaskThenPaintOver(Store store, uint32_t* d, ptrdiff_t dStride,
                                      const uint32_t* under, ptrdiff_t underStride,
                                      const uint64_t* bits, ptrdiff_t bitsStride, int sx,
                                      uint32_t fg, uint32_t bg, const uint32_t* s,
                                      ptrdiff_t sStride, int w, int h)
{
    auto op = [](uint32_t a, uint32_t m, uint32_t p) { return (a & m) | p; };
    if (store == Store::Streamed && w == kTileWidth && streamable(d, dStride, w)) {
        bitsRows<Picture::With, Input::Under, kTileWidth, decltype(op), Store::Streamed>(
            d, dStride, {under, underStride}, bits, bitsStride, sx, w, h, fg, bg, {s, sStride}, op);
        return;
    }
    bitsLoop<Picture::With, Input::Under>(d, dStride, bits, bitsStride, sx, w, h, fg, bg,
                                          {s, sStride}, op, {under, underStride});
}

void copyPixels(Store store, uint32_t* d, ptrdiff_t dStride, const uint32_t* s, ptrdiff_t sStride,
                int w, int h)
{
    if (store == Store::Streamed && streamable(d, dStride, w))
        streamBox(d, dStride, s, sStride, w, h);
    else
        copyBox(d, dStride, s, sStride, w, h);
}

void fenceStreamedStores()
{
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

void applyRopBits(uint8_t r, uint32_t* d, ptrdiff_t dStride, const uint64_t* bits,
                  ptrdiff_t bitsStride, int sx, int w, int h, uint32_t fg, uint32_t bg)
{
    switch (r) {
    case kRopSrcCopy:
        copyBits(d, dStride, bits, bitsStride, sx, w, h, fg, bg);
        return;
    case kRopSrcAnd:
        andBits(d, dStride, bits, bitsStride, sx, w, h, fg, bg);
        return;
    case kRopSrcPaint:
        orBits(d, dStride, bits, bitsStride, sx, w, h, fg, bg);
        return;
    case kRopSrcInvert:
        xorBits(d, dStride, bits, bitsStride, sx, w, h, fg, bg);
        return;
    default:
        return;
    }
}

void applyRopBox(uint8_t r, uint32_t* d, ptrdiff_t dStride, const uint32_t* s, ptrdiff_t sStride,
                 int w, int h)
{
    switch (r) {
    case kRopSrcCopy:
        copyBox(d, dStride, s, sStride, w, h);
        return;
    case kRopSrcAnd:
        andBox(d, dStride, s, sStride, w, h);
        return;
    case kRopSrcPaint:
        orBox(d, dStride, s, sStride, w, h);
        return;
    case kRopSrcInvert:
        xorBox(d, dStride, s, sStride, w, h);
        return;
    default:
        return;
    }
}

void applyRop(uint8_t r, uint32_t* d, const uint32_t* s, const uint32_t* p, int n)
{
    switch (r) {
    case kRopSrcCopy:
        std::memmove(d, s, size_t(n) * 4);
        return;
    case kRopSrcAnd:
        andRow(d, s, n);
        return;
    case kRopSrcPaint:
        orRow(d, s, n);
        return;
    case kRopSrcInvert:
        xorRow(d, s, n);
        return;
    case kRopNotSrcCopy:
        notCopyRow(d, s, n);
        return;
    case kRopPatCopy:
        std::memcpy(d, p, size_t(n) * 4);
        return;
    case kRopPatAnd:
        andRow(d, p, n);
        return;
    case kRopPatInvert:
        xorRow(d, p, n);
        return;
    case kRopDstInvert:
        invertRow(d, n);
        return;
    case kRopBlackness:
        std::fill(d, d + n, 0u);
        return;
    case kRopWhiteness:
        std::fill(d, d + n, kWhite);
        return;
    case kRopDest:
        return;
    default:
        genericRow(r, d, s, p, n);
        return;
    }
}

namespace {

// Hatch lines as 8 rows of bits, bit 7 leftmost.
uint8_t hatchBits(int style, int row)
{
    switch (style) {
    case HS_HORIZONTAL:
        return row == 7 ? 0xFF : 0x00;
    case HS_VERTICAL:
        return 0x08;
    case HS_FDIAGONAL:
        return uint8_t(0x80 >> row);
    case HS_BDIAGONAL:
        return uint8_t(0x01 << row);
    case HS_CROSS:
        return row == 7 ? 0xFF : 0x08;
    case HS_DIAGCROSS:
        return uint8_t((0x80 >> row) | (0x01 << row));
    default:
        return 0;
    }
}

} // namespace

RealizedBrush realizeBrush(const Brush& brush, const Dc& dc, bool mono)
{
    RealizedBrush out;
    switch (brush.style) {
    case BrushStyle::Null:
        out.null = true;
        break;
    case BrushStyle::Solid: {
        out.solid = true;
        uint32_t c = pixelFor(brush.color, mono);
        for (auto& row : out.pixels)
            std::fill(std::begin(row), std::end(row), c);
        break;
    }
    case BrushStyle::Hatched: {
        // FIXME: the gaps are always drawn in the background colour, also in TRANSPARENT mode.
        uint32_t fg = pixelFor(brush.color, mono), bg = pixelFor(dc.attrs.bkColor, mono);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                out.pixels[y][x] = (hatchBits(brush.hatch, y) >> (7 - x)) & 1 ? fg : bg;
        break;
    }
    case BrushStyle::Pattern: {
        uint32_t fg = pixelFor(dc.attrs.textColor, mono), bg = pixelFor(dc.attrs.bkColor, mono);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                uint32_t p = brush.pattern[y][x];
                out.pixels[y][x] = brush.monoPattern ? (p ? bg : fg) : (mono ? toMono(p) : p);
            }
        break;
    }
    }
    return out;
}

void patternRow(const RealizedBrush& brush, const Dc& dc, int x, int y, int n, uint32_t* out)
{
    const uint32_t* row = brush.pixels[(y - dc.attrs.brushOrgY) & 7];
    if (brush.solid) {
        std::fill(out, out + n, row[0]);
        return;
    }
    int phase = (x - dc.attrs.brushOrgX) & 7;
    for (int i = 0; i < n; ++i)
        out[i] = row[(phase + i) & 7];
}

namespace {

// Black through memset: on large areas the C library's string stores skip
// reading the lines they fill.
WIDE_LOOP void fillPixels(Row d, size_t n, uint32_t pixel)
{
    if (pixel == 0) {
        std::memset(d, 0, n * 4);
        return;
    }
    for (size_t i = 0; i < n; ++i)
        d[i] = pixel;
}

} // namespace

// Whole rows of a surface are one run of pixels.
void fillBox(const Surface& surface, const Box& part, uint32_t pixel)
{
    if (part.left == 0 && part.width() == surface.stride) {
        fillPixels(surface.row(part.top), size_t(part.width()) * size_t(part.height()), pixel);
        return;
    }
    for (int y = part.top; y < part.bottom; ++y)
        fillPixels(surface.row(y) + part.left, size_t(part.width()), pixel);
}

void patBox(Dc& dc, const Box& box, const RealizedBrush& brush, uint8_t r)
{
    if (brush.null && ropUsesPattern(r))
        return;
    Surface surface = surfaceOf(dc);
    std::vector<uint32_t>& pattern = dc.owner->patternRow;
    // A solid PATCOPY is a plain fill: no pattern row to build.
    bool fill = brush.solid && r == kRopPatCopy;
    forEachClipBox(dc, box, [&](const Box& part) {
        int n = part.width();
        if (pattern.size() < size_t(n))
            pattern.resize(size_t(n));
        if (fill) {
            fillBox(surface, part, brush.pixels[0][0]);
            return;
        }
        for (int y = part.top; y < part.bottom; ++y) {
            uint32_t* row = surface.row(y) + part.left;
            if (ropUsesPattern(r))
                patternRow(brush, dc, part.left, y, n, pattern.data());
            applyRop(r, row, nullptr, pattern.data(), n);
        }
    });
}

} // namespace win16::gdi
