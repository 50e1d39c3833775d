/*
 * Keeps one material slot, held either as an owner with a slot number or as a render object, in
 * step with a blend tree, a parameter view and two previews. EditRenderObject and EditMaterialSlot
 * detach the watcher, record the new target, fill the views through LoadEditedMaterial and attach
 * the watcher again. Menu commands and list choices change the slot through PlugIn. Teardown ends
 * the binding and nulls the window pointers, which is why so many methods test them first.
 */
#include "materialeditors/VornMUIMaterialEdit.h"

#include "edit/AttachmentStep.h"
#include "edit/binding/LeafCollections.h"
#include "edit/binding/LeafMasks.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/EditorLibrarySave.h"
#include "edit/editors/LibraryLoadSession.h"
#include "edit/editors/LoadLibraryMaterial.h"
#include "edit/editors/VornBaseEditEvent.h"
#include "libraryfiles/LibraryTypes.h"
#include "materialeditors/MaterialEditorLinks.h"
#include "materialeditors/MaterialNameMessageReceiver.h"
#include "materialeditors/MUIMaterialPreview.h"
#include "materialeditors/MUIMaterialTreePanel.h"
#include "materialeditors/NodeJanitorDialog.h"
#include "materialeditors/RandomiseStripButtons.h"
#include "materialeditors/RandomiseWorldWatch.h"
#include "shell/BusyScope.h"
#include "services/GlobalAssets.h"
#include "services/LoadingScope.h"
#include "shell/VornLibraryImport.h"

#include "VornCore/Core.h"
#include "VornCore/CoreTypes.h"
#include "VornCore/Function.h"
#include "VornCore/Material.h"
#include "VornCore/MaterialBlends.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/RenderObject.h"
#include "VornCore/MUITexture.h"
#include "VornCore/TextureLeaf.h"
#include "VornUI/AssetManager.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUtil/NameHelpers.h"

#include <wx/panel.h>

#include <algorithm>
#include <vector>

namespace
{
constexpr int NameViewWidth = 336;
constexpr int MaterialLibrary = 5;
constexpr int OceanLibrary = 13;

// RunMenuCommand dispatches on these ids and ignores others.
enum MenuCommand
{
    NewCommand = 101,
    DuplicateCommand = 102,
    DeleteCommand = 103,
    DetachCommand = 104,
    SaveCommand = 105,
    LoadCommand = 106,
    NodeJanitorCommand = 107
};
} // namespace

VornMUIMaterialEdit::VornMUIMaterialEdit() = default;

VornMUIMaterialEdit::VornMUIMaterialEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconName,
                                         bool toolBar, const wxPoint& position)
    : BlendTreeEditor(parent, id, title, iconName, toolBar, position)
{
    // A virtual call made during construction runs this class's version, so a further derived
    // class would not have its own override called here.
    BuildContents();
}

VornMUIMaterialEdit::~VornMUIMaterialEdit()
{
    // Called here, while this class's members still exist; inside a destructor the call resolves
    // to this class's Teardown.
    Teardown();
    // The strip's buttons report to the randomise group, which must outlive them.
    DestroyChildren();
}

// The order follows the dependencies: the side panel exists before the two previews that are its
// children, and the list box before UpDateData fills it.
void VornMUIMaterialEdit::BuildContents()
{
    CreateSidePanel(SidePanelWidth);
    AddRTRButtons();
    BuildRandomiseStrip();
    background = SkinColour("mui_editor_bg");
    foreground = SkinColour("mui_editor_fg");
    wxWindow* body = GetBodyPanel();
    MakeParamPanel(background);
    treePanel = new MUIMaterialTreePanel(body, this, wxID_ANY, wxPoint(0, 0),
                                         wxSize(MUIMaterialTreePanel::Width, MUIMaterialTreePanel::Height));
    outputPreview = new MUIMaterialPreview(GetSidePanel(), wxPoint(24, 5), this, false);
    outputPreview->SetTitle("Output");
    nodePreview = new MUIMaterialPreview(GetSidePanel(), wxPoint(24, 219), this, false);
    nodePreview->SetAutoTitle(true);
    nodePreview->SetForegroundColour(foreground);

    BuildPopupMenu("mui_material_menu.mnu");
    shownObject = nullptr;
    CreateListBox();
    UpDateData(GetListBox());
    treePanel->SetMaterial(nullptr);

    SetMinBodySize(450, 110);
    SetMaxBodySize(1000, 700);
    SetBodySize(860, 470);
    // An editor that is neither bound nor in randomise mode ignores the watch and stays open.
    if (globalCore != nullptr)
        worldWatch = std::make_unique<RandomiseWorldWatch>(*globalCore, [this] {
            if (IsBound() || randomising)
                CloseEditor();
        });
}

