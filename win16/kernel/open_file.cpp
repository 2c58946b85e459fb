// OpenFile: a whole path, a test for a file and the usual opens in one call,
// over _lopen and _lcreat.
//
// Known gaps: OF_DELETE, OF_PROMPT, OF_CANCEL and OF_VERIFY are refused.
#include "dosfs.h"
#include "win16/kernel.h"

#include <algorithm>
#include <cstring>

using namespace win16::kernel;

namespace {

constexpr UINT kRefusedStyles = OF_DELETE | OF_PROMPT | OF_CANCEL | OF_VERIFY;
constexpr UINT kOpenModeMask = 0x0073; // access and share bits
constexpr WORD kInvalidFunction = 1;
constexpr WORD kFileNotFound = 2;
constexpr WORD kPathNotFound = 3;
constexpr WORD kAccessDenied = 5;

HFILE failWith(LPOFSTRUCT reOpen, WORD error)
{
    reOpen->nErrCode = error;
    return HFILE_ERROR;
}

// DOS tells a missing file in a folder that is there from a missing folder.
WORD errorOfFailedOpen(const DosPath& path)
{
    if (fileExists(path.text()))
        return kAccessDenied;
    DosPath folder = path;
    if (!folder.parts.empty())
        folder.parts.pop_back();
    return folderExists(folder.text()) ? kFileNotFound : kPathNotFound;
}

} // namespace

HFILE WINAPI OpenFile(LPCSTR fileName, LPOFSTRUCT reOpen, UINT style)
{
    if (!reOpen)
        return HFILE_ERROR;
    reOpen->cBytes = sizeof(OFSTRUCT);
    reOpen->fFixedDisk = 1;
    reOpen->nErrCode = 0;
    LPCSTR name = (style & OF_REOPEN) ? reOpen->szPathName : fileName;
    if (!name || (style & kRefusedStyles))
        return failWith(reOpen, kInvalidFunction);
    size_t room = (style & OF_REOPEN) ? OFS_MAXPATHNAME : kMaxDosPath + 1;
    auto path = absoluteDosPath(std::string_view(name, strnlen(name, room)));
    if (!path)
        return failWith(reOpen, kPathNotFound);
    std::string full = path->text();
    if (full.size() >= OFS_MAXPATHNAME)
        return failWith(reOpen, kPathNotFound);
    std::copy(full.begin(), full.end(), reOpen->szPathName);
    reOpen->szPathName[full.size()] = '\0';
    if (style & OF_PARSE)
        return 0;
    HFILE file = (style & OF_CREATE)
        ? _lcreat(full.c_str(), 0)
        : _lopen(full.c_str(), static_cast<int>(style & kOpenModeMask));
    if (file == HFILE_ERROR)
        return failWith(reOpen, errorOfFailedOpen(*path));
    if (style & OF_EXIST)
        _lclose(file);
    return file;
}
