#pragma once

#include "VornOhNo/VornFileType.h"

#include <string>
#include <vector>

// A file or folder chooser for UIServices::FileDialog / DirectoryDialog.
class UIFileDialogInfo
{
public:
    std::string title = "Please Select File...";
    int saveMode = 0;               // non-zero: save dialog
    int openMode = 0;               // kept for callers; dialogs do not read it
    std::vector<VornFileType> types;
    bool allSupportedEntry = true;  // one filter accepting every type, first
    std::string defaultFolder;      // the only field the folder chooser reads
    std::string defaultFile;        // its extension picks the first filter shown
    bool overwritePrompt = true;    // save mode only
};
