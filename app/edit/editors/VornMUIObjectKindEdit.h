#pragma once

#include "edit/editors/MUIEditorTree.h"
#include "edit/editors/VornMUIBaseEditPanel.h"

#include <vector>

class ParamObj;
class Plugged;

// The stow and icon images of one plug-in id.
struct ObjectKindImages
{
    unsigned id;
    const char* stow;
    const char* icon;
};

// What sets one kind of world object apart for its editor.
struct EditedObjectKind
{
    const char* menuFile;
    // Whether a world object belongs in the editor's list.
    bool (*accepts)(const Plugged* object);
    // By plug-in id; any other id has the default images.
    std::vector<ObjectKindImages> images;
    // Menu commands kept out of the built menu while what they open is not
    // in the program.
    std::vector<int> withheldCommands;
};

// The editor of one world object of a kind. Its tool-bar list offers the
// world's other objects of the kind and "None"; choosing one switches the
// editor to it, unless another editor shows it already, which is raised
// instead. Its menu clones and deletes the edited object; an editor of a
// kind adds its own commands.
class VornMUIObjectKindEdit : public VornMUIBaseEditPanel
{
public:
    // Menu commands every kind has.
    enum
    {
        CloneCommand = 101,
        DeleteCommand = 102
    };

    VornMUIObjectKindEdit(const EditedObjectKind& kind, wxWindow* parent, int id, ParamObj* object,
                          const wxString& title, const wxString& iconImage, bool toolBarOnTop,
                          const wxPoint& position);
    ~VornMUIObjectKindEdit() override;

    const VornwxBitmapCache* GetStowImages() override;
    std::string GetTitle() override;
    void Teardown() override;
    void LayoutContents() override;
    void OnMenuCommand(int id) override;
    // Shows a world object of the list (item data), or nothing for null.
    void SetEditObject(void* item) override;

    void HaveChanged(int index) override;
    void Destroying() override;
    void GainFocus() override;
    void UpDateData(VornListBox* box) override;

    // The kind's images for the object; the default ones for null or an id
    // of no row.
    const char* StowImagesFor(const ParamObj* object) const;
    const char* IconImageFor(const ParamObj* object) const;

    ParamObj* GetEditObject() const { return object; }
    const MUIEditorTree& GetTree() const { return tree; }

protected:
    // A command of the kind beyond clone and delete, with an edited object.
    virtual void OnKindCommand(int) {}

private:
    const ObjectKindImages& ImagesFor(const ParamObj* shown) const;
    void ShowObject(ParamObj* shown);
    void Forget();
    void Clone();
    void Delete();
    // Leaving: an object going away but still in the world's list.
    void Fill(VornListBox* box, const Plugged* leaving);
    void RefillList(const Plugged* leaving = nullptr);

    const EditedObjectKind& kind;
    MUIEditorTree tree;
    // Not owned; null when the editor is empty.
    ParamObj* object = nullptr;
};
