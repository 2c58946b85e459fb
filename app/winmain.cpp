// Entry: the single-instance test, class registration, start-up and the message loop.
#include "appstate.h"

#include "blockbox.h"
#include "modelfile.h"
#include "resource.h"

#include <cstring>

#include "kit/kit.h"

static const char workplaceClass[] = "Tilewright";

void registerClasses(HINSTANCE hInstance)
{
    WNDCLASS wc;

    memset(&wc, 0, sizeof(wc));
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_BYTEALIGNCLIENT;
    wc.lpfnWndProc = MAINWNDPROC;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(hInstance, MAKEINTRESOURCE(IDI_TILEWRIGHT));
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(BLACK_BRUSH);
    wc.lpszClassName = workplaceClass;
    RegisterClass(&wc);
    registerBlockBoxClass(hInstance);
    RegisterKitClasses(hInstance);
}

#define SETTINGS_NAME "tilewright.ini"

// The settings file and the help command both come from the module path.
// A path that does not fit would name another folder's files: then help has
// no guide and the settings file is named bare, which the layer keeps per
// user.
static void buildModulePaths(void)
{
    char directory[PATH_SIZE + 1];
    char format[TEXT_SIZE];
    LPSTR cut;
    int length = GetModuleFileName(AppState.hInstance, directory, sizeof(directory));

    AppState.helpCommand[0] = '\0';
    if (length == 0 || length >= PATH_SIZE) {
        lstrcpyn(AppState.iniPath, SETTINGS_NAME, PATH_SIZE);
        return;
    }
    lstrcpyn(AppState.iniPath, directory, PATH_SIZE);
    cut = strrchr(directory, '\\');
    if (cut)
        *cut = '\0';
    LoadString(AppState.hInstance, IDS_HELPCOMMAND, format, sizeof(format));
    if (wsprintfn(AppState.helpCommand, PATH_SIZE, format, directory) >= PATH_SIZE - 1)
        AppState.helpCommand[0] = '\0';
    cut = strrchr(AppState.iniPath, '.');
    if (cut)
        *cut = '\0';
    // A short extension leaves less room for ".ini": the name is cut
    // rather than the program file itself named.
    if (lstrlen(AppState.iniPath) + 4 >= PATH_SIZE)
        AppState.iniPath[PATH_SIZE - 5] = '\0';
    lstrcat(AppState.iniPath, ".ini");
}

static HWND createWorkplace(HINSTANCE hInstance)
{
    return CreateWindow(workplaceClass, "", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 2, 2,
                        CW_USEDEFAULT, CW_USEDEFAULT, 0, AppState.hMenu, hInstance, NULL);
}

int initApplication(HINSTANCE hInstance)
{
    char caption[TEXT_SIZE];

    AppState.hInstance = hInstance;
    AppState.hAccel = LoadAccelerators(hInstance, MAKEINTRESOURCE(IDA_TILEWRIGHT));
    AppState.hMenu = LoadMenu(hInstance, MAKEINTRESOURCE(IDM_TILEWRIGHT));
    AppState.hwndWorkplace = createWorkplace(hInstance);
    if (!AppState.hwndWorkplace)
        return 0;
    setTitle(NULL);
    LoadString(hInstance, IDS_BLOCKBOX, caption, sizeof(caption));
    AppState.hwndBlockBox = createBlockBox(hInstance, AppState.hwndWorkplace, caption, -1, 0);
    if (!AppState.hwndBlockBox)
        return 0;
    if (!allocateModel((SHORT)GetSystemMetrics(SM_CXSCREEN), (SHORT)GetSystemMetrics(SM_CYSCREEN)))
        return 0;
    AppState.sheetBitmap = LoadBitmap(hInstance, MAKEINTRESOURCE(IDB_BLOCKSHEET));
    AppState.maskBitmap = LoadBitmap(hInstance, MAKEINTRESOURCE(IDB_BLOCKMASK));
    loadBlockBoxBitmap(hInstance, IDB_BLOCKSHEET);
    SetFocus(AppState.hwndWorkplace);
    buildModulePaths();
    readSettings();
    return 1;
}

// The command line's first word names a model file (in quotes when it holds
// blanks); it is ended in place, so a path of any length reaches the file
// calls whole. NULL when the line is empty.
static LPSTR commandLineFile(LPSTR commandLine)
{
    LPSTR end;
    char stop = ' ';

    while (*commandLine == ' ' || *commandLine == '\t')
        commandLine++;
    if (*commandLine == '"') {
        stop = '"';
        commandLine++;
    }
    end = commandLine;
    while (*end && *end != stop && (stop == '"' || *end != '\t'))
        end++;
    *end = '\0';
    return *commandLine ? commandLine : NULL;
}

// A file named on the command line opens instead of the start-up file.
static void openFirstModel(LPCSTR file)
{
    if (file)
        openNamedModel(file);
    else if (AppState.loadStartupFile && fileExists(AppState.startupFile))
        loadModelFile(AppState.startupFile);
}

// A second copy raises the first one and hands it the model file named on
// its own command line, if any, whole: the first one has a folder of its own.
static BOOL raiseRunningCopy(HINSTANCE hPrevInstance, LPCSTR file)
{
    HWND running;
    ATOM atom;
    OFSTRUCT of;

    if (!hPrevInstance && !FindWindow(workplaceClass, NULL))
        return FALSE;
    running = FindWindow(workplaceClass, NULL);
    if (!running)
        return TRUE;
    BringWindowToTop(running);
    if (file) {
        atom = GlobalAddAtom(wholePath(file, &of));
        if (atom && !PostMessage(running, WM_OPENHANDEDMODEL, 0, MAKELPARAM(atom, 0)))
            GlobalDeleteAtom(atom);
    }
    return TRUE;
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    MSG msg;
    LPSTR file = commandLineFile(lpCmdLine);

    (void)nCmdShow;
    if (raiseRunningCopy(hPrevInstance, file))
        return 0;
    registerClasses(hInstance);
    if (!initApplication(hInstance)) {
        showMessage(IDS_INITERROR, MB_ICONSTOP);
        return 0;
    }
    openFirstModel(file);
    while (GetMessage(&msg, 0, 0, 0)) {
        if (!TranslateAccelerator(AppState.hwndWorkplace, AppState.hAccel, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return 0;
}
