// Held drawing: see held.h.
#include "held.h"

#include <algorithm>

namespace win16::gdi {

namespace {

// Smaller fills (a button face, a text background) are done at once.
constexpr long kLeastHeldPixels = 64L * kFillBlock * kFillBlock;

Box blockBox(const HeldFill& fill, int column, int row)
{
    return intersection(fill.box, Box {fill.originX + column * kFillBlock, fill.originY + row * kFillBlock,
                                       fill.originX + (column + 1) * kFillBlock,
                                       fill.originY + (row + 1) * kFillBlock});
}

// The corner of the box asked for, unless the clip cuts far into it.
int blockOrigin(int asked, int filled)
{
    return filled - asked > 64 * kFillBlock ? filled : asked;
}

Surface screenSurface(GdiState& s)
{
    return surfaceOf(s.screen, DcKind::Screen);
}

// The blocks [first, last) x [top, bottom) that `box` (inside fill.box) touches.
struct BlockRange {
    int first, last, top, bottom;
};
BlockRange blocksUnder(const HeldFill& fill, const Box& box)
{
    return {(box.left - fill.originX) / kFillBlock, (box.right - 1 - fill.originX) / kFillBlock + 1,
            (box.top - fill.originY) / kFillBlock, (box.bottom - 1 - fill.originY) / kFillBlock + 1};
}

// A block is Whole when one rectangle of the clip holds all of it.
void markBlocks(HeldFill& fill)
{
    fill.pending.assign(size_t(fill.columns) * size_t(fill.rows), Block::Done);
    for (const pixman_box32_t& r : fill.clip.rects()) {
        Box rect = toBox(r);
        BlockRange range = blocksUnder(fill, rect);
        for (int row = range.top; row < range.bottom; ++row)
            for (int column = range.first; column < range.last; ++column) {
                Box block = blockBox(fill, column, row);
                fill.pending[size_t(row) * size_t(fill.columns) + size_t(column)] =
                    boxContains(rect, block) ? Block::Whole : Block::Part;
            }
    }
}

void fillPart(GdiState& s, const Box& block)
{
    forEachClipPart(s.heldFill.clip, block,
                    [&](const Box& part) { fillBox(screenSurface(s), part, s.heldFill.pixel); });
}

// Fills the held blocks of a range, a run of whole neighbours at a time.
void fillBlocks(GdiState& s, const BlockRange& range)
{
    HeldFill& fill = s.heldFill;
    for (int row = range.top; row < range.bottom; ++row) {
        Block* pending = fill.pending.data() + ptrdiff_t(row) * fill.columns;
        for (int column = range.first; column < range.last;) {
            if (pending[column] == Block::Part) {
                pending[column] = Block::Done;
                fillPart(s, blockBox(fill, column, row));
            }
            if (pending[column] != Block::Whole) {
                ++column;
                continue;
            }
            int end = column;
            while (end < range.last && pending[end] == Block::Whole)
                pending[end++] = Block::Done;
            Box run = blockBox(fill, column, row);
            run.right = blockBox(fill, end - 1, row).right;
            fillBox(screenSurface(s), run, fill.pixel);
            column = end;
        }
    }
}

} // namespace

bool holdFill(Dc& dc, const Box& box, const RealizedBrush& brush, uint8_t rop)
{
    GdiState& s = *dc.owner;
    if (!s.holdDrawing || !brush.solid || rop != 0xF0 || dc.kind != DcKind::Screen)
        return false;
    HeldFill& fill = s.heldFill;
    fill.clip = clipOf(dc);
    fill.clip.intersect(box);
    fill.box = fill.clip.bounds();
    if (long(fill.box.width()) * fill.box.height() < kLeastHeldPixels)
        return false;
    fill.active = true;
    fill.pixel = brush.pixels[0][0];
    fill.originX = blockOrigin(box.left, fill.box.left);
    fill.originY = blockOrigin(box.top, fill.box.top);
    fill.columns = (fill.box.right - fill.originX + kFillBlock - 1) / kFillBlock;
    fill.rows = (fill.box.bottom - fill.originY + kFillBlock - 1) / kFillBlock;
    markBlocks(fill);
    markDrawn(dc, fill.box);
    updateSettled(s);
    return true;
}

void drawHeldFill(GdiState& s)
{
    HeldFill& fill = s.heldFill;
    if (!fill.active)
        return;
    fillBlocks(s, {0, fill.columns, 0, fill.rows});
    fill.active = false;
    updateSettled(s);
}

void fillUnder(GdiState& s, const Box& box)
{
    HeldFill& fill = s.heldFill;
    Box part = intersection(box, fill.box);
    if (!fill.active || part.empty())
        return;
    fillBlocks(s, blocksUnder(fill, part));
}

bool takeHeldBlock(GdiState& s, const Box& box)
{
    HeldFill& fill = s.heldFill;
    int dx = box.left - fill.originX, dy = box.top - fill.originY;
    if (!fill.active || box.width() != kFillBlock || box.height() != kFillBlock || dx < 0 || dy < 0 ||
        dx % kFillBlock != 0 || dy % kFillBlock != 0 || !boxContains(fill.box, box))
        return false;
    Block& pending = fill.pending[size_t(dy / kFillBlock) * size_t(fill.columns) + size_t(dx / kFillBlock)];
    if (pending != Block::Whole)
        return false;
    pending = Block::Done;
    return true;
}

} // namespace win16::gdi
