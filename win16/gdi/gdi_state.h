// The GDI module's state: the object table with its free lists, the screen
// surface and the scratch rows the blitter reuses.
#pragma once

#include "win16/backend/screen_store.h"
#include "win16/gdi/dirty.h"
#include "win16/gdi/fonts.h"
#include "win16/gdi/region.h"
#include "win16/gdi/tile_worker.h"
#include "win16/core/context.h"
#include "win16/gdi.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace win16::gdi {

enum class Kind : uint8_t { Free, Pen, Brush, Font, Bitmap, Region, Dc };

// Pixels are 0x00RRGGBB; a monochrome surface holds only 0 and 0xFFFFFF.
constexpr uint32_t kWhite = 0x00FFFFFF;

// Pixel rows start on a cache line, so that a tile's rows (a multiple of
// 16 pixels wide, at a multiple of 16 across) span whole lines only.
template <class T> struct CacheLineAllocator {
    using value_type = T;
    static constexpr std::align_val_t kAlignment {64};
    CacheLineAllocator() = default;
    template <class U> CacheLineAllocator(const CacheLineAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kAlignment)); }
    void deallocate(T* p, size_t) { ::operator delete(p, kAlignment); }
    friend bool operator==(const CacheLineAllocator&, const CacheLineAllocator&) { return true; }
};
using PixelRows = std::vector<uint32_t, CacheLineAllocator<uint32_t>>;

struct Bitmap {
    int width = 0;
    int height = 0;
    bool mono = true;
    PixelRows pixels; // width * height, top-down; the screen's are in its store
    backend::ScreenStore* store = nullptr; // the screen only
    HDC selectedInto = 0;
    // Monochrome ones: the pixels as bits (packed_bits.h), with the rows
    // changed since they were packed.
    std::vector<uint64_t> packed;
    int staleTop = 0, staleBottom = std::numeric_limits<int>::max();
    // Read by a tile job handed over, so maybe copied by the tile worker
    // (block_copies.h): a change must drop the copies.
    bool readByJobs = false;
};

struct Pen {
    int style = PS_SOLID;
    int width = 0;
    COLORREF color = 0;
};

enum class BrushStyle { Solid, Null, Hatched, Pattern };

struct Brush {
    BrushStyle style = BrushStyle::Solid;
    COLORREF color = 0;
    int hatch = 0;
    HBITMAP patternSource = 0; // what GetObject reports for a pattern brush
    bool monoPattern = false;  // bits drawn in the DC's text and background colours
    uint32_t pattern[8][8] = {};
};

struct Font {
    LOGFONT logFont {};
    const FontFace* face = nullptr;
};

struct RegionObject {
    Region region;
};

enum class DcKind { Memory, Screen };

// What SaveDC keeps: plain values, and the clip region.
struct DcValues {
    COLORREF textColor = 0;
    COLORREF bkColor = 0x00FFFFFF;
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int stretchMode = BLACKONWHITE;
    UINT textAlign = TA_LEFT | TA_TOP;
    HPEN pen = 0;
    HBRUSH brush = 0;
    HFONT font = 0;
    HBITMAP bitmap = 0;
    int posX = 0, posY = 0;
    int brushOrgX = 0, brushOrgY = 0;
    int windowOrgX = 0, windowOrgY = 0;
    int viewportOrgX = 0, viewportOrgY = 0;
    bool hasClip = false;
};

struct DcAttributes : DcValues {
    Region clip; // device coordinates

    // Back to the defaults without remaking the region.
    void reset()
    {
        if (hasClip) [[unlikely]]
            clip.clear();
        static_cast<DcValues&>(*this) = DcValues {};
    }
};

struct GdiState;

struct Dc {
    GdiState* owner = nullptr; // saves a context lookup on the hot paths
    Bitmap* target = nullptr;  // what it draws on: the screen or the selected bitmap
    DcKind kind = DcKind::Memory;
    DcAttributes attrs;
    std::vector<DcAttributes> saved;
    int originX = 0, originY = 0; // screen DCs: device (0, 0) on the screen
    int offsetX = 0, offsetY = 0; // surface minus logical coordinates (updateOffset)
    Region visible;               // screen DCs, screen coordinates
    Region effective;             // the clip in surface coordinates
    bool effectiveValid = false;
    bool information = false; // CreateIC's: answers as the display does
};

