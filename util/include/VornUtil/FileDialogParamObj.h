#pragma once

#include "VornOhNo/UIFileDialogInfo.h"

// Implemented by parameter objects with a file-name parameter, so the
// interface can ask how the file chooser for it should look.
class FileDialogParamObj
{
public:
    FileDialogParamObj() = default;
    FileDialogParamObj(const FileDialogParamObj&) = default;
    FileDialogParamObj& operator=(const FileDialogParamObj&) = default;
    virtual ~FileDialogParamObj();

    // index: the file parameter within the object, or -1 for the object.
    virtual UIFileDialogInfo GetFileDialogInfo(int index) = 0;
};