// The watcher's mode is tested before the pointers are read, so a detached editor has an empty
// title. An owner named Rock with a slot named Surface gives ROCK:SURFACE; a render object gives
// its upper-cased name alone.
std::string VornMUIMaterialEdit::ObjectTitle() const
{
    if (watcher.GetMode() == MUIMatParamCallback::Detached)
        return std::string();
    if (renderObject != nullptr)
        return ToUpper(renderObject->Name());
    if (owner != nullptr)
        return ToUpper(owner->Name()) + ":" + ToUpper(owner->GetSubPlugName(slot));
    return std::string();
}

// With a material called Sand in that slot the result is Sand [ROCK:SURFACE]; an empty slot gives
// None [ROCK:SURFACE]. The material's name keeps its case.
std::string VornMUIMaterialEdit::GetTitle()
{
    if (watcher.GetMode() == MUIMatParamCallback::Detached)
        return std::string();
    return (material != nullptr ? material->Name() : std::string("None")) + " [" + ObjectTitle() + "]";
}

void VornMUIMaterialEdit::Retitle()
{
    if (watcher.GetMode() != MUIMatParamCallback::Detached)
        SetTitleText("MATERIAL EDITOR [" + ObjectTitle() + "]");
}

// Picks one of three targets. With a leaf it is slot 1 of that leaf's masked layer, which is made
// here if the object has none; without a leaf it is slot 0 of the deepest masked layer; failing
// that, the object's own material. The old binding goes first, so a null object leaves the editor
// unbound.
void VornMUIMaterialEdit::EditRenderObject(RenderObject* object, MUITextureLeaf* leaf)
{
    watcher.Detach();
    renderObject = nullptr;
    owner = nullptr;
    slot = -1;
    if (object == nullptr)
        return;
    if (leaf != nullptr)
    {
        Material* layer = FindMaskedMaterialLayer(object, leaf);
        if (layer == nullptr && globalCore != nullptr)
        {
            layer = dynamic_cast<Material*>(globalCore->Create(MaskedLayerId));
            auto* evaluator = dynamic_cast<Function*>(globalCore->Create(LeafEvaluatorId));
            auto* feed = dynamic_cast<Function*>(globalCore->Create(LeafFunctionId));
            // All three objects are needed, and the layer and evaluator must each have a parameter
            // to receive a function.
            if (layer == nullptr || evaluator == nullptr || feed == nullptr || layer->NumParams() == 0 ||
                evaluator->NumParams() == 0)
            {
                // Nothing has been wired together yet, so whichever parts were made can be deleted
                // one by one, and the object keeps its material.
                for (Plugged* made : {static_cast<Plugged*>(feed), static_cast<Plugged*>(evaluator),
                                      static_cast<Plugged*>(layer)})
                    if (made != nullptr)
                        globalCore->Delete(made);
                return;
            }
            // The object's present material moves into slot 0 of the new layer, and must be read
            // before SetMaterial replaces it. The feed drives the evaluator, the evaluator drives
            // the layer's first parameter, and the leaf sits in the evaluator's first sub-plug.
            // The layer goes onto the object last, when it is complete.
            layer->SetSubPlug(0, object->GetMaterial());
            layer->GetParam(0)->SetFunction(evaluator);
            evaluator->GetParam(0)->SetFunction(feed);
            evaluator->SetSubPlug(0, leaf);
            RenderObject::SetMaterial(object, layer);
        }
        // Still null when the object has no layer for this leaf and there is no core to make one.
        if (layer != nullptr)
            EditMaterialSlot(layer, 1, leaf);
        return;
    }
    if (Material* deepest = DeepestMaskedMaterialLayer(object))
    {
        // A leaf kept from an earlier edit would otherwise reach the tree panel through
        // LoadEditedMaterial.
        texLeaf = nullptr;
        owner = deepest;
        slot = 0;
        LoadEditedMaterial();
        watcher.AttachSlot(this, deepest, 0, object);
        return;
    }
    renderObject = object;
    watcher.AttachRenderObject(this, object);
    LoadEditedMaterial();
}

