// AppState: the one record of application-wide state for the whole run.
#pragma once

#include "win16.h"
#include "model.h"

#define PATH_SIZE 144
#define STARTUP_FILE_LIMIT 128
#define VERSION_SIZE 8
#define RECENT_COUNT 4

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
    char recentFiles[RECENT_COUNT][PATH_SIZE]; // most recent first, the unused ones empty
    ATOM handedModel; // a file handed over while a dialog was up, opened once it goes
} APPSTATE;

extern APPSTATE AppState;

#define TEXT_SIZE 128
#define MESSAGE_SIZE 512

// ---- start-up, settings and shared services (winmain.cpp, settings.cpp, services.cpp)
void registerClasses(HINSTANCE hInstance);
int initApplication(HINSTANCE hInstance);
int readBoolSetting(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR iniFile);
int saveWindowSettings(HWND hwnd);
int readSettings(void);
void setTitle(LPCSTR path);
WORD setModified(SHORT value);
int showMessage(UINT id, UINT style);
int loadFilterString(HINSTANCE hInstance, UINT id, LPSTR buffer, int size);

// ---- the Workplace window (workplace.cpp)
// A second copy hands the model file named on its command line to the
// running one: lParam's low word is a global atom of the path, deleted by
// the receiver. While a dialog is up, the latest one waits for it to go.
#define WM_OPENHANDEDMODEL (WM_USER + 1)
LRESULT CALLBACK MAINWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// ---- document commands (document.cpp)
int querySaveChanges(void);
void newModel(void);
void openModel(void);
// The Open dialog for a model, owned by `owner`: 1 with the chosen path in
// `path` (PATH_SIZE bytes), 0 when cancelled.
int chooseModelToOpen(HWND owner, LPSTR path);
int loadModelFile(LPCSTR path);
LPCSTR wholePath(LPCSTR path, LPOFSTRUCT of);
// Opens a model named from outside and lists it among the recent models.
void openNamedModel(LPCSTR path);
void saveModel(void);
void saveModelAs(void);
void exportPicture(void);
int showOpenDialog(HINSTANCE hInstance, HWND owner, LPSTR file, LPSTR directory, int size,
                   LPCSTR title, LPCSTR defaultExtension, LPCSTR filter, int filterIndex);
int showSaveDialog(HINSTANCE hInstance, HWND owner, LPSTR file, LPSTR directory, int size,
                   LPCSTR title, LPCSTR defaultExtension, LPCSTR filter, int filterIndex);

// ---- the recent models on the File menu (recent.cpp)
void readRecentModels(void);
void addRecentModel(LPCSTR path);
void openRecentModel(UINT id);
