// Reading an OPENFILENAME record into what the dialog shows, and writing
// the chosen file back into it.
#pragma once

#include "win16/commdlg.h"
#include "win16/commdlg/file_names.h"

#include <string>
#include <vector>

namespace win16::commdlg {

struct Request {
    Mode mode = Mode::Open;
    DWORD flags = 0;
    std::vector<FilterPair> filters;
    int filterIndex = -1; // into filters; -1 when there are none
    std::string title;
    std::string defaultExtension;
    DosPath folder;          // where the dialog opens
    std::string initialText; // the file-name box
    std::string patterns;    // what the file list shows
};

// 0 when the record can be used, else the CDERR_ code to report.
DWORD checkRecord(const OPENFILENAME* ofn);

// Where the dialog opens: a folder in lpstrFile, else lpstrInitialDir, else
// the current directory.
Request makeRequest(const OPENFILENAME& ofn, Mode mode);

struct Choice {
    DosPath file;
    bool readOnly = false; // the Read Only box
    int filterIndex = -1;
};

// Fills lpstrFile, lpstrFileTitle, the offsets, nFilterIndex and the
// output flags. Returns 0, or FNERR_BUFFERTOOSMALL (lpstrFile then starts
// with the size needed as a 16-bit value and nothing else is written).
DWORD storeChoice(OPENFILENAME& ofn, const Choice& choice, const std::string& defaultExtension);

} // namespace win16::commdlg
