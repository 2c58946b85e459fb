// Parsers of the compiled resource forms (see resources.h) into plain structs.
//
// Each parser takes the resource's bytes and returns std::nullopt when they
// are truncated or malformed; it never reads past the span. Nothing here
// makes handles or draws: USER builds menus, accelerators, icons, cursors
// and dialogs on these, GDI builds bitmaps on decodeDib.
//
// Colours in the results are 0x00RRGGBB (red in bits 16-23), NOT COLORREF;
// pixel arrays are top-down rows of `width` entries whatever the source order.
#pragma once

#include "win16/types.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace win16::res {

using Bytes = std::span<const uint8_t>;

// ---- dialogs ----------------------------------------------------------------

struct DialogItem {
    int16_t x = 0;
    int16_t y = 0;
    int16_t cx = 0;
    int16_t cy = 0;
    WORD id = 0; // -1 in the script is 0xFFFF
    DWORD style = 0;
    std::string className;           // predefined classes come back as "BUTTON",
                                     // "EDIT", "STATIC", "LISTBOX", "SCROLLBAR",
                                     // "COMBOBOX"; others as written
    std::string text;                // empty when textOrdinal is set
    std::optional<WORD> textOrdinal; // e.g. the icon id of an SS_ICON static
    std::vector<uint8_t> extra;      // the item's extra bytes (usually none)
};

struct DialogTemplate {
    DWORD style = 0;
    int16_t x = 0;
    int16_t y = 0;
    int16_t cx = 0;
    int16_t cy = 0;
    std::string menu; // empty: no menu (or see menuOrdinal)
    std::optional<WORD> menuOrdinal;
    std::string className; // empty: the platform's dialog class
    std::string caption;
    WORD pointSize = 0; // only with DS_SETFONT (0x40)
    std::string faceName;
    std::vector<DialogItem> items;
};

std::optional<DialogTemplate> parseDialogTemplate(Bytes bytes);

// ---- menus --------------------------------------------------------------------

// Flag bits as stored in a menu template.
constexpr WORD kMenuGrayed = 0x0001;
constexpr WORD kMenuInactive = 0x0002; // MF_DISABLED
constexpr WORD kMenuChecked = 0x0008;
constexpr WORD kMenuPopup = 0x0010;
constexpr WORD kMenuBarBreak = 0x0020;
constexpr WORD kMenuBreak = 0x0040;
constexpr WORD kMenuEnd = 0x0080;
constexpr WORD kMenuHelp = 0x4000; // MF_HELP: right-aligned on the bar

struct MenuItem {
    WORD flags = 0;                 // as stored, without kMenuEnd
    WORD id = 0;                    // 0 for pop-ups
    std::string text;               // "&" and "\t" kept as written
    std::vector<MenuItem> children; // a pop-up's items

    bool isPopup() const { return (flags & kMenuPopup) != 0; }
    // MENUITEM SEPARATOR is stored as an item with no flags, id 0 and no text.
    bool isSeparator() const { return !isPopup() && id == 0 && text.empty(); }
};

// The menu bar's items, each pop-up with its children.
std::optional<std::vector<MenuItem>> parseMenuTemplate(Bytes bytes);

// ---- accelerators -------------------------------------------------------------

constexpr BYTE kAccelVirtKey = 0x01;  // FVIRTKEY: key is a virtual-key code
constexpr BYTE kAccelNoInvert = 0x02; // FNOINVERT
constexpr BYTE kAccelShift = 0x04;    // FSHIFT
constexpr BYTE kAccelControl = 0x08;  // FCONTROL
constexpr BYTE kAccelAlt = 0x10;      // FALT
constexpr BYTE kAccelLast = 0x80;     // end of table (not kept in Accel)

struct Accel {
    BYTE flags = 0; // without kAccelLast
    WORD key = 0;   // character code, or virtual key with kAccelVirtKey
    WORD cmd = 0;
};

// The entries in table order (the first match wins).
std::optional<std::vector<Accel>> parseAcceleratorTable(Bytes bytes);

// ---- bitmaps --------------------------------------------------------------------

struct Dib {
    int width = 0;
    int height = 0;                // always positive
    int bitsPerPixel = 0;          // 1, 4, 8 or 24
    std::vector<uint32_t> palette; // 0x00RRGGBB; empty for 24 bits
    std::vector<uint32_t> pixels;  // width * height colours, top-down
    std::vector<uint8_t> indices;  // width * height palette indices, top-down;
                                   // empty for 24 bits (for 1 bit: the plane)
};

// A packed DIB (BITMAPINFOHEADER or BITMAPCOREHEADER, palette, bits, rows
// bottom-up or, with a negative height, top-down); a whole .bmp file is
// accepted too. Uncompressed only. FIXME: no RLE4/RLE8, no 16/32 bits.
std::optional<Dib> decodeDib(Bytes bytes);
// The same in two steps, for pixels of the caller's: the size, depth and
// palette (no pixels nor indices), then every pixel, top-down, as the entry
// of `colours` its palette index names (24 bits: its own colour). Both fail
// on bytes decodeDib refuses.
std::optional<Dib> readDibHeader(Bytes bytes);
bool decodeDibPixels(Bytes bytes, const std::array<uint32_t, 256>& colours, uint32_t* pixels);

// ---- icons and cursors ----------------------------------------------------------

struct IconImage {
    int width = 0;
    int height = 0;
    int hotspotX = 0; // cursors only; 0 for icons
    int hotspotY = 0;
    std::vector<uint32_t> pixels; // the XOR (colour) image, 0x00RRGGBB, top-down
    std::vector<uint8_t> mask;    // the AND mask, one 0/1 per pixel, top-down:
                                  // 1 = transparent (screen kept), 0 = pixel drawn
};

// The image of a .ico file that fits best: `width` x `height` when present
// (the deepest of those), else the largest. 1-, 4- and 8-bit images.
std::optional<IconImage> parseIcon(Bytes bytes, int width = 32, int height = 32);
// The same for a .cur file, with its hot spot.
std::optional<IconImage> parseCursor(Bytes bytes, int width = 32, int height = 32);

} // namespace win16::res
