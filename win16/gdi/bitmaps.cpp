// Bitmaps: CreateBitmap and friends, the bits calls, the DIB calls and
// LoadBitmap. Monochrome bits are rows of whole words, bit 7 leftmost and
// 1 = white; colour bits are 4 bytes per pixel, 0x00RRGGBB little-endian.
// FIXME: CreateBitmap reads no bits for depths other than 1 and 32;
// DIB_PAL_COLORS is taken as DIB_RGB_COLORS; LoadBitmap knows no OBM_ bitmaps.
#include "bitmaps.h"

#include "dc.h"
#include "packed_bits.h"
#include "win16/res/resources.h"

#include <cstring>

namespace win16::gdi {

// Bitmaps past this many pixels fail as they would for lack of memory.
constexpr int64_t kMaxPixels = int64_t(1) << 26;

HBITMAP createBitmap(int width, int height, BitmapFormat format)
{
    if (width < 0 || height < 0 || int64_t(width) * height > kMaxPixels)
        return 0;
    if (width == 0 || height == 0) {
        width = height = 1;
        format = BitmapFormat::Mono;
    }
    HBITMAP handle = newObject(Kind::Bitmap);
    if (handle == 0)
        return 0;
    Bitmap& b = *bitmap(handle);
    b.width = width;
    b.height = height;
    b.mono = format == BitmapFormat::Mono;
    b.pixels.assign(size_t(width) * size_t(height), 0);
    b.selectedInto = 0;
    bitmapChanged(b);
    return handle;
}

// Decoded straight into the bitmap, each palette entry made a pixel of it
// once: no copy of the picture on the way.
HBITMAP createBitmapFromDib(std::span<const uint8_t> bytes)
{
    auto header = res::readDibHeader(bytes);
    if (!header)
        return 0;
    bool mono = header->bitsPerPixel == 1;
    std::array<uint32_t, 256> colours {};
    for (size_t i = 0; i < std::min(header->palette.size(), colours.size()); ++i)
        colours[i] = mono ? toMono(header->palette[i]) : header->palette[i] & kWhite;
    HBITMAP handle = createBitmap(header->width, header->height,
                                  mono ? BitmapFormat::Mono : BitmapFormat::Color);
    if (handle == 0)
        return 0;
    Bitmap& b = *bitmap(handle);
    res::decodeDibPixels(bytes, colours, b.pixels.data());
    bitmapChanged(b);
    return handle;
}

} // namespace win16::gdi

using namespace win16::gdi;

namespace {

int widthBytes(const Bitmap& b)
{
    return b.mono ? ((b.width + 15) / 16) * 2 : b.width * 4;
}

void readBits(Bitmap& b, const uint8_t* bits, size_t count)
{
    bitmapChanged(b);
    size_t rowBytes = size_t(widthBytes(b));
    for (int y = 0; y < b.height; ++y) {
        const uint8_t* row = bits + size_t(y) * rowBytes;
        uint32_t* out = b.pixels.data() + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x) {
            size_t at = b.mono ? size_t(x / 8) : size_t(x) * 4;
            if (size_t(y) * rowBytes + at + (b.mono ? 1 : 4) > count)
                return;
            out[x] = b.mono ? ((row[at] >> (7 - x % 8)) & 1 ? kWhite : 0)
                            : (row[at] | row[at + 1] << 8 | row[at + 2] << 16);
        }
    }
}

void writeBits(const Bitmap& b, uint8_t* bits, size_t count)
{
    size_t rowBytes = size_t(widthBytes(b));
    std::memset(bits, 0, count);
    for (int y = 0; y < b.height; ++y) {
        uint8_t* row = bits + size_t(y) * rowBytes;
        const uint32_t* in = b.pixels.data() + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x) {
            size_t at = b.mono ? size_t(x / 8) : size_t(x) * 4;
            if (size_t(y) * rowBytes + at + (b.mono ? 1 : 4) > count)
                return;
            if (b.mono) {
                row[at] = uint8_t(row[at] | (in[x] ? 0x80 >> (x % 8) : 0));
            } else {
                row[at] = uint8_t(in[x]);
                row[at + 1] = uint8_t(in[x] >> 8);
                row[at + 2] = uint8_t(in[x] >> 16);
            }
        }
    }
}

LONG bitsSize(const Bitmap& b)
{
    return LONG(widthBytes(b)) * b.height;
}

