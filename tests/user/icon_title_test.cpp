// A minimized window's title: wrapped under the icon in a centred box at
// most one and a half icon spacings wide, on the parent's background.
#include "user_fixture.h"

#include <algorithm>

namespace usertest {
namespace {

constexpr COLORREF kText = RGB(0, 0, 0);

class IconTitle : public UserTest {
protected:
    void SetUp() override
    {
        UserTest::SetUp();
        registerClass("Rec", 0, HBRUSH(COLOR_WINDOW + 1));
        m_parent = topLevel("Rec", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 400, 300);
    }

    HWND minimizedChild(const char* title)
    {
        HWND kid = child("Rec", m_parent, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE,
                         100, 50, 150, 100);
        SetWindowText(kid, title);
        ShowWindow(kid, SW_MINIMIZE);
        pump();
        return kid;
    }

    // The columns [first, last] holding title text in the rows [top, bottom).
    std::pair<int, int> inkColumns(const RECT& r, int top, int bottom)
    {
        int first = 10000, last = -1;
        for (int y = top; y < bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                if (pixel(x, y) == kText) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return {first, last};
    }

    HWND m_parent = 0;
};

TEST_F(IconTitle, LongTitleWrapsIntoACentredBox)
{
    HWND kid = minimizedChild("Quillmark Tilewright - WELCOME.TMF");
    RECT r;
    GetWindowRect(kid, &r);
    int spacing = GetSystemMetrics(SM_CXICONSPACING);
    int line = 16, titleTop = r.top + GetSystemMetrics(SM_CYICON) + 2;
    EXPECT_GT(r.right - r.left, spacing) << "the box may be wider than a slot";
    EXPECT_LE(r.right - r.left, spacing * 3 / 2);
    EXPECT_GE(r.bottom - r.top, GetSystemMetrics(SM_CYICON) + 2 + 3 * line)
        << "three lines: " << r.bottom - r.top;
    EXPECT_GE(r.left, 0);
    int centre = (r.left + r.right) / 2;
    for (int i = 0; i < 3; ++i) {
        auto [first, last] = inkColumns(r, titleTop + i * line, titleTop + (i + 1) * line);
        ASSERT_GE(last, first) << "line " << i << " has no text";
        EXPECT_GT(first, r.left) << "line " << i << " is cut at the left";
        EXPECT_LT(last, r.right - 1) << "line " << i << " is cut at the right";
        EXPECT_NEAR((first + last) / 2, centre, 3) << "line " << i << " is not centred";
    }
}

TEST_F(IconTitle, ShortTitleTakesOneLine)
{
    HWND kid = minimizedChild("Box");
    RECT r;
    GetWindowRect(kid, &r);
    EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYICON) + 2 + 16 + 2);
    auto [first, last] = inkColumns(r, r.top + 34, r.bottom);
    EXPECT_GE(last, first);
}

TEST_F(IconTitle, NewTitleRefitsTheIconOnItsRow)
{
    HWND kid = minimizedChild("Box");
    RECT before;
    GetWindowRect(kid, &before);
    SetWindowText(kid, "Quillmark Tilewright - WELCOME.TMF");
    pump();
    RECT after;
    GetWindowRect(kid, &after);
    EXPECT_EQ(after.bottom, before.bottom);
    EXPECT_GT(after.bottom - after.top, before.bottom - before.top);
    EXPECT_NEAR((after.left + after.right) / 2, (before.left + before.right) / 2, 1);
}

TEST_F(IconTitle, ActiveTitleSitsOnTheCaptionColour)
{
    HWND top = CreateWindow("Rec", "Tilewright", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 50, 150,
                            100, 0, 0, win16::kModuleInstance, nullptr);
    ShowWindow(top, SW_MINIMIZE);
    SendMessage(top, WM_NCACTIVATE, TRUE, 0);
    pump();
    RECT r;
    GetWindowRect(top, &r);
    EXPECT_EQ(pixel(r.left + 1, r.top + GetSystemMetrics(SM_CYICON) + 3),
              GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_EQ(pixel(r.left, r.top + GetSystemMetrics(SM_CYICON)), GetSysColor(COLOR_BACKGROUND));
}

} // namespace
} // namespace usertest
