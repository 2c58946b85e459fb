// Resources: decoding device-independent bitmaps (1, 4, 8 and 24 bits,
// BITMAPINFOHEADER or BITMAPCOREHEADER, bottom-up or top-down rows).
//
// Known gaps: FIXME: no RLE4/RLE8 compression, no 16- or 32-bit images.
#include "win16/res/byte_reader.h"
#include "win16/res/dib_decode.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace win16::res {

namespace {

constexpr DWORD kCoreHeaderSize = 12;
constexpr DWORD kInfoHeaderSize = 40;
constexpr DWORD kCompressionNone = 0; // BI_RGB
constexpr size_t kFileHeaderSize = 14;
// Keeps a corrupt header from asking for gigabytes.
constexpr int kMaxSide = 16384;

bool supportedDepth(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 24;
}

std::vector<uint32_t> readPalette(ByteReader& in, size_t count, size_t entryBytes)
{
    std::vector<uint32_t> palette;
    for (size_t i = 0; i < count && in.ok(); ++i) {
        uint32_t blue = in.byte();
        uint32_t green = in.byte();
        uint32_t red = in.byte();
        if (entryBytes == 4)
            in.byte();
        palette.push_back((red << 16) | (green << 8) | blue);
    }
    return palette;
}

// The header fields both header kinds share, read into `layout`; returns
// the count of palette entries the header asks for (0: all the depth allows).
std::optional<DWORD> readHeader(ByteReader& in, DibLayout& layout, DWORD& headerSize)
{
    headerSize = in.dword();
    int32_t height = 0;
    DWORD colorsUsed = 0;
    if (headerSize == kCoreHeaderSize) {
        layout.width = in.word();
        height = in.word();
        in.word();
        layout.bitsPerPixel = in.word();
    } else if (headerSize >= kInfoHeaderSize) {
        layout.width = static_cast<int32_t>(in.dword());
        height = static_cast<int32_t>(in.dword());
        in.word();
        layout.bitsPerPixel = in.word();
        if (in.dword() != kCompressionNone)
            return std::nullopt;
        in.seek(in.offset() + 12);
        colorsUsed = in.dword();
        in.seek(headerSize);
    } else {
        return std::nullopt;
    }
    layout.topDown = height < 0;
    layout.height = std::abs(height);
    if (!in.ok())
        return std::nullopt;
    return colorsUsed;
}

bool plausible(const DibLayout& layout)
{
    return supportedDepth(layout.bitsPerPixel) && layout.width > 0 && layout.height > 0
        && layout.width <= kMaxSide && layout.height <= kMaxSide;
}

uint8_t indexAt(const uint8_t* row, int x, int bits)
{
    switch (bits) {
    case 1:
        return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4:
        return (x & 1) ? (row[x >> 1] & 0x0F) : (row[x >> 1] >> 4);
    default:
        return row[x];
    }
}

// One stored row into `pixels` through `colours`, its palette indices into
// `indices`, with the depth decided once per row rather than per pixel.
// `colours` has 256 entries: an index past a short palette reads as black
// rather than out of bounds.
void decodeRow(const uint8_t* row, const DibLayout& layout, const uint32_t* colours,
               uint32_t* pixels, uint8_t* indices)
{
    int width = layout.width;
    if (layout.bitsPerPixel == 24) {
        for (int x = 0; x < width; ++x, row += 3)
            pixels[x] = (uint32_t {row[2]} << 16) | (uint32_t {row[1]} << 8) | row[0];
        return;
    }
    switch (layout.bitsPerPixel) {
    case 1:
        for (int x = 0; x < width; ++x)
            indices[x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
        break;
    case 4:
        for (int x = 0; x + 1 < width; x += 2) {
            indices[x] = row[x >> 1] >> 4;
            indices[x + 1] = row[x >> 1] & 0x0F;
        }
        if (width & 1)
            indices[width - 1] = row[width >> 1] >> 4;
        break;
    default:
        std::copy(row, row + width, indices);
        break;
    }
    for (int x = 0; x < width; ++x)
        pixels[x] = colours[indices[x]];
}

// The stored row that lands on top-down row `y`.
size_t storedRow(const DibLayout& layout, int y)
{
    return layout.topDown ? y : layout.height - 1 - y;
}

Dib headerOf(const DibLayout& layout)
{
    Dib dib;
    dib.width = layout.width;
    dib.height = layout.height;
    dib.bitsPerPixel = layout.bitsPerPixel;
    dib.palette = layout.palette;
    return dib;
}

} // namespace

size_t dibRowBytes(int width, int bitsPerPixel)
{
    size_t bits = static_cast<size_t>(width) * bitsPerPixel;
    return ((bits + 31) / 32) * 4;
}

std::optional<DibLayout> readDibLayout(Bytes bytes, DibKind kind)
{
    ByteReader in(bytes);
    DibLayout layout;
    DWORD headerSize = 0;
    auto colorsUsed = readHeader(in, layout, headerSize);
    if (!colorsUsed)
        return std::nullopt;
    if (kind == DibKind::IconImage)
        layout.height /= 2;
    if (!plausible(layout))
        return std::nullopt;
    size_t maxColors = layout.bitsPerPixel <= 8 ? size_t {1} << layout.bitsPerPixel : 0;
    size_t colors = *colorsUsed != 0 && *colorsUsed < maxColors ? *colorsUsed : maxColors;
    layout.palette = readPalette(in, colors, headerSize == kCoreHeaderSize ? 3 : 4);
    layout.bitsOffset = in.offset();
    if (!in.ok())
        return std::nullopt;
    return layout;
}

namespace {

bool rowsPresent(Bytes bytes, const DibLayout& layout)
{
    size_t rowBytes = dibRowBytes(layout.width, layout.bitsPerPixel);
    return layout.bitsOffset <= bytes.size()
        && (bytes.size() - layout.bitsOffset) / rowBytes >= static_cast<size_t>(layout.height);
}

// Every row, top-down, into `pixels`; the indices of row y into `indices` +
// y * `indexStride` (0: one row, used again).
void decodeAllRows(Bytes bytes, const DibLayout& layout, const uint32_t* colours, uint32_t* pixels,
                   uint8_t* indices, size_t indexStride)
{
    size_t rowBytes = dibRowBytes(layout.width, layout.bitsPerPixel);
    auto width = static_cast<size_t>(layout.width);
    for (int y = 0; y < layout.height; ++y)
        decodeRow(bytes.data() + layout.bitsOffset + storedRow(layout, y) * rowBytes, layout,
                  colours, pixels + y * width, indices + y * indexStride);
}

} // namespace

std::optional<Dib> decodeRows(Bytes bytes, const DibLayout& layout)
{
    if (!rowsPresent(bytes, layout))
        return std::nullopt;
    Dib dib = headerOf(layout);
    size_t count = static_cast<size_t>(layout.width) * layout.height;
    dib.pixels.assign(count, 0);
    if (layout.bitsPerPixel <= 8)
        dib.indices.assign(count, 0);
    std::array<uint32_t, 256> colours {};
    std::copy_n(layout.palette.begin(), std::min(layout.palette.size(), colours.size()),
                colours.begin());
    decodeAllRows(bytes, layout, colours.data(), dib.pixels.data(), dib.indices.data(),
                  dib.indices.empty() ? 0 : static_cast<size_t>(layout.width));
    return dib;
}

std::optional<std::vector<uint8_t>> decodeMask(Bytes bytes, const DibLayout& layout)
{
    size_t colourBytes = dibRowBytes(layout.width, layout.bitsPerPixel) * layout.height;
    size_t rowBytes = dibRowBytes(layout.width, 1);
    size_t start = layout.bitsOffset + colourBytes;
    if (start > bytes.size()
        || (bytes.size() - start) / rowBytes < static_cast<size_t>(layout.height))
        return std::nullopt;
    std::vector<uint8_t> mask(static_cast<size_t>(layout.width) * layout.height);
    for (int y = 0; y < layout.height; ++y) {
        const uint8_t* row = bytes.data() + start + storedRow(layout, y) * rowBytes;
        for (int x = 0; x < layout.width; ++x)
            mask[static_cast<size_t>(y) * layout.width + x] = indexAt(row, x, 1);
    }
    return mask;
}

namespace {

// The pixels each stored byte of a 1- or 4-bit row holds, looked up once per
// byte rather than per pixel.
class ByteColours {
public:
    ByteColours(int bitsPerPixel, const std::array<uint32_t, 256>& colours)
        : m_perByte(8 / bitsPerPixel), m_table(256 * static_cast<size_t>(m_perByte))
    {
        int mask = (1 << bitsPerPixel) - 1;
        for (int byte = 0; byte < 256; ++byte) {
            for (int k = 0; k < m_perByte; ++k)
                m_table[static_cast<size_t>(byte * m_perByte + k)]
                    = colours[static_cast<size_t>((byte >> (8 - bitsPerPixel * (k + 1))) & mask)];
        }
    }
    void row(const uint8_t* stored, uint32_t* pixels, int width) const
    {
        auto perByte = static_cast<size_t>(m_perByte);
        auto whole = static_cast<size_t>(width) / perByte;
        for (size_t i = 0; i < whole; ++i)
            std::memcpy(pixels + i * perByte, &m_table[stored[i] * perByte],
                        perByte * sizeof(uint32_t));
        size_t rest = static_cast<size_t>(width) - whole * perByte;
        if (rest)
            std::memcpy(pixels + whole * perByte, &m_table[stored[whole] * perByte],
                        rest * sizeof(uint32_t));
    }

private:
    int m_perByte;
    std::vector<uint32_t> m_table;
};

// The layout of a packed DIB or of a whole .bmp file (whose header says
// where the bits start; a gap after the palette is allowed), and in
// `packed` the bytes it describes.
std::optional<DibLayout> bitmapLayout(Bytes bytes, Bytes& packed)
{
    bool isFile = bytes.size() >= kFileHeaderSize && bytes[0] == 'B' && bytes[1] == 'M';
    packed = isFile ? bytes.subspan(kFileHeaderSize) : bytes;
    auto layout = readDibLayout(packed, DibKind::Bitmap);
    if (!layout || !isFile)
        return layout;
    ByteReader header(bytes);
    header.seek(10);
    DWORD bitsAt = header.dword();
    if (bitsAt >= kFileHeaderSize + layout->bitsOffset)
        layout->bitsOffset = bitsAt - kFileHeaderSize;
    return layout;
}

} // namespace

std::optional<Dib> decodeDib(Bytes bytes)
{
    Bytes packed;
    auto layout = bitmapLayout(bytes, packed);
    if (!layout)
        return std::nullopt;
    return decodeRows(packed, *layout);
}

std::optional<Dib> readDibHeader(Bytes bytes)
{
    Bytes packed;
    auto layout = bitmapLayout(bytes, packed);
    if (!layout || !rowsPresent(packed, *layout))
        return std::nullopt;
    return headerOf(*layout);
}

bool decodeDibPixels(Bytes bytes, const std::array<uint32_t, 256>& colours, uint32_t* pixels)
{
    Bytes packed;
    auto layout = bitmapLayout(bytes, packed);
    if (!layout || !rowsPresent(packed, *layout))
        return false;
    if (layout->bitsPerPixel == 1 || layout->bitsPerPixel == 4) {
        ByteColours table(layout->bitsPerPixel, colours);
        size_t rowBytes = dibRowBytes(layout->width, layout->bitsPerPixel);
        auto width = static_cast<size_t>(layout->width);
        for (int y = 0; y < layout->height; ++y)
            table.row(packed.data() + layout->bitsOffset + storedRow(*layout, y) * rowBytes,
                      pixels + y * width, layout->width);
        return true;
    }
    std::vector<uint8_t> row(static_cast<size_t>(layout->width));
    decodeAllRows(packed, *layout, colours.data(), pixels, row.data(), 0);
    return true;
}

} // namespace win16::res
