// The tile worker's copies of blocks: see block_copies.h.
#include "block_copies.h"

#include "packed_bits.h"
#include "tile_worker.h"

#include <cstring>

namespace win16::gdi {

namespace {

// Sheets' tiles lie a few hundred bytes apart: the top bits of a product
// spread them over the slots (lower bits of it repeat for such keys).
size_t slotOf(const void* first, int x)
{
    uint64_t key = uint64_t(reinterpret_cast<uintptr_t>(first)) + uint64_t(x) * 0x10001;
    return size_t((key * 0x9E3779B97F4A7C15ull) >> (64 - BlockCopies::kSlotBits));
}

} // namespace

TileJob BlockCopies::reading(const TileJob& job)
{
    if (!job.under || job.width != kWidth || job.height <= 0 || job.height > kMostRows)
        return job;
    TileJob copy = job;
    size_t underSlot = kSlots;
    copy.under = pixels(job.under, job.underStride, job.height, kSlots, underSlot);
    copy.underStride = kWidth;
    size_t pictureSlot;
    copy.picture = pixels(job.picture, job.pictureStride, job.height, underSlot, pictureSlot);
    copy.pictureStride = kWidth;
    copy.bits = bits(job.bits, job.bitsStride, job.bitsX, job.height);
    copy.bitsStride = 1;
    copy.bitsX = 0;
    return copy;
}

void BlockCopies::forget()
{
    m_pixelKeys.fill(Key {});
    m_bitKeys.fill(Key {});
}

// A block whose slot is `keep`, in use by the same job for another block,
// is copied to the spare block instead.
const uint32_t* BlockCopies::pixels(const uint32_t* first, int32_t stride, int rows, size_t keep,
                                    size_t& slot)
{
    slot = slotOf(first, 0);
    Key key {first, stride, 0, int16_t(rows)};
    if (m_pixelKeys[slot] == key)
        return m_pixels[slot].rows[0];
    if (m_pixels.empty())
        m_pixels.resize(kSlots + 1);
    if (slot == keep)
        slot = kSlots;
    else
        m_pixelKeys[slot] = key;
    PixelBlock& block = m_pixels[slot];
    for (int y = 0; y < rows; ++y)
        std::memcpy(block.rows[y], first + ptrdiff_t(y) * stride, sizeof block.rows[y]);
    return block.rows[0];
}

const uint64_t* BlockCopies::bits(const uint64_t* first, int32_t stride, int x, int rows)
{
    size_t slot = slotOf(first, x);
    Key key {first, stride, int16_t(x), int16_t(rows)};
    if (m_bitKeys[slot] == key)
        return m_bits[slot].data();
    if (m_bits.empty())
        m_bits.resize(kSlots);
    BitBlock& block = m_bits[slot];
    for (int y = 0; y < rows; ++y)
        block[size_t(y)] = packedWindow(first + ptrdiff_t(y) * stride, x);
    m_bitKeys[slot] = key;
    return block.data();
}

} // namespace win16::gdi