void VornMUIMaterialEdit::EditMaterialSlot(ParamObj* newOwner, int newSlot, MUITextureLeaf* leaf)
{
    // A null leaf leaves the current one in place, so the same leaf can stay in use when the
    // editor moves to another slot.
    if (leaf != nullptr)
        texLeaf = leaf;
    watcher.Detach();
    owner = newOwner;
    slot = newSlot;
    renderObject = nullptr;
    LoadEditedMaterial();
    // Attached after the load, so that a wrapping tree plugged in by LoadEditedMaterial goes in
    // while the watcher is still detached.
    watcher.AttachSlot(this, owner, slot, texLeaf);
}

// Brings the views in line with what the slot holds now. The owner is preferred when set;
// otherwise the render object supplies the material.
void VornMUIMaterialEdit::LoadEditedMaterial()
{
    if (owner == nullptr && renderObject == nullptr)
        return;
    Material* m = owner != nullptr ? dynamic_cast<Material*>(owner->GetSubPlug(slot)) : renderObject->GetMaterial();
    // Matching the stored pointer is not enough: the tree panel must be showing that material too,
    // or the views are filled again.
    if (m == material && treePanel != nullptr && treePanel->GetMaterial() == dynamic_cast<MUIMaterial*>(m))
        return;
    material = m;
    // The panel edits blend trees, so any other material is wrapped in a new one. A material Stone
    // becomes the first sub-plug of a tree named Stone [Tree], and that tree takes its place in
    // the slot. If no tree can be created, the plain material stays and the panel gets null from
    // its cast.
    if (m != nullptr && m->ObjectID() != TreeId && globalCore != nullptr)
    {
        if (auto* tree = dynamic_cast<MUIMaterial*>(globalCore->Create(TreeId)))
        {
            // Whatever a new tree already holds in its first sub-plug is deleted to make room for
            // the wrapped material.
            if (Plugged* first = tree->GetSubPlug(0))
                globalCore->Delete(first);
            tree->SetName(m->Name() + " [Tree]");
            tree->SetSubPlug(0, m);
            tree->RebuildTree();
            // Set before PlugIn, so code reached by its notification already finds the tree as the
            // edited material.
            material = tree;
            PlugIn(tree);
        }
    }
    if (treePanel != nullptr)
    {
        treePanel->CreateKickStands(texLeaf);
        treePanel->SetMaterial(dynamic_cast<MUIMaterial*>(material));
    }
    if (outputPreview != nullptr)
        outputPreview->SetMaterial(material);
    // The node preview and the parameter view start empty, as the node they showed need not belong
    // to this material.
    if (nodePreview != nullptr)
        nodePreview->SetMaterial(nullptr);
    DropParamView();
    if (GetListBox() != nullptr)
        UpDateData(GetListBox());
}

