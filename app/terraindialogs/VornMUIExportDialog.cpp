/*
 * Drives an export dialog from its file name: the name gives the format code, the code gives the
 * option list, and code and option together limit the resolution. BuildContents makes the frame
 * and the rows and then runs OnUpdate once by hand; after that, row changes pass through OnUpdate,
 * which compares them with the format code and resolutions kept from the previous pass. CanOk
 * checks the names before the derived dialog collects the rows through Choices.
 */
#include "terraindialogs/VornMUIExportDialog.h"

#include <wx/statbmp.h>

#include "VornUI/MUITreeCheckBox.h"
#include "VornUI/MUITreeEnumLB.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "edit/binding/MUITreeFileText.h"
#include "export/ObjMeshWriter.h"
#include "terraindialogs/ExportDialogRows.h"
#include "terraindialogs/ExportDialogRules.h"
#include "terraindialogs/TerrainDialogRows.h"

namespace
{
constexpr double StartSamples = 128.0;
} // namespace

// The count given to hiddenTextureRows is that of the rows AddRows puts below the texture switch:
// name and resolution, and the aspect switch where there is one. The two must change together.
VornMUIExportDialog::VornMUIExportDialog(const wxSize& size, const char* resolutionLabel, double startAspect,
                                         bool aspectSwitches)
    : size(size),
      resolutionLabel(resolutionLabel),
      startAspect(startAspect),
      aspectSwitches(aspectSwitches),
      hiddenTextureRows(aspectSwitches ? 3 : 2)
{
}

VornMUIExportDialog::~VornMUIExportDialog()
{
    // The rows held out first: their windows are children of the panel.
    hiddenTextureRows.Clear();
    frame.DestroyWindows();
}

bool VornMUIExportDialog::BuildContents(wxWindow* parent, int id, wxString title, wxString iconImage,
                                        wxPoint position)
{
    const bool made = frame.Build(*this, parent, id, title, iconImage, position, size, "mui_dialog_export_states.sts");
    AddRows();
    frame.Finish(this);
    // Until here OnUpdate returns at once, so values set while the rows are being made cannot
    // start an update on a half-filled tree. If the window could not be created this stays false,
    // and CanOk refuses as well.
    built = made;
    // AddRows leaves the switch on with its rows in the tree; turning it off now lets the update
    // below take them out.
    textureSwitch->SetValue(0);
    // OnUpdate ignores its arguments and reads the rows afresh, so placeholders will do.
    OnUpdate(static_cast<unsigned>(-1), nullptr, nullptr);
    return made;
}

void VornMUIExportDialog::AddRows()
{
    VornMainMUITreeControl* panel = frame.GetTreePanel();
    fileName = TerrainDialogRows::NewFileRow("File Name", ExportFileInfo());
    resolution = ExportDialogRows::NewResolutionRow(resolutionLabel);
    options = ExportDialogRows::NewOptionsRow();
    textureSwitch = TerrainDialogRows::NewSwitch("Write Texture File?");
    textureName = TerrainDialogRows::NewFileRow("Texture File Name", ExportDialogRules::TextureSaveInfo());
    textureResolution = ExportDialogRows::NewResolutionRow("Texture File Resolution");
    // Without switches both pointers stay null; the loops below skip them and KeepsAspect answers
    // false.
    if (aspectSwitches)
    {
        aspectSwitch = TerrainDialogRows::NewSwitch("Preserve Aspect Ratio?");
        textureAspectSwitch = TerrainDialogRows::NewSwitch("Preserve Aspect Ratio?");
    }
    // The order in the list is the order in the tree. The casts give the braced list one element
    // type, and a null pointer stays null through them.
    for (VornMUIControl* row : {static_cast<VornMUIControl*>(fileName), static_cast<VornMUIControl*>(resolution),
                                static_cast<VornMUIControl*>(options), static_cast<VornMUIControl*>(aspectSwitch)})
        if (row != nullptr)
            AddToEnd(panel, row);
    TerrainDialogRows::AddSeparator(panel);
    for (VornMUIControl* row :
         {static_cast<VornMUIControl*>(textureSwitch), static_cast<VornMUIControl*>(textureName),
          static_cast<VornMUIControl*>(textureResolution), static_cast<VornMUIControl*>(textureAspectSwitch)})
        if (row != nullptr)
            AddToEnd(panel, row);
    AddToEnd(panel, new VornTerminatorControl());

    const Vec2d start(StartSamples, StartSamples * startAspect);
    static_cast<VornStringVal*>(fileName)->SetValue(std::string());
    ExportDialogRows::Show(resolution, start);
    textureSwitch->SetValue(1);
    static_cast<VornStringVal*>(textureName)->SetValue(std::string());
    ExportDialogRows::Show(textureResolution, start);
    for (MUITreeCheckBox* keep : {aspectSwitch, textureAspectSwitch})
        if (keep != nullptr)
            keep->SetValue(1);
    // Read back from the rows, not copied from start, so that whatever the boxes make of the
    // numbers is not later taken for an edit.
    lastResolution = ExportDialogRows::ValueOf(resolution);
    lastTextureResolution = ExportDialogRows::ValueOf(textureResolution);
}

