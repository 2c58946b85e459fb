// Icons from the module's resources.
#include "user_fixture.h"

#include "win16/res/templates.h"

namespace usertest {
namespace {

class ResourceIconTest : public UserTest {};

TEST_F(ResourceIconTest, DrawIconCopiesTheOpaquePixelsOfTheResource)
{
    registerClass("White", 0, HBRUSH(COLOR_WINDOW + 1));
    HWND hwnd = topLevel("White", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    pump();
    HICON icon = LoadIcon(win16::kModuleInstance, MAKEINTRESOURCE(101));
    ASSERT_NE(icon, 0);
    EXPECT_EQ(LoadIcon(win16::kModuleInstance, MAKEINTRESOURCE(102)), 0);

    HRSRC found = FindResource(win16::kModuleInstance, MAKEINTRESOURCE(101), RT_ICON);
    auto* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(win16::kModuleInstance, found)));
    auto image = win16::res::parseIcon({bytes, SizeofResource(win16::kModuleInstance, found)});
    ASSERT_TRUE(image);

    HDC dc = GetDC(hwnd);
    DrawIcon(dc, 8, 8, icon);
    ReleaseDC(hwnd, dc);
    int opaque = 0, mismatches = 0;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            size_t i = size_t(y * image->width + x);
            uint32_t p = image->mask[i] ? 0xFFFFFF : image->pixels[i];
            COLORREF want = RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
            opaque += image->mask[i] ? 0 : 1;
            mismatches += pixel(8 + x, 8 + y) == want ? 0 : 1;
        }
    }
    EXPECT_GT(opaque, 0);
    EXPECT_EQ(mismatches, 0);
}

} // namespace
} // namespace usertest
