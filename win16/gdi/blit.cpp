// BitBlt, StretchBlt, PatBlt, GetPixel and SetPixel.
//
// Monochrome sources become the destination's text colour (0) and background
// colour (1) on a colour surface; colour sources become 1 where they equal
// the source DC's background colour on a monochrome one. Blits are clipped to
// the destination's clip and to the source surface. Blits within one surface
// read from a copy of the source area, so overlap never matters.
// FIXME: StretchBlt always takes the nearest pixel (no AND/OR scan modes).
#include "held.h"

#include <cstring>

using namespace win16::gdi;

namespace {

// Turns one source row into the destination's format.
struct RowConverter {
    bool sourceMono, destMono;
    uint32_t fg, bg, sourceBk;

    // True when rows pass unchanged (same kind, or black and white colours).
    bool identity() const
    {
        return sourceMono == destMono || (sourceMono && fg == 0 && bg == kWhite);
    }

    const uint32_t* convert(const uint32_t* row, int n, uint32_t* scratch) const
    {
        if (sourceMono == destMono)
            return row;
        if (sourceMono) {
            if (fg == 0 && bg == kWhite)
                return row;
            for (int i = 0; i < n; ++i)
                scratch[i] = row[i] ? bg : fg;
            return scratch;
        }
        for (int i = 0; i < n; ++i)
            scratch[i] = row[i] == sourceBk ? kWhite : 0;
        return scratch;
    }
};

RowConverter converterFor(Dc& dest, const Surface& destSurface, const BlitSource& source)
{
    return RowConverter {source.surface.mono, destSurface.mono, toPixel(dest.attrs.textColor),
                         toPixel(dest.attrs.bkColor), toPixel(source.bkColor)};
}

// Copies the source area `box` (source surface coordinates) aside when the
// source is the destination's own surface.
void detachSource(GdiState& s, BlitSource& source, const Surface& dest, const Box& box)
{
    if (source.surface.pixels != dest.pixels || box.empty())
        return;
    std::vector<uint32_t>& copy = s.sourceCopy;
    copy.resize(size_t(box.width()) * size_t(box.height()));
    for (int y = box.top; y < box.bottom; ++y)
        std::memcpy(copy.data() + size_t(y - box.top) * size_t(box.width()),
                    source.surface.row(y) + box.left, size_t(box.width()) * 4);
    source.surface.pixels = copy.data();
    source.surface.stride = box.width();
    source.bitmap = nullptr;
    source.offsetX -= box.left;
    source.offsetY -= box.top;
}

void ensureRows(GdiState& s, int n)
{
    if (s.sourceRow.size() < size_t(n)) {
        s.sourceRow.resize(size_t(n));
        s.patternRow.resize(size_t(n));
    }
}

// Rows that need converting or a pattern: one row at a time through scratch.
void convertingBlit(Dc& dest, const Surface& destSurface, const Box& box, const BlitSource& source,
                    uint8_t r)
{
    GdiState& s = *dest.owner;
    RowConverter converter = converterFor(dest, destSurface, source);
    bool withPattern = ropUsesPattern(r);
    RealizedBrush brush;
    if (withPattern)
        brush = realizeBrush(currentBrush(dest), dest, destSurface.mono);
    ensureRows(s, box.width());
    forEachClipBox(dest, box, [&](const Box& part) {
        int n = part.width();
        for (int y = part.top; y < part.bottom; ++y) {
            const uint32_t* row = source.surface.row(y + source.offsetY) + part.left
                + source.offsetX;
            const uint32_t* src = converter.convert(row, n, s.sourceRow.data());
            if (withPattern)
                patternRow(brush, dest, part.left, y, n, s.patternRow.data());
            applyRop(r, destSurface.row(y) + part.left, src, s.patternRow.data(), n);
        }
    });
}

// A monochrome source on a colour surface, from its packed bits.
void packedBlit(Dc& dest, const Surface& destSurface, const Box& box, const BlitSource& source,
                uint8_t r)
{
    const uint64_t* bits = packedRows(*source.bitmap);
    ptrdiff_t stride = packedStride(*source.bitmap);
    uint32_t fg = toPixel(dest.attrs.textColor), bg = toPixel(dest.attrs.bkColor);
    forEachClipBox(dest, box, [&](const Box& part) {
        applyRopBits(r, destSurface.row(part.top) + part.left, destSurface.stride,
                     bits + ptrdiff_t(part.top + source.offsetY) * stride, stride,
                     part.left + source.offsetX, part.width(), part.height(), fg, bg);
    });
}

// Whole boxes for the source-only codes: rows that pass unchanged, or
// monochrome ones from their bits.
bool directBlit(Dc& dest, const Surface& destSurface, const Box& box, const BlitSource& source,
                uint8_t r)
{
    if (!ropIsDirect(r))
        return false;
    if (source.surface.mono && !destSurface.mono && source.bitmap) {
        packedBlit(dest, destSurface, box, source, r);
        return true;
    }
    if (!converterFor(dest, destSurface, source).identity())
        return false;
    forEachClipBox(dest, box, [&](const Box& part) {
        applyRopBox(r, destSurface.row(part.top) + part.left, destSurface.stride,
                    source.surface.row(part.top + source.offsetY) + part.left + source.offsetX,
                    source.surface.stride, part.width(), part.height());
    });
    return true;
}

// Inline in BitBlt: every tile of a picture comes this way.
[[gnu::always_inline]] inline BOOL copyBlit(Dc& dest, Box box, Dc& sourceDc, int sx, int sy,
                                            uint8_t r)
{
    Surface destSurface = surfaceOf(dest);
    BlitSource source {surfaceOf(sourceDc), surfaceX(sourceDc, sx) - box.left,
                       surfaceY(sourceDc, sy) - box.top, sourceDc.attrs.bkColor, sourceDc.target};
    box = {std::max(box.left, -source.offsetX), std::max(box.top, -source.offsetY),
           std::min(box.right, source.surface.width - source.offsetX),
           std::min(box.bottom, source.surface.height - source.offsetY)};
    GdiState& s = *dest.owner;
    if (hold(Drawing {dest, destSurface, box, r, nullptr, &source}))
        return TRUE;
    detachSource(s, source, destSurface,
                 {box.left + source.offsetX, box.top + source.offsetY, box.right + source.offsetX,
                  box.bottom + source.offsetY});
    if (!directBlit(dest, destSurface, box, source, r))
        convertingBlit(dest, destSurface, box, source, r);
    return TRUE;
}

// Nearest-pixel sampling: destination i of n takes source (2i + 1) * m / 2n.
int sampleIndex(int i, int n, int m, bool mirror)
{
    int j = int((int64_t(2 * i + 1) * m) / (2 * int64_t(n)));
    return mirror ? m - 1 - j : j;
}

struct StretchArgs {
    Box box;  // destination, surface coordinates: what the samples spread over
    Box draw; // the part of it whose source columns exist
    int sourceX, sourceY, sourceWidth, sourceHeight; // source surface coordinates
    bool mirrorX, mirrorY;
};

BOOL stretchBlit(Dc& dest, const StretchArgs& a, Dc& sourceDc, uint8_t r)
{
    Surface destSurface = surfaceOf(dest);
    BlitSource source {surfaceOf(sourceDc), 0, 0, sourceDc.attrs.bkColor};
    Box sourceBox {std::max(a.sourceX, 0), std::max(a.sourceY, 0),
                   std::min(a.sourceX + a.sourceWidth, source.surface.width),
                   std::min(a.sourceY + a.sourceHeight, source.surface.height)};
    if (sourceBox.empty())
        return TRUE;
    GdiState& s = *dest.owner;
    detachSource(s, source, destSurface, sourceBox);
    int w = a.box.width(), h = a.box.height();
    std::vector<int> columns(static_cast<size_t>(w));
    for (int i = 0; i < w; ++i)
        columns[size_t(i)] = a.sourceX + sampleIndex(i, w, a.sourceWidth, a.mirrorX);
    RowConverter converter = converterFor(dest, destSurface, source);
    bool withPattern = ropUsesPattern(r);
    RealizedBrush brush;
    if (withPattern)
        brush = realizeBrush(currentBrush(dest), dest, destSurface.mono);
    ensureRows(s, 2 * w);
    forEachClipBox(dest, a.draw, [&](const Box& part) {
        for (int y = part.top; y < part.bottom; ++y) {
            int sy = a.sourceY + sampleIndex(y - a.box.top, h, a.sourceHeight, a.mirrorY);
            if (sy < sourceBox.top || sy >= sourceBox.bottom)
                continue;
            for (int x = part.left; x < part.right; ++x) {
                int sx = std::clamp(columns[size_t(x - a.box.left)], sourceBox.left,
                                    sourceBox.right - 1);
                s.sourceRow[size_t(w + x - part.left)] = source.surface.row(
                    sy + source.offsetY)[sx + source.offsetX];
            }
            int n = part.width();
            const uint32_t* src = converter.convert(s.sourceRow.data() + w, n, s.sourceRow.data());
            if (withPattern)
                patternRow(brush, dest, part.left, y, n, s.patternRow.data());
            applyRop(r, destSurface.row(y) + part.left, src, s.patternRow.data(), n);
        }
    });
    return TRUE;
}

// A source column outside the source surface leaves its destination column alone.
Box clipColumnsToSource(const StretchArgs& a, int sourceWidth)
{
    Box box = a.box;
    int w = box.width();
    int first = 0, last = w;
    auto inside = [&](int i) {
        int c = a.sourceX + sampleIndex(i, w, a.sourceWidth, a.mirrorX);
        return c >= 0 && c < sourceWidth;
    };
    while (first < last && !inside(first))
        ++first;
    while (last > first && !inside(last - 1))
        --last;
    box.right = box.left + last;
    box.left += first;
    return box;
}

} // namespace

