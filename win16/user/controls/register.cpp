// Registration of the layer's system classes: the standard controls and
// the platform's dialog class.
#include "win16/user/controls/controls.h"

namespace win16::controls {

namespace {

LRESULT CALLBACK DialogClassProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefDlgProc(dialog, message, wParam, lParam);
}

void registerOne(LPCSTR name, WNDPROC proc, UINT style, int windowExtra, LPCSTR cursor)
{
    WNDCLASS wc{};
    wc.style = static_cast<UINT>(style | CS_GLOBALCLASS);
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = static_cast<SHORT>(windowExtra);
    wc.hInstance = 0;
    wc.hCursor = LoadCursor(0, cursor);
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

} // namespace

void registerSystemClasses()
{
    registerOne("BUTTON", ButtonWndProc, CS_DBLCLKS, 2, IDC_ARROW);
    registerOne("STATIC", StaticWndProc, 0, 2, IDC_ARROW);
    registerOne("EDIT", EditWndProc, CS_DBLCLKS, 0, IDC_IBEAM);
    registerOne("LISTBOX", ListBoxWndProc, CS_DBLCLKS, 0, IDC_ARROW);
    registerOne(kComboListClass, ListBoxWndProc, CS_DBLCLKS | CS_SAVEBITS, 0, IDC_ARROW);
    registerOne("COMBOBOX", ComboBoxWndProc, CS_DBLCLKS, 0, IDC_ARROW);
    registerOne("SCROLLBAR", ScrollBarWndProc, CS_DBLCLKS, 0, IDC_ARROW);
    registerOne(kDialogClass, DialogClassProc, CS_SAVEBITS, DLGWINDOWEXTRA, IDC_ARROW);
    registerScrollBarHooks();
}

} // namespace win16::controls
