// Drawing the Workplace's tiles through the layer's GDI, against memset of
// the same framebuffer and pixman compositing the same frame.
//
// A tile is drawn as the program draws it: two memory DCs created, the mask
// blitted with SRCAND and the sheet with SRCPAINT, both DCs deleted.
#include "win16.h"
#include "win16/core/context.h"
#include "win16/gdi/screen.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
constexpr int kSheetWidth = 331, kSheetHeight = 397;
constexpr int kColumns = kScreenWidth / 32, kRows = kScreenHeight / 32;

// The 16 colours of the VGA palette, 0x00RRGGBB.
constexpr uint32_t kVga[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                               0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// A sheet of 16-colour tiles and its mask: 1 (see-through) on about half of
// each tile, the sheet black there.
struct Artwork {
    std::vector<uint32_t> sheet;   // 0x00RRGGBB
    std::vector<uint8_t> mask;     // 0/1
    std::vector<uint32_t> premultiplied; // a8r8g8b8, alpha = NOT mask

    Artwork()
        : sheet(size_t(kSheetWidth) * kSheetHeight)
        , mask(sheet.size())
        , premultiplied(sheet.size())
    {
        std::mt19937 random(42);
        for (int y = 0; y < kSheetHeight; ++y)
            for (int x = 0; x < kSheetWidth; ++x) {
                size_t i = size_t(y) * kSheetWidth + size_t(x);
                int tx = x % 33, ty = y % 33;
                bool see = tx == 0 || ty == 0 || (tx - 16) * (tx - 16) + (ty - 16) * (ty - 16) > 150 + int(random() % 60);
                mask[i] = see ? 1 : 0;
                sheet[i] = see ? 0 : kVga[1 + random() % 15];
                premultiplied[i] = see ? 0 : 0xFF000000u | sheet[i];
            }
    }
};

const Artwork& artwork()
{
    static const Artwork art;
    return art;
}

HBITMAP makeSheetBitmap()
{
    std::vector<uint32_t> bits(artwork().sheet);
    return CreateBitmap(kSheetWidth, kSheetHeight, 1, 32, bits.data());
}

HBITMAP makeMaskBitmap()
{
    int rowBytes = (kSheetWidth + 15) / 16 * 2;
    std::vector<uint8_t> bits(size_t(rowBytes) * kSheetHeight, 0);
    for (int y = 0; y < kSheetHeight; ++y)
        for (int x = 0; x < kSheetWidth; ++x)
            if (artwork().mask[size_t(y) * kSheetWidth + size_t(x)])
                bits[size_t(y) * size_t(rowBytes) + size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
    return CreateBitmap(kSheetWidth, kSheetHeight, 1, 1, bits.data());
}

// The screen, a screen DC over all of it, and the two bitmaps.
struct Scene {
    HDC screenDc = 0;
    HBITMAP sheet = 0, mask = 0;
    std::vector<WORD> codes; // two per cell

    Scene()
    {
        win16::Context::instance().reset();
        win16::gdi::initScreen(kScreenWidth, kScreenHeight);
        screenDc = win16::gdi::createScreenDc(0, 0, win16::gdi::Region(0, 0, kScreenWidth, kScreenHeight));
        sheet = makeSheetBitmap();
        mask = makeMaskBitmap();
        std::mt19937 random(7);
        for (int i = 0; i < 2 * kColumns * kRows; ++i)
            codes.push_back(WORD(((1 + random() % 11) << 8) | (random() % 10)));
    }
    ~Scene()
    {
        win16::gdi::deleteScreenDc(screenDc);
        DeleteObject(sheet);
        DeleteObject(mask);
        win16::Context::instance().reset();
    }
};

void drawTile(HDC dc, HBITMAP sheet, HBITMAP mask, int x, int y, WORD code)
{
    int sx = 33 * (code & 0xFF) + 1, sy = 33 * (code >> 8) + 1;
    HDC sheetDc = CreateCompatibleDC(dc);
    SelectObject(sheetDc, sheet);
    HDC maskDc = CreateCompatibleDC(dc);
    SelectObject(maskDc, mask);
    BitBlt(dc, x, y, 32, 32, maskDc, sx, sy, SRCAND);
    BitBlt(dc, x, y, 32, 32, sheetDc, sx, sy, SRCPAINT);
    DeleteDC(maskDc);
    DeleteDC(sheetDc);
}

void BM_OneTileWithTwoDcs(benchmark::State& state)
{
    Scene scene;
    int i = 0;
    for (auto _ : state) {
        int cell = i++ % (kColumns * kRows);
        drawTile(scene.screenDc, scene.sheet, scene.mask, 32 * (cell % kColumns), 32 * (cell / kColumns),
                 scene.codes[size_t(cell)]);
    }
    benchmark::DoNotOptimize(win16::gdi::screenPixels().pixels);
}
BENCHMARK(BM_OneTileWithTwoDcs);

void BM_FullScreenOfTiles(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state) {
        HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
        HGDIOBJ old = SelectObject(scene.screenDc, black);
        RECT all {0, 0, kScreenWidth, kScreenHeight};
        FillRect(scene.screenDc, &all, black);
        SelectObject(scene.screenDc, old);
        DeleteObject(black);
        for (int cell = 0; cell < kColumns * kRows; ++cell) {
            int x = 32 * (cell % kColumns), y = 32 * (cell / kColumns);
            drawTile(scene.screenDc, scene.sheet, scene.mask, x, y, scene.codes[size_t(2 * cell)]);
            drawTile(scene.screenDc, scene.sheet, scene.mask, x, y, scene.codes[size_t(2 * cell + 1)]);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 2 * kColumns * kRows);
}
BENCHMARK(BM_FullScreenOfTiles)->Unit(benchmark::kMillisecond);

void BM_MemsetOfTheFramebuffer(benchmark::State& state)
{
    std::vector<uint32_t> frame(size_t(kScreenWidth) * kScreenHeight);
    for (auto _ : state) {
        std::memset(frame.data(), 0, frame.size() * 4);
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemsetOfTheFramebuffer)->Unit(benchmark::kMillisecond);

void BM_PixmanCompositeOfTheSameFrame(benchmark::State& state)
{
    std::vector<uint32_t> frame(size_t(kScreenWidth) * kScreenHeight);
    std::vector<uint32_t> source(artwork().premultiplied);
    pixman_image_t* dest = pixman_image_create_bits(PIXMAN_x8r8g8b8, kScreenWidth, kScreenHeight, frame.data(),
                                                    kScreenWidth * 4);
    pixman_image_t* sheet = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSheetWidth, kSheetHeight, source.data(),
                                                     kSheetWidth * 4);
    pixman_color_t black {0, 0, 0, 0xFFFF};
    pixman_image_t* fill = pixman_image_create_solid_fill(&black);
    std::mt19937 random(7);
    std::vector<WORD> codes;
    for (int i = 0; i < 2 * kColumns * kRows; ++i)
        codes.push_back(WORD(((1 + random() % 11) << 8) | (random() % 10)));
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_SRC, fill, nullptr, dest, 0, 0, 0, 0, 0, 0, kScreenWidth, kScreenHeight);
        for (int i = 0; i < 2 * kColumns * kRows; ++i) {
            int cell = i / 2;
            WORD code = codes[size_t(i)];
            pixman_image_composite32(PIXMAN_OP_OVER, sheet, nullptr, dest, 33 * (code & 0xFF) + 1,
                                     33 * (code >> 8) + 1, 0, 0, 32 * (cell % kColumns), 32 * (cell / kColumns),
                                     32, 32);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 2 * kColumns * kRows);
    pixman_image_unref(fill);
    pixman_image_unref(sheet);
    pixman_image_unref(dest);
}
BENCHMARK(BM_PixmanCompositeOfTheSameFrame)->Unit(benchmark::kMillisecond);

} // namespace
