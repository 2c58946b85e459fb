// BlockCopies: the tile worker's copies of the blocks its jobs read, each
// on whole cache lines with rows side by side. A tile of a sheet starts
// anywhere in a row of it (a 32-pixel row at column 33k + 1 spans three
// lines), and its rows lie a sheet's width apart; the copy's rows span two
// lines each and follow one another. Made at a block's first use, kept
// until GDI says a bitmap they came from may have changed (forget).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace win16::gdi {

struct TileJob;

class BlockCopies {
public:
    // The blocks copied: 32 pixels wide, at most this many rows.
    static constexpr int kWidth = 32, kMostRows = 32;

    // The job reading copies of its picture, the picture under it and its
    // mask, where it is a mask over another picture of blocks kWidth wide;
    // else the job itself.
    TileJob reading(const TileJob& job);
    void forget();

    static constexpr int kSlotBits = 9;

private:
    static constexpr size_t kSlots = size_t(1) << kSlotBits;
    struct Key {
        const void* first = nullptr; // null: empty slot
        int32_t stride = 0;
        int16_t x = 0, rows = 0;
        bool operator==(const Key&) const = default;
    };
    const uint32_t* pixels(const uint32_t* first, int32_t stride, int rows, size_t keep,
                           size_t& slot);
    const uint64_t* bits(const uint64_t* first, int32_t stride, int x, int rows);

    struct alignas(64) PixelBlock {
        uint32_t rows[kMostRows][kWidth];
    };
    using BitBlock = std::array<uint64_t, kMostRows>; // bit k of row y: pixel k

    std::array<Key, kSlots> m_pixelKeys {}, m_bitKeys {};
    std::vector<PixelBlock> m_pixels; // one block a slot and a spare, made at the first copy
    std::vector<BitBlock> m_bits;
};

} // namespace win16::gdi