BOOL WINAPI PatBlt(HDC handle, int x, int y, int width, int height, DWORD rop)
{
    Dc* d = dc(handle);
    if (!d)
        return FALSE;
    uint8_t r = ropIndex(rop);
    RealizedBrush brush;
    if (ropUsesPattern(r))
        brush = realizeBrush(currentBrush(*d), *d, surfaceOf(*d).mono);
    Box box = surfaceBox(*d, x, y, x + width, y + height);
    if (!hold(Drawing {*d, surfaceOf(*d), box, r, &brush}))
        patBox(*d, box, brush, r);
    return TRUE;
}

BOOL WINAPI StretchBlt(HDC destHandle, int x, int y, int width, int height, HDC sourceHandle,
                       int sx, int sy, int sourceWidth, int sourceHeight, DWORD rop)
{
    GdiState& s = state();
    Dc* dest = dc(s, destHandle);
    if (!dest)
        return FALSE;
    uint8_t r = ropIndex(rop);
    if (!ropUsesSource(r))
        return PatBlt(destHandle, x, y, width, height, rop);
    Dc* source = dc(s, sourceHandle);
    if (!source || width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0)
        return source ? TRUE : FALSE;
    if (width == sourceWidth && height == sourceHeight && width > 0 && height > 0) {
        Box box {surfaceX(*dest, x), surfaceY(*dest, y), surfaceX(*dest, x) + width,
                 surfaceY(*dest, y) + height};
        return copyBlit(*dest, box, *source, sx, sy, r);
    }
    Box box = surfaceBox(*dest, x, y, x + width, y + height);
    StretchArgs a {box,
                   box,
                   surfaceX(*source, std::min(sx, sx + sourceWidth)),
                   surfaceY(*source, std::min(sy, sy + sourceHeight)),
                   std::abs(sourceWidth),
                   std::abs(sourceHeight),
                   (width < 0) != (sourceWidth < 0),
                   (height < 0) != (sourceHeight < 0)};
    a.draw = clipColumnsToSource(a, surfaceOf(*source).width);
    if (a.draw.empty())
        return TRUE;
    return stretchBlit(*dest, a, *source, r);
}