// One kind's objects; freed slots are reused last-freed first so that the
// steady state of create/delete allocates nothing.
template <class T> class Pool {
public:
    struct Slot {
        uint32_t index;
        T* item;
    };
    Slot acquire()
    {
        if (m_free.empty()) {
            m_items.emplace_back();
            return {uint32_t(m_items.size() - 1), &m_items.back()};
        }
        Slot slot = m_free.back();
        m_free.pop_back();
        return slot;
    }
    // Freed slots keep their address: reusing one costs no index arithmetic.
    void release(uint32_t index, T* item) { m_free.push_back({index, item}); }
    T& operator[](uint32_t index) { return m_items[index]; }

private:
    std::deque<T> m_items; // a deque keeps references valid while it grows
    std::vector<Slot> m_free;
};

// 16 bytes: a lookup is a shift, and four entries share a cache line.
struct HandleEntry {
    Kind kind = Kind::Free;
    bool stock = false;
    uint16_t index = 0;       // in its pool: no more objects than handles
    uint32_t selectCount = 0; // DCs and saved DC states holding it (bitmaps: at most one DC)
    void* object = nullptr;   // the pool slot, so lookups skip the pool's index arithmetic
};
static_assert(sizeof(void*) != 8 || sizeof(HandleEntry) == 16); // 12 with 4-byte pointers

// Held drawing (held.h): a picture's fill of the screen, the mask of a tile
// and the first tile of a cell wait for what is drawn over them.

// A mask drawn with SRCAND: the SRCPAINT of the picture onto the same box
// that nearly always follows is then done in the same pass.
struct HeldMask {
    Dc* dest = nullptr;         // null: nothing held
    uint32_t* pixels = nullptr; // the box's first pixel
    ptrdiff_t stride = 0;
    Box box;                        // surface coordinates, clipped
    const uint64_t* bits = nullptr; // packed rows from the box's first row
    ptrdiff_t bitsStride = 0;
    int bitsX = 0;
    uint32_t fg = 0, bg = 0;
    bool onFill = false; // the box is a block of the held fill, not yet filled
    bool onTile = false; // the box is the held tile's, not yet drawn
};

// A picture that a mask on a block of a black held fill left as it is (the
// first tile of a cell).
struct HeldTile {
    Dc* dest = nullptr;         // null: nothing held
    uint32_t* pixels = nullptr; // the box's first pixel
    ptrdiff_t stride = 0;
    Box box;
    const uint32_t* picture = nullptr; // its first pixel for the box
    ptrdiff_t pictureStride = 0;
};

// A solid fill of the screen, in blocks learnt from the first mask blit onto
// it; a block is filled when something draws on it.
enum class Block : uint8_t { Done, Whole, Part }; // Part: cut by the clip
struct HeldFill {
    bool active = false;
    Box box;     // screen coordinates: the bounds of what is filled
    Region clip; // what is filled, within box
    uint32_t pixel = 0;
    int blockWidth = 0, blockHeight = 0; // 0: no blocks learnt yet
    int originX = 0, originY = 0;        // block (0, 0), at or above and left of box
    int columns = 0, rows = 0;
    std::vector<Block> pending; // per block, row by row
    // The block right of the last one taken, and its index in `pending`.
    int nextLeft = std::numeric_limits<int>::min(), nextTop = 0;
    size_t nextAt = 0;
};

// Handles start above the small integers so that a stray index or id is
// never taken for an object.
constexpr HANDLE kFirstHandle = 0x0100;

// An entry for every 16-bit handle, at the handle itself: a lookup is an
// index with no bounds to test. An entry of zeros is a free one, so the
// table's pages are the system's zeroed ones until handles reach them.
class HandleTable {
public:
    HandleTable() : m_entries(static_cast<HandleEntry*>(std::calloc(kCount, sizeof(HandleEntry))))
    {
        if (!m_entries)
            throw std::bad_alloc();
    }
    HandleEntry& operator[](HANDLE handle) { return m_entries.get()[handle]; }

private:
    static constexpr size_t kCount = size_t(1) << 16;
    struct Free {
        void operator()(HandleEntry* entries) const { std::free(entries); }
    };
    std::unique_ptr<HandleEntry, Free> m_entries;
};

struct GdiState {
    GdiState(); // with the stock objects
    GdiState(const GdiState&) = delete;
    GdiState& operator=(const GdiState&) = delete;

    bool settled = false;    // nothing held
    bool holdDrawing = true; // off: everything drawn at once (tests compare)
    HeldMask heldMask;
    HeldTile heldTile;
    HeldFill heldFill;
    // Held tiles of a screen larger than the caches are written past them;
    // `streamed`: some were since the screen was last handed out.
    bool streamTiles = false;
    bool streamed = false;
    HandleTable handles;
    uint32_t unusedHandles = kFirstHandle; // the first never handed out
    std::vector<HANDLE> freeHandles;
    // Deleted memory DCs, whose entries keep their pool slot: a tile's two
    // DCs come and go with every tile.
    std::vector<HDC> freeDcs;
    Pool<Pen> pens;
    Pool<Brush> brushes;
    Pool<Font> fonts;
    Pool<Bitmap> bitmaps;
    Pool<RegionObject> regions;
    Pool<Dc> dcs;

