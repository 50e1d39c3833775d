/*
 * Keeps the tree panel, the two previews, the parameter view and the texture list in step with the
 * function on one parameter. EditParam is the way in: it resolves the parameter, wraps a plain
 * function in a tree, loads the texture and attaches the watcher last. Picking another texture
 * goes through Link, which only sets the function on the parameter; the views change when
 * LoadEditedTexture runs. The parameter view has two forms, an object's rows or a lone name row,
 * and DropParamView ends either. A watch on the texture calls ForgetTexture, so no pointer to a
 * deleted tree stays behind.
 */
#include "materialeditors/VornMUITextureEdit.h"

#include "edit/binding/LeafParams.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/VornBaseEditEvent.h"
#include "materialeditors/EditedTextureWatch.h"
#include "materialeditors/MUIMaterialPreview.h"
#include "materialeditors/MUITextureTreePanel.h"
#include "materialeditors/NameMessageReceiver.h"
#include "materialeditors/RandomiseStripButtons.h"
#include "materialeditors/RandomiseWorldWatch.h"
#include "services/GlobalAssets.h"

#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/TextureBlends.h"
#include "VornCore/TextureLeaf.h"
#include "VornUI/AssetManager.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"

#include <wx/panel.h>

#include <algorithm>
#include <vector>

namespace
{
// Both the id Create takes to make a blend tree and the ObjectID by which trees are found among
// the world objects.
constexpr unsigned TextureEditTreeId = 0x18;
constexpr unsigned LeafMaskBlendId = 5;
constexpr int PreviewX = 24;
constexpr int OutputPreviewY = 5;
constexpr int NodePreviewY = 219;
// Index that, on the planet object alone, makes EditParam turn on both terrain flags.
constexpr int TextureEditHeightParam = 1;
} // namespace

VornMUITextureEdit::VornMUITextureEdit() = default;

VornMUITextureEdit::VornMUITextureEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconName,
                                       bool toolBar, const wxPoint& position)
    : BlendTreeEditor(parent, id, title, iconName, toolBar, position)
{
    // A virtual call inside a constructor runs this class's own version, whatever a derived class
    // overrides.
    BuildContents();
}

VornMUITextureEdit::~VornMUITextureEdit()
{
    // Comes first because DropParamView still needs the shown object, the parameter tree and the
    // name receiver to undo its registrations.
    Teardown();
    // Closing keeps the texture shown; the frame is going, so its list is
    // not refilled.
    if (randomising)
        ForgetRandomiseState();
    // The strip's buttons report to the randomise group, which must outlive them.
    DestroyStripButtons();
    // The watch's callback captures this and reaches the panel and previews, so it is dropped
    // before the rest of the editor is destroyed.
    textureWatch.reset();
    watcher.Detach();
}

void VornMUITextureEdit::BuildContents()
{
    nameReceiver = std::make_unique<NameMessageReceiver>(this);
    CreateSidePanel(SidePanelWidth);
    AddRTRButtons();
    BuildRandomiseStrip();
    wxWindow* body = GetBodyPanel();
    MakeParamPanel(SkinColour("mui_editor_bg"));
    treePanel = new MUITextureTreePanel(body, this, wxID_ANY, wxPoint(0, 0), wxSize(TreePanelWidth, TreePanelHeight));
    wxWindow* side = GetSidePanel();
    outputPreview = new MUIMaterialPreview(side, wxPoint(PreviewX, OutputPreviewY), this);
    outputPreview->SetTitle("Output");
    nodePreview = new MUIMaterialPreview(side, wxPoint(PreviewX, NodePreviewY), this);
    nodePreview->SetAutoTitle(true);
    BuildPopupMenu("mui_texture_menu.mnu");
    CreateListBox();
    // Needs the list box made just above. While no parameter is watched IsColour gives false, so
    // value textures are listed ahead of colour ones.
    UpDateData(GetListBox());
    SetMinBodySize(450, 110);
    SetMaxBodySize(1000, 700);
    // The body is as wide as the material editor's, so a vector row of the
    // parameter view fits beside the tree.
    SetBodySize(860, 485);
}

// A texture named Rock on an object titled Crate gives "Rock [Crate]", and no texture gives "None
// [Crate]". An empty object title makes the whole title empty.
std::string VornMUITextureEdit::GetTitle()
{
    const std::string object = watcher.ObjectTitle();
    if (object.empty())
        return std::string();
    return (texture != nullptr ? texture->Name() : std::string("None")) + " [" + object + "]";
}

