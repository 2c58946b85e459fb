// Bitmap objects inside GDI, for LoadBitmap, the DIB calls and USER's icons.
#pragma once

#include "gdi_state.h"
#include "win16/res/templates.h"

#include <span>

namespace win16::gdi {

enum class BitmapFormat { Mono, Color };

// A black bitmap; 0 when the size is negative or the table is full.
HBITMAP createBitmap(int width, int height, BitmapFormat format);
// The bitmap of the bytes of a packed DIB or a .bmp file; 0 when malformed.
// A 1-bit DIB becomes monochrome (1 where the palette colour is white);
// every other depth becomes a colour bitmap.
HBITMAP createBitmapFromDib(std::span<const uint8_t> bytes);

} // namespace win16::gdi
