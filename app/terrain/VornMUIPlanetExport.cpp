/*
 * Builds the rows of the planet export dialog, keeps them consistent while the user edits, and
 * turns them into a PlanetExportRequest on OK. BuildContents must run first: until it succeeds,
 * the built flag makes OnUpdate, CanOk and OnOk do nothing or refuse. Changes arrive at OnUpdate,
 * which derives the format from the file name, then the option, and then limits the resolution by
 * both. The last accepted resolutions are kept between updates, because the coupling of the two
 * boxes needs the previous value as well as the new one.
 */
#include "terrain/VornMUIPlanetExport.h"

#include "VornOhNo/VornFileType.h"
#include "VornUI/MUITreeCheckBox.h"
#include "VornUI/MUITreeEnumLB.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUtil/ExtremeHelper.h"
#include "edit/binding/MUITreeFileText.h"
#include "export/ExportRequests.h"
#include "export/PlanetExporter.h"
#include "terrain/ExportDialogRows.h"
#include "terrain/ExportDialogRules.h"

const wxSize VornMUIPlanetExport::DefaultSize(450, 350);

VornMUIPlanetExport::VornMUIPlanetExport() = default;

VornMUIPlanetExport::~VornMUIPlanetExport()
{
    // Done in the destructor body, while the frame and the hidden rows still exist as members.
    ExportDialogRows::Dismantle(hiddenTextureRows, frame);
}

bool VornMUIPlanetExport::BuildContents(wxWindow* parent, int id, wxString title, wxString iconImage,
                                        wxPoint position)
{
    const bool made =
        frame.Build(*this, parent, id, title, iconImage, position, DefaultSize, "mui_dialog_export_states.sts");
    AddRows();
    frame.Finish(this);
    // Set only after the rows exist, so that an OnUpdate set off by the SetValue calls in AddRows
    // returns at once. If the frame was not made it stays false and the dialog cannot be accepted.
    built = made;
    // AddRows leaves the switch on; the dialog starts with it off.
    textureSwitch->SetValue(0);
    // Brings the rows into their first consistent state, including the texture rows that depend on
    // the switch. OnUpdate ignores its arguments, so the id carries no meaning.
    OnUpdate(static_cast<unsigned>(-1), nullptr, nullptr);
    return made;
}

void VornMUIPlanetExport::AddRows()
{
    VornMainMUITreeControl* panel = frame.GetTreePanel();
    fileName = ExportDialogRows::NewFileRow("File Name", GetExportFileInfo());
    resolution = ExportDialogRows::NewResolutionRow("Map Sample Resolution");
    options = ExportDialogRows::NewOptionsRow();
    textureSwitch = ExportDialogRows::NewSwitch("Write Texture File?");
    textureName = ExportDialogRows::NewFileRow("Texture File Name", GetTextureFileInfo());
    textureResolution = ExportDialogRows::NewResolutionRow("Texture File Resolution");
    // The order of these calls is the order of the rows in the panel.
    AddToEnd(panel, fileName);
    AddToEnd(panel, resolution);
    AddToEnd(panel, options);
    ExportDialogRows::AddSeparator(panel);
    AddToEnd(panel, textureSwitch);
    AddToEnd(panel, textureName);
    AddToEnd(panel, textureResolution);
    AddToEnd(panel, new VornTerminatorControl());
    static_cast<VornStringVal*>(fileName)->SetValue(std::string());
    ExportDialogRows::Show(resolution, Vec2d(128.0, 128.0));
    textureSwitch->SetValue(1);
    static_cast<VornStringVal*>(textureName)->SetValue(std::string());
    ExportDialogRows::Show(textureResolution, Vec2d(128.0, 128.0));
    // Read back from the rows instead of repeating 128, so that the next update compares with what
    // the boxes really hold.
    lastResolution = ExportDialogRows::ValueOf(resolution);
    lastTextureResolution = ExportDialogRows::ValueOf(textureResolution);
}

UIFileDialogInfo VornMUIPlanetExport::GetExportFileInfo()
{
    return ExportDialogRules::SaveInfo(
        "Save Planet Export as",
        {VornFileType("png", "PNG files (*.png)"), VornFileType("pgm", "PGM files (*.pgm)"),
         VornFileType("dem", "DEM files (*.dem)"), VornFileType("obj", "OBJ files (*.obj)"),
         VornFileType("dxf", "DXF files (*.dxf)"), VornFileType("bt", "BT files (*.bt)"),
         VornFileType("3ds", "3DS files (*.3ds)"), VornFileType("lwo", "Lightwave files (*.lwo)")});
}

UIFileDialogInfo VornMUIPlanetExport::GetTextureFileInfo() { return ExportDialogRules::TextureSaveInfo(); }

int VornMUIPlanetExport::FormatOfName(const std::string& name)
{
    using R = PlanetExportRequest;
    // The two-letter extension is listed with its dot, which makes it three characters long like
    // the other keys.
    return ExportDialogRules::CodeOfName(name, {{"png", R::Png},
                                                {"pgm", R::Pgm},
                                                {".bt", R::Bt},
                                                {"dem", R::Dem},
                                                {"obj", R::Obj},
                                                {"dxf", R::Dxf},
                                                {"3ds", R::ThreeDs},
                                                {"lwo", R::Lightwave}});
}