// Plugging does not rebind the editor itself: the watcher sees the change.
// Another material in the slot, or none, is an edit of the planet.
void VornMUIMaterialEdit::PlugIn(Material* m)
{
    if (owner != nullptr)
    {
        // Compared before plugging, because afterwards the slot would match either way. Plugging
        // the same material again still notifies the observers but does not mark the planet as
        // changed.
        if (owner->GetSubPlug(slot) != m)
            MarkPlanetChanged();
        owner->SetSubPlug(slot, m);
        owner->NotifyUIObserversOfChange(-2, -1);
    }
    else if (renderObject != nullptr)
    {
        if (renderObject->GetMaterial() != m)
            MarkPlanetChanged();
        RenderObject::SetMaterial(renderObject, m);
        renderObject->NotifyUIObserversOfChange(-2, -1);
    }
}

// Replaces the parameter view with one for the given object; null just clears it. The object is
// stored and the callback registered together, since DropParamView uses the stored pointer to undo
// the registration. LayoutContents comes after both, because it reads shownObject to choose the
// fitting.
void VornMUIMaterialEdit::ShowParams(ParamObj* object)
{
    DropParamView();
    if (object == nullptr || paramPanel == nullptr)
        return;
    shownObject = object;
    shownObject->RegisterCallback(this);
    paramTree = MakeParamTree(GetBodyPanel()->GetSize().x - TreePanelWidth);
    treeBuilder = std::make_unique<MUITreeBuilder>();
    treeBuilder->SetTexLeaf(texLeaf);
    treeBuilder->SetScatterfall(scatterfall);
    treeBuilder->Build(paramTree->GetTreeRoot(), object);
    treeBuilder->Connect(true);
    AddBlobRow();
    LayoutContents();
    paramTree->GetTreeRoot()->Refresh();
}

// Shows a single name row instead of a node's parameters. DropParamView leaves shownObject null
// and it stays so here, which is how RenameFromNameView and LayoutContents tell this view from the
// parameter view.
void VornMUIMaterialEdit::ShowBlendName(const std::string& name)
{
    DropParamView();
    if (paramPanel == nullptr)
        return;
    paramTree = MakeParamTree(NameViewWidth);
    nameRow = new MUITreeTextEdits(&GlobalAssetManager, "Name", false, PT_STRING);
    AddToEnd(paramTree, nameRow);
    static_cast<VornStringVal*>(nameRow)->SetValue(name);
    AddToEnd(paramTree, new VornTerminatorControl());
    AddBlobRow();
    paramTree->GetTreeRoot()->Refresh();
    // Made and registered after the row has been filled, so setting the initial name does not
    // reach the receiver as an edit by the user.
    nameReceiver = std::make_unique<MaterialNameMessageReceiver>(this);
    if (VornControlGroup* group = paramTree->GetTreeControlGroup())
        group->Register(nameReceiver.get());
}

// The builder first: it may still reach its rows.
void VornMUIMaterialEdit::DropParamView()
{
    treeBuilder.reset();
    nameReceiver.reset();
    // The row belongs to the tree destroyed below, so its pointer must not outlive it.
    nameRow = nullptr;
    if (paramTree != nullptr)
    {
        paramTree->Destroy();
        paramTree = nullptr;
    }
    // The registration is checked first, as the object may no longer hold this callback.
    if (shownObject != nullptr && shownObject->CurrentlyRegistered(this))
        shownObject->DeRegisterCallback(this);
    shownObject = nullptr;
}

void VornMUIMaterialEdit::RenameFromNameView()
{
    // With an object shown, the parameter view is up and there is no name row to read.
    if (shownObject != nullptr || nameRow == nullptr || treePanel == nullptr)
        return;
    std::string text;
    static_cast<VornStringVal*>(nameRow)->GetValue(text);
    treePanel->BlendLeafRenamed(text, true);
}

// Null clears both the texture and the material of the preview, while a real material sets just
// the material. SetNodePreviewFunction mirrors this for textures.
void VornMUIMaterialEdit::SetNodePreviewMaterial(Material* m)
{
    if (nodePreview == nullptr)
        return;
    if (m == nullptr)
        nodePreview->SetTexture(nullptr);
    nodePreview->SetMaterial(m);
}

