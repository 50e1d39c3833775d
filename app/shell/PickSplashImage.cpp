#include "shell/PickSplashImage.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include <wx/dir.h>
#include <wx/image.h>

#include "VornOhNo/PathHelpers.h"
#include "VornUI/PictureDecoding.h"
#include "VornUtil/NameHelpers.h"
#include "services/VornUserPreferences.h"

const std::string SplashImageFolder = "splashscreenimages";

namespace
{
std::unique_ptr<wxImage> NoPicture() { return std::make_unique<wxImage>(10, 10); }

bool IsSplashPicture(std::string name)
{
    // StripToExtension cuts the name down in place and is negative when there is no extension.
    // "Sky.PNG" ends as "png" and passes, while "sky.jpeg" does not.
    if (StripToExtension(name) < 0)
        return false;
    name = ToLower(name);
    return name == "png" || name == "jpg";
}

std::vector<std::string> SplashPictures(const std::string& folder)
{
    std::vector<std::string> files;
    wxDir dir(wxString::FromUTF8(folder));
    if (!dir.IsOpened())
        return files;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more; more = dir.GetNext(&name))
    {
        const std::string file = name.utf8_string();
        if (IsSplashPicture(file))
            files.push_back(folder + file);
    }
    // The directory's own order changes between file systems; by name the
    // pictures come round in the same turn everywhere.
    std::sort(files.begin(), files.end());
    return files;
}
// The whole file; a picture past this size is no splash picture.
bool ReadPictureFile(const std::string& path, std::vector<unsigned char>& bytes)
{
    constexpr std::streamoff largest = std::streamoff(64) << 20;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so tellg gives its size. A failed open gives -1 and is
    // refused by the same test as an empty file.
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (size <= 0 || size > largest)
        return false;
    bytes.resize(static_cast<std::size_t>(size));
    file.seekg(0);
    return static_cast<bool>(file.read(reinterpret_cast<char*>(bytes.data()), size));
}
} // namespace

std::unique_ptr<wxImage> PickSplashImage(const std::string& folderPath, int& turn)
{
    std::string folder = folderPath;
    EnsureEndingSlash(folder);
    if (!VornDirExist(folder))
        return NoPicture();
    const std::vector<std::string> files = SplashPictures(folder);
    if (files.empty())
        return NoPicture();
    const std::size_t count = files.size();
    // A turn of -1 becomes the largest unsigned value, so the range test below also catches
    // negative turns.
    std::size_t index = static_cast<unsigned>(turn);
    if (index > count - 1)
        index = 0;
    // With three files, turn 1 picks index 1 and stores 2, and turn 2 picks index 2 and stores 0.
    turn = index + 1 > count - 1 ? 0 : static_cast<int>(index + 1);

    std::vector<unsigned char> bytes;
    auto picture = std::make_unique<wxImage>();
    // JPEG is tried first, then PNG; the file's extension plays no part in this choice.
    if (!ReadPictureFile(files[index], bytes) ||
        !(DecodePicture(bytes.data(), static_cast<int>(bytes.size()), wxBITMAP_TYPE_JPEG, *picture) ||
          DecodePicture(bytes.data(), static_cast<int>(bytes.size()), wxBITMAP_TYPE_PNG, *picture)))
        return NoPicture();
    return picture;
}

std::unique_ptr<wxImage> PickSplashImage()
{
    std::string folder = GetApplicationPath();
    EnsureEndingSlash(folder);
    // The preference is passed by reference, so the next turn is stored there directly.
    return PickSplashImage(folder + "vorndata/" + SplashImageFolder, GlobalUserPreferences.currentSplashImageNum);
}
