#pragma once

#include "materialeditors/VornMUIBaseDialogEdit.h"
#include "shell/FileBrowserOwner.h"

#include "VornUI/VornControlGroup.h"

#include <wx/bitmap.h>
#include <wx/colour.h>

#include <memory>
#include <string>

class DirectoryNavigator;
class FileBrowser;
class FileBrowserSB;
class LibraryInputHandler;
class VornInputStream;
class VornLibraryImport;
class VornListBox;
class VornMultiEdit;

// Hands the "View By:" and "Sort By:" choices to the dialog.
class LibImportCG : public VornControlGroup
{
public:
    explicit LibImportCG(VornLibraryImport* dialog) : dialog(dialog) {}

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    VornLibraryImport* dialog;
};

// The modal dialog through which the user picks a file of one library type
// code: a planet to open or an item for an editor. A folder navigator over
// the file browser, the view and sort lists, and a preview panel with the
// selected file's picture, name and description. After OK the caller reads
// the accepted file's body stream, path, extra data and type tag while the
// dialog lives; while it holds an accepted library item, the application
// looks for the files the item names beside the item's file.
class VornLibraryImport : public VornMUIBaseDialogEdit, public FileBrowserOwner
{
public:
    static constexpr int PreviewSize = 150;

    VornLibraryImport(wxWindow* parent, int typeCode, const wxPoint& position);
    ~VornLibraryImport() override;

    bool CanOk() override;
    bool CanCancel() override { return true; }
    void PrepareToShow() override;
    void OnOk() override;
    void OnCancel() override;
    void OnMenuCommand(int) override {}
    void LayoutContents() override;
    void PaintContents(wxDC* dc) override;

    // Results, valid after the modal run.
    bool IsValidSelection() const;
    // Owned by the dialog; null without an accepted file.
    VornInputStream* GetInputStream();
    std::string GetPath() const;
    std::string GetExtraData() const;
    std::string GetTypeTag() const;
    int GetTypeCode() const { return typeCode; }
    // Hands the accepted file's handler (and any body stream it opened) to a
    // caller that outlives the dialog; the dialog then holds no file.
    std::unique_ptr<LibraryInputHandler> ReleaseHandler();

    // FileBrowserOwner
    void ClearSelection(bool repaint) override;
    void SetSelection(FileBrowserEntry* entry) override;
    void AcceptSelection() override;
    bool IsShowingPreview() const override { return previewBitmap != nullptr; }

    // A file picked with the navigator's file dialog.
    void ChooseFile(std::string path);
    void ListChosen(VornControl* control);

    FileBrowser* GetBrowser() const { return browser; }
    DirectoryNavigator* GetNavigator() const { return navigator; }
    FileBrowserSB* GetScrollBar() const { return scrollBar; }
    VornListBox* GetViewList() const { return viewList; }
    VornListBox* GetSortList() const { return sortList; }
    VornMultiEdit* GetDescriptionBox() const { return descriptionBox; }
    const std::string& GetPreviewTitle() const { return titleText; }
    const wxBitmap* GetPreviewBitmap() const { return previewBitmap.get(); }

private:
    // The accepted file's handler; none (false) when its header is
    // unreadable or of another kind.
    bool TakeHandler(const std::string& path);
    // Its folder for the next time, and the library-import state for items.
    void RememberAccepted(const std::string& path);
    void EndWithOk();

    std::unique_ptr<LibraryInputHandler> handler;
    int typeCode;
    // Child windows: the dialog's window tree owns them.
    FileBrowser* browser = nullptr;
    DirectoryNavigator* navigator = nullptr;
    FileBrowserSB* scrollBar = nullptr;
    std::unique_ptr<LibImportCG> group;
    VornListBox* sortList = nullptr;
    VornListBox* viewList = nullptr;
    VornMultiEdit* descriptionBox = nullptr;
    std::unique_ptr<wxBitmap> previewBitmap;
    std::string titleText;
    wxColour background;
    wxColour foreground;
};