int VornMUIPlanetExport::TextureFormatOfName(const std::string& name)
{
    using R = PlanetExportRequest;
    return ExportDialogRules::CodeOfName(name, {{"png", R::TexturePng},
                                                {"bmp", R::TextureBmp},
                                                {"tga", R::TextureTga},
                                                {"jpg", R::TextureJpeg},
                                                {"tif", R::TextureTiff}});
}

// The position of a text in its list is the option number that Selection returns and
// LimitResolution and the request use, so the order must not change on its own. Formats without
// options, and -1 for no format, get an empty list.
EnumStringParser VornMUIPlanetExport::FormatOptions(int format)
{
    switch (format)
    {
    case PlanetExportRequest::Png:
    case PlanetExportRequest::Pgm:
        return ExportDialogRules::OptionList({"8bit format", "16bit format"});
    case PlanetExportRequest::Obj:
    case PlanetExportRequest::ThreeDs:
        return ExportDialogRules::OptionList({"TexureVertices", "RawVerticies"});
    case PlanetExportRequest::Dxf:
        return ExportDialogRules::OptionList({"3DFACE", "VERTEX"});
    case PlanetExportRequest::Lightwave:
        return ExportDialogRules::OptionList({"LWO pre v6.0", "LWO v6.0"});
    default:
        return ExportDialogRules::OptionList({});
    }
}

// Limits the sides, not the number of samples. For 3DS a 200 by 200 map becomes 181 by 181, while
// 128 by 128 stays as it is.
void VornMUIPlanetExport::LimitResolution(Vec2d& value, int format, int option)
{
    // Zero means no limit: it remains for the other formats, and for Lightwave when no option is
    // selected.
    double limit = 0.0;
    if (format == PlanetExportRequest::ThreeDs)
        limit = 181.0;
    else if (format == PlanetExportRequest::Lightwave && option == 0)
        limit = 104.0;
    else if (format == PlanetExportRequest::Lightwave && option == 1)
        limit = 16777216.0;
    if (limit > 0.0)
        ExtremeHelper::ClampValue(Vec2d(2.0), Vec2d(limit), value);
}

void VornMUIPlanetExport::OnUpdate(unsigned, VornControl*, VornControlHint*)
{
    if (!built)
        return;
    // Must come before the selection is read, since an option number only has meaning within the
    // list of the current format.
    ExportDialogRows::FollowFormat(options, formatCode, FormatOfName(ExportDialogRows::TextOf(fileName)),
                                   &FormatOptions);
    const int option = ExportDialogRows::Selection(options);
    // The rule reads lastResolution as it was before this update; Settle replaces it only
    // afterwards. The format's limit is applied last, so it has the final word over the coupling
    // and the general clamp.
    ExportDialogRows::Settle(resolution, lastResolution, [this, option](Vec2d value) {
        value = ExportDialogRules::Clamped(ExportDialogRules::SquareCoupled(value, lastResolution));
        if (formatCode != -1)
            LimitResolution(value, formatCode, option);
        return value;
    });
    // The texture size does not depend on the export format, so only the coupling and the general
    // clamp apply.
    ExportDialogRows::Settle(textureResolution, lastTextureResolution, [this](const Vec2d& value) {
        return ExportDialogRules::Clamped(ExportDialogRules::SquareCoupled(value, lastTextureResolution));
    });
    hiddenTextureRows.Follow(frame.GetTreePanel(), ExportDialogRows::IsOn(textureSwitch));
}

bool VornMUIPlanetExport::CanOk()
{
    if (!built)
        return false;
    return ExportDialogRows::AcceptRows(fileName, textureSwitch, textureName, &FormatOfName, &TextureFormatOfName);
}

// Reads the rows afresh and works the format out from the name again, without relying on
// formatCode from the last update. With the switch off, the texture fields keep the defaults of
// the request.
PlanetExportRequest VornMUIPlanetExport::MakeRequest()
{
    PlanetExportRequest request;
    request.fileName = ExportDialogRows::TextOf(fileName);
    request.format = FormatOfName(request.fileName);
    request.option = ExportDialogRows::Selection(options, &request.optionTexts);
    request.resolution = ExportDialogRules::WholeSamples(ExportDialogRows::ValueOf(resolution));
    request.writeTexture = ExportDialogRows::IsOn(textureSwitch);
    if (request.writeTexture)
    {
        request.textureName = ExportDialogRows::TextOf(textureName);
        request.textureFormat = TextureFormatOfName(request.textureName);
        request.textureResolution = ExportDialogRules::WholeSamples(ExportDialogRows::ValueOf(textureResolution));
    }
    return request;
}

void VornMUIPlanetExport::OnOk()
{
    if (!built)
        return;
    const PlanetExportRequest request = MakeRequest();
    // The request is captured by reference, so the export has to run before this method returns.
    ExportDialogRules::RunExport([&request](std::string& error) { return PlanetExporter::Export(request, error); });
}