// Packs a BITMAPINFO and its bits as the packed DIB the resource decoder reads.
std::vector<uint8_t> packDib(const BITMAPINFO* info, const void* bits, int rows)
{
    const BITMAPINFOHEADER& h = info->bmiHeader;
    size_t colors = h.biClrUsed ? h.biClrUsed : (h.biBitCount <= 8 ? size_t(1) << h.biBitCount : 0);
    size_t rowBytes = ((size_t(h.biWidth) * h.biBitCount + 31) / 32) * 4;
    BITMAPINFOHEADER header = h;
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biHeight = h.biHeight < 0 ? -rows : rows;
    std::vector<uint8_t> dib(sizeof header + colors * 4 + rowBytes * size_t(rows));
    std::memcpy(dib.data(), &header, sizeof header);
    std::memcpy(dib.data() + sizeof header, info->bmiColors, colors * 4);
    std::memcpy(dib.data() + sizeof header + colors * 4, bits, rowBytes * size_t(rows));
    return dib;
}

bool dcIsMono(HDC handle)
{
    Dc* d = dc(handle);
    return d && surfaceOf(*d).mono;
}

} // namespace

HBITMAP WINAPI CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    bool mono = planes * bitsPerPixel == 1;
    HBITMAP handle = createBitmap(width, height, mono ? BitmapFormat::Mono : BitmapFormat::Color);
    Bitmap* b = bitmap(handle);
    if (b && bits && (mono || planes * bitsPerPixel == 32))
        readBits(*b, static_cast<const uint8_t*>(bits), size_t(bitsSize(*b)));
    return handle;
}

HBITMAP WINAPI CreateBitmapIndirect(const BITMAP* bm)
{
    if (!bm)
        return 0;
    return CreateBitmap(bm->bmWidth, bm->bmHeight, bm->bmPlanes, bm->bmBitsPixel, bm->bmBits);
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC dc, int width, int height)
{
    return createBitmap(width, height, dcIsMono(dc) ? BitmapFormat::Mono : BitmapFormat::Color);
}

HBITMAP WINAPI CreateDiscardableBitmap(HDC dc, int width, int height)
{
    return CreateCompatibleBitmap(dc, width, height);
}

LONG WINAPI GetBitmapBits(HBITMAP handle, LONG count, void* bits)
{
    Bitmap* b = bitmap(handle);
    if (!b || !bits || count <= 0)
        return 0;
    LONG n = std::min(count, bitsSize(*b));
    writeBits(*b, static_cast<uint8_t*>(bits), size_t(n));
    return n;
}

LONG WINAPI SetBitmapBits(HBITMAP handle, DWORD count, const void* bits)
{
    Bitmap* b = bitmap(handle);
    if (!b || !bits)
        return 0;
    LONG n = std::min(LONG(count), bitsSize(*b));
    readBits(*b, static_cast<const uint8_t*>(bits), size_t(n));
    if (b->selectedInto)
        if (Dc* d = dc(b->selectedInto))
            invalidateClip(*d);
    return n;
}

HBITMAP WINAPI CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                              const BITMAPINFO* info, UINT)
{
    if (!header || header->biWidth <= 0 || header->biHeight == 0)
        return 0;
    int height = int(std::abs(header->biHeight));
    bool mono = dcIsMono(dc);
    HBITMAP handle = createBitmap(int(header->biWidth), height,
                                  mono ? BitmapFormat::Mono : BitmapFormat::Color);
    if (handle && (init & CBM_INIT) && bits && info)
        SetDIBits(dc, handle, 0, UINT(height), bits, info, DIB_RGB_COLORS);
    return handle;
}

int WINAPI SetDIBits(HDC, HBITMAP handle, UINT startScan, UINT scanCount, const void* bits,
                     const BITMAPINFO* info, UINT)
{
    Bitmap* b = bitmap(handle);
    if (!b || !bits || !info || scanCount == 0 || info->bmiHeader.biCompression != BI_RGB)
        return 0;
    std::vector<uint8_t> packed = packDib(info, bits, int(scanCount));
    auto dib = win16::res::decodeDib(packed);
    if (!dib)
        return 0;
    bool topDown = info->bmiHeader.biHeight < 0;
    int rows = 0;
    for (int i = 0; i < dib->height; ++i) {
        // Scan lines count from the bottom of a bottom-up DIB.
        int y = topDown ? int(startScan) + i
                        : b->height - 1 - int(startScan) - (dib->height - 1 - i);
        if (y < 0 || y >= b->height)
            continue;
        for (int x = 0; x < std::min(b->width, dib->width); ++x) {
            uint32_t p = dib->pixels[size_t(i) * size_t(dib->width) + size_t(x)] & kWhite;
            b->pixels[size_t(y) * size_t(b->width) + size_t(x)] = b->mono ? toMono(p) : p;
        }
        ++rows;
    }
    bitmapChanged(*b);
    return rows;
}

HBITMAP WINAPI LoadBitmap(HINSTANCE instance, LPCSTR name)
{
    // FIXME: no predefined system bitmaps (OBM_*) for instance 0.
    if (instance == 0)
        return 0;
    std::span<const uint8_t> bytes = win16::res::resourceBytes(2, name);
    if (bytes.empty())
        return 0;
    return createBitmapFromDib(bytes);
}