void VornMUIMaterialEdit::SetNodePreviewFunction(ParamObj* object)
{
    if (nodePreview == nullptr)
        return;
    if (object == nullptr)
        nodePreview->SetMaterial(nullptr);
    nodePreview->SetTexture(object);
}

void VornMUIMaterialEdit::RepaintPreviews()
{
    for (MUIMaterialPreview* preview : {nodePreview, outputPreview})
        if (preview != nullptr)
        {
            preview->UpdateTitle();
            preview->Refresh();
        }
}

void VornMUIMaterialEdit::RefreshView()
{
    if (treePanel != nullptr)
        treePanel->Reload();
    else
    {
        ShowParams(nullptr);
        SetNodePreviewFunction(nullptr);
    }
    if (GetListBox() != nullptr)
        UpDateData(GetListBox());
    Refresh();
}

// Returns true on every path, so it never holds up the deletion. Work is done only when the edited
// tree uses the leaf: the views are refreshed, and each procedural blend whose own tree is that
// leaf is converted to a function.
bool VornMUIMaterialEdit::ForgetTexLeaf(MUITextureLeaf* leaf)
{
    auto* tree = dynamic_cast<MUIMaterial*>(material);
    if (tree == nullptr || leaf == nullptr)
        return true;
    std::vector<MUITextureFunction*> used;
    tree->GetAllTexLeavesUsed(used);
    if (std::find(used.begin(), used.end(), static_cast<MUITextureFunction*>(leaf)) == used.end())
        return true;
    RefreshView();
    for (int i = 0; i < tree->GetNumBlends(); ++i)
        if (auto* blend = dynamic_cast<ProceduralMatBlend*>(tree->GetBlend(i)))
            if (blend->GetTree() == leaf)
                blend->ConvertToFunction();
    return true;
}

// Removes each leaf of the edited tree that holds this material, and like ForgetTexLeaf returns
// true whatever happens.
bool VornMUIMaterialEdit::ForgetLeafMaterial(Material* m)
{
    auto* tree = dynamic_cast<MUIMaterial*>(material);
    if (tree == nullptr || m == nullptr || treePanel == nullptr)
        return true;
    bool removed = true;
    // The scan starts again from zero after a removal, since the leaf numbers and their count may
    // have changed. With the material at two leaves, the first two passes remove one each and the
    // third finds none and ends. A refused removal also leaves the flag false, so the loop cannot
    // spin on it.
    while (removed)
    {
        removed = false;
        for (int k = 0; k < tree->GetNumMats(); ++k)
            if (tree->GetMaterial(k) == m)
            {
                removed = treePanel->RemoveLeaf(k);
                break;
            }
    }
    return true;
}

void VornMUIMaterialEdit::UpDateData(VornListBox* box)
{
    // While randomising the list shows the history position instead.
    if (box == nullptr || randomising)
        return;
    box->ClearAll();
    std::vector<Plugged*> others;
    // The edited material is left out here because it gets the first row of its own below.
    if (globalCore != nullptr)
        for (Plugged* object : globalCore->WorldObjects())
            if (object != nullptr && object->ObjectID() == TreeId && object != material)
                others.push_back(object);
    // Every item's data is a Plugged pointer.
    if (material != nullptr)
        box->Append(material->Name(), static_cast<Plugged*>(material));
    box->Append("None", nullptr);
    if (!others.empty())
    {
        box->Append();
        for (Plugged* tree : others)
            box->Append(tree->Name(), tree);
    }
    // Row 0 is the edited material, or None when there is none, so the selection agrees with the
    // slot.
    box->SetSelected(0, false);
}

void VornMUIMaterialEdit::SetEditObject(void* object)
{
    // The cast from void* holds only because UpDateData stores Plugged pointers. Storing a
    // Material pointer directly could give a wrong address where the base classes are laid out
    // apart.
    auto* chosen = dynamic_cast<Material*>(static_cast<Plugged*>(object));
    // Picking the material already in the slot does nothing, whereas None arrives as null and goes
    // on to empty the slot.
    if (!IsBound() || (chosen == material && chosen != nullptr))
        return;
    PlugIn(chosen);
}

