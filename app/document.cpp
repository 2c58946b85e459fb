// Document commands: New, Open, Save, Save As, the reload behind Revert,
// Export Picture, the save question and the file dialogs.
#include "appstate.h"

#include "history.h"
#include "modelfile.h"
#include "render.h"
#include "resource.h"

#include <cstring>

#define DEFAULT_EXTENSION "tmf"
#define PICTURE_EXTENSION "png"

int querySaveChanges(void)
{
    if (!setModified(-1))
        return 1;
    switch (showMessage(IDS_SAVECHANGES, MB_ICONQUESTION | MB_YESNOCANCEL)) {
    case IDYES:
        saveModel();
        return setModified(-1) ? 0 : 1;
    case IDNO:
        return 1;
    default:
        return 0;
    }
}

void newModel(void)
{
    setTitle(NULL);
    clearModel();
    clearHistory();
    InvalidateRect(AppState.hwndWorkplace, NULL, TRUE);
    AppState.modelPath[0] = '\0';
    AppState.wasTruncated = 0;
    setModified(0);
}

static void loadDialogTexts(UINT titleId, UINT filterId, LPSTR title, LPSTR filter)
{
    LoadString(AppState.hInstance, titleId, title, TEXT_SIZE);
    loadFilterString(AppState.hInstance, filterId, filter, TEXT_SIZE);
}

int chooseModelToOpen(HWND owner, LPSTR path)
{
    char title[TEXT_SIZE];
    char filter[TEXT_SIZE];

    loadDialogTexts(IDS_OPENTITLE, IDS_FILTER, title, filter);
    return showOpenDialog(AppState.hInstance, owner, path, AppState.lastDirectory, PATH_SIZE, title,
                          DEFAULT_EXTENSION, filter, 0);
}

void openModel(void)
{
    char path[PATH_SIZE];

    AppState.inputArmed = 0;
    if (!chooseModelToOpen(AppState.hwndWorkplace, path))
        return;
    if (loadModelFile(path))
        addRecentModel(AppState.modelPath);
}

// A path from outside the program (its command line, a second copy) is made
// whole first: the current folder may change later, and the recent list must
// open it again from anywhere. One that cannot be made whole is used as given.
LPCSTR wholePath(LPCSTR path, LPOFSTRUCT of)
{
    return OpenFile(path, of, OF_PARSE) == HFILE_ERROR ? path : of->szPathName;
}

void openNamedModel(LPCSTR path)
{
    OFSTRUCT of;

    if (loadModelFile(wholePath(path, &of)))
        addRecentModel(AppState.modelPath);
}

// The path may be modelPath itself (Revert). A path too long for modelPath
// is refused by the file calls, so it is never cut into another file's name.
int loadModelFile(LPCSTR path)
{
    int probe = probeModelFile(path);

    if (probe == -2) {
        showMessage(IDS_NOTMODEL, MB_ICONEXCLAMATION);
        return 0;
    }
    if (probe == -1)
        showMessage(IDS_TRUNCATED, MB_ICONINFORMATION);
    if (!readModelFile(path)) {
        showMessage(IDS_READERROR, MB_ICONSTOP);
        return 0;
    }
    if (path != AppState.modelPath)
        lstrcpyn(AppState.modelPath, path, PATH_SIZE);
    AppState.wasTruncated = (WORD)(probe == -1);
    clearHistory();
    setTitle(AppState.modelPath);
    InvalidateRect(AppState.hwndWorkplace, NULL, FALSE);
    setModified(0);
    return 1;
}

