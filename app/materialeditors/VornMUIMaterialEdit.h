#pragma once

#include "materialeditors/BlendTreeEditor.h"

#include <wx/colour.h>

#include <memory>
#include <string>
#include <vector>

class HelperObject;
class Material;
class MaterialUseInfo;
class RenderObject;

// The material editor (1005): the material plugged into one slot of an
// object (or a render object's material, or a leaf-masked layer on it for
// one texture leaf) shown as a blend tree, the selected node's parameters,
// an output and a node preview, a menu of material commands, and a strip of
// dice that roll random materials for the slot with a history to walk.
class VornMUIMaterialEdit : public BlendTreeEditor<MaterialEditorKinds>
{
public:
    static constexpr unsigned TreeId = 0x40006;
    static constexpr unsigned MaskedLayerId = 0x4000C;
    static constexpr unsigned LeafEvaluatorId = 19;
    static constexpr unsigned LeafFunctionId = 2;

    VornMUIMaterialEdit();
    VornMUIMaterialEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconName, bool toolBar,
                        const wxPoint& position);
    ~VornMUIMaterialEdit() override;

    void EditRenderObject(RenderObject* object, MUITextureLeaf* leaf);
    void EditMaterialSlot(ParamObj* owner, int slot, MUITextureLeaf* leaf);
    void SetScatterfall(HelperObject* object) { scatterfall = object; }

    void ShowParams(ParamObj* object) override;
    void ShowBlendName(const std::string& name);
    void SetNodePreviewMaterial(Material* m);
    void SetNodePreviewFunction(ParamObj* object) override;
    void RepaintPreviews() override;
    void RefreshView();
    void RenameFromNameView() override;
    // Before a texture leaf or a leaf material is deleted.
    bool ForgetTexLeaf(MUITextureLeaf* leaf);
    bool ForgetLeafMaterial(Material* m);
    // The tool-bar list of the world's material trees.
    void UpDateData(VornListBox* box) override;
    // The frame and stow titles after a change of what is edited.
    void Retitle();
    // Closes the frame once the core's call that asked for it has returned.
    void CloseEditor();
    // The edited tree is being deleted: the editor shows no material.
    void MaterialDestroyed();

    using VornMUIBaseEditPanel::GetTitle;
    std::string GetTitle() override;
    void Teardown() override;
    void LayoutContents() override;
    void SetEditObject(void* object) override;

    // Viewer of the shown node.
    void HaveChanged(int index) override;
    void LooseFocus() override {}
    // The selected blend or leaf material of the tree, for the node preview.
    ParamObj* PreviewSelection() const override;

    // The randomise strip. Each roll plugs its material into the slot; the
    // objects a rolled state made are deleted when that state is left
    // without being kept.
    void Randomise(bool alter);
    void LeaveRandomiseMode() override;
    RandomiseStripButtons* GetStripButtons() const { return strip.get(); }
    const std::vector<Material*>& GetStepMaterials() const { return stepMaterials; }

    Material* GetMaterial() const { return material; }
    RenderObject* GetRenderObject() const { return renderObject; }
    ParamObj* GetOwner() const { return owner; }
    int GetSlot() const { return slot; }

private:
    void BuildContents() override;
    void RunMenuCommand(int id) override;
    void LoadEditedMaterial();
    // The object part of the titles: "OBJECT" or "OWNER:SLOT"; empty unbound.
    std::string ObjectTitle() const;
    bool IsBound() const { return owner != nullptr || renderObject != nullptr; }
    void PlugIn(Material* m);
    void NewMaterial();
    void DuplicateMaterial();
    void DeleteMaterial();
    void SaveMaterial();
    void LoadMaterial();
    void DropParamView() override;
    void BuildRandomiseStrip();
    void EnterRandomiseMode();
    // Where the edited material is used, for the randomizer.
    MaterialUseInfo UseInfo() const;
    // The three lists become m's collections, or take them in as well.
    void CollectStepObjects(Material* m);
    void MergeStepObjects(Material* m);
    // The history walk's view of a state: a material plugged into the slot.
    ParamObj* ShownState() const override;
    void PlugInState(ParamObj* state) override;
    void CollectStateObjects(ParamObj* state) override;
    void DeleteStepObjects() override;
    void ClearStepObjects() override;

    Material* material = nullptr;
    RenderObject* renderObject = nullptr;
    ParamObj* owner = nullptr;
    int slot = -1;
    HelperObject* scatterfall = nullptr;
    wxColour background;
    wxColour foreground;

    // Sorted, without duplicates: the leaf materials the state on show made
    // in the world, beside its leaves and nested textures.
    std::vector<Material*> stepMaterials;
};
