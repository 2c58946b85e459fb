// The screen's pixels changing hands between rows of their own and lent ones.
#include "win16/backend/screen_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace win16::backend {
namespace {

constexpr int kWidth = 6;
constexpr int kHeight = 4;
constexpr int kLentStride = 9;
constexpr uint32_t kMargin = 0xEEEEEE;

uint32_t at(const ScreenStore& store, int x, int y)
{
    return store.pixels()[y * store.stride() + x];
}

void draw(ScreenStore& store)
{
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            store.pixels()[y * store.stride() + x] = static_cast<uint32_t>(0x10000 * y + x + 1);
    }
}

void expectDrawn(const ScreenStore& store)
{
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(at(store, x, y), static_cast<uint32_t>(0x10000 * y + x + 1)) << x << "," << y;
    }
}

TEST(ScreenStore, StartsBlackInRowsOfItsOwn)
{
    ScreenStore store(kWidth, kHeight);
    EXPECT_FALSE(store.lent());
    EXPECT_EQ(store.stride(), kWidth);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(at(store, x, y), 0u);
    }
}

TEST(ScreenStore, ThePictureMovesWithTheRowsAndLeavesTheRestOfTheLentMemory)
{
    ScreenStore store(kWidth, kHeight);
    draw(store);
    std::vector<uint32_t> window(static_cast<size_t>(kLentStride) * kHeight, kMargin);
    store.lend(window.data(), kLentStride);
    ASSERT_TRUE(store.lent());
    EXPECT_EQ(store.pixels(), window.data());
    EXPECT_EQ(store.stride(), kLentStride);
    expectDrawn(store);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = kWidth; x < kLentStride; ++x)
            ASSERT_EQ(window[y * kLentStride + x], kMargin)
                << "beyond the row at " << x << "," << y;
    }

    store.pixels()[0] = 0xABCDEF; // drawn while lent
    store.takeBack();
    EXPECT_FALSE(store.lent());
    EXPECT_EQ(store.stride(), kWidth);
    EXPECT_NE(store.pixels(), window.data());
    EXPECT_EQ(at(store, 0, 0), 0xABCDEFu);
    store.pixels()[0] = 1;
    expectDrawn(store);
}

// Rows never handed out are still black, as lent rows must be then: the
// picture is copied only once pixels() or view() gave the rows away.
TEST(ScreenStore, ThePictureIsCopiedOnceTheRowsWereHandedOut)
{
    struct Case {
        const char* before;
        void (*use)(ScreenStore&);
        uint32_t lentFirstPixel;
    };
    const Case cases[] = {
        {"nothing", [](ScreenStore&) {}, kMargin},
        {"pixels() drawn on", [](ScreenStore& s) { draw(s); }, 1},
        {"view() asked for", [](ScreenStore& s) { s.view(); }, 0},
        {"lent and taken back",
         [](ScreenStore& s) {
             static std::vector<uint32_t> elsewhere(static_cast<size_t>(kLentStride) * kHeight);
             s.lend(elsewhere.data(), kLentStride);
             s.takeBack();
         },
         0},
    };
    for (const Case& c : cases) {
        ScreenStore store(kWidth, kHeight);
        c.use(store);
        std::vector<uint32_t> window(static_cast<size_t>(kLentStride) * kHeight, kMargin);
        store.lend(window.data(), kLentStride);
        EXPECT_TRUE(store.lent()) << c.before;
        EXPECT_EQ(window[0], c.lentFirstPixel) << "after " << c.before;
    }
}

// A lender still clearing its rows is waited for at their first use, once,
// and not before: lending itself goes on at once.
TEST(ScreenStore, TheLenderIsWaitedForAtTheRowsFirstUseOnly)
{
    struct Case {
        const char* use;
        void (*first)(ScreenStore&);
    };
    const Case cases[] = {
        {"pixels()", [](ScreenStore& s) { s.pixels(); }},
        {"view()", [](ScreenStore& s) { s.view(); }},
        {"takeBack()", [](ScreenStore& s) { s.takeBack(); }},
    };
    for (const Case& c : cases) {
        ScreenStore store(kWidth, kHeight);
        std::vector<uint32_t> window(static_cast<size_t>(kLentStride) * kHeight, kMargin);
        int waits = 0;
        bool cleared = false;
        store.lend(window.data(), kLentStride, [&] {
            ++waits;
            std::fill(window.begin(), window.end(), 0u);
            cleared = true;
        });
        EXPECT_EQ(waits, 0) << c.use;
        c.first(store);
        EXPECT_EQ(waits, 1) << c.use;
        EXPECT_TRUE(cleared) << c.use;
        store.pixels()[0] = 7;
        store.view();
        store.takeBack();
        EXPECT_EQ(waits, 1) << "waited again after " << c.use;
        EXPECT_EQ(at(store, 0, 0), 7u) << c.use;
        EXPECT_EQ(at(store, 1, 0), 0u) << "cleared before the picture moved, " << c.use;
    }
}

// The picture is copied only into rows their lender is done with, and
// rows given up are waited for before they go back.
TEST(ScreenStore, EachLenderIsWaitedForBeforeItsRowsAreCopiedOrGivenUp)
{
    std::vector<std::string> waits;
    auto lender = [&](std::vector<uint32_t>& rows, std::string name) {
        return [&rows, &waits, name] {
            std::fill(rows.begin(), rows.end(), 0u);
            waits.push_back(name);
        };
    };
    std::vector<uint32_t> first(static_cast<size_t>(kLentStride) * kHeight, kMargin);
    std::vector<uint32_t> second(static_cast<size_t>(kLentStride) * kHeight, kMargin);
    ScreenStore drawn(kWidth, kHeight);
    draw(drawn);
    drawn.lend(first.data(), kLentStride, lender(first, "first"));
    EXPECT_EQ(waits, std::vector<std::string> {"first"});
    expectDrawn(drawn);

    waits.clear();
    ScreenStore black(kWidth, kHeight);
    black.lend(first.data(), kLentStride, lender(first, "first"));
    black.lend(second.data(), kLentStride, lender(second, "second"));
    EXPECT_EQ(waits, std::vector<std::string> {"first"});
    black.pixels();
    EXPECT_EQ(waits, (std::vector<std::string> {"first", "second"}));
}

TEST(ScreenStore, RowsTooNarrowForTheScreenAreNotTaken)
{
    ScreenStore store(kWidth, kHeight);
    std::vector<uint32_t> narrow(static_cast<size_t>(kWidth) * kHeight);
    store.lend(narrow.data(), kWidth - 1);
    store.lend(nullptr, kLentStride);
    EXPECT_FALSE(store.lent());
    EXPECT_EQ(store.stride(), kWidth);
}

} // namespace
} // namespace win16::backend