void VornMUITextureEdit::Teardown()
{
    // Must precede the reset below: it takes the name receiver off the control group, which would
    // otherwise keep a dangling pointer. Both steps accept being run twice.
    DropParamView();
    if (nameReceiver != nullptr)
        nameReceiver.reset();
}

void VornMUITextureEdit::LayoutContents()
{
    FitParamPanel(true);
}

void VornMUITextureEdit::SetEditObject(void* object)
{
    // The pointer has to have been a Function* when it became void*, as in the rows UpDateData
    // appends; casting it straight to a derived type could give a wrong address. Null, the "None"
    // row, unlinks the texture.
    auto* chosen = static_cast<Function*>(object);
    if (param != nullptr && (texture == nullptr || chosen != static_cast<Function*>(texture)))
        Link(chosen);
}

// Another texture on the row, or none, is an edit of the planet.
void VornMUITextureEdit::Link(Function* function)
{
    // Callers check param for null first. The planet is marked only when the function differs and
    // SetFunction returns nonzero, so choosing the same function again leaves it unmarked.
    if (param->GetFunction() != function && param->SetFunction(function) != 0)
        MarkPlanetChanged();
}

bool VornMUITextureEdit::IsColourParam() const
{
    // The watched parameter can differ from param: without a texture leaf, param is what
    // GetBaseParam returns for it.
    const Param* watched = watcher.GetParam();
    return watched != nullptr && (watched->Type() == PT_COLOR || watched->Type() == PT_COLORA);
}

void VornMUITextureEdit::EditParam(Param* p, MUITextureLeaf* leaf)
{
    // A call without a leaf keeps the leaf given earlier.
    if (leaf != nullptr)
        texLeaf = leaf;
    // Detached before the parameter's function may be swapped below and attached again at the end,
    // so the editor does not react to its own wrapping.
    watcher.Detach();
    if (p == nullptr)
        return;
    Core* core = GlobalCore();
    PlanetBody* planet = core != nullptr ? core->PlanetObject() : nullptr;
    // The owner is tested first, so index 1 counts on the planet only; index 1 of another object
    // leaves the flags alone.
    const bool heightParam = planet != nullptr && p->GetOwner() == static_cast<ParamObj*>(planet) &&
                             planet->FindParamFromPtr(p) == TextureEditHeightParam;
    terrain = terrain || heightParam;
    terrainPreview = terrainPreview || heightParam;
    outputPreview->ShowRange(terrainPreview);
    nodePreview->ShowRange(terrainPreview);
    Param* watched = p;
    if (texLeaf != nullptr)
    {
        // With a leaf, both the edited and the watched parameter become the one found for that
        // leaf, and p itself is not watched.
        AttachTexLeaf(p, texLeaf);
        param = FindTexLeafParam(p, texLeaf);
        watched = param;
    }
    else
        param = GetBaseParam(p);
    if (param == nullptr)
        return;
    // Wrapping precedes loading because LoadEditedTexture casts to a tree: a plain function would
    // load as no texture at all.
    WrapPlainFunction();
    LoadEditedTexture();
    ParamObj* owner = param->GetOwner();
    watcher.Attach(this, owner, owner != nullptr ? owner->FindParamFromPtr(param) : -1, watched, texLeaf);
}

// The parameter's value then comes from a one-leaf texture whose leaf is
// the old function.
void VornMUITextureEdit::WrapPlainFunction()
{
    // Trees and leaf mask blends are left as they are, as is a parameter without a function.
    Function* plain = param->GetFunction();
    Core* core = GlobalCore();
    if (plain == nullptr || core == nullptr || plain->ObjectID() == TextureEditTreeId ||
        plain->ObjectID() == LeafMaskBlendId)
        return;
    auto* tree = dynamic_cast<MUITexture*>(core->Create(TextureEditTreeId));
    if (tree == nullptr)
        return;
    tree->SetName(plain->Name());
    // The old function is put on the new tree before the parameter switches over, so it is not
    // left without a user in between.
    tree->GetParam(0)->SetFunction(plain);
    param->SetFunction(tree);
    // Colour types make a colour tree, other types a value tree; IsColour and the grouping of the
    // list read this flag later.
    tree->SetIsColor(param->Type() == PT_COLOR || param->Type() == PT_COLORA);
    // Leaf 0 has to exist before SetLeafFunction can fill it.
    tree->AddFirstTexture();
    tree->SetLeafFunction(0, plain);
}

