// Drawing held back must never show: a random run of fills, tiles, copies,
// lines on screen DCs and changes of the tiles' bitmaps gives the same screens and the same dirty
// area as the same run drawn at once, with held tiles stored through the caches or past them.
#include "win16.h"
#include "win16/core/context.h"
#include "win16/gdi/gdi_state.h"
#include "win16/gdi/screen.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <vector>

namespace {

// Rows of whole 16-byte groups, so that tiles on the grid may be streamed.
constexpr int kScreenWidth = 332, kScreenHeight = 270;
constexpr int kSheetWidth = 100, kSheetHeight = 70;

struct Outcome {
    std::vector<uint64_t> screens; // a hash of the screen every few steps
    std::vector<uint8_t> dirty;    // 1 per pixel reported drawn
};

uint64_t screenHash()
{
    win16::backend::PixelView view = win16::gdi::screenPixels();
    uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            hash = (hash ^ view.pixels[ptrdiff_t(y) * view.stride + x]) * 1099511628211ull;
    return hash;
}

// A sheet of random colours and a random mask of the same size.
void makeRandomArtwork(std::mt19937& random, HBITMAP& sheet, HBITMAP& mask)
{
    std::vector<uint32_t> colours(size_t(kSheetWidth) * kSheetHeight);
    for (uint32_t& c : colours)
        c = random() & 0xFFFFFF;
    sheet = CreateBitmap(kSheetWidth, kSheetHeight, 1, 32, colours.data());
    int rowBytes = (kSheetWidth + 15) / 16 * 2;
    std::vector<uint8_t> bits(size_t(rowBytes) * kSheetHeight);
    for (uint8_t& b : bits)
        b = uint8_t(random());
    mask = CreateBitmap(kSheetWidth, kSheetHeight, 1, 1, bits.data());
}

class Player {
public:
    enum class Drawing { Held, HeldStreamed, AtOnce };

    Player(unsigned seed, Drawing drawing) : m_random(seed)
    {
        win16::Context::instance().reset();
        win16::gdi::state().holdDrawing = drawing != Drawing::AtOnce;
        win16::gdi::initScreen(kScreenWidth, kScreenHeight);
        // As on a screen larger than the caches.
        win16::gdi::state().streamTiles = drawing == Drawing::HeldStreamed;
        m_dcs[0] = win16::gdi::createScreenDc(
            0, 0, win16::gdi::Region(0, 0, kScreenWidth, kScreenHeight));
        // A client area off the block grid of the screen.
        m_dcs[1] = win16::gdi::createScreenDc(
            7, 5, win16::gdi::Region(7, 5, kScreenWidth, kScreenHeight));
        // A client area with a window over part of it.
        win16::gdi::Region visible(0, 0, kScreenWidth, kScreenHeight);
        visible.subtract(win16::gdi::Box {200, 0, kScreenWidth, 100});
        m_dcs[2] = win16::gdi::createScreenDc(0, 0, visible);
        m_lastFilled = m_dcs[0];
        makeArtwork();
        win16::gdi::takeDirtyRects();
    }

    ~Player()
    {
        for (HDC dc : m_dcs)
            win16::gdi::deleteScreenDc(dc);
        win16::Context::instance().reset();
    }

    // Later fills cover most of what went before: the screen is compared
    // every few steps, not only at the end.
    Outcome play(int steps)
    {
        Outcome out;
        out.dirty.assign(size_t(kScreenWidth) * kScreenHeight, 0);
        for (int i = 0; i < steps; ++i) {
            step();
            if (i % 3 == 2)
                out.screens.push_back(screenHash());
            if (i % 40 == 39)
                collectDirty(out);
        }
        collectDirty(out);
        return out;
    }

private:
    int pick(int n) { return int(m_random() % unsigned(n)); }
    COLORREF colour() { return pick(3) == 0 ? RGB(0, 0, 0) : COLORREF(m_random() & 0xFFFFFF); }

    // Between the calls of the run the screen may be read (the message loop
    // presents it): that draws anything held.
    void called()
    {
        if (pick(m_readsOneIn) == 0)
            GetPixel(m_dcs[0], 0, 0);
    }

    void makeArtwork() { makeRandomArtwork(m_random, m_sheet, m_mask); }

