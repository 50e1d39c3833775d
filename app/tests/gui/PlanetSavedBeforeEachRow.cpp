/*
 * Gives each command row a real save as its baseline and later reports what differs from it. The
 * same test of whether a user could save gates both steps, and the destructor restores the file
 * name the constructor read.
 */
#include "PlanetSavedBeforeEachRow.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>

#include "GestureChangeChecks.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
bool UserCouldSaveNow(const VornApp& app)
{
    const MainWindow* main = app.GetMainWindow();
    if (main == nullptr || main->GetFrame() == nullptr || !main->GetFrame()->CommandsEnabled())
        return false;
    // A modeless dialog does not count, only one that is modal now.
    for (const wxWindow* window : wxTopLevelWindows)
        if (const auto* dialog = dynamic_cast<const wxDialog*>(window); dialog != nullptr && dialog->IsModal())
            return false;
    return true;
}
} // namespace

PlanetSavedBeforeEachRow::PlanetSavedBeforeEachRow() : fileName(GetVornApp()->GetPlanetFileName()) {}

PlanetSavedBeforeEachRow::~PlanetSavedBeforeEachRow()
{
    VornApp* app = GetVornApp();
    app->SetPlanetFileName(fileName);
    app->UpdateWindowTitle();
}

void PlanetSavedBeforeEachRow::BeforeRow()
{
    VornApp* app = GetVornApp();
    // Leaving here keeps lastSaveDone and the earlier save, which stay the baseline.
    if (!UserCouldSaveNow(*app))
        return;
    app->SetPlanetFileName(scratch.File("row.pkx"));
    lastSaveDone = app->SavePlanet();
    EXPECT_TRUE(lastSaveDone) << "the planet could not be saved before the row";
}

std::string PlanetSavedBeforeEachRow::UnmarkedChange() const
{
    // Empty also means that no comparison was made.
    if (!lastSaveDone || !UserCouldSaveNow(*GetVornApp()))
        return std::string();
    return GestureChangeChecks::ChangeSinceSaved();
}
