// KERNEL: files, DOS paths and drives, INI files, module name, program
// start, local memory, global atoms and the string helpers.
#pragma once

#include "types.h"

#include <stdarg.h>

WIN16_EXTERN_C_BEGIN

// ---- plain file calls (kernel/files.cpp) ------------------------------------
#define HFILE_ERROR ((HFILE)-1)

#define OF_READ 0x0000
#define OF_WRITE 0x0001
#define OF_READWRITE 0x0002
#define OF_SHARE_COMPAT 0x0000
#define OF_SHARE_EXCLUSIVE 0x0010
#define OF_SHARE_DENY_WRITE 0x0020
#define OF_SHARE_DENY_READ 0x0030
#define OF_SHARE_DENY_NONE 0x0040
#define OF_PARSE 0x0100
#define OF_DELETE 0x0200
#define OF_VERIFY 0x0400
#define OF_CANCEL 0x0800
#define OF_CREATE 0x1000
#define OF_PROMPT 0x2000
#define OF_EXIST 0x4000
#define OF_REOPEN 0x8000

#define READ OF_READ
#define WRITE OF_WRITE
#define READ_WRITE OF_READWRITE

#define SEEK_SET_DOS 0
#define SEEK_CUR_DOS 1
#define SEEK_END_DOS 2

// Paths are DOS paths (see win16/layer.h for the drive map); longer than
// 143 characters they are refused. _lwrite of 0 bytes cuts the file at the
// current position. _hread reads more than 64 KB in one call.
HFILE WINAPI _lopen(LPCSTR path, int mode);
HFILE WINAPI _lcreat(LPCSTR path, int attribute);
UINT WINAPI _lread(HFILE file, void* buffer, UINT count);
UINT WINAPI _lwrite(HFILE file, const void* buffer, UINT count);
LONG WINAPI _hread(HFILE file, void* buffer, LONG count);
LONG WINAPI _llseek(HFILE file, LONG offset, int origin);
HFILE WINAPI _lclose(HFILE file);

// ---- OpenFile (kernel/open_file.cpp) ----------------------------------------
// OpenFile over the calls above: OF_PARSE only fills in the full path; OF_EXIST
// opens and closes again; OF_REOPEN opens the path kept in the structure.
// nErrCode holds the DOS error of a failure (2 file not found, 3 path not
// found, 5 access denied, 1 for the styles that are not offered: OF_DELETE,
// OF_PROMPT, OF_CANCEL, OF_VERIFY). A full path needs room in szPathName.
#define OFS_MAXPATHNAME 128

typedef struct tagOFSTRUCT {
    BYTE cBytes;
    BYTE fFixedDisk;
    WORD nErrCode;
    BYTE reserved[4];
    CHAR szPathName[OFS_MAXPATHNAME];
} OFSTRUCT, FAR* LPOFSTRUCT;

HFILE WINAPI OpenFile(LPCSTR fileName, LPOFSTRUCT reOpen, UINT style);

// ---- DOS drives and directories (kernel/drives.cpp) -------------------------
// Drive numbers: 1 = A: ... 26 = Z:.
int _getdrive(void);
int _chdrive(int drive);
char* _getdcwd(int drive, char* buffer, int size);
char* _getcwd(char* buffer, int size);
int _chdir(const char* path);

// ---- module and programs (kernel/module.cpp) --------------------------------
int WINAPI GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size);
UINT WINAPI GetWindowsDirectory(LPSTR buffer, UINT size);

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9

// Returns a value above 31 when the program started, an error code otherwise.
UINT WINAPI WinExec(LPCSTR commandLine, UINT show);

// ---- profile files (kernel/profile.cpp) -------------------------------------
int WINAPI GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                   int size, LPCSTR fileName);
UINT WINAPI GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName);
BOOL WINAPI WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
// WIN.INI: each user's own, in the per-user folder ($XDG_CONFIG_HOME/tilewright/),
// read from the Windows directory's WIN.INI until first written.
int WINAPI GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                            int size);
UINT WINAPI GetProfileInt(LPCSTR section, LPCSTR key, int defaultValue);
BOOL WINAPI WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);

