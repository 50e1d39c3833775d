// VornApp: the save commands and the question before a planet is replaced.
#include <algorithm>

#include <wx/image.h>
#include <wx/utils.h>

#include "VornCore/Core.h"
#include "VornOhNo/ErrorReports.h"
#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/VornTextBox.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/ReplacingFile.h"
#include "libraryfiles/LastWorkingDirHolder.h"
#include "libraryfiles/LibraryHeaderFormat.h"
#include "libraryfiles/LibraryTypes.h"
#include "shell/MainWindow.h"
#include "shell/PlanetFileContent.h"
#include "shell/ProgressScope.h"
#include "shell/VornApp.h"

namespace
{
// Side of the square preview a saved planet carries.
constexpr int kPreviewSide = 150;

UIFileDialogInfo PlanetSaveDialogInfo(const std::string& currentFile)
{
    UIFileDialogInfo info;
    info.title = "Select World File For Saving";
    info.saveMode = 1;
    info.types = {VornFileType("pkx", "Arvelle Planet Files (*.pkx)")};
    info.allSupportedEntry = false;
    info.defaultFolder = GetLastWorkingDirHolder()->GetDirectory(PlanetLibraryType);
    std::string name = currentFile;
    info.defaultFile = ToFileNameOnly(name) ? name : "Untitled.pkx";
    info.overwritePrompt = true;
    return info;
}

// A text box hands its typing on when the focus leaves it (or on Enter): the
// one still holding the keyboard hands it on now, as if left, so what was
// typed is asked about and saved.
void HandOnFocusedTyping()
{
    auto* box = dynamic_cast<VornTextBox*>(wxWindow::FindFocus());
    if (box == nullptr)
        return;
    wxFocusEvent leave(wxEVT_KILL_FOCUS, box->GetId());
    leave.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(leave);
}
} // namespace

bool VornApp::OfferToSaveChanges()
{
    HandOnFocusedTyping();
    if (globalCore == nullptr || !globalCore->IsModified())
        return true;
    UIServices* ui = GetGlobalUIServices();
    const int button =
        ui != nullptr ? ui->ShowDialog(UIDialogInfo::YesNoCancelDialog(
                                           "Do you wish to save the changes you have made to the current planet?",
                                           "ALERT!", 0),
                                       false, "")
                      : 1;
    if (button == 2)
        return false;
    // A save that fails or is cancelled keeps the planet: nothing may replace it.
    return button != 0 || SavePlanet();
}

std::unique_ptr<wxImage> VornApp::PlanetPreview()
{
    Bitmap grab(kPreviewSide, kPreviewSide, 3, 0);
    if (mainWindow == nullptr || !mainWindow->GrabView(&grab))
        return nullptr;
    auto image = std::make_unique<wxImage>(kPreviewSide, kPreviewSide, false);
    std::copy(grab.GetData(), grab.GetData() + kPreviewSide * kPreviewSide * 3, image->GetData());
    return image;
}

bool VornApp::WritePlanetFile(const std::string& path, std::string& error)
{
    if (globalCore == nullptr)
    {
        error = "There is no planet.";
        return false;
    }
    const std::unique_ptr<wxImage> preview = PlanetPreview();
    // Opened once the view is read, so that the window is not in the preview.
    const ProgressScope progress("Saving Planet");
    SetStatusText("Saving File.....", false);
    PlanetFileParts parts;
    // The old file goes only for one the open command reads back.
    const auto readsBack = [](const std::string& written, std::string& why) {
        why = PlanetFileProblem(*globalCore, written);
        return why.empty();
    };
    return CurrentPlanetParts(*globalCore, GetApplicationData(), HeaderTitleOf(path), preview.get(), parts, error) &&
           WriteFileReplacing(path, PlanetFileBytes(parts), error, readsBack) == FileWriteStatus::Written;
}

bool VornApp::SavePlanet()
{
    HandOnFocusedTyping();
    if (planetFileName.empty())
        return SavePlanetAs();
    BeginBusy();
    wxBeginBusyCursor(wxHOURGLASS_CURSOR);
    SetStatusText("Saving File.....", false);
    std::string error;
    const bool saved = WritePlanetFile(planetFileName, error);
    SetStatusText("", false);
    wxEndBusyCursor();
    if (saved)
    {
        globalCore->SetModified(false);
        TellPlanetMatchesFile();
    }
    else
        WarningMessage("File Save Error", "The planet was not saved. " + error +
                                              "\nThe file on disk is unchanged and the planet is still open.");
    EndBusy();
    return saved;
}

bool VornApp::SavePlanetAs()
{
    UIServices* ui = GetGlobalUIServices();
    if (ui == nullptr || globalCore == nullptr)
        return false;
    UIFileDialogInfo info = PlanetSaveDialogInfo(planetFileName);
    std::string path;
    BeginBusy();
    const bool chosen = ui->FileDialog(info, path, false);
    EndBusy();
    if (!chosen || path.empty())
        return false;
    std::string extension = path;
    if (StripToExtension(extension) < 0 || extension.empty())
        path += ".pkx";
    const std::string previous = planetFileName;
    planetFileName = path;
    if (!SavePlanet())
    {
        planetFileName = previous;
        return false;
    }
    RememberPlanetDirectory();
    UpdateWindowTitle();
    return true;
}