void VornMUITextureEdit::LoadEditedTexture()
{
    // Returns early only for a tree already on show. A null function goes on, so that the panel
    // and previews are emptied.
    Function* connected = param != nullptr ? param->GetFunction() : nullptr;
    if (connected != nullptr && connected == static_cast<Function*>(texture))
        return;
    texture = dynamic_cast<MUITexture*>(connected);
    // Made once, on the first load, then pointed at each new texture; null makes it watch nothing.
    if (textureWatch == nullptr)
        textureWatch = std::make_unique<EditedTextureWatch>([this] { ForgetTexture(); });
    textureWatch->Watch(texture);
    treePanel->CreateKickStands(texLeaf, terrain);
    treePanel->SetTexture(texture);
    outputPreview->SetTexture(texture);
    // The node last previewed may belong to the previous tree.
    nodePreview->SetTexture(nullptr);
    UpDateData(GetListBox());
}

VornMainMUITreeControl* VornMUITextureEdit::NewParamTree()
{
    return MakeParamTree(GetBodyPanel()->GetSize().x - TreePanelWidth);
}

void VornMUITextureEdit::ShowParams(ParamObj* object)
{
    DropParamView();
    if (object == nullptr || paramPanel == nullptr)
        return;
    shownObject = object;
    // HaveChanged then updates the previews on each change. DropParamView undoes this, and having
    // run above it keeps one object from being registered twice.
    shownObject->RegisterCallback(this);
    paramTree = NewParamTree();
    treeBuilder = std::make_unique<MUITreeBuilder>();
    // The leaf and the terrain flag are set before Build makes the rows, and Connect waits until
    // there are rows to connect.
    treeBuilder->SetTexLeaf(texLeaf);
    treeBuilder->SetTextureEditFlag(terrain);
    treeBuilder->Build(paramTree->GetTreeRoot(), object);
    treeBuilder->Connect(true);
    AddBlobRow();
    paramTree->GetTreeRoot()->Refresh();
}

void VornMUITextureEdit::ShowBlendName(const std::string& name)
{
    // Leaves shownObject null, which is how RenameFromNameView tells this view from an object's
    // parameters.
    DropParamView();
    if (paramPanel == nullptr)
        return;
    paramTree = NewParamTree();
    nameRow = new MUITreeTextEdits(&GlobalAssetManager, "Name", false, PT_STRING);
    AddToBegin(paramTree, nameRow);
    // Filled in before the receiver is registered below, so the initial value does not come back
    // as a rename.
    static_cast<VornStringVal*>(nameRow)->SetValue(name);
    AddToEnd(paramTree, new VornTerminatorControl());
    AddBlobRow();
    paramTree->GetTreeRoot()->Refresh();
    if (nameReceiver != nullptr)
        paramTree->GetTreeControlGroup()->Register(nameReceiver.get());
}

// The builder first: it may still reach its rows.
void VornMUITextureEdit::DropParamView()
{
    treeBuilder.reset();
    // RenameFromNameView tests this pointer, so it is cleared before the tree holding the row is
    // destroyed.
    nameRow = nullptr;
    if (paramTree != nullptr)
    {
        if (nameReceiver != nullptr && paramTree->GetTreeControlGroup() != nullptr)
            paramTree->GetTreeControlGroup()->DeRegister(nameReceiver.get());
        paramTree->Destroy();
        paramTree = nullptr;
    }
    // The object may have dropped this viewer already, hence the check.
    if (shownObject != nullptr && shownObject->CurrentlyRegistered(this))
        shownObject->DeRegisterCallback(this);
    shownObject = nullptr;
}

void VornMUITextureEdit::RenameFromNameView()
{
    if (shownObject != nullptr || nameRow == nullptr || treePanel == nullptr)
        return;
    std::string text;
    static_cast<VornStringVal*>(nameRow)->GetValue(text);
    treePanel->BlendLeafRenamed(text);
}

void VornMUITextureEdit::SetNodePreviewFunction(ParamObj* object)
{
    if (nodePreview != nullptr)
        nodePreview->SetTexture(object);
}

void VornMUITextureEdit::RepaintPreviews()
{
    for (MUIMaterialPreview* preview : {nodePreview, outputPreview})
        if (preview != nullptr)
        {
            preview->UpdateTitle();
            preview->Refresh(false);
        }
}

void VornMUITextureEdit::RefreshView()
{
    if (treePanel != nullptr)
        treePanel->Reload();
    else
    {
        ShowParams(nullptr);
        SetNodePreviewFunction(nullptr);
        RepaintPreviews();
    }
    UpDateData(GetListBox());
}