    HGDIOBJ stock[17] = {};
    HBITMAP defaultBitmap = 0; // the 1 x 1 monochrome bitmap of a new memory DC
    Bitmap* defaultTarget = nullptr;

    Bitmap screen; // mono = false
    std::shared_ptr<backend::ScreenStore> screenStore;
    DirtyArea dirty;

    std::vector<uint32_t> sourceRow, patternRow, sourceCopy; // blitter scratch

    // Last: it stops, its jobs drawn, before what they draw on goes.
    TileWorker tileWorker;
};

// Held drawing done.
[[gnu::noinline]] void settle(GdiState& s);

// The state with any held drawing left waiting: for the calls that touch no
// pixels, and for BitBlt, which deals with held drawing itself.
[[gnu::always_inline]] inline GdiState& stateAsHeld()
{
    return Context::instance().state<GdiState>(Slot::Gdi);
}

// Every call starts here, so it stays inline.
[[gnu::always_inline]] inline GdiState& state()
{
    GdiState& s = Context::instance().state<GdiState>(Slot::Gdi);
    if (!s.settled) [[unlikely]]
        settle(s);
    return s;
}

// ---- handle table

// A free handle, 0 when none is left.
inline HANDLE takeHandle(GdiState& s)
{
    if (!s.freeHandles.empty()) {
        HANDLE handle = s.freeHandles.back();
        s.freeHandles.pop_back();
        return handle;
    }
    if (s.unusedHandles >= 0xFFFF)
        return 0;
    return HANDLE(s.unusedHandles++);
}

// A new object of one kind from its pool; inline, as a tile's two DCs come
// and go with every tile.
template <class T> inline HANDLE newObjectIn(GdiState& s, Kind kind, Pool<T>& pool)
{
    HANDLE handle = takeHandle(s);
    if (handle == 0)
        return 0;
    auto [index, item] = pool.acquire();
    s.handles[handle] = HandleEntry {kind, false, uint16_t(index), 0, item};
    return handle;
}

template <class T>
inline void freeObjectIn(GdiState& s, HANDLE handle, HandleEntry& e, Pool<T>& pool)
{
    pool.release(e.index, static_cast<T*>(e.object));
    e = HandleEntry {};
    s.freeHandles.push_back(handle);
}

HANDLE newObject(GdiState& s, Kind kind);
inline HANDLE newObject(Kind kind)
{
    return newObject(state(), kind);
}
void freeObject(GdiState& s, HANDLE handle);
inline void freeObject(HANDLE handle)
{
    freeObject(state(), handle);
}

// The entry of a live object; null for a handle free or never handed out.
inline HandleEntry* anyEntry(GdiState& s, HANDLE handle)
{
    HandleEntry* e = &s.handles[handle];
    return e->kind != Kind::Free ? e : nullptr;
}
inline HandleEntry* entry(GdiState& s, HANDLE handle, Kind kind)
{
    HandleEntry* e = &s.handles[handle];
    return e->kind == kind ? e : nullptr;
}
inline HandleEntry* entry(HANDLE handle, Kind kind)
{
    return entry(state(), handle, kind);
}
Kind kindOf(HANDLE handle);

inline Dc* dc(GdiState& s, HANDLE handle)
{
    HandleEntry* e = entry(s, handle, Kind::Dc);
    if (!e)
        return nullptr;
    auto* d = static_cast<Dc*>(e->object);
    if (!d)
        __builtin_unreachable(); // a live entry has its object: callers test once
    return d;
}
inline Bitmap* bitmap(GdiState& s, HANDLE handle)
{
    HandleEntry* e = entry(s, handle, Kind::Bitmap);
    return e ? static_cast<Bitmap*>(e->object) : nullptr;
}

Pen* pen(HANDLE handle);
Brush* brush(HANDLE handle);
Font* font(HANDLE handle);
Bitmap* bitmap(HANDLE handle);
RegionObject* region(HANDLE handle);
Dc* dc(HANDLE handle);

// ---- colours
inline uint32_t toPixel(COLORREF c)
{
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline COLORREF toColorRef(uint32_t p)
{
    return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}
// Black or white, by intensity, for monochrome surfaces.
uint32_t toMono(uint32_t pixel);
// The pixel a colour becomes on a surface of the given kind.
inline uint32_t pixelFor(COLORREF c, bool mono)
{
    return mono ? toMono(toPixel(c)) : toPixel(c);
}

} // namespace win16::gdi
