// VornApp: the library browser's road to a planet file.
#include "shell/VornApp.h"

#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"
#include "shell/MainWindow.h"
#include "shell/VornLibraryImport.h"

// The planet browser for code 16. The accepted handler outlives the browser,
// so its body, inflated once here, is what the caller loads.
std::unique_ptr<LibraryInputHandler> VornApp::ChoosePlanetFromLibrary()
{
    if (mainWindow == nullptr)
        return nullptr;
    VornLibraryImport* browser = mainWindow->CreateLibraryImport(PlanetLibraryType);
    if (browser == nullptr)
        return nullptr;
    const bool accepted =
        browser->ShowModal() != 0 && browser->IsValidSelection() && browser->GetInputStream() != nullptr;
    std::unique_ptr<LibraryInputHandler> handler = accepted ? browser->ReleaseHandler() : nullptr;
    browser->Destroy();
    return handler;
}
