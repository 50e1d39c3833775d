// Process entry of the Arvelle program.
#include <cstdlib>

#include <wx/app.h>
#include <wx/init.h>

#include "shell/VornApp.h"

namespace
{
wxAppConsole* CreateVornApp() { return new VornApp; }

wxAppInitializer installCreateVornApp(CreateVornApp);
} // namespace

int main(int argc, char** argv)
{
    // Pop-up frames, absolute placement and immediate drawing need X11.
    setenv("GDK_BACKEND", "x11", 0);
    return wxEntry(argc, argv);
}