BOOL WINAPI BitBlt(HDC destHandle, int x, int y, int width, int height, HDC sourceHandle, int sx,
                   int sy, DWORD rop)
{
    uint8_t r = ropIndex(rop);
    if (width <= 0 || height <= 0 || !ropUsesSource(r))
        return StretchBlt(destHandle, x, y, width, height, sourceHandle, sx, sy, width, height,
                          rop);
    // The common case without StretchBlt's scaling checks.
    GdiState& s = stateAsHeld();
    Dc* dest = dc(s, destHandle);
    Dc* source = dc(s, sourceHandle);
    if (!dest || !source)
        return FALSE;
    int left = surfaceX(*dest, x), top = surfaceY(*dest, y);
    return copyBlit(*dest, {left, top, left + width, top + height}, *source, sx, sy, r);
}

COLORREF WINAPI GetPixel(HDC handle, int x, int y)
{
    Dc* d = dc(handle);
    if (!d)
        return CLR_INVALID;
    int px = surfaceX(*d, x), py = surfaceY(*d, y);
    if (!clipOf(*d).contains(px, py))
        return CLR_INVALID;
    return toColorRef(surfaceOf(*d).row(py)[px]);
}

COLORREF WINAPI SetPixel(HDC handle, int x, int y, COLORREF color)
{
    Dc* d = dc(handle);
    if (!d)
        return CLR_INVALID;
    int px = surfaceX(*d, x), py = surfaceY(*d, y);
    if (!clipOf(*d).contains(px, py))
        return CLR_INVALID;
    Surface surface = surfaceOf(*d);
    uint32_t pixel = pixelFor(color, surface.mono);
    surface.row(py)[px] = pixel;
    markDrawn(*d, {px, py, px + 1, py + 1});
    return toColorRef(pixel);
}
