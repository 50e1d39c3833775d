// VornApp: the library browser's road to a planet file.
#include "shell/VornApp.h"

#include "files/LibraryTypes.h"
#include "shell/MainWindow.h"
#include "shell/VornLibraryImport.h"

// The planet browser for code 16: the path of the planet accepted with a
// readable body, else empty. The caller opens the file itself.
std::string VornApp::ChoosePlanetFromLibrary()
{
    if (mainWindow == nullptr)
        return "";
    VornLibraryImport* browser = mainWindow->CreateLibraryImport(PlanetLibraryType);
    if (browser == nullptr)
        return "";
    const bool accepted =
        browser->ShowModal() != 0 && browser->IsValidSelection() && browser->GetInputStream() != nullptr;
    const std::string path = accepted ? browser->GetPath() : "";
    browser->Destroy();
    return path;
}
