// WRITE: the stand-in word processor that the help command starts. It shows
// one document, read-only, in a window titled with the document's name.
#include "write.h"

#include "win16/layer.h"

#include <cstdlib>
#include <cstring>
#include <string>

WRITESTATE WriteState;

// The parent hands its drive map over, so the DOS path it passes names the
// same file here.
void applyDriveMap(const char* map)
{
    std::string text = map ? map : "";
    size_t start = 0;

    if (text.empty())
        return;
    win16::clearDrives();
    while (start < text.size()) {
        size_t end = text.find(';', start);
        std::string entry = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (entry.size() > 2 && entry[1] == '=')
            win16::setDrive(entry[0], entry.substr(2));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

// The whole document, at most DOCUMENT_LIMIT bytes; 0 when it cannot be opened.
int readDocument(LPCSTR path, std::string& text)
{
    char buffer[4096];
    HFILE file = _lopen(path, OF_READ | OF_SHARE_DENY_NONE);
    UINT got;

    if (file == HFILE_ERROR)
        return 0;
    text.clear();
    do {
        got = _lread(file, buffer, sizeof(buffer));
        if (got == (UINT)HFILE_ERROR)
            break;
        text.append(buffer, got);
    } while (got == sizeof(buffer) && text.size() < DOCUMENT_LIMIT);
    _lclose(file);
    if (text.size() > DOCUMENT_LIMIT)
        text.resize(DOCUMENT_LIMIT);
    return 1;
}

void documentTitle(LPCSTR path, LPSTR title, int size)
{
    LPCSTR name = strrchr(path, '\\');

    name = name ? name + 1 : path;
    wsprintfn(title, size, "Write - %s", name);
}

HMENU createViewerMenu(void)
{
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();

    AppendMenu(file, MF_STRING, CMD_FILE_EXIT, "E&xit");
    AppendMenu(bar, MF_POPUP, file, "&File");
    return bar;
}

static void createEdit(HWND hwnd)
{
    WriteState.hwndEdit = CreateWindow("EDIT", "",
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY
            | ES_AUTOVSCROLL | ES_AUTOHSCROLL,
        0, 0, 0, 0, hwnd, (HMENU)EDIT_ID, WriteState.hInstance, NULL);
    SendMessage(WriteState.hwndEdit, EM_LIMITTEXT, DOCUMENT_LIMIT, 0);
    // The document lines up its tables with spaces.
    SendMessage(WriteState.hwndEdit, WM_SETFONT, GetStockObject(SYSTEM_FIXED_FONT), 0);
}

LRESULT CALLBACK WRITEWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        createEdit(hwnd);
        return 0;
    case WM_SIZE:
        MoveWindow(WriteState.hwndEdit, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_SETFOCUS:
        SetFocus(WriteState.hwndEdit);
        return 0;
    case WM_COMMAND:
        if (wParam == CMD_FILE_EXIT)
            SendMessage(hwnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
