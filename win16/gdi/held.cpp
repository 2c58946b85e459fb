// Held drawing: see held.h.
#include "held.h"

#include <algorithm>
#include <limits>

namespace win16::gdi {

namespace {

// Smaller fills (a button face, a text background) are drawn at once.
constexpr long kLeastHeldPixels = 256L * 256;
// A mask blit narrower or lower than this teaches a fill no blocks.
constexpr int kLeastBlockSide = 8;

void updateSettled(GdiState& s)
{
    s.settled = !s.heldMask.dest && !s.heldTile.dest && !s.heldFill.active && s.tileWorker.idle();
}

Surface screenSurface(GdiState& s)
{
    return surfaceOf(s.screen, DcKind::Screen);
}

// ---- the fill

Box blockBox(const HeldFill& fill, int column, int row)
{
    int left = fill.originX + column * fill.blockWidth, top = fill.originY + row * fill.blockHeight;
    return intersection(fill.box, Box {left, top, left + fill.blockWidth, top + fill.blockHeight});
}

// The blocks [first, last) x [top, bottom) that `box` (inside fill.box) touches.
struct BlockRange {
    int first, last, top, bottom;
};
BlockRange blocksUnder(const HeldFill& fill, const Box& box)
{
    return {(box.left - fill.originX) / fill.blockWidth,
            (box.right - 1 - fill.originX) / fill.blockWidth + 1,
            (box.top - fill.originY) / fill.blockHeight,
            (box.bottom - 1 - fill.originY) / fill.blockHeight + 1};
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
                fill.pending[size_t(row) * size_t(fill.columns) + size_t(column)] = boxContains(
                                                                                        rect, block)
                    ? Block::Whole
                    : Block::Part;
            }
    }
}

// The first mask blit onto the fill gives it blocks of its size, one of
// them the blit's box; false when the box is too small or sticks out.
bool learnBlocks(HeldFill& fill, const Box& box)
{
    int w = box.width(), h = box.height();
    if (w < kLeastBlockSide || h < kLeastBlockSide || !boxContains(fill.box, box))
        return false;
    fill.blockWidth = w;
    fill.blockHeight = h;
    fill.originX = box.left - (box.left - fill.box.left + w - 1) / w * w;
    fill.originY = box.top - (box.top - fill.box.top + h - 1) / h * h;
    fill.columns = (fill.box.right - fill.originX + w - 1) / w;
    fill.rows = (fill.box.bottom - fill.originY + h - 1) / h;
    fill.nextLeft = std::numeric_limits<int>::min();
    markBlocks(fill);
    return true;
}

// Before GDI's own thread touches pixels: the tiles handed over drawn.
void finishTiles(GdiState& s)
{
    s.tileWorker.finish();
}

void fillPart(GdiState& s, const Box& block)
{
    finishTiles(s);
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
            finishTiles(s);
            Box run = blockBox(fill, column, row);
            run.right = blockBox(fill, end - 1, row).right;
            fillBox(screenSurface(s), run, fill.pixel);
            column = end;
        }
    }
}

void drawHeldFill(GdiState& s)
{
    HeldFill& fill = s.heldFill;
    if (!fill.active)
        return;
    if (fill.blockWidth == 0)
        fillPart(s, fill.box);
    else
        fillBlocks(s, {0, fill.columns, 0, fill.rows});
    fill.active = false;
    updateSettled(s);
}

// Fills what of the held fill `box` (screen coordinates) touches: all of
// it while it has no blocks.
void fillUnder(GdiState& s, const Box& box)
{
    HeldFill& fill = s.heldFill;
    Box part = intersection(box, fill.box);
    if (!fill.active || part.empty())
        return;
    if (fill.blockWidth == 0)
        drawHeldFill(s);
    else
        fillBlocks(s, blocksUnder(fill, part));
}

// True when `box` is exactly one block still held: it is no longer held,
// and the caller draws all of it as if it had been filled.
bool takeHeldBlock(GdiState& s, const Box& box)
{
    HeldFill& fill = s.heldFill;
    if (!fill.active || (fill.blockWidth == 0 && !learnBlocks(fill, box)))
        return false;
    if (box.width() != fill.blockWidth || box.height() != fill.blockHeight
        || !boxContains(fill.box, box))
        return false;
    size_t at = fill.nextAt;
    if (box.left != fill.nextLeft || box.top != fill.nextTop) {
        // Dividing only where a row of cells starts.
        int dx = box.left - fill.originX, dy = box.top - fill.originY;
        if (dx % fill.blockWidth != 0 || dy % fill.blockHeight != 0)
            return false;
        at = size_t(dy / fill.blockHeight) * size_t(fill.columns) + size_t(dx / fill.blockWidth);
    }
    if (fill.pending[at] != Block::Whole)
        return false;
    fill.pending[at] = Block::Done;
    fill.nextLeft = box.right;
    fill.nextTop = box.top;
    fill.nextAt = at + 1;
    return true;
}

