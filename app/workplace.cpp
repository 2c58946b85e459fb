// The Workplace window: mouse editing, menu and accelerator commands, closing.
#include "appstate.h"

#include "blockbox.h"
#include "history.h"
#include "render.h"
#include "resource.h"

#include "dialogs/dialogs.h"

#define CAPTION_BITS (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX)

// ---- mouse editing -----------------------------------------------------

static void takeHotCell(LPARAM lParam)
{
    Cell cell;

    AppState.hotCell.index = cellUnderPoint((SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam),
                                            &AppState.hotCell.rect);
    cell = readCell(AppState.hotCell.index);
    AppState.hotCell.back = cell.back;
    AppState.hotCell.front = cell.front;
}

// The hot cell still holds what the cell was before the edit.
static void markHotCellEdited(void)
{
    Cell before;

    before.back = AppState.hotCell.back;
    before.front = AppState.hotCell.front;
    recordCellChange(AppState.hotCell.index, before, readCell(AppState.hotCell.index));
    InvalidateRect(AppState.hwndWorkplace, &AppState.hotCell.rect, FALSE);
    setModified(1);
}

// Into the back when it is empty, else into the front.
static void placeBlock(void)
{
    BlockCode block = getCurrentBlock();

    if (AppState.hotCell.back == 0)
        setLayer(LAYER_BACK, AppState.hotCell.index, block);
    else
        setLayer(LAYER_FRONT, AppState.hotCell.index, block);
}

static void swapHotCell(void)
{
    if (AppState.hotCell.back != 0 && AppState.hotCell.front != 0)
        swapLayers(AppState.hotCell.index);
}

// Shift erases the back; otherwise the front goes before the back.
static void eraseBlock(WPARAM keys)
{
    if (keys & MK_SHIFT)
        setLayer(LAYER_BACK, AppState.hotCell.index, 0);
    else if (AppState.hotCell.front != 0)
        setLayer(LAYER_FRONT, AppState.hotCell.index, 0);
    else if (AppState.hotCell.back != 0)
        setLayer(LAYER_BACK, AppState.hotCell.index, 0);
}

// Each press begins a step of its own, which its drag goes on filling.
static void onButtonDown(UINT message, WPARAM keys, LPARAM lParam)
{
    endStep();
    takeHotCell(lParam);
    if (message == WM_LBUTTONDOWN) {
        if (keys & MK_SHIFT)
            swapHotCell();
        else
            placeBlock();
    } else {
        eraseBlock(keys);
    }
    AppState.paintCellOnly = 1;
    markHotCellEdited();
}

// A drag repeats the press's edit once in each cell it enters.
static void onMouseMove(WPARAM keys, LPARAM lParam)
{
    BOOL entered;

    takeHotCell(lParam);
    entered = AppState.hotCell.index != AppState.lastCell;
    if ((keys & MK_LBUTTON) && entered) {
        if (!(keys & MK_SHIFT)) {
            placeBlock();
            markHotCellEdited();
        } else if (AppState.hotCell.back != 0 && AppState.hotCell.front != 0) {
            swapLayers(AppState.hotCell.index);
            markHotCellEdited();
        }
    } else if (!(keys & MK_LBUTTON) && (keys & MK_RBUTTON) && entered) {
        eraseBlock(keys);
        markHotCellEdited();
    }
    AppState.lastCell = AppState.hotCell.index;
}

// A release over another window (the Block Box, a frame) never reaches the
// Workplace and leaves paintCellOnly set; the one-cell path then applies only
// while a button is really held, so later whole-window repaints draw all.
static BOOL isButtonHeld(void)
{
    return ((GetKeyState(VK_LBUTTON) | GetKeyState(VK_RBUTTON)) & 0x8000) != 0;
}

static BOOL isEditingDrag(void)
{
    return AppState.paintCellOnly && isButtonHeld();
}

static void onPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    RECT client;

    BeginPaint(hwnd, &ps);
    if (isEditingDrag()) {
        paintHotCell(ps.hdc, &AppState.hotCell.rect, AppState.showGrid);
    } else {
        GetClientRect(hwnd, &client);
        paintWorkplace(ps.hdc, &client, AppState.showGrid);
    }
    EndPaint(hwnd, &ps);
}

