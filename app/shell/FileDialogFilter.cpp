/*
 * Searches the types in order for the default file's extension and turns the match into a dialog
 * filter position.
 */
#include "shell/FileDialogFilter.h"

#include "VornOhNo/PathHelpers.h"

#include <algorithm>

int InitialFilterIndex(const std::vector<VornFileType>& types, const std::string& defaultFile,
                       const std::string& wildcard)
{
    std::string extension = defaultFile;
    StripToExtension(extension);
    int index = 0;
    if (!extension.empty())
    {
        const auto found = std::find_if(types.begin(), types.end(), [&](const VornFileType& type) {
            return std::find(type.extensions.begin(), type.extensions.end(), extension) != type.extensions.end();
        });
        if (found != types.end())
            index = static_cast<int>(found - types.begin());
    }
    // The combined entry pushes each type down by one: a match in the second type gives 1 without
    // it and 2 with it.
    if (wildcard.rfind("All Supported Files (", 0) == 0)
        ++index;
    return index;
}
