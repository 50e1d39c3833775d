#pragma once

#include <wx/timer.h>
#include <wx/uiaction.h>

#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/VornApp.h"

// Presses Ctrl+Q once the main loop runs and runs it until the program has
// quit. Should the key never arrive, the quit command ends the loop after
// five seconds all the same, and the answer is false.
inline bool QuitWithCtrlQ()
{
    VornApp* app = GetVornApp();
    app->CallAfter([] {
        wxUIActionSimulator keys;
        keys.Char('q', wxMOD_CONTROL);
    });
    bool keyLost = false;
    wxTimer backstop;
    backstop.Bind(wxEVT_TIMER, [&keyLost](wxTimerEvent&) {
        keyLost = true;
        GetVornApp()->GetMainWindow()->PostCommand(CMD_QUIT);
    });
    backstop.StartOnce(5000);
    EmbeddedArvelle::RunUntilQuit();
    return !keyLost;
}
