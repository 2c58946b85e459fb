// AppState: the one record of application-wide state for the whole run.
#pragma once

#include "win16.h"
#include "model.h"

#define PATH_SIZE 144
#define STARTUP_FILE_LIMIT 128
#define VERSION_SIZE 8

// The cell under the mouse at the last editing event.
typedef struct tagHOTCELL {
    RECT rect;
    BlockCode back;
    BlockCode front;
    WORD index;
} HOTCELL;

typedef struct tagAPPSTATE {
    HINSTANCE hInstance;
    HWND hwndWorkplace;
    HWND hwndBlockBox;
    HMENU hMenu;
    HACCEL hAccel;
    char iniPath[PATH_SIZE];
    char helpCommand[PATH_SIZE];
    char modelPath[PATH_SIZE];
    char startupFile[PATH_SIZE]; // read with a limit of STARTUP_FILE_LIMIT
    char lastDirectory[PATH_SIZE];
    WORD showGrid;
    WORD showBlockBox;
    WORD showExampleModel;
    WORD loadStartupFile;
    WORD truncateWarn;
    WORD isModified;
    WORD wasTruncated;
    WORD inputArmed;
    WORD paintCellOnly;
    HOTCELL hotCell;
    WORD lastCell;
    BlockCode currentBlock;
    HBITMAP sheetBitmap;
    HBITMAP maskBitmap;
    char versionText[VERSION_SIZE];
} APPSTATE;

extern APPSTATE AppState;
