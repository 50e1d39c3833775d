/*
 * Saves an item to the library through a file dialog. The object version of Run gathers name and
 * preview, then gives the general version a writer built on LibraryItemFile::Save. The general
 * version asks for the path, calls the writer once and shows any non-empty answer as an error; a
 * cancelled dialog ends quietly.
 */
#include "edit/editors/EditorLibrarySave.h"

#include <memory>

#include <wx/image.h>

#include "VornCore/Plugged.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIFileDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "edit/editors/LibraryItemFile.h"
#include "libraryfiles/LibraryHeaderFormat.h"
#include "libraryfiles/LibraryHome.h"
#include "libraryfiles/LibraryTypes.h"
#include "shell/BusyScope.h"
#include "shell/VornApp.h"

namespace
{
UIFileDialogInfo SaveDialogInfo(int code, const std::string& name)
{
    UIFileDialogInfo info;
    info.title = "Save " + LibraryDisplayName(code) + " To Library";
    info.saveMode = 1;
    info.types = {VornFileType("pkz", "Arvelle Library Files (*.pkz)")};
    info.allSupportedEntry = false;
    info.defaultFolder = LibraryFolderPath(code);
    // An unnamed object is offered under the display name of its kind.
    info.defaultFile = (name.empty() ? LibraryDisplayName(code) : name) + ".pkz";
    return info;
}
} // namespace

void EditorLibrarySave::Run(wxWindow*, int libraryTypeCode, const std::vector<Plugged*>& objects,
                            const std::string& extraData, const wxImage* preview)
{
    if (objects.empty() || objects.front() == nullptr)
        return;
    const std::string name = objects.front()->Name();
    // Taken before the file dialog opens over the view.
    std::unique_ptr<wxImage> viewPicture;
    if (preview == nullptr && GetVornApp() != nullptr)
        viewPicture = GetVornApp()->PlanetPreview();
    LibraryItemLook look;
    // Only borrowed: viewPicture keeps the image alive until Run below has returned. Without a
    // picture from either source this stays null.
    look.preview = preview != nullptr ? preview : viewPicture.get();
    // Capturing by reference works because write is called before Run returns and is not kept.
    Run(libraryTypeCode, name, [&](const std::string& path) {
        // The title comes from the chosen path, so it cannot be set before the dialog has closed;
        // the object's name still goes in as the description.
        look.title = HeaderTitleOf(path);
        return LibraryItemFile::Save(path, libraryTypeCode, objects, name, extraData, look);
    });
}

void EditorLibrarySave::Run(int libraryTypeCode, const std::string& name,
                            const std::function<std::string(const std::string& path)>& write)
{
    UIServices* ui = GetGlobalUIServices();
    if (ui == nullptr)
        return;
    // Held until return, so it spans the dialog, the writing and the error message.
    const BusyScope busy;
    UIFileDialogInfo info = SaveDialogInfo(libraryTypeCode, name);
    std::string path;
    if (!ui->FileDialog(info, path, false) || path.empty())
        return;
    const std::string why = write(path);
    if (!why.empty())
        ui->ShowDialog(UIDialogInfo::OkDialog("The library item could not be saved: " + why, "Library Save Error"),
                       false, "");
}
