// COMMDLG: GetOpenFileName, GetSaveFileName and CommDlgExtendedError.
//
// On OK the process's current drive and directory move to the chosen
// file's folder (unless OFN_NOCHANGEDIR); on Cancel or failure they stay.
// Gaps: see file_request.cpp and file_dialog.cpp.
#include "win16/commdlg.h"

#include "win16/commdlg/commdlg_state.h"
#include "win16/commdlg/file_dialog.h"
#include "win16.h"

namespace win16::commdlg {

namespace {

void enterFolderOf(const DosPath& file)
{
    DosPath folder = file;
    if (!folder.parts.empty())
        folder.parts.pop_back();
    if (_chdrive(folder.drive + 1) == 0)
        _chdir(folder.text().c_str());
}

BOOL runFileDialog(OPENFILENAME* ofn, Mode mode)
{
    DWORD& lastError = commdlgState().lastError;
    lastError = checkRecord(ofn);
    if (lastError)
        return FALSE;
    FileDialog dialog(*ofn, makeRequest(*ofn, mode));
    int result = dialog.run(ofn->hwndOwner);
    if (result == -1)
        lastError = CDERR_DIALOGFAILURE;
    if (result != IDOK)
        return FALSE;
    std::string defaultExtension = ofn->lpstrDefExt ? ofn->lpstrDefExt : "";
    lastError = storeChoice(*ofn, dialog.choice(), defaultExtension);
    if (lastError)
        return FALSE;
    if (!(ofn->Flags & OFN_NOCHANGEDIR))
        enterFolderOf(dialog.choice().file);
    return TRUE;
}

} // namespace

} // namespace win16::commdlg

BOOL WINAPI GetOpenFileName(OPENFILENAME* ofn)
{
    return win16::commdlg::runFileDialog(ofn, win16::commdlg::Mode::Open);
}

BOOL WINAPI GetSaveFileName(OPENFILENAME* ofn)
{
    return win16::commdlg::runFileDialog(ofn, win16::commdlg::Mode::Save);
}

DWORD WINAPI CommDlgExtendedError(void)
{
    return win16::commdlg::commdlgState().lastError;
}
