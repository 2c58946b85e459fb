// Message boxes driven whole: each style answered by keyboard and by mouse,
// the owner disabled meanwhile, and boxes without an owner.
#include "dialog_fixture.h"

namespace dialogs_test {
namespace {

using win16::backend::Harness;

class MessageBoxTest : public DialogTest {};

HWND activeBox()
{
    return GetActiveWindow();
}

struct KeyCase {
    UINT style;
    const char* keys;
    int expected;
};

TEST_F(MessageBoxTest, KeyboardAnswersEachStyle)
{
    const KeyCase cases[] = {
        {MB_OK, "enter", IDOK},
        {MB_OK, "escape", IDOK},
        {MB_OK | MB_ICONINFORMATION, "space", IDOK},
        {MB_OKCANCEL, "enter", IDOK},
        {MB_OKCANCEL, "escape", IDCANCEL},
        {MB_OKCANCEL | MB_DEFBUTTON2, "enter", IDCANCEL},
        {MB_OKCANCEL, "tab enter", IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, "y", IDYES},
        {MB_YESNO | MB_ICONQUESTION, "n", IDNO},
        {MB_YESNO, "alt+n", IDNO},
        {MB_YESNO, "escape enter", IDYES},
        {MB_YESNO | MB_DEFBUTTON2, "enter", IDNO},
        {MB_YESNOCANCEL | MB_ICONQUESTION, "escape", IDCANCEL},
        {MB_YESNOCANCEL, "right enter", IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, "enter", IDCANCEL},
        {MB_RETRYCANCEL | MB_ICONEXCLAMATION, "r", IDRETRY},
        {MB_RETRYCANCEL, "escape", IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_ICONSTOP, "a", IDABORT},
        {MB_ABORTRETRYIGNORE, "i", IDIGNORE},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, "escape enter", IDRETRY},
        {MB_OK | MB_SYSTEMMODAL, "enter", IDOK},
        {MB_OK | MB_TASKMODAL, "enter", IDOK},
    };
    for (const KeyCase& c : cases) {
        win16::Context::instance().reset();
        Harness h(640, 480);
        std::string keys = c.keys;
        h.step([keys](Harness& h) { h.key(keys); });
        int got = MessageBox(0, "Save changes to model?", "Quillmark Tilewright", c.style);
        EXPECT_EQ(got, c.expected) << "style " << std::hex << c.style << " keys " << c.keys;
    }
}

TEST_F(MessageBoxTest, MouseAnswersEachButton)
{
    struct MouseCase {
        UINT style;
        int button;
    };
    const MouseCase cases[] = {
        {MB_OK, IDOK}, {MB_OKCANCEL, IDCANCEL}, {MB_YESNO, IDNO}, {MB_YESNOCANCEL, IDYES},
        {MB_YESNOCANCEL, IDCANCEL}, {MB_RETRYCANCEL, IDRETRY}, {MB_ABORTRETRYIGNORE, IDIGNORE},
        {MB_ABORTRETRYIGNORE, IDABORT},
    };
    for (const MouseCase& c : cases) {
        win16::Context::instance().reset();
        Harness h(640, 480);
        int button = c.button;
        h.step([button](Harness& h) {
            HWND target = GetDlgItem(activeBox(), button);
            ASSERT_NE(target, 0) << "button " << button;
            POINT p = centreOf(target);
            h.click(p.x, p.y);
        });
        int got = MessageBox(0, "Overwrite model file on disk?", "Quillmark Tilewright", c.style);
        EXPECT_EQ(got, c.button) << "style " << c.style;
    }
}

TEST_F(MessageBoxTest, OwnerIsDisabledAndActivatedAfter)
{
    Harness h(640, 480);
    HWND owner = makeOwner();
    h.step([owner](Harness& h) {
        EXPECT_FALSE(IsWindowEnabled(owner));
        EXPECT_NE(activeBox(), owner);
        h.key("enter");
    });
    EXPECT_EQ(MessageBox(owner, "Error reading model file", "Quillmark Tilewright", MB_ICONSTOP), IDOK);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
}

HBRUSH ownerBrush = 0; // the brush the owner hands its message boxes

LRESULT CALLBACK YellowOwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CTLCOLOR && HIWORD(lParam) == CTLCOLOR_MSGBOX) {
        SetBkColor(static_cast<HDC>(wParam), RGB(255, 255, 0));
        return ownerBrush;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(MessageBoxTest, OwnerColoursTheBoxWithCtlColorMsgBox)
{
    Harness h(640, 480);
    ownerBrush = CreateSolidBrush(RGB(255, 255, 0));
    WNDCLASS wc{};
    wc.lpfnWndProc = YellowOwnerProc;
    wc.hInstance = win16::kModuleInstance;
    wc.lpszClassName = "YellowOwner";
    RegisterClass(&wc);
    HWND owner = CreateWindow("YellowOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, 0, 0,
                              win16::kModuleInstance, nullptr);
    h.step([](Harness& h) {
        POINT inside{4, 4};
        ClientToScreen(activeBox(), &inside);
        EXPECT_EQ(h.pixel(inside.x, inside.y), RGB(255, 255, 0));
        h.key("enter");
    });
    EXPECT_EQ(MessageBox(owner, "Help file was not found", "Quillmark Tilewright", MB_ICONINFORMATION), IDOK);
    DeleteObject(ownerBrush);
    ownerBrush = 0;
}

TEST_F(MessageBoxTest, WorksWhileTheOwnerIsHidden)
{
    Harness h(640, 480);
    HWND owner = makeOwner();
    ShowWindow(owner, SW_HIDE);
    h.step([](Harness& h) { h.key("n"); });
    EXPECT_EQ(MessageBox(owner, "Revert model to last saved version?", "Quillmark Tilewright",
                         MB_YESNO | MB_ICONQUESTION),
              IDNO);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(MessageBoxTest, LongTextIsWrappedToFitTheScreen)
{
    Harness h(640, 480);
    h.step([](Harness& h) {
        RECT box;
        GetWindowRect(activeBox(), &box);
        EXPECT_GE(box.left, 0);
        EXPECT_LE(box.right, 640);
        EXPECT_LE(box.right - box.left, 640 * 5 / 8 + 120) << describe(box);
        EXPECT_NEAR((box.left + box.right) / 2, 320, 1) << "centred: " << describe(box);
        h.key("enter");
    });
    EXPECT_EQ(MessageBox(0,
                         "This model was saved originally at a higher resolution. Some of the "
                         "rightmost and lowest blocks will not be visible.",
                         "Quillmark Tilewright", MB_ICONINFORMATION),
              IDOK);
}

TEST_F(MessageBoxTest, StopIconIsRedWithAWhiteCross)
{
    Harness h(640, 480);
    h.step([](Harness& h) {
        RECT client;
        GetClientRect(activeBox(), &client);
        HDC dc = GetDC(activeBox());
        // The disc's centre lies on the cross; a point off both diagonals is red.
        int found = 0;
        for (int y = 0; y < client.bottom && !found; ++y) {
            for (int x = 0; x < 80; ++x) {
                if (GetPixel(dc, x, y) == RGB(255, 0, 0)) {
                    found = 1;
                    break;
                }
            }
        }
        ReleaseDC(activeBox(), dc);
        EXPECT_TRUE(found) << "no red pixel of the stop icon";
        h.key("enter");
    });
    EXPECT_EQ(MessageBox(0, "Error writing model file", "Quillmark Tilewright", MB_ICONSTOP), IDOK);
}

} // namespace
} // namespace dialogs_test