    // The sheet or the mask drawn on, or both made anew (their rows may come
    // back where the old ones were), between the tiles that read them.
    void changeArtwork()
    {
        int how = pick(3);
        if (how == 2) {
            DeleteObject(m_sheet);
            called();
            DeleteObject(m_mask);
            called();
            makeArtwork();
            return;
        }
        HDC dc = CreateCompatibleDC(0);
        HGDIOBJ old = SelectObject(dc, how == 0 ? m_sheet : m_mask);
        called();
        PatBlt(dc, pick(kSheetWidth), pick(kSheetHeight), 1 + pick(60), 1 + pick(40), DSTINVERT);
        called();
        SelectObject(dc, old);
        DeleteDC(dc);
        called();
    }

    // Tiles mostly go where the last fill went, as in a repaint.
    void step()
    {
        HDC dc = m_dcs[size_t(pick(3))];
        int kind = pick(11);
        if (kind >= 5 && pick(3) != 0)
            dc = m_lastFilled;
        switch (kind) {
        case 0:
            fill(dc, pick(3) == 0 ? Area::Whole : Area::Some);
            break;
        case 9:
            repaint(dc);
            break;
        case 1:
            copy(dc, pick(kScreenWidth) - 20, pick(kScreenHeight) - 20);
            break;
        case 2:
            screenToScreen(dc, pick(200), pick(150));
            break;
        case 3:
            line(dc);
            break;
        case 10:
            changeArtwork();
            break;
        case 4:
            SetTextColor(dc, colour());
            called();
            SetBkColor(dc, colour());
            called();
            break;
        default:
            tile(dc);
            break;
        }
    }

    enum class Area { Whole, Some };

    // A repaint: the whole client filled, then a run of cells of one or
    // two tiles each (a cell of one often copied to or from), with the
    // screen read less often than between steps. The cells are those of
    // the program, or of another size, or scrolled off the fill's corner.
    void repaint(HDC dc)
    {
        struct Grid {
            int width, height, offsetX, offsetY;
        };
        static const Grid grids[] = {{32, 32, 0, 0}, {32, 32, 0, 0},    {24, 24, 0, 0},
                                     {40, 16, 0, 0}, {32, 32, -13, -7}, {16, 24, 5, 9}};
        const Grid& grid = grids[pick(int(std::size(grids)))];
        m_readsOneIn = 40;
        fill(dc, Area::Whole);
        for (int cells = 1 + pick(12); cells > 0; --cells) {
            int x = grid.offsetX + grid.width * pick(kScreenWidth / grid.width);
            int y = grid.offsetY + grid.height * pick(kScreenHeight / grid.height);
            int layers = pick(4) == 0 ? 1 : 2;
            for (int layer = 0; layer < layers; ++layer)
                tileLayer(dc, x, y, grid.width, grid.height);
            if (layers == 1 && pick(2) == 0)
                copy(dc, x + pick(16), y + pick(16));
            else if (layers == 1 && pick(2) == 0)
                screenToScreen(dc, x + pick(16), y + pick(16));
        }
        m_readsOneIn = 8;
    }

    void fill(HDC dc, Area area)
    {
        m_lastFilled = dc;
        HBRUSH brush = CreateSolidBrush(colour());
        called();
        HGDIOBJ old = SelectObject(dc, brush);
        called();
        bool fromCorner = area == Area::Whole || pick(2) == 0;
        int cutRight = area == Area::Whole ? 0 : pick(50),
            cutBottom = area == Area::Whole ? 0 : pick(50);
        RECT r {SHORT(fromCorner ? 0 : pick(20)), SHORT(fromCorner ? 0 : pick(20)),
                SHORT(kScreenWidth - cutRight), SHORT(kScreenHeight - cutBottom)};
        if (pick(2))
            FillRect(dc, &r, brush);
        else
            PatBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, PATCOPY);
        called();
        SelectObject(dc, old);
        called();
        DeleteObject(brush);
        called();
    }

    // Mostly a tile on a cell of the client's grid, then its picture on the
    // same box; sometimes off the grid, cut by the edge or with another
    // picture after it. A cell often gets a second tile over the first.
    void tile(HDC dc)
    {
        int x = 32 * pick(11) + (pick(6) == 0 ? pick(32) : 0), y = 32 * pick(9);
        int width = pick(8) == 0 ? 1 + pick(40) : 32;
        int layers = 1 + pick(2);
        for (int layer = 0; layer < layers; ++layer)
            tileLayer(dc, x, y, width, 32);
    }

