#pragma once

#include "edit/editors/MUIEditorTree.h"
#include "edit/editors/VornMUIBaseEditPanel.h"

#include "VornUI/VornMomentBtn.h"

#include <memory>

class MoonPanelWidget;
class ParamObj;
class Satellite;
class VornMUIGroupWindow;
class VornMUIMoonControlGroup;

// The editor of the world's moons and rings: the distance strip above the
// parameter tree of the edited satellite. Suns are left to the sun editor.
class VornMUIMoonEdit : public VornMUIBaseEditPanel
{
public:
    // Menu commands.
    enum
    {
        NewMoonCommand = 101,
        RingCommand = 102,
        DeleteCommand = 103,
        SaveCommand = 104,
        LoadMoonCommand = 105,
        LoadRingCommand = 106
    };
    static constexpr int StripX = 50;
    static constexpr int StripY = 20;
    static constexpr int StripWidth = 500;
    static constexpr int StripHeight = 86;

    VornMUIMoonEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage, bool toolBarOnTop,
                    const wxPoint& position);
    ~VornMUIMoonEdit() override;

    int GetEditorID() override { return 104; }
    bool IsParamEditor() override { return true; }
    const VornwxBitmapCache* GetStowImages() override;
    std::string GetTitle() override;
    void Teardown() override;
    void LayoutContents() override;
    void OnMenuCommand(int id) override;
    // Item data of the list: the satellite as a ParamObj.
    void SetEditObject(void* item) override;

    void HaveChanged(int index) override;
    void Destroying() override;
    void UpDateData(VornListBox* box) override;

    // The manager calls this before it deletes a satellite, and with a
    // satellite an undo or redo brought back.
    void RemoveSatellite(Satellite* satellite);
    void AddSatellite(Satellite* satellite);
    // The strip chose a satellite.
    void EditSatellite(Satellite* satellite);
    // Leaves out a satellite about to be deleted.
    void RefillList(const Satellite* leaving = nullptr);

    Satellite* GetEditObject() const { return edited; }
    MoonPanelWidget* GetStrip() const { return strip; }
    VornMUIGroupWindow* GetEndWindow() const { return endWindow; }
    const VornMomentBtn& GetIncreaseScaleButton() const { return increaseScale; }
    const MUIEditorTree& GetTree() const { return tree; }

private:
    void Build();
    void Forget();
    void Fill(VornListBox* box, const Satellite* leaving);
    void BuildTree(Satellite* satellite);
    void AddNew(unsigned pluginId);
    void SelectRing();
    void DeleteEdited();
    void SaveEdited();
    void Load(int libraryTypeCode);

    // Not owned.
    Satellite* edited = nullptr;
    MUIEditorTree tree;
    // Child windows of the body; they go with it.
    MoonPanelWidget* strip = nullptr;
    VornMUIGroupWindow* endWindow = nullptr;
    std::unique_ptr<VornMUIMoonControlGroup> buttonGroup;
    VornMomentBtn increaseScale;
};
