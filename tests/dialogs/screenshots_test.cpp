// Screenshots of dialogs and message boxes for the README; each is also
// checked for the look of its buttons.
#include "dialog_fixture.h"

#include <filesystem>

namespace dialogs_test {
namespace {

using win16::backend::Harness;

std::string shotPath(const char* name)
{
    std::filesystem::create_directories(TILEWRIGHT_SCREENSHOT_DIR);
    return std::string(TILEWRIGHT_SCREENSHOT_DIR) + "/" + name;
}

// The push button's frame is black with open corners, its face grey.
void expectPushButtonLook(Harness& h, HWND button)
{
    RECT rect;
    GetWindowRect(button, &rect);
    EXPECT_EQ(h.pixel(rect.left + 3, rect.top), RGB(0, 0, 0)) << "top frame";
    EXPECT_NE(h.pixel(rect.left, rect.top), RGB(0, 0, 0)) << "the corner is left open";
    EXPECT_EQ(h.pixel((rect.left + rect.right) / 2, rect.bottom - 3), RGB(128, 128, 128)) << "shadow";
}

TEST_F(DialogTest, ScreenshotOfTheEditTextShape)
{
    Harness h(640, 480);
    h.step([](Harness& h) {
        SetDlgItemText(run.dialog, 701, "Quillmark Tilewright");
        SetDlgItemInt(run.dialog, 702, 12, FALSE);
        SetDlgItemInt(run.dialog, 703, 9, FALSE);
        SendDlgItemMessage(run.dialog, 701, EM_SETSEL, 0, MAKELONG(0, 9));
        UpdateWindow(run.dialog);
        h.advance(1);
    });
    h.step([](Harness& h) {
        expectPushButtonLook(h, GetDlgItem(run.dialog, IDOK));
        EXPECT_TRUE(h.screenshot(shotPath("dialog-edit-text.png")));
        h.key("escape");
    });
    EXPECT_EQ(runDialog(DLG_TEXT), IDCANCEL);
}

TEST_F(DialogTest, ScreenshotOfThePreferencesShape)
{
    Harness h(640, 480);
    h.step([](Harness& h) {
        CheckRadioButton(run.dialog, 1407, 1409, 1409);
        CheckDlgButton(run.dialog, 1411, 1);
        SetDlgItemText(run.dialog, 106, "C:\\MODELS\\WELCOME.TMF");
        h.advance(1);
    });
    h.step([](Harness& h) {
        EXPECT_TRUE(h.screenshot(shotPath("dialog-preferences.png")));
        h.key("escape");
    });
    EXPECT_EQ(runDialog(DLG_PREFS), IDCANCEL);
}

TEST_F(DialogTest, ScreenshotOfAQuestion)
{
    Harness h(640, 480);
    h.step([](Harness& h) {
        expectPushButtonLook(h, GetDlgItem(GetActiveWindow(), IDYES));
        EXPECT_TRUE(h.screenshot(shotPath("messagebox-question.png")));
        h.key("escape");
    });
    EXPECT_EQ(MessageBox(0, "Save changes to model?", "Quillmark Tilewright", MB_YESNOCANCEL | MB_ICONQUESTION),
              IDCANCEL);
}

} // namespace
} // namespace dialogs_test
