#pragma once

#include <string>
#include <vector>

#include <wx/image.h>

#include "VornCore/TList.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornWindow.h"

class Plugged;
class VornButton;
class VornControlGroup1ofN;
class VornListBox;
class VornPlanetWizardHQ;
class VornPushButton;

// One component slot of the planet wizard: an eye (component shown or not),
// the component's name, a list of choices ("None", "Current" and the
// matching library files) and a dice that picks one at random. The entry
// owns the world objects it loaded.
class VornPlanetWizardEntry : public VornWindow, public VornControlGroup
{
public:
    // The entry's own controls.
    enum
    {
        DiceId = 1001,
        EyeId = 1002,
        ListId = 1003
    };
    // List item user data besides file indices.
    enum
    {
        NoneItem = -1,
        CurrentItem = -2
    };

    // A toggle eye (id 1002, starts on) in the entry's own group.
    VornPlanetWizardEntry(int previewId, VornPlanetWizardHQ* wizard, const std::string& name, int kind, int x, int y,
                          int width, int height, wxWindow* parent, int index);
    // A radio eye in the shared eye group.
    VornPlanetWizardEntry(int previewId, VornPlanetWizardHQ* wizard, const std::string& name, int kind,
                          VornControlGroup1ofN* eyeGroup, int x, int y, int width, int height, wxWindow* parent,
                          int index);
    ~VornPlanetWizardEntry() override;

    void OnDraw(wxDC* dc) override;
    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

    void FillList();
    void ResetToCurrent();
    void Randomise();
    void SetVisible(bool on);
    bool IsVisible() const;
    void ZoomIn() { distanceFactor *= 0.5f; }
    void ZoomOut() { distanceFactor *= 2.0f; }
    int GetConnectorCentre() const;

    int GetKind() const { return kind; }
    int GetIndex() const { return index; }
    int GetPreviewId() const { return previewId; }
    float GetDistanceFactor() const { return distanceFactor; }
    void SetDistanceFactor(float factor) { distanceFactor = factor; }
    TList<Plugged*>& GetObjects() { return objects; }
    const std::string& GetSnapshotText() const { return snapshotText; }
    const std::string& GetEntryName() const { return name; }
    VornListBox* GetListBox() const { return listBox; }
    VornPushButton* GetDiceButton() const { return diceButton; }
    VornButton* GetEyeButton() const { return eyeButton; }
    const std::vector<std::string>& GetFilePaths() const { return filePaths; }

    // The entry's objects are deleted and the new list's objects become the
    // entry's; the new list is emptied.
    void ReplaceObjects(TList<Plugged*>& replacement);
    // Empties the object list without deleting the objects: the world they
    // belong to is about to be reset, reloaded or kept as built.
    void ForgetObjects();

private:
    void CreateControls();
    // A click while a preview renders stops it and waits in the wizard's
    // queue (true); otherwise the queue's entry slot is cleared.
    bool WaitsForRender(unsigned id, VornControl* control, bool press);
    void LayoutControls();
    void SwitchEyeOn();
    void LoadItem(int userData);

    VornPushButton* diceButton = nullptr;
    VornListBox* listBox = nullptr;
    std::string name;
    VornButton* eyeButton = nullptr;
    wxImage connectorImage;
    VornPlanetWizardHQ* wizard = nullptr;
    int previewId = 1001;
    int kind = 0;
    std::vector<std::string> filePaths;
    TList<Plugged*> objects;
    std::string snapshotText;
    VornControlGroup1ofN* eyeGroup = nullptr;
    float distanceFactor = 1.0f;
    int index = 0;
};