void saveModel(void)
{
    if (AppState.modelPath[0] == '\0') {
        saveModelAs();
        return;
    }
    if (AppState.wasTruncated && showMessage(IDS_TRUNCATESAVE, MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;
    if (!writeModelFile(AppState.modelPath)) {
        showMessage(IDS_WRITEERROR, MB_ICONSTOP);
        return;
    }
    setModified(0);
    AppState.wasTruncated = 0;
    addRecentModel(AppState.modelPath);
}

void saveModelAs(void)
{
    char path[PATH_SIZE];
    char title[TEXT_SIZE];
    char filter[TEXT_SIZE];

    loadDialogTexts(IDS_SAVEASTITLE, IDS_FILTER, title, filter);
    AppState.inputArmed = 0;
    if (!showSaveDialog(AppState.hInstance, AppState.hwndWorkplace, path, AppState.lastDirectory,
                        PATH_SIZE, title, DEFAULT_EXTENSION, filter, 0))
        return;
    if (fileExists(path) && showMessage(IDS_OVERWRITE, MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;
    if (!writeModelFile(path)) {
        showMessage(IDS_WRITEERROR, MB_ICONSTOP);
        return;
    }
    lstrcpyn(AppState.modelPath, path, PATH_SIZE);
    AppState.wasTruncated = 0;
    setTitle(AppState.modelPath);
    InvalidateRect(AppState.hwndWorkplace, NULL, FALSE);
    setModified(0);
    addRecentModel(AppState.modelPath);
}

// The picture's folder is not remembered: Open and Save As keep theirs.
void exportPicture(void)
{
    char path[PATH_SIZE];
    char directory[PATH_SIZE];
    char title[TEXT_SIZE];
    char filter[TEXT_SIZE];
    HBITMAP picture;
    BOOL written;

    loadDialogTexts(IDS_EXPORTTITLE, IDS_EXPORTFILTER, title, filter);
    lstrcpyn(directory, AppState.lastDirectory, PATH_SIZE);
    AppState.inputArmed = 0;
    if (!showSaveDialog(AppState.hInstance, AppState.hwndWorkplace, path, directory, PATH_SIZE,
                        title, PICTURE_EXTENSION, filter, 0))
        return;
    if (fileExists(path) && showMessage(IDS_OVERWRITEPICTURE, MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;
    picture = paintModelPicture(AppState.showGrid);
    written = picture && SaveBitmapAsPng(picture, path);
    DeleteObject(picture);
    if (!written)
        showMessage(IDS_EXPORTERROR, MB_ICONSTOP);
}

// ---- the file dialogs ------------------------------------------------------

typedef BOOL(WINAPI* FILEDIALOG)(OPENFILENAME*);

// Drive letter, colon, backslash, path.
static void currentDirectory(LPSTR buffer, int size)
{
    if (!_getcwd(buffer, size))
        buffer[0] = '\0';
}

// 1 for A: or a:, as _chdrive counts.
static int driveNumber(char letter)
{
    if (letter >= 'a' && letter <= 'z')
        return letter - 'a' + 1;
    return letter - 'A' + 1;
}

static void changeDirectory(LPCSTR directory)
{
    if (directory[0] == '\0')
        return;
    if (directory[1] == ':')
        _chdrive(driveNumber(directory[0]));
    _chdir(directory);
}

static void fillFileRecord(OPENFILENAME* ofn, HINSTANCE hInstance, HWND owner, LPSTR file, int size,
                           LPCSTR title, LPCSTR defaultExtension, LPCSTR filter, int filterIndex)
{
    memset(ofn, 0, sizeof(*ofn));
    ofn->lStructSize = OPENFILENAME_SIZE_WIN16;
    ofn->hwndOwner = owner;
    ofn->hInstance = hInstance;
    ofn->lpstrFilter = (filter && filter[0]) ? filter : NULL;
    ofn->nFilterIndex = filterIndex ? (DWORD)(filterIndex + 1) : 0;
    // The dialog opens on the pattern, never on the current file's name.
    lstrcpyn(file, "*.", size);
    lstrcpyn(file + lstrlen(file), defaultExtension ? defaultExtension : "", size - lstrlen(file));
    ofn->lpstrFile = file;
    ofn->nMaxFile = (DWORD)size;
    ofn->lpstrTitle = title ? title : "";
    ofn->lpstrDefExt = defaultExtension ? defaultExtension : "";
}

// The program's current drive and directory are the same afterwards; the
// directory buffer follows the folder of the chosen file.
static int runFileDialog(FILEDIALOG dialog, DWORD flags, HINSTANCE hInstance, HWND owner,
                         LPSTR file, LPSTR directory, int size, LPCSTR title,
                         LPCSTR defaultExtension, LPCSTR filter, int filterIndex)
{
    char saved[PATH_SIZE];
    OPENFILENAME ofn;

    currentDirectory(saved, sizeof(saved));
    changeDirectory(directory);
    fillFileRecord(&ofn, hInstance, owner, file, size, title, defaultExtension, filter,
                   filterIndex);
    ofn.Flags = flags;
    if (!dialog(&ofn)) {
        changeDirectory(saved);
        return 0;
    }
    // A folder too long for the buffer leaves the old one.
    _getcwd(directory, size);
    changeDirectory(saved);
    AnsiLower(directory);
    return 1;
}

int showOpenDialog(HINSTANCE hInstance, HWND owner, LPSTR file, LPSTR directory, int size,
                   LPCSTR title, LPCSTR defaultExtension, LPCSTR filter, int filterIndex)
{
    return runFileDialog(GetOpenFileName, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                         hInstance, owner, file, directory, size, title, defaultExtension, filter,
                         filterIndex);
}

int showSaveDialog(HINSTANCE hInstance, HWND owner, LPSTR file, LPSTR directory, int size,
                   LPCSTR title, LPCSTR defaultExtension, LPCSTR filter, int filterIndex)
{
    return runFileDialog(GetSaveFileName, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, hInstance, owner,
                         file, directory, size, title, defaultExtension, filter, filterIndex);
}