bool holdFill(const Drawing& d)
{
    GdiState& s = *d.dest.owner;
    if (!s.holdDrawing || !d.brush->solid || d.rop != kRopPatCopy || d.dest.kind != DcKind::Screen)
        return false;
    HeldFill& fill = s.heldFill;
    fill.clip = clipOf(d.dest);
    fill.clip.intersect(d.box);
    fill.box = fill.clip.bounds();
    if (long(fill.box.width()) * fill.box.height() < kLeastHeldPixels)
        return false;
    fill.active = true;
    fill.pixel = d.brush->pixels[0][0];
    fill.blockWidth = fill.blockHeight = 0;
    markDrawn(d.dest, fill.box);
    updateSettled(s);
    return true;
}

// ---- the mask and the tile

bool streamedTile(GdiState& s)
{
    s.streamed = s.streamed || s.streamTiles;
    return s.streamTiles;
}

// A tile that writes its box and reads none of the screen: drawn by the
// worker where there is one (tile_worker.h), else at once.
void handOverTile(GdiState& s, const TileJob& job)
{
    if (s.tileWorker.available())
        s.tileWorker.draw(job);
    else
        drawTileJob(job);
}

void drawHeldTile(GdiState& s)
{
    HeldTile& tile = s.heldTile;
    if (!tile.dest)
        return;
    TileJob job;
    job.d = tile.pixels;
    job.dStride = int32_t(tile.stride);
    job.picture = tile.picture;
    job.pictureStride = int32_t(tile.pictureStride);
    job.width = int16_t(tile.box.width());
    job.height = int16_t(tile.box.height());
    job.streamed = streamedTile(s);
    handOverTile(s, job);
    tile.dest = nullptr;
    updateSettled(s);
}

// On a block of a held fill, the mask alone is a copy in the colours it
// leaves of the fill; on the held tile, it goes over the tile drawn first.
void drawHeldMask(GdiState& s)
{
    HeldMask& held = s.heldMask;
    if (!held.dest)
        return;
    if (held.onTile)
        drawHeldTile(s);
    finishTiles(s);
    applyRopBits(held.onFill ? kRopSrcCopy : kRopSrcAnd, held.pixels, held.stride, held.bits,
                 held.bitsStride, held.bitsX, held.box.width(), held.box.height(), held.fg,
                 held.bg);
    held.dest = nullptr;
    updateSettled(s);
}

// What of `box` the clip lets through, when that is one rectangle: all of
// it inside a clip of several, the overlap with a clip of one.
bool clipToOneRectangle(const Region& clip, const Box& box, Box& part)
{
    if (clip.isRectangle()) {
        Box rectangle = clip.rectangle();
        part = boxContains(rectangle, box) ? box : intersection(box, rectangle);
        return true;
    }
    part = box;
    return !box.empty() && clip.covers(box);
}

bool isHeldTile(const HeldTile& tile, const Dc& dest, const Surface& destSurface, const Box& part)
{
    return tile.dest == &dest && tile.box == part
        && tile.pixels == destSurface.row(part.top) + part.left;
}

// A mask blit from packed bits onto a colour surface is held when its
// clipped `part` is one rectangle, unless there is nothing to draw. On a
// block of a held fill it takes the block over, and leaves it unfilled; on
// the held tile's box it leaves the tile undrawn.
bool holdMask(const Drawing& d, const Box& part)
{
    const BlitSource& source = *d.source;
    if (d.rop != kRopSrcAnd || !d.dest.owner->holdDrawing || d.surface.mono || !source.surface.mono
        || !source.bitmap)
        return false;
    if (part.empty())
        return true;
    GdiState& s = *d.dest.owner;
    bool onTile = isHeldTile(s.heldTile, d.dest, d.surface, part);
    if (!onTile && s.heldTile.dest)
        drawHeldTile(s);
    bool onFill = !onTile && d.surface.screen && takeHeldBlock(s, part);
    if (!onFill && !onTile && d.surface.screen)
        fillUnder(s, part);
    // Field by field: a whole-record copy here stalls on store forwarding.
    HeldMask& held = s.heldMask;
    held.dest = &d.dest;
    held.pixels = d.surface.row(part.top) + part.left;
    held.stride = d.surface.stride;
    held.box = part;
    held.bitsStride = packedStride(*source.bitmap);
    held.bits = packedRows(*source.bitmap) + ptrdiff_t(part.top + source.offsetY) * held.bitsStride;
    held.bitsX = part.left + source.offsetX;
    source.bitmap->readByJobs = true; // a job may read the bits
    held.onFill = onFill;
    held.onTile = onTile;
    // On a fill, what the mask leaves of it.
    uint32_t under = onFill ? s.heldFill.pixel : kWhite;
    held.fg = toPixel(d.dest.attrs.textColor) & under;
    held.bg = toPixel(d.dest.attrs.bkColor) & under;
    s.settled = false;      // the mask is held
    if (!onFill && !onTile) // else the fill counted as drawn already
        markDrawn(d.dest, part);
    return true;
}

