#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "VornOhNo/UIFileDialogInfo.h"
#include "VornUtil/EnumStringParser.h"
#include "VornUtil/Vec2d.h"

// The rules the planet and terrain export dialogs share: how a name picks
// its format, how the two boxes of a resolution follow each other, and the
// checks at OK with their messages.
class ExportDialogRules
{
public:
    // A name's last three characters, lower-cased, and the code they pick.
    struct Ending
    {
        const char* text;
        int code;
    };

    // Lower-cased; a name shorter than three characters or an ending not in
    // the table gives -1.
    static int CodeOfName(const std::string& name, std::initializer_list<Ending> table);
    // The last three characters lower-cased; empty for a shorter name.
    static std::string EndingOf(const std::string& name);
    // The items in order, the first selected; no items select -1.
    static EnumStringParser OptionList(std::initializer_list<const char*> items);

    // The component the user changed leads: x when it differs from the last
    // x, else y.
    static Vec2d SquareCoupled(Vec2d value, const Vec2d& last);
    // y = x * aspect, unless y is what changed: then x = y / aspect.
    static Vec2d ProportionalCoupled(Vec2d value, const Vec2d& last, double aspect);
    // Each component into [2, 1e50].
    static Vec2d Clamped(Vec2d value);
    // An aspect of 0, below 0 or not finite cannot couple the boxes: 1.
    static double UsableAspect(double aspect);
    // The samples handed to an exporter: whole, at least 2.
    static Vec2d WholeSamples(const Vec2d& value);

    // A save chooser with no "All Supported Files" entry that asks before
    // replacing a file.
    static UIFileDialogInfo SaveInfo(std::string title, std::vector<VornFileType> types);
    static UIFileDialogInfo TextureSaveInfo();

    // The checks at OK, in order: both names given, the file's format known,
    // the texture's format known, the texture not the export file; then the
    // question before replacing an existing file: the export, each file
    // written beside it (companions), the texture. A refusal has been told
    // to the user.
    static bool AcceptNames(const std::string& fileName, int format, bool writeTexture,
                            const std::string& textureName, int textureFormat,
                            const std::vector<std::string>& companions = {});
    // Asks (Yes/No) when the file exists; true to go on.
    static bool MayReplace(const std::string& path);
    // Runs the exporter under the hourglass; a failure is told in an OK
    // dialog titled "Export Error" with the exporter's message.
    static void RunExport(const std::function<bool(std::string& error)>& exporter);
};