void VornMUIMaterialEdit::RunMenuCommand(int id)
{
    // No command runs without a target, so the handlers below may count on either owner or
    // renderObject being set.
    if (!IsBound())
        return;
    switch (id)
    {
    case NewCommand:
        NewMaterial();
        break;
    case DuplicateCommand:
        DuplicateMaterial();
        break;
    case DeleteCommand:
        DeleteMaterial();
        break;
    case DetachCommand:
        // Only empties the slot; unlike DeleteMaterial, it does not ask the core to delete the
        // material.
        if (material != nullptr)
            PlugIn(nullptr);
        break;
    case SaveCommand:
        SaveMaterial();
        break;
    case LoadCommand:
        LoadMaterial();
        break;
    case NodeJanitorCommand:
        NodeJanitorDialog::Open();
        break;
    default:
        break;
    }
}

void VornMUIMaterialEdit::NewMaterial()
{
    if (globalCore == nullptr)
        return;
    // Created as a blend tree from the start, so LoadEditedMaterial has no need to wrap it.
    auto* tree = dynamic_cast<Material*>(globalCore->Create(TreeId));
    if (tree == nullptr)
        return;
    tree->SetName("New Material");
    PlugIn(tree);
}

void VornMUIMaterialEdit::DuplicateMaterial()
{
    if (material == nullptr)
        return;
    // The inner block ends the loading scope as soon as the clone is made, so PlugIn and its
    // notifications run outside it.
    Plugged* copy = nullptr;
    {
        const LoadingScope loading;
        copy = material->Clone(1, 1);
    }
    if (auto* m = dynamic_cast<Material*>(copy))
        PlugIn(m);
}

// Emptied first, so the editor has let go of the material before it goes.
void VornMUIMaterialEdit::DeleteMaterial()
{
    // Held in a local, because emptying the slot can lead to the member being changed before
    // Delete needs the pointer.
    Material* doomed = material;
    if (doomed == nullptr || globalCore == nullptr)
        return;
    PlugIn(nullptr);
    globalCore->Delete(doomed);
}

// Clears the views but leaves owner, renderObject and slot alone, so the editor stays bound and
// can take another material.
void VornMUIMaterialEdit::MaterialDestroyed()
{
    material = nullptr;
    DropParamView();
    if (treePanel != nullptr)
        treePanel->SetMaterial(nullptr);
    for (MUIMaterialPreview* preview : {outputPreview, nodePreview})
        if (preview != nullptr)
        {
            preview->SetTexture(nullptr);
            preview->SetMaterial(nullptr);
        }
    if (GetListBox() != nullptr)
        UpDateData(GetListBox());
}

void VornMUIMaterialEdit::SaveMaterial()
{
    if (material == nullptr)
        return;
    const BusyScope busy;
    // The image stays owned here until Run returns, as Run is given a bare pointer; without an
    // output preview that pointer is null.
    const std::unique_ptr<wxImage> shown = outputPreview != nullptr ? outputPreview->PictureImage() : nullptr;
    EditorLibrarySave::Run(this, MaterialLibrary, {material}, std::string(), shown.get());
}