// Back from a dialog or message box: a click edits at once, unless a button
// is still held (a double click closed the dialog) until its release.
static void onActivate(HWND hwnd)
{
    AppState.paintCellOnly = 0;
    if (!isButtonHeld())
        AppState.inputArmed = 1;
    UpdateWindow(hwnd);
}

// ---- commands --------------------------------------------------------------

// Without the dialogs built in, the commands that open them do nothing.
static int runDialog(UINT id, DLGPROC proc)
{
    AppState.inputArmed = 0;
    return DialogBox(AppState.hInstance, MAKEINTRESOURCE(id), AppState.hwndWorkplace, proc);
}

static void repaintAll(void)
{
    InvalidateRect(AppState.hwndWorkplace, NULL, FALSE);
}

static void scrollCommand(SHORT dx, SHORT dy)
{
    recordScroll(dx, dy, Model.captionColumn, Model.captionRow);
    scrollModel(dx, dy);
    repaintAll();
    setModified(1);
}

static WORD toggleOption(WORD* flag, UINT id)
{
    *flag = (WORD)(1 - *flag);
    CheckMenuItem(AppState.hMenu, id, MF_BYCOMMAND | (*flag ? MF_CHECKED : MF_UNCHECKED));
    return *flag;
}

// Full-screen look: a pop-up without caption and menu, and back.
static void toggleCaptionAndMenu(HWND hwnd)
{
    DWORD style = (DWORD)GetWindowLong(hwnd, GWL_STYLE);

    if ((style & WS_CAPTION) == WS_CAPTION) {
        style = (style & ~CAPTION_BITS) | WS_POPUP;
        SetWindowLong(hwnd, GWL_STYLE, (LONG)style);
        SetMenu(hwnd, 0);
    } else {
        style = (style & ~WS_POPUP) | CAPTION_BITS;
        SetWindowLong(hwnd, GWL_STYLE, (LONG)style);
        SetMenu(hwnd, AppState.hMenu);
    }
}

// The caption as it was goes into the history when OK changed it.
static void editTextCommand(void)
{
    char text[CAPTION_SIZE];
    WORD column = Model.captionColumn;
    WORD row = Model.captionRow;

    lstrcpyn(text, Model.captionText, CAPTION_SIZE);
    if (runDialog(IDD_EDITTEXT, TEXTDLGPROC)) {
        recordCaptionChange(text, column, row);
        repaintAll();
        setModified(1);
    }
}

static void revertCommand(void)
{
    if (showMessage(IDS_REVERT, MB_ICONQUESTION | MB_YESNO) == IDYES)
        loadModelFile(AppState.modelPath);
}

static void helpCommand(void)
{
    if (WinExec(AppState.helpCommand, SW_SHOW) < 32)
        showMessage(IDS_NOHELP, MB_ICONINFORMATION);
}

static void fileCommand(WPARAM id)
{
    switch (id) {
    case CMD_NEW:
        if (querySaveChanges())
            newModel();
        break;
    case CMD_OPEN:
        if (querySaveChanges())
            openModel();
        break;
    case CMD_SAVE:
        saveModel();
        break;
    case CMD_SAVEAS:
        saveModelAs();
        break;
    case CMD_REVERT:
        revertCommand();
        break;
    case CMD_EXPORT:
        exportPicture();
        break;
    case CMD_EXIT:
        SendMessage(AppState.hwndWorkplace, WM_CLOSE, 0, 0);
        break;
    case CMD_RECENT1:
    case CMD_RECENT1 + 1:
    case CMD_RECENT1 + 2:
    case CMD_RECENT1 + 3:
        openRecentModel((UINT)id);
        break;
    }
}

