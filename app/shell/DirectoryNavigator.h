#pragma once

#include "VornUI/VornControlGroup.h"
#include "VornUI/VornWindow.h"

#include <wx/bitmap.h>

#include <memory>
#include <string>

class Color;
class DirectoryNavigator;
class VornEdit;
class VornLibraryImport;
class VornPushButton;

// Hands the navigator's released buttons to it.
class DirNavCG : public VornControlGroup
{
public:
    explicit DirNavCG(DirectoryNavigator* navigator) : navigator(navigator) {}

    using VornControlGroup::ControlUnSelected;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    DirectoryNavigator* navigator;
};

// The strip above the library browser: the folder being browsed in a
// read-only path display between two braces, and three buttons: pick a file
// with the file dialog, choose another folder, and go back to the library
// folder of the dialog's kind (shown only while elsewhere).
class DirectoryNavigator : public VornWindow
{
public:
    DirectoryNavigator(VornLibraryImport* owner, int x, int y, const Color& background);
    ~DirectoryNavigator() override;

    using VornWindow::Layout;
    void Layout(int w, int h);
    // With list set, the browser lists the folder too.
    void SetDirectory(std::string path, bool list);
    std::string GetDirectory() const { return directory; }

    void OnChooseFile();
    void OnChooseDirectory();
    void OnHome();
    void Pressed(VornControl* control);

    VornEdit* GetPathDisplay() const { return pathDisplay; }
    VornPushButton* GetFileButton() const { return fileButton; }
    VornPushButton* GetDirectoryButton() const { return directoryButton; }
    VornPushButton* GetHomeButton() const { return homeButton; }

    void OnDraw(wxDC* dc) override;

private:
    void MakePathBacking(int width);
    std::string HomeDirectory() const;

    std::string directory;
    VornLibraryImport* owner;
    std::unique_ptr<DirNavCG> group;
    // Child windows: the navigator's window tree owns them.
    VornEdit* pathDisplay = nullptr;
    std::unique_ptr<wxBitmap> pathBacking;
    VornPushButton* directoryButton = nullptr;
    VornPushButton* fileButton = nullptr;
    VornPushButton* homeButton = nullptr;
    wxColour background;
    bool created = false;
};