bool VornMUITextureEdit::IsColour() const
{
    // The texture's own flag wins over the parameter's type: a value texture on a colour parameter
    // counts as value.
    if (texture != nullptr)
        return texture->IsColor();
    return IsColourParam();
}

// While randomising the list shows the history label instead.
void VornMUITextureEdit::UpDateData(VornListBox* list)
{
    Core* core = GlobalCore();
    if (list == nullptr || core == nullptr || randomising)
        return;
    list->ClearAll();
    std::vector<MUITexture*> sameKind;
    std::vector<MUITexture*> otherKind;
    const bool colour = IsColour();
    const TList<Plugged*>& objects = core->WorldObjects();
    for (int i = 0; Plugged* object = objects.GetAt(i); ++i)
    {
        // The texture on show is left out here because it gets the first row of its own.
        if (object->ObjectID() != TextureEditTreeId || object == static_cast<Plugged*>(texture))
            continue;
        if (auto* tree = dynamic_cast<MUITexture*>(object))
            (tree->IsColor() == colour ? sameKind : otherKind).push_back(tree);
    }
    if (texture != nullptr)
        list->Append(texture->Name(), static_cast<Function*>(texture));
    list->Append("None", nullptr);
    // With colour texture A on show, colour B and value C in the world, the rows run A, None, B,
    // C. Each group opens with an Append without text, and an empty group adds nothing.
    for (const std::vector<MUITexture*>* kind : {&sameKind, &otherKind})
    {
        if (kind->empty())
            continue;
        list->Append();
        for (MUITexture* tree : *kind)
            list->Append(tree->Name(), static_cast<Function*>(tree));
    }
    // Row 0 is the texture on show, or "None" when there is none, so the selection matches the
    // editor.
    list->SetSelected(0, false);
}

bool VornMUITextureEdit::ForgetTexLeaf(MUITextureLeaf* leaf)
{
    // The result is true on every path, whether or not the leaf was found.
    if (texture == nullptr || leaf == nullptr)
        return true;
    const auto slotOf = [this, leaf] {
        for (int k = 0; k < texture->GetNumLeafs(); ++k)
            if (texture->GetLeaf(k) == leaf)
                return k;
        return -1;
    };
    bool changed = false;
    // One leaf can fill several slots and a removal can renumber the rest, so each pass searches
    // again from slot 0. With A, L, B, L it finds slot 1, then slot 2 once the gap has closed,
    // then -1 ends the loop.
    for (int k = slotOf(); k >= 0; k = slotOf())
    {
        changed = true;
        // The tree keeps its last leaf; the slot of a leaf about to go is
        // emptied instead.
        if (!treePanel->RemoveLeaf(k))
        {
            texture->TotallyRemoveTexLeaf(leaf);
            break;
        }
    }
    // Out of the slots, the leaf can still drive procedural blends. Those are converted to
    // functions so that they stop referring to it.
    std::vector<MUITextureFunction*> used;
    texture->GetAllTexLeavesUsed(used);
    if (std::find(used.begin(), used.end(), leaf) != used.end())
    {
        changed = true;
        for (int i = 0; i < texture->GetNumBlends(); ++i)
            if (auto* blend = dynamic_cast<ProceduralTexBlend*>(texture->GetBlend(i)))
                if (blend->GetTree() == leaf)
                    blend->ConvertToFunction();
    }
    if (changed)
        RefreshView();
    return true;
}

ParamObj* VornMUITextureEdit::PreviewSelection() const
{
    return treePanel != nullptr ? treePanel->SelectedNode() : nullptr;
}

void VornMUITextureEdit::PostCloseRequest()
{
    // Only queues the request, so a caller inside the editor, such as LetGoOfWorld, can finish
    // first.
    QueueEditEvent(VornBaseEditEvent::CloseEditor);
}

void VornMUITextureEdit::HaveChanged(int)
{
    UpdatePreviews();
}

void VornMUITextureEdit::ForgetTexture()
{
    // Cleared before the panel and previews are told, so code they call back into sees no texture.
    // The parameter is kept, ready for its next function.
    texture = nullptr;
    if (treePanel != nullptr)
        treePanel->SetTexture(nullptr);
    for (MUIMaterialPreview* preview : {outputPreview, nodePreview})
        if (preview != nullptr)
            preview->SetTexture(nullptr);
}