bool VornMUIExportDialog::KeepsAspect(MUITreeCheckBox* aspect) const
{
    return aspect != nullptr && TerrainDialogRows::IsOn(aspect);
}

void VornMUIExportDialog::OnUpdate(unsigned, VornControl*, VornControlHint*)
{
    if (!built)
        return;
    const int code = FormatOf(FileName());
    // The list is replaced only when the format changes; otherwise each edit in another row would
    // put the user's chosen option at risk.
    if (code != formatCode)
    {
        formatCode = code;
        options->SetValue(OptionsOf(code).GetEnumString());
    }
    // Read after the list is renewed, because the limit depends on the option of the new format.
    const int option = Option(nullptr);
    // Coupling comes first, as it needs the raw edit beside the last values to see which box
    // changed. The format's limit comes last, so neither of the other steps can push the result
    // past it.
    ExportDialogRows::Settle(resolution, lastResolution, [this, option](const Vec2d& value) {
        Vec2d samples = ExportDialogRules::Clamped(Coupled(value, lastResolution, KeepsAspect(aspectSwitch)));
        // With -1 there is no known format and so no limit of its own.
        if (formatCode != -1)
            Limit(samples, formatCode, option);
        return samples;
    });
    // The texture's size is coupled and clamped the same way, but the format's limit does not
    // apply to it.
    ExportDialogRows::Settle(textureResolution, lastTextureResolution, [this](const Vec2d& value) {
        return ExportDialogRules::Clamped(Coupled(value, lastTextureResolution, KeepsAspect(textureAspectSwitch)));
    });
    hiddenTextureRows.Follow(frame.GetTreePanel(), WritesTexture());
}

bool VornMUIExportDialog::CanOk()
{
    if (!built)
        return false;
    const std::string file = FileName();
    const std::string texture = TextureName();
    // Taken from the name as it stands now, as Choices does, and not from the code kept by the
    // last update.
    const int format = FormatOf(file);
    // The exporter hands OBJ the texture's name only when it writes one;
    // option 1 is raw vertices, without uvs.
    std::vector<std::string> companions;
    if (IsObj(format) && ObjMeshWriter::WritesMaterialLibrary(Option(nullptr) != 1, WritesTexture() ? texture : ""))
        companions.push_back(ObjMeshWriter::MaterialLibraryPath(file));
    return ExportDialogRules::AcceptNames(file, format, WritesTexture(), texture, TextureFormatOf(texture),
                                          companions);
}

std::string VornMUIExportDialog::FileName() const { return TerrainDialogRows::TextOf(fileName); }

std::string VornMUIExportDialog::TextureName() const { return TerrainDialogRows::TextOf(textureName); }

bool VornMUIExportDialog::WritesTexture() const { return TerrainDialogRows::IsOn(textureSwitch); }

// texts may be null: OnUpdate and CanOk need only the option's number, while Choices collects the
// texts too.
int VornMUIExportDialog::Option(std::vector<std::string>* texts) const
{
    return ExportDialogRows::Selection(options, texts);
}

Vec2d VornMUIExportDialog::Samples(MUITreeTextEdits* row)
{
    return ExportDialogRules::WholeSamples(ExportDialogRows::ValueOf(row));
}
