/*
 * Holds the decisions behind an export dialog: which format a name picks, how one resolution box
 * follows the other, and whether OK may go ahead. AcceptNames refuses bad names first and then
 * asks about existing files through MayReplace, while RunExport calls the writer and reports its
 * failure. Nothing is remembered between calls, so the caller supplies the last resolution and the
 * aspect. A format code of -1 means unknown throughout.
 */
#include "terraindialogs/ExportDialogRules.h"

#include <cmath>
#include <sys/stat.h>

#include <wx/utils.h>

#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUtil/ExtremeHelper.h"
#include "VornUtil/ImageFiles.h"
#include "VornUtil/NameHelpers.h"
#include "terraindialogs/TerrainDialogRows.h"

namespace
{
constexpr double Smallest = 2.0;
constexpr double Largest = 1e50;
} // namespace

std::string ExportDialogRules::EndingOf(const std::string& name)
{
    // The size is unsigned, so taking 3 from a shorter one would wrap around and make substr
    // throw. No dot is looked for: "hill.OBJ" and "myobj" both give "obj".
    if (name.size() < 3)
        return std::string();
    return ToLower(name.substr(name.size() - 3));
}

int ExportDialogRules::CodeOfName(const std::string& name, std::initializer_list<Ending> table)
{
    const std::string ending = EndingOf(name);
    if (ending.empty())
        return -1;
    // Only lower-case table texts of exactly three characters can match; the first match wins.
    for (const Ending& entry : table)
        if (ending == entry.text)
            return entry.code;
    return -1;
}

EnumStringParser ExportDialogRules::OptionList(std::initializer_list<const char*> items)
{
    EnumStringParser options;
    for (const char* item : items)
        options.Append(item);
    options.SetSelection(items.size() > 0 ? 0 : -1);
    return options;
}

Vec2d ExportDialogRules::SquareCoupled(Vec2d value, const Vec2d& last)
{
    // From a last value of (128, 128), (256, 128) becomes (256, 256) and (128, 64) becomes (64,
    // 64). If both differ, x wins.
    if (value.x != last.x)
        value.y = value.x;
    else if (value.y != last.y)
        value.x = value.y;
    return value;
}

Vec2d ExportDialogRules::ProportionalCoupled(Vec2d value, const Vec2d& last, double aspect)
{
    // Here y is tested first and wins if both differ; with neither changed, y is still recomputed
    // from x. With aspect 0.5 and last (128, 64), typing y = 100 gives (200, 100) and typing x =
    // 300 gives (300, 150).
    if (value.y != last.y)
        value.x = value.y / aspect;
    else
        value.y = value.x * aspect;
    return value;
}

Vec2d ExportDialogRules::Clamped(Vec2d value)
{
    ExtremeHelper::ClampValue(Vec2d(Smallest), Vec2d(Largest), value);
    return value;
}

double ExportDialogRules::UsableAspect(double aspect)
{
    // ProportionalCoupled multiplies and divides by the aspect, so a zero or a NaN would spoil a
    // box.
    return std::isfinite(aspect) && aspect > 0.0 ? aspect : 1.0;
}

Vec2d ExportDialogRules::WholeSamples(const Vec2d& value)
{
    const Vec2d clamped = Clamped(value);
    // Clamping first keeps the result at 2 or more, as the lower bound is itself whole: 1.5 gives
    // 2 and 2.9 gives 2.
    return Vec2d(std::floor(clamped.x), std::floor(clamped.y));
}

UIFileDialogInfo ExportDialogRules::SaveInfo(std::string title, std::vector<VornFileType> types)
{
    UIFileDialogInfo info;
    info.title = std::move(title);
    info.saveMode = 1;
    info.openMode = 0;
    info.allSupportedEntry = false;
    info.overwritePrompt = true;
    info.types = std::move(types);
    return info;
}

UIFileDialogInfo ExportDialogRules::TextureSaveInfo()
{
    std::vector<VornFileType> types;
    GetUtilImageWriteTypes(types);
    return SaveInfo("Save Texture Export as", std::move(types));
}

bool ExportDialogRules::MayReplace(const std::string& path)
{
    struct stat status = {};
    if (::stat(path.c_str(), &status) != 0)
        return true;
    UIServices* services = GetGlobalUIServices();
    // Nobody to ask: the file stays.
    if (services == nullptr)
        return false;
    const int yes = 0;
    // The answer is a button's index; anything but 0 counts as a refusal.
    return services->ShowDialog(UIDialogInfo::YesNoDialog(path + " already exists. Do you want to replace it?",
                                                          "Export"),
                                false, std::string()) == yes;
}

bool ExportDialogRules::AcceptNames(const std::string& fileName, int format, bool writeTexture,
                                    const std::string& textureName, int textureFormat,
                                    const std::vector<std::string>& companions)
{
    const char* const title = "Invalid Filename";
    // The texture's name matters only when a texture is to be written.
    if (fileName.empty() || (writeTexture && textureName.empty()))
    {
        TerrainDialogRows::ShowMessage("Not All Required Filenames Have Been Specified.", title);
        return false;
    }
    if (format == -1)
    {
        TerrainDialogRows::ShowMessage("Invalid FileType [" + fileName + "].", title);
        return false;
    }
    if (writeTexture && textureFormat == -1)
    {
        TerrainDialogRows::ShowMessage("Invalid Texture FileType [" + textureName + "].", title);
        return false;
    }
    // The texture, written second, would replace the export just written.
    if (writeTexture && textureName == fileName)
    {
        TerrainDialogRows::ShowMessage("The Texture File Name Is the Export File Name [" + fileName + "].", title);
        return false;
    }
    // Asked only once every name has passed, so no one agrees to replace a file for an export that
    // is then refused. The first No ends the questions.
    if (!MayReplace(fileName))
        return false;
    for (const std::string& companion : companions)
        if (!MayReplace(companion))
            return false;
    return !writeTexture || MayReplace(textureName);
}

void ExportDialogRules::RunExport(const std::function<bool(std::string& error)>& exporter)
{
    std::string error;
    wxBeginBusyCursor();
    const bool written = exporter(error);
    // Ended before the message, so that the error dialog does not appear under the hourglass.
    wxEndBusyCursor();
    if (!written)
        TerrainDialogRows::ShowMessage(error.empty() ? std::string("The export could not be written.") : error,
                                       "Export Error");
}
