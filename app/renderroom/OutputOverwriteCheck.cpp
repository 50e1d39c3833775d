/*
 * Searches a base path's folder for files a writer could have made from that name, and asks before
 * they are replaced. MayWrite calls Exists first, so an output with nothing in its way never
 * causes a question. The first clash asks, and later clashes get the stored answer for as long as
 * the object lives.
 */
#include "renderroom/OutputOverwriteCheck.h"

#include <filesystem>

#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"

bool OutputOverwriteCheck::Exists(const std::string& base)
{
    namespace fs = std::filesystem;
    const fs::path path(base);
    const std::string stem = path.filename().string();
    if (stem.empty())
        return false;
    std::error_code error;
    // A bare name such as "shot" has no parent path and is looked for in the current folder.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // The error code keeps the iterator from throwing: a folder that is missing or cannot be
    // listed counts as holding no such file.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0)
            continue;
        std::string rest = name.substr(stem.size());
        if (rest[0] == '_')
        {
            // For the base "shot", "shot_0000.png" is cut to ".png" and goes on to the next test,
            // while "shot_b.png" has no digits and "shot_12" no ending, so both are passed over.
            const size_t digits = rest.find_first_not_of("0123456789", 1);
            if (digits == 1 || digits == std::string::npos)
                continue;
            rest.erase(0, digits);
        }
        // Exactly one dot with something behind it: "shot.png" counts, but "shot.xyz.png" belongs
        // to the base "shot.xyz".
        if (rest.size() > 1 && rest[0] == '.' && rest.find('.', 1) == std::string::npos)
            return true;
    }
    return false;
}

bool OutputOverwriteCheck::MayWrite(const std::string& base)
{
    if (!Exists(base))
        return true;
    if (answer)
        return *answer;
    UIServices* services = GetGlobalUIServices();
    std::string name = base;
    ToFileNameOnly(name);
    // Only a dialog result of 0 counts as agreement. Without UI services false is stored, which
    // refuses later clashes too.
    answer = services != nullptr &&
             services->ShowDialog(UIDialogInfo::YesNoDialog("The output \"" + name +
                                                                "\" already exists. Do you want to replace it?\n"
                                                                "The answer holds for the other outputs of this run "
                                                                "that are there already.",
                                                            title),
                                  true, "") == 0;
    return *answer;
}
