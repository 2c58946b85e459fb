// Row-wise raster operations: the common ROP3 codes get their own loops,
// every other code is evaluated from its index bits.
#include "raster.h"

#include <cstring>

namespace win16::gdi {

void applyRop(uint8_t r, uint32_t* d, const uint32_t* s, const uint32_t* p, int n)
{
    switch (r) {
    case 0xCC: std::memmove(d, s, size_t(n) * 4); return;      // SRCCOPY
    case 0x88: for (int i = 0; i < n; ++i) d[i] &= s[i]; return; // SRCAND
    case 0xEE: for (int i = 0; i < n; ++i) d[i] |= s[i]; return; // SRCPAINT
    case 0x66: for (int i = 0; i < n; ++i) d[i] ^= s[i]; return; // SRCINVERT
    case 0x33: for (int i = 0; i < n; ++i) d[i] = ~s[i] & kWhite; return; // NOTSRCCOPY
    case 0xF0: std::memcpy(d, p, size_t(n) * 4); return;       // PATCOPY
    case 0xA0: for (int i = 0; i < n; ++i) d[i] &= p[i]; return; // PATAND
    case 0x5A: for (int i = 0; i < n; ++i) d[i] ^= p[i]; return; // PATINVERT
    case 0x55: for (int i = 0; i < n; ++i) d[i] ^= kWhite; return; // DSTINVERT
    case 0x00: std::fill(d, d + n, 0u); return;                // BLACKNESS
    case 0xFF: std::fill(d, d + n, kWhite); return;            // WHITENESS
    case 0xAA: return;                                         // the destination itself
    default: break;
    }
    for (int i = 0; i < n; ++i)
        d[i] = rop3(r, p ? p[i] : 0, s ? s[i] : 0, d[i]);
}

namespace {

// Hatch lines as 8 rows of bits, bit 7 leftmost.
uint8_t hatchBits(int style, int row)
{
    switch (style) {
    case HS_HORIZONTAL: return row == 7 ? 0xFF : 0x00;
    case HS_VERTICAL: return 0x08;
    case HS_FDIAGONAL: return uint8_t(0x80 >> row);
    case HS_BDIAGONAL: return uint8_t(0x01 << row);
    case HS_CROSS: return row == 7 ? 0xFF : 0x08;
    case HS_DIAGCROSS: return uint8_t((0x80 >> row) | (0x01 << row));
    default: return 0;
    }
}

} // namespace

RealizedBrush realizeBrush(const Brush& brush, const Dc& dc, bool mono)
{
    RealizedBrush out;
    switch (brush.style) {
    case BrushStyle::Null: out.null = true; break;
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

void patBox(Dc& dc, const Box& box, const RealizedBrush& brush, uint8_t r)
{
    if (brush.null && ropUsesPattern(r))
        return;
    Surface surface = surfaceOf(dc);
    std::vector<uint32_t>& pattern = state().patternRow;
    forEachClipBox(dc, box, [&](const Box& part) {
        int n = part.width();
        if (pattern.size() < size_t(n))
            pattern.resize(size_t(n));
        for (int y = part.top; y < part.bottom; ++y) {
            if (ropUsesPattern(r))
                patternRow(brush, dc, part.left, y, n, pattern.data());
            applyRop(r, surface.row(y) + part.left, nullptr, pattern.data(), n);
        }
    });
}

} // namespace win16::gdi