static void viewCommand(HWND hwnd, WPARAM id)
{
    switch (id) {
    case CMD_SHOWGRID:
        toggleOption(&AppState.showGrid, CMD_SHOWGRID);
        repaintAll();
        break;
    case CMD_SHOWBLOCKBOX:
        toggleOption(&AppState.showBlockBox, CMD_SHOWBLOCKBOX);
        ShowWindow(AppState.hwndBlockBox, AppState.showBlockBox ? SW_SHOW : SW_HIDE);
        break;
    case CMD_SHOWCAPTION:
        toggleCaptionAndMenu(hwnd);
        break;
    }
}

static void onCommand(HWND hwnd, WPARAM id)
{
    switch (id) {
    case CMD_EDITTEXT:
        editTextCommand();
        break;
    case CMD_UNDO:
        undoStep();
        break;
    case CMD_REDO:
        redoStep();
        break;
    case CMD_SCROLLRIGHT:
        scrollCommand(1, 0);
        break;
    case CMD_SCROLLLEFT:
        scrollCommand(-1, 0);
        break;
    case CMD_SCROLLUP:
        scrollCommand(0, -1);
        break;
    case CMD_SCROLLDOWN:
        scrollCommand(0, 1);
        break;
    case CMD_PREFERENCES:
        runDialog(IDD_PREFERENCES, OPTIONSDLGPROC);
        break;
    case CMD_CONTENTS:
        helpCommand();
        break;
    case CMD_ABOUT:
        runDialog(IDD_ABOUT, ABOUTDLGPROC);
        break;
    default:
        fileCommand(id);
        viewCommand(hwnd, id);
        break;
    }
}

// ---- closing -------------------------------------------------------------------

static void onClose(HWND hwnd)
{
    if (!querySaveChanges())
        return;
    saveWindowSettings(hwnd);
    ShowWindow(hwnd, SW_HIDE);
    runDialog(IDD_EXITSCREEN, ABOUTDLGPROC);
    DestroyWindow(hwnd);
}

static void onDestroy(void)
{
    releaseBlockBoxBitmap();
    releaseModel();
    DeleteObject(AppState.sheetBitmap);
    DeleteObject(AppState.maskBitmap);
    AppState.sheetBitmap = 0;
    AppState.maskBitmap = 0;
    PostQuitMessage(0);
}

// ---- a model handed over by a second copy ------------------------------------

static void onOpenHandedModel(HWND hwnd, ATOM atom)
{
    char path[PATH_SIZE];
    UINT length;

    if (!IsWindowEnabled(hwnd)) {
        if (AppState.handedModel)
            GlobalDeleteAtom(AppState.handedModel);
        AppState.handedModel = atom;
        return;
    }
    length = GlobalGetAtomName(atom, path, sizeof(path));
    GlobalDeleteAtom(atom);
    if (length && querySaveChanges())
        openNamedModel(path);
}

// The dialog has gone: a file handed over meanwhile opens now.
static void onEnable(HWND hwnd)
{
    if (!AppState.handedModel)
        return;
    PostMessage(hwnd, WM_OPENHANDEDMODEL, 0, MAKELPARAM(AppState.handedModel, 0));
    AppState.handedModel = 0;
}

static BOOL isEditingMessage(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MOUSEMOVE;
}

LRESULT CALLBACK MAINWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (isEditingMessage(message) && AppState.inputArmed) {
        if (message == WM_MOUSEMOVE)
            onMouseMove(wParam, lParam);
        else
            onButtonDown(message, wParam, lParam);
    }
    switch (message) {
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        endStep();
        AppState.inputArmed = 1;
        AppState.paintCellOnly = 0;
        break;
    case WM_PAINT:
        onPaint(hwnd);
        break;
    case WM_ACTIVATE:
        if (wParam)
            onActivate(hwnd);
        break;
    case WM_COMMAND:
        onCommand(hwnd, wParam);
        break;
    case WM_CLOSE:
        onClose(hwnd);
        return 0;
    case WM_DESTROY:
        onDestroy();
        return 0;
    case WM_ENABLE:
        if (wParam)
            onEnable(hwnd);
        break;
    case WM_OPENHANDEDMODEL:
        onOpenHandedModel(hwnd, (ATOM)LOWORD(lParam));
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