    void tileLayer(HDC dc, int x, int y, int width, int height)
    {
        // Often one of a few tiles of the sheet, as a program's are, so that
        // the same tiles come back after the artwork changes.
        bool few = pick(2) == 0;
        int sx = few ? 1 + 17 * pick(4) : pick(kSheetWidth - 32);
        int sy = few ? 1 + 17 * pick(3) : pick(kSheetHeight - 32);
        HDC sheetDc = CreateCompatibleDC(dc);
        called();
        HGDIOBJ oldSheet = SelectObject(sheetDc, m_sheet);
        called();
        HDC maskDc = CreateCompatibleDC(dc);
        called();
        HGDIOBJ oldMask = SelectObject(maskDc, m_mask);
        called();
        BitBlt(dc, x, y, width, height, maskDc, sx, sy, SRCAND);
        called();
        if (pick(6) == 0) {
            BitBlt(dc, x + pick(3), y, width, height, sheetDc, sx, sy + 1, SRCPAINT);
            called();
        } else if (pick(6) != 0) {
            BitBlt(dc, x, y, width, height, sheetDc, sx, sy, SRCPAINT);
            called();
        }
        SelectObject(maskDc, oldMask);
        called();
        SelectObject(sheetDc, oldSheet);
        called();
        DeleteDC(maskDc);
        called();
        DeleteDC(sheetDc);
        called();
    }

    void copy(HDC dc, int x, int y)
    {
        HDC sheetDc = CreateCompatibleDC(dc);
        called();
        HGDIOBJ old = SelectObject(sheetDc, m_sheet);
        called();
        const DWORD rops[] = {SRCCOPY, SRCINVERT, SRCAND, SRCPAINT, NOTSRCCOPY};
        BitBlt(dc, x, y, 1 + pick(90), 1 + pick(60), sheetDc, pick(40), pick(30), rops[pick(5)]);
        called();
        SelectObject(sheetDc, old);
        called();
        DeleteDC(sheetDc);
        called();
    }

    // From the screen at (sx, sy) of the first DC.
    void screenToScreen(HDC dc, int sx, int sy)
    {
        BitBlt(dc, pick(200), pick(150), 1 + pick(120), 1 + pick(100), m_dcs[0], sx, sy, SRCCOPY);
        called();
    }

    void line(HDC dc)
    {
        MoveTo(dc, pick(kScreenWidth), pick(kScreenHeight));
        called();
        LineTo(dc, pick(kScreenWidth), pick(kScreenHeight));
        called();
    }

    void collectDirty(Outcome& out)
    {
        for (const win16::backend::ScreenRect& r : win16::gdi::takeDirtyRects())
            for (int y = r.y; y < r.y + r.height; ++y)
                for (int x = r.x; x < r.x + r.width; ++x)
                    out.dirty[size_t(y) * kScreenWidth + size_t(x)] = 1;
    }

    std::mt19937 m_random;
    HDC m_dcs[3] = {};
    HDC m_lastFilled = 0;
    HBITMAP m_sheet = 0, m_mask = 0;
    int m_readsOneIn = 8;
};

TEST(HeldDrawing, NeverChangesWhatIsDrawnOrReported)
{
    const struct {
        Player::Drawing drawing;
        const char* name;
    } ways[] = {{Player::Drawing::Held, "held"}, {Player::Drawing::HeldStreamed, "held, streamed"}};
    for (unsigned seed : {1u, 2u, 3u, 4u})
        for (const auto& way : ways) {
            Outcome held = Player(seed, way.drawing).play(300);
            Outcome settled = Player(seed, Player::Drawing::AtOnce).play(300);
            size_t firstScreen = 0, firstDirty = 0;
            while (firstScreen < held.screens.size()
                   && held.screens[firstScreen] == settled.screens[firstScreen])
                ++firstScreen;
            while (firstDirty < held.dirty.size()
                   && held.dirty[firstDirty] == settled.dirty[firstDirty])
                ++firstDirty;
            EXPECT_EQ(firstScreen, held.screens.size())
                << "seed " << seed << ", " << way.name << ": screens differ after step "
                << 3 * firstScreen + 2;
            EXPECT_EQ(firstDirty, held.dirty.size())
                << "seed " << seed << ", " << way.name << ": dirty areas differ first at "
                << firstDirty % kScreenWidth << "," << firstDirty / kScreenWidth;
        }
}

