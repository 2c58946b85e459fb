// Held drawing: drawing that waits while only bookkeeping comes between, so
// that a picture's fill and the mask and picture of each tile on it write
// each pixel once. The records are HeldFill, HeldMask and HeldTile
// (gdi_state.h); all of it lives in held.cpp.
//
// What may be held, at most one of each:
//  - a fill: PATCOPY of a solid brush on a screen DC, of at least
//    kLeastHeldPixels inside its clip. It is kept in blocks the size of the
//    first mask blit onto it and lined up with that blit, so that the cells
//    of a picture are its blocks whatever their size or scroll position;
//  - a mask: SRCAND from a monochrome bitmap onto a colour surface, the
//    clipped box inside one rectangle of the clip;
//  - a tile: the picture that a SRCPAINT put over a mask on a black block of
//    the fill (the first tile of a cell); the next mask and picture on the
//    same box write the box once, reading the picture instead of the screen.
//
// What settles it (draws it as drawing at once would have):
//  - every GDI call but CreateCompatibleDC, SelectObject, DeleteDC,
//    DeleteObject of anything but a bitmap and BitBlt: they reach GDI
//    through state(), which draws everything held first;
//  - DeleteObject of a bitmap, which a held mask or tile may still read;
//  - a blit, through hold(), for what it reads or covers: the blocks of the
//    fill under it, the held mask unless it is the mask's picture, the held
//    tile unless it is the next mask on the tile's box, everything when it
//    reads the screen;
//  - screenPixels, takeDirtyRects and settleScreen, before the message loop
//    shows the screen or waits.
// The dirty area is recorded as the drawing is held, as if it were drawn.
#pragma once

#include "raster.h"

namespace win16::gdi {

// Where a blit reads.
struct BlitSource {
    Surface surface;
    int offsetX = 0, offsetY = 0; // source surface = destination surface + offset
    COLORREF bkColor = 0;         // the source DC's, made a pixel only where converted
    Bitmap* bitmap = nullptr;     // behind the surface, unless it is a copy
};

// A drawing call about to draw: a fill (brush) or a blit (source).
struct Drawing {
    Dc& dest;
    const Surface& surface; // the destination's
    Box box;                // surface coordinates, not clipped
    uint8_t rop = 0;
    const RealizedBrush* brush = nullptr;
    const BlitSource* source = nullptr;
};

// The one way in. True when nothing is left for the caller to draw: the
// drawing is held, joined to what was held, or draws nothing. False after
// drawing whatever held drawing it reads or covers: the caller draws now.
bool hold(const Drawing& drawing);

// Draws everything held.
void drawHeld(GdiState& s);

} // namespace win16::gdi