// Takes a material from a library file by one of two routes, chosen by the dialog's type tag: the
// ocean type goes through LoadLibraryMaterial, anything else through the session itself. Both
// routes leave the list of created objects in made, which goes into the recorded attachment step.
void VornMUIMaterialEdit::LoadMaterial()
{
    LibraryLoadSession session(MaterialLibrary);
    if (!session.Run() || session.Stream() == nullptr)
        return;
    Material* loaded = nullptr;
    std::vector<Plugged*> made;
    if (session.Dialog()->GetTypeTag() == LibraryTypeTag(OceanLibrary))
        loaded = LoadLibraryMaterial(session.Stream(), &made);
    else
    {
        auto* read = dynamic_cast<Material*>(session.Load());
        // The loaded object must be a material by its cast and by its object type; anything else
        // is handed to Discard and ends in the error message.
        if (read != nullptr && read->ObjectType() == OT_MATERIAL)
        {
            loaded = read;
            made = session.Made();
        }
        else
            session.Discard();
    }
    if (loaded != nullptr)
    {
        // Holder and previous material are read before PlugIn, which replaces what the slot holds.
        // For a render object the recorded slot number is -1, and the step's kind marks the
        // material slot instead.
        ParamObj* const holder = owner != nullptr ? owner : renderObject;
        ParamObj* const previous = owner != nullptr ? dynamic_cast<ParamObj*>(owner->GetSubPlug(slot))
                                                    : renderObject->GetMaterial();
        PlugIn(loaded);
        // A slot that owns its material has let go of the old one for good.
        if (owner == nullptr || !owner->SubPlugOwned(slot))
            globalCore->Exchange().Record(AttachmentStep::Attached(
                *holder, owner != nullptr ? AttachmentStep::Slot::SubPlug : AttachmentStep::Slot::Material, slot,
                previous, *loaded, made));
        return;
    }
    LibraryLoadSession::ShowLoadError("Sorry, that library doesn't contain a material.");
}

void VornMUIMaterialEdit::LayoutContents()
{
    // The name view keeps its own width.
    FitParamPanel(shownObject != nullptr);
}

// Reached through the callback that ShowParams registers. The index is ignored: any change passes
// the shown object's current name to the tree panel, as it may be the name that changed, and
// updates the previews.
void VornMUIMaterialEdit::HaveChanged(int)
{
    if (shownObject != nullptr && treePanel != nullptr)
        treePanel->BlendLeafRenamed(shownObject->Name(), false);
    UpdatePreviews();
}

// The teardown is immediate and the closing is queued, so the editor has already let go of its
// material and target when the event is handled.
void VornMUIMaterialEdit::CloseEditor()
{
    Teardown();
    QueueEditEvent(VornBaseEditEvent::CloseEditor);
}

// Leaving randomise mode keeps the material on show: closing the editor, or
// the world being replaced under it, leaves no history pointing anywhere.
void VornMUIMaterialEdit::Teardown()
{
    // This comes first, while the slot and material are still bound. The watcher goes next, so the
    // clearing that follows is not reported back to the editor.
    LeaveRandomiseMode();
    watcher.Detach();
    DropParamView();
    if (treePanel != nullptr)
    {
        treePanel->SetMaterial(nullptr);
        treePanel->Destroy();
        treePanel = nullptr;
    }
    // The loop takes the addresses of the members so that it can null them as well. With the
    // pointers cleared, a second run, such as the destructor's after CloseEditor, skips the
    // windows already destroyed.
    for (MUIMaterialPreview** preview : {&outputPreview, &nodePreview})
        if (*preview != nullptr)
        {
            (*preview)->SetMaterial(nullptr);
            (*preview)->SetTexture(nullptr);
            (*preview)->Destroy();
            *preview = nullptr;
        }
    if (paramPanel != nullptr)
    {
        paramPanel->Destroy();
        paramPanel = nullptr;
    }
    material = nullptr;
    owner = nullptr;
    renderObject = nullptr;
    slot = -1;
}

ParamObj* VornMUIMaterialEdit::PreviewSelection() const
{
    auto* tree = dynamic_cast<MUIMaterial*>(material);
    if (tree == nullptr || treePanel == nullptr)
        return nullptr;
    // A selected blend takes precedence over a selected leaf, and a negative index means no
    // selection. With blend -1 and leaf 2, the result is the tree's material 2.
    if (treePanel->GetSelectedBlend() >= 0)
        return tree->GetBlend(treePanel->GetSelectedBlend());
    if (treePanel->GetSelectedLeaf() >= 0)
        return tree->GetMaterial(treePanel->GetSelectedLeaf());
    return nullptr;
}