// ---- memory (kernel/memory.cpp) ---------------------------------------------
#define LMEM_FIXED 0x0000
#define LMEM_MOVEABLE 0x0002
#define LMEM_NOCOMPACT 0x0010
#define LMEM_NODISCARD 0x0020
#define LMEM_ZEROINIT 0x0040
#define LMEM_MODIFY 0x0080
#define LMEM_DISCARDABLE 0x0F00
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)
#define LHND (LMEM_MOVEABLE | LMEM_ZEROINIT)
#define NONZEROLPTR LMEM_FIXED
#define NONZEROLHND LMEM_MOVEABLE

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_NOCOMPACT 0x0010
#define GMEM_NODISCARD 0x0020
#define GMEM_ZEROINIT 0x0040
#define GMEM_MODIFY 0x0080
#define GMEM_DISCARDABLE 0x0100
#define GMEM_NOT_BANKED 0x1000
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE 0x2000
#define GMEM_NOTIFY 0x4000
#define GMEM_LOWER GMEM_NOT_BANKED
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)

// Blocks lie below 2 GiB, so a locked block's address fits an LPARAM. Local
// and global handles share one table: either family's calls take either.
HLOCAL WINAPI LocalAlloc(UINT flags, UINT bytes);
HLOCAL WINAPI LocalReAlloc(HLOCAL memory, UINT bytes, UINT flags);
HLOCAL WINAPI LocalFree(HLOCAL memory);
void* WINAPI LocalLock(HLOCAL memory);
BOOL WINAPI LocalUnlock(HLOCAL memory);
UINT WINAPI LocalSize(HLOCAL memory);

HGLOBAL WINAPI GlobalAlloc(UINT flags, DWORD bytes);
HGLOBAL WINAPI GlobalReAlloc(HGLOBAL memory, DWORD bytes, UINT flags);
HGLOBAL WINAPI GlobalFree(HGLOBAL memory);
void FAR* WINAPI GlobalLock(HGLOBAL memory);
BOOL WINAPI GlobalUnlock(HGLOBAL memory);
DWORD WINAPI GlobalSize(HGLOBAL memory);

// The data segment of the running module; its handle is the instance.
HGLOBAL WINAPI GlobalHandle(UINT segment);
UINT WINAPI GetDataSegment(void);

// ---- global atoms (kernel/atoms.cpp) -----------------------------------------
// String atoms are 0xC000 and up; "#N" (N below 0xC000) is an integer atom.
// GlobalDeleteAtom returns 0 when done, else the atom.
ATOM WINAPI GlobalAddAtom(LPCSTR name);
ATOM WINAPI GlobalFindAtom(LPCSTR name);
ATOM WINAPI GlobalDeleteAtom(ATOM atom);
UINT WINAPI GlobalGetAtomName(ATOM atom, LPSTR buffer, int size);

// ---- strings (kernel/strings.cpp) -------------------------------------------
int WINAPI lstrcmp(LPCSTR a, LPCSTR b);
int WINAPI lstrcmpi(LPCSTR a, LPCSTR b);
LPSTR WINAPI lstrcpy(LPSTR dest, LPCSTR src);
LPSTR WINAPI lstrcpyn(LPSTR dest, LPCSTR src, int size);
LPSTR WINAPI lstrcat(LPSTR dest, LPCSTR src);
int WINAPI lstrlen(LPCSTR text);
LPSTR WINAPI AnsiLower(LPSTR text);
LPSTR WINAPI AnsiUpper(LPSTR text);
BOOL WINAPI IsCharAlpha(char c);

// ---- wsprintf (kernel/format.cpp) -------------------------------------------
// wsprintf never writes more than 1024 bytes, as on the platform; the
// bounded form takes the buffer size. %d, %u, %x and %c take an int, the l
// forms a 32-bit LONG.
int CDECL wsprintf(LPSTR buffer, LPCSTR format, ...);
int WINAPI wvsprintf(LPSTR buffer, LPCSTR format, va_list args);
int CDECL wsprintfn(LPSTR buffer, int size, LPCSTR format, ...);

WIN16_EXTERN_C_END