// Repaints of 32 x 32 cells of two tiles from a few tiles of a sheet, with
// the artwork changed between them in one of several ways: held (the tile
// worker keeps copies of the tiles it reads) and drawn at once alike.
class Repainter {
public:
    enum class Change { DrawOnSheet, DrawOnMask, SheetBits, MadeAnew };

    explicit Repainter(bool hold)
    {
        win16::Context::instance().reset();
        win16::gdi::state().holdDrawing = hold;
        win16::gdi::initScreen(kScreenWidth, kScreenHeight);
        m_dc = win16::gdi::createScreenDc(0, 0,
                                          win16::gdi::Region(0, 0, kScreenWidth, kScreenHeight));
        makeArtwork(1);
    }
    ~Repainter()
    {
        win16::gdi::deleteScreenDc(m_dc);
        win16::Context::instance().reset();
    }

    uint64_t repaint(int pass)
    {
        RECT all {0, 0, SHORT(kScreenWidth), SHORT(kScreenHeight)};
        FillRect(m_dc, &all, HBRUSH(GetStockObject(BLACK_BRUSH)));
        for (int y = 0; y + 32 <= kScreenHeight; y += 32)
            for (int x = 0; x + 32 <= kScreenWidth; x += 32)
                for (int layer = 0; layer < 2; ++layer)
                    tile(x, y, (x / 32 + y / 32 * 3 + layer * 5 + pass) % 6);
        return screenHash();
    }

    void change(Change how)
    {
        if (how == Change::MadeAnew) {
            DeleteObject(m_sheet);
            DeleteObject(m_mask);
            makeArtwork(2);
            return;
        }
        if (how == Change::SheetBits) {
            std::vector<uint32_t> colours(size_t(kSheetWidth) * kSheetHeight, 0x00123456);
            SetBitmapBits(m_sheet, LONG(colours.size() * 4), colours.data());
            return;
        }
        HDC dc = CreateCompatibleDC(0);
        HGDIOBJ old = SelectObject(dc, how == Change::DrawOnSheet ? m_sheet : m_mask);
        PatBlt(dc, 0, 0, kSheetWidth, kSheetHeight, DSTINVERT);
        SelectObject(dc, old);
        DeleteDC(dc);
    }

private:
    void makeArtwork(unsigned seed)
    {
        std::mt19937 random(seed);
        makeRandomArtwork(random, m_sheet, m_mask);
    }

    void tile(int x, int y, int which)
    {
        int sx = 1 + 33 * (which % 2), sy = 1 + 12 * (which / 2);
        HDC sheetDc = CreateCompatibleDC(m_dc);
        HGDIOBJ oldSheet = SelectObject(sheetDc, m_sheet);
        HDC maskDc = CreateCompatibleDC(m_dc);
        HGDIOBJ oldMask = SelectObject(maskDc, m_mask);
        BitBlt(m_dc, x, y, 32, 32, maskDc, sx, sy, SRCAND);
        BitBlt(m_dc, x, y, 32, 32, sheetDc, sx, sy, SRCPAINT);
        SelectObject(maskDc, oldMask);
        SelectObject(sheetDc, oldSheet);
        DeleteDC(maskDc);
        DeleteDC(sheetDc);
    }

    HDC m_dc = 0;
    HBITMAP m_sheet = 0, m_mask = 0;
};

TEST(HeldDrawing, TilesShowWhatTheirBitmapsBecame)
{
    using Change = Repainter::Change;
    for (Change how :
         {Change::DrawOnSheet, Change::DrawOnMask, Change::SheetBits, Change::MadeAnew}) {
        std::vector<uint64_t> screens[2];
        for (bool hold : {true, false}) {
            Repainter painter(hold);
            for (int pass = 0; pass < 4; ++pass) {
                screens[hold].push_back(painter.repaint(pass));
                if (pass == 1)
                    painter.change(how);
            }
        }
        EXPECT_EQ(screens[true], screens[false]) << "change " << int(how);
        EXPECT_NE(screens[false][0], screens[false][2]) << "change " << int(how);
    }
}

} // namespace
