// The block sheet: which block lies in which tile, and the assembly of
// the sheet and its mask from the blocks' drawings.
#pragma once

#include "bmpfile.h"
#include "canvas.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace artgen {

inline constexpr int kTile = 32;
inline constexpr int kPitch = 33;
inline constexpr int kSheetColumns = 10;
inline constexpr int kSheetRows = 12;
inline constexpr int kSheetWidth = kSheetColumns * kPitch + 1;
inline constexpr int kSheetHeight = kSheetRows * kPitch + 1;
// Drawings reach this far past their cells, so shapes that run on into a
// neighbour are lit and outlined as if the neighbour were there.
inline constexpr int kMargin = 8;

// One picture spanning cols x rows cells; multi-cell pictures are cut into
// pieces, which therefore join to the pixel.
struct Drawing {
    int cols = 1;
    int rows = 1;
    std::function<void(Canvas&)> paint;
};
using DrawingRef = std::shared_ptr<const Drawing>;

DrawingRef drawing(std::function<void(Canvas&)> paint);
DrawingRef drawing(int cols, int rows, std::function<void(Canvas&)> paint);

struct BlockEntry {
    int row = 0;
    int column = 0;
    std::string name;
    DrawingRef picture;
    int partColumn = 0; // which cell of a multi-cell picture
    int partRow = 0;
};

// The 119 blocks, row by row.
const std::vector<BlockEntry>& blockTable();

// Canvas of a whole drawing, its cells starting at (0, 0).
Canvas renderDrawing(const Drawing& d);

struct SheetImages {
    IndexedImage sheet; // palette indices
    IndexedImage mask;  // 1 where the background shows
};
SheetImages buildSheet(const std::vector<BlockEntry>& blocks);

// The table of blocks as a Markdown document.
std::string blockTableMarkdown(const std::vector<BlockEntry>& blocks);

} // namespace artgen
