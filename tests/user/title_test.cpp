// The host window's title follows the caption of the window the user works
// in: the active window, or the window that owns it.
#include "user_fixture.h"

namespace usertest {
namespace {

class TitleTest : public UserTest {
protected:
    void SetUp() override
    {
        UserTest::SetUp();
        registerClass("Rec", 0, HBRUSH(COLOR_WINDOW + 1));
    }

    HWND window(const char* caption, HWND owner = 0)
    {
        return CreateWindow("Rec", caption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 150,
                            owner, 0, win16::kModuleInstance, nullptr);
    }

    const std::string& title() const { return m_backend->title(); }
};

TEST_F(TitleTest, TheActiveWindowsCaptionAndItsChanges)
{
    HWND main = window("Quillmark Tilewright - (Untitled)");
    SetActiveWindow(main);
    EXPECT_EQ(title(), "Quillmark Tilewright - (Untitled)");
    SetWindowText(main, "Quillmark Tilewright - WELCOME.TMF");
    EXPECT_EQ(title(), "Quillmark Tilewright - WELCOME.TMF");
}

TEST_F(TitleTest, AnotherTopLevelWindowBecomingActiveGivesItsCaption)
{
    HWND main = window("Main");
    HWND other = window("Other");
    SetActiveWindow(other);
    EXPECT_EQ(title(), "Other");
    SetActiveWindow(main);
    EXPECT_EQ(title(), "Main");
    // An inactive window's caption is not the host's.
    SetWindowText(other, "Renamed");
    EXPECT_EQ(title(), "Main");
    DestroyWindow(main);
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(title(), "Renamed");
}

TEST_F(TitleTest, AnOwnedWindowLeavesItsOwnersCaption)
{
    HWND main = window("Quillmark Tilewright - WELCOME.TMF");
    SetActiveWindow(main);
    HWND dialog = window("Open", main);
    SetActiveWindow(dialog);
    ASSERT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(title(), "Quillmark Tilewright - WELCOME.TMF");
    // The owner's caption changing under its dialog still counts.
    SetWindowText(main, "Quillmark Tilewright - TOWER.TMF");
    EXPECT_EQ(title(), "Quillmark Tilewright - TOWER.TMF");
}

TEST_F(TitleTest, AChildsTextIsNoTitle)
{
    HWND main = window("Main");
    SetActiveWindow(main);
    HWND kid = child("Rec", main, WS_VISIBLE | WS_CAPTION, 10, 10, 80, 60);
    SetWindowText(kid, "Palette");
    EXPECT_EQ(title(), "Main");
}

} // namespace
} // namespace usertest