// On black the mask leaves the picture as it is: it is held as the tile.
void holdTile(GdiState& s, const HeldMask& held, const uint32_t* picture, ptrdiff_t pictureStride)
{
    HeldTile& tile = s.heldTile;
    tile.dest = held.dest;
    tile.pixels = held.pixels;
    tile.stride = held.stride;
    tile.box = held.box;
    tile.picture = picture;
    tile.pictureStride = pictureStride;
}

// The picture after a held mask: SRCPAINT from another colour surface onto
// the same clipped part of the same DC, still on the same surface.
bool joinHeldMask(const Drawing& d, const Box& part)
{
    GdiState& s = *d.dest.owner;
    HeldMask& held = s.heldMask;
    const BlitSource& source = *d.source;
    if (held.dest != &d.dest || d.rop != kRopSrcPaint || source.surface.mono
        || source.surface.pixels == d.surface.pixels)
        return false;
    if (part != held.box || held.pixels != d.surface.row(part.top) + part.left)
        return false;
    const uint32_t* picture = source.surface.row(part.top + source.offsetY) + part.left
        + source.offsetX;
    if ((held.onTile || held.onFill) && source.bitmap)
        source.bitmap->readByJobs = true; // a job reads the picture (also as a held tile)
    if (held.onTile) {
        TileJob job;
        job.d = held.pixels;
        job.dStride = int32_t(held.stride);
        job.under = s.heldTile.picture;
        job.underStride = int32_t(s.heldTile.pictureStride);
        job.bits = held.bits;
        job.bitsStride = int32_t(held.bitsStride);
        job.bitsX = int16_t(held.bitsX);
        job.fg = held.fg;
        job.bg = held.bg;
        job.picture = picture;
        job.pictureStride = source.surface.stride;
        job.width = int16_t(part.width());
        job.height = int16_t(part.height());
        job.streamed = streamedTile(s);
        handOverTile(s, job);
        s.heldTile.dest = nullptr;
    } else if (held.onFill && held.fg == 0 && held.bg == 0) {
        holdTile(s, held, picture, source.surface.stride);
    } else {
        finishTiles(s);
        applyMaskThenPaint(held.onFill ? Under::Known : Under::Surface, held.pixels, held.stride,
                           held.bits, held.bitsStride, held.bitsX, held.fg, held.bg, picture,
                           source.surface.stride, part.width(), part.height());
    }
    held.dest = nullptr;
    updateSettled(s);
    return true;
}

bool holdBlit(const Drawing& d)
{
    GdiState& s = *d.dest.owner;
    // Only a mask and its picture are held: the clip is looked at for them.
    Box part;
    bool oneRectangle = (d.rop == kRopSrcAnd || d.rop == kRopSrcPaint)
        && clipToOneRectangle(clipOf(d.dest), d.box, part);
    if (oneRectangle && joinHeldMask(d, part))
        return true;
    drawHeldMask(s);
    if (d.box.empty())
        return true;
    if (d.source->surface.screen) {
        drawHeldTile(s);
        drawHeldFill(s);
    }
    if (oneRectangle && holdMask(d, part))
        return true;
    drawHeldTile(s);
    if (d.surface.screen)
        fillUnder(s, d.box);
    return false;
}

} // namespace

bool hold(const Drawing& drawing)
{
    bool held = drawing.source ? holdBlit(drawing) : holdFill(drawing);
    if (!held)
        finishTiles(*drawing.dest.owner); // the caller draws
    return held;
}

void drawHeld(GdiState& s)
{
    drawHeldMask(s);
    drawHeldTile(s);
    drawHeldFill(s);
    finishTiles(s);
    updateSettled(s);
}

} // namespace win16::gdi
