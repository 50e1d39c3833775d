#pragma once

#include "VornUI/VornWindow.h"

#include <wx/gdicmn.h>

#include <memory>
#include <string>
#include <vector>

class EditStowBtnControlGroup;
class Plugged;
class VornBaseEditEvent;
class VornMUIBaseEditPanel;
class VornPushButton;
class wxBitmap;

// The edit-mode panel that owns every floating editor frame: it makes them
// by editor id, keeps the registry of open frames, cascades new ones from
// the 3-D view's corner and hides ("stows") frames behind small buttons that
// bring them back. Frames are its children, so their close, stow and raise
// events climb to it.
class VornMUIEditStowPanel : public VornWindow
{
public:
    VornMUIEditStowPanel(wxWindow* parent, int id, const wxPoint& position);
    ~VornMUIEditStowPanel() override;

    // Width and height matter only for the render image window; -1 is the
    // default size.
    VornMUIBaseEditPanel* OpenEditor(int editorId, Plugged* object, int width = -1, int height = -1);
    VornMUIBaseEditPanel* OpenEditorFor(Plugged* object);
    VornMUIBaseEditPanel* OpenEditorStowed(int editorId, Plugged* object, int width = -1,
                                           int height = -1);
    VornMUIBaseEditPanel* FindEditor(int editorId) const;
    std::vector<VornMUIBaseEditPanel*> GetOpenEditors() const;
    bool IsEditorStowed(const VornMUIBaseEditPanel* frame) const;

    void StowEditor(int key);
    void StowAllEditors();
    void RestoreEditor(int key);
    void RestoreAllEditors();
    void RemoveStowButton(int key);
    void CloseEditor(int key);
    void CloseAllEditors(VornMUIBaseEditPanel* keep = nullptr);
    void CloseParamEditors(VornMUIBaseEditPanel* keep = nullptr);
    void CloseActiveEditor();
    void UpdateStowTooltip(VornMUIBaseEditPanel* frame, const std::string& title);

    bool AddAutoPlaced(VornMUIBaseEditPanel* frame);
    bool RemoveAutoPlaced(VornMUIBaseEditPanel* frame);
    wxPoint GetNewEditorPosition() const;

    // Hiding closes every editor first.
    bool Show(bool show) override;
    using VornWindow::Show;

    void OnDraw(wxDC* dc) override;

    // The stow buttons in stowing order, for the panel's own group and tests.
    const std::vector<VornPushButton*>& GetStowButtons() const { return stowButtons; }
    int GetKeyCounter() const { return keyCounter; }

private:
    struct Record
    {
        int key;
        int editorId;
        VornMUIBaseEditPanel* frame;
        bool stowed;
    };

    // The frame a request produced or brought back, and whether it is new.
    struct Made
    {
        VornMUIBaseEditPanel* frame = nullptr;
        bool isNew = false;
    };

    Made Factory(int editorId, Plugged* object, int width, int height);
    Made Construct(int editorId, Plugged* object);
    Made MakeGeneric(Plugged* object);
    Made MakeNavigationEditor();
    Made MakeObjectList();
    // Tells the object's open editor to come forward; false when it has none.
    static bool FocusOpenEditor(Plugged* object);
    VornMUIBaseEditPanel* Open(int editorId, Plugged* object, int width, int height, bool stowed);
    Record* FindRecord(int key);
    const Record* FindRecord(const VornMUIBaseEditPanel* frame) const;
    void DestroyFrame(VornMUIBaseEditPanel* frame);
    void DestroyStowButton(VornPushButton* button);
    void DestroyStowButtons();
    // deleteNow: the frames are gone when the call returns.
    void CloseAll(VornMUIBaseEditPanel* keep, bool deleteNow);

    void OnClose(VornBaseEditEvent& event);
    void OnStow(VornBaseEditEvent& event);
    void OnRaise(VornBaseEditEvent& event);
    void OnStowAll(VornBaseEditEvent& event);
    void OnCloseAll(VornBaseEditEvent& event);

    std::vector<Record> registry;
    int keyCounter = 1;
    std::vector<VornPushButton*> stowButtons;
    std::unique_ptr<EditStowBtnControlGroup> buttonGroup;
    std::vector<VornMUIBaseEditPanel*> autoPlaced;
    const wxBitmap* background = nullptr; // owned by the asset manager's cache
    std::string currentTitle;
};
