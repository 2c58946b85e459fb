// WRITE, the help viewer: its one state record and the parts the tests use.
#pragma once

#include "win16.h"

#include <string>

#define TITLE_BUFFER 128
#define MESSAGE_BUFFER 512
#define WRITE_CLASS "WriteViewer"
#define EDIT_ID 100
#define CMD_FILE_EXIT 200
#define DOCUMENT_LIMIT 32000

typedef struct tagWRITESTATE {
    HINSTANCE hInstance;
    HWND hwndMain;
    HWND hwndEdit;
} WRITESTATE;

extern WRITESTATE WriteState;

void applyDriveMap(const char* map);
int readDocument(LPCSTR path, std::string& text);
void documentTitle(LPCSTR path, LPSTR title, int size);
HMENU createViewerMenu(void);
LRESULT CALLBACK WRITEWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
