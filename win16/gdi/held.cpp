// Held drawing: see held.h.
#include "held.h"

#include <algorithm>

namespace win16::gdi {

namespace {

// Smaller fills (a button face, a text background) are done at once.
constexpr long kLeastHeldPixels = 64L * kFillBlock * kFillBlock;

Box blockBox(const HeldFill& fill, int column, int row)
{
    return intersection(fill.box, Box {fill.box.left + column * kFillBlock, fill.box.top + row * kFillBlock,
                                       fill.box.left + (column + 1) * kFillBlock,
                                       fill.box.top + (row + 1) * kFillBlock});
}

Surface screenSurface(GdiState& s)
{
    Bitmap& b = s.screen;
    return Surface {b.pixels.data(), b.width, b.height, b.width, false, true};
}

// Fills the held blocks of columns [first, last) and rows [top, bottom), a
// run of neighbours at a time.
void fillBlocks(GdiState& s, int first, int last, int top, int bottom)
{
    HeldFill& fill = s.heldFill;
    Surface surface = screenSurface(s);
    for (int row = top; row < bottom; ++row) {
        uint8_t* pending = fill.pending.data() + ptrdiff_t(row) * fill.columns;
        for (int column = first; column < last;) {
            if (!pending[column]) {
                ++column;
                continue;
            }
            int end = column;
            while (end < last && pending[end])
                pending[end++] = 0;
            Box run = blockBox(fill, column, row);
            run.right = blockBox(fill, end - 1, row).right;
            fillBox(surface, run, fill.pixel);
            column = end;
        }
    }
}

} // namespace

bool holdFill(Dc& dc, const Box& box, const RealizedBrush& brush, uint8_t rop)
{
    if (!brush.solid || rop != 0xF0 || dc.kind != DcKind::Screen)
        return false;
    const Region& clip = clipOf(dc);
    if (!clip.isRectangle())
        return false;
    const pixman_box32_t& r = clip.rects().front();
    Box part = intersection(box, Box {r.x1, r.y1, r.x2, r.y2});
    if (part.empty() || long(part.width()) * part.height() < kLeastHeldPixels)
        return false;
    GdiState& s = *dc.owner;
    HeldFill& fill = s.heldFill;
    fill.active = true;
    fill.box = part;
    fill.pixel = brush.pixels[0][0];
    fill.columns = (part.width() + kFillBlock - 1) / kFillBlock;
    fill.rows = (part.height() + kFillBlock - 1) / kFillBlock;
    fill.pending.assign(size_t(fill.columns) * size_t(fill.rows), 1);
    markDrawn(dc, part);
    updateSettled(s);
    return true;
}

void drawHeldFill(GdiState& s)
{
    HeldFill& fill = s.heldFill;
    if (!fill.active)
        return;
    fillBlocks(s, 0, fill.columns, 0, fill.rows);
    fill.active = false;
    updateSettled(s);
}

void fillUnder(GdiState& s, const Box& box)
{
    HeldFill& fill = s.heldFill;
    Box part = intersection(box, fill.box);
    if (!fill.active || part.empty())
        return;
    fillBlocks(s, (part.left - fill.box.left) / kFillBlock, (part.right - 1 - fill.box.left) / kFillBlock + 1,
               (part.top - fill.box.top) / kFillBlock, (part.bottom - 1 - fill.box.top) / kFillBlock + 1);
}

bool takeHeldBlock(GdiState& s, const Box& box)
{
    HeldFill& fill = s.heldFill;
    int dx = box.left - fill.box.left, dy = box.top - fill.box.top;
    if (!fill.active || box.width() != kFillBlock || box.height() != kFillBlock || dx < 0 || dy < 0 ||
        dx % kFillBlock != 0 || dy % kFillBlock != 0 || box.right > fill.box.right || box.bottom > fill.box.bottom)
        return false;
    uint8_t& pending = fill.pending[size_t(dy / kFillBlock) * size_t(fill.columns) + size_t(dx / kFillBlock)];
    if (!pending)
        return false;
    pending = 0;
    return true;
}

} // namespace win16::gdi
