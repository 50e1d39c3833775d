/*
 * Makes a kick stand's controls once, hidden, and later places, shows and fills those that the
 * current node needs. ApplyBlendKind sets kind, converted and height; LayOutBlend and Draw read
 * the first two to choose controls and lines. Controls are found by id in one map, and a lookup
 * gives null once a control is destroyed, so the helpers test for that. For a leaf's parts,
 * ShowLeafParts carries the leaf's state into the lists, AssignPart carries a choice back to the
 * leaf, and EditPart opens a part in the owner's parameter view.
 */
#include "materialeditors/MUIKickStand.h"

#include "materialeditors/KickStandChoices.h"
#include "materialeditors/KickStandOwner.h"
#include "materialeditors/LeafCB.h"
#include "materialeditors/MUIKickStandControlGroup.h"
#include "services/GlobalAssets.h"

#include "VornCore/Core.h"
#include "VornCore/Plugin.h"
#include "VornCore/TextureLeaf.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTextPushButton.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/dc.h>
#include <wx/pen.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
wxString TipMessage(const char* key)
{
    // The key is looked up in the message table; its UTF-8 result is what the tooltip shows.
    return wxString::FromUTF8(GlobalAssetManager.GetMessage(key).c_str());
}

// The rows of the leaf column under its first row, 20 pixels apart.
constexpr int RowStep = 20;
// The order counts: LayOutLeafColumn puts chip k in row k, and the rows below the output must
// match its lists and buttons arrays.
constexpr unsigned StackChips[] = {MUIKickStand::OutputStack, MUIKickStand::FractalStack,
                                   MUIKickStand::DistortionStack, MUIKickStand::CoordinatesStack};
} // namespace

// The group and the leaf callback receive this before the subclass part of the stand exists; that
// works because their constructors only store the pointer.
MUIKickStand::MUIKickStand(KickStandOwner* standOwner, const VornListBoxInfo& boxSkin,
                           const VornListBoxInfo& buttonSkin, int standKind, MUITextureLeaf* leaf,
                           int terrainFlag)
    : kind(standKind), forLeaf(leaf), terrain(terrainFlag), owner(standOwner),
      group(std::make_unique<MUIKickStandControlGroup>(this)), leafCallback(std::make_unique<LeafCB>(this)),
      listBoxSkin(boxSkin), listButtonSkin(buttonSkin), lineColour(SkinColour("mui_editor_fg")),
      font(SkinFont("mui_listbox_text"))
{
    if (const VornwxBitmapCache* stack = SkinImages("mui_texture_stack.sts"))
    {
        const wxBitmap* picture = nullptr;
        if (stack->GetImage(VORNIMAGE_OFF, picture))
            stackPicture = picture;
    }
    // Must come before the lines below: the display callback needs the leaf list, and
    // FillPartLists dereferences the three part lists without a null test.
    CreateControls();
    if (auto* leafList = List(LeafList))
        leafList->SetDisplayCallback(leafCallback.get());
    FillPartLists(*ListButton(FractalList), *ListButton(DistortionList), *ListButton(CoordinatesList),
                  forLeaf != nullptr, terrain != 0);
}

MUIKickStand::~MUIKickStand()
{
    // The controls hold raw pointers to group and leafCallback. Both still exist here, since
    // members are destroyed only after this body.
    DestroyControls();
}

void MUIKickStand::CreateControls()
{
    CreateList(TypeList, "Set Blend Type");
    CreateListButton(FractalList, "Assign Fractal");
    CreateListButton(DistortionList, "Assign Distortion");
    CreateListButton(CoordinatesList, "Assign Coordinates");
    CreateList(LeafList, "Choose an existing texture");
    CreateTextButton(OutputButton, "Output Control", "Change the curves and gradients");
    // The captions of the three part buttons stay empty until ShowLeafParts or AssignPart writes
    // the name of the part's kind.
    CreateTextButton(FractalButton, "", "Edit the Fractal");
    CreateTextButton(DistortionButton, "", "Edit the Distortion");
    CreateTextButton(CoordinatesButton, "", "Edit the Coordinates");
    // Chips are made disabled; LightStack still switches them on and off to mark the part being
    // edited.
    for (const unsigned chip : StackChips)
        CreatePushButton(chip, "mui_texture_stack.sts", false);
    CreatePushButton(CurveButton, "mui_curve_button.sts", true);
    CreatePushButton(GraphButton, "mui_texture_f.sts", true);
}

void MUIKickStand::CreateList(unsigned id, const char* tip)
{
    auto* list = new VornListBox(listBoxSkin, 0, 0, owner->StandWindow(), font, static_cast<int>(id), group.get(), 0);
    // Hidden at once, because the control is created at 0, 0 and gets its real position only when
    // it is laid out.
    list->Show(false);
    list->SetToolTip(TipMessage(tip));
    controls[id] = list;
}

void MUIKickStand::CreateListButton(unsigned id, const char* tip)
{
    auto* button =
        new VornListButton(listButtonSkin, 0, 0, owner->StandWindow(), font, static_cast<int>(id), group.get(), 0);
    button->Show(false);
    button->SetToolTip(TipMessage(tip));
    controls[id] = button;
}

void MUIKickStand::CreateTextButton(unsigned id, const char* caption, const char* tip)
{
    auto* button = new VornTextPushButton(caption, 0, 0, font, SkinColour("mui_editor_fg"), SkinColour("mui_editor_bg"),
                                          SkinColour("mui_texture_btn_mo"), TextButtonWidth, TextButtonHeight,
                                          owner->StandWindow(), static_cast<int>(id), group.get(), 0);
    button->Show(false);
    button->SetToolTip(TipMessage(tip));
    controls[id] = button;
}

void MUIKickStand::CreatePushButton(unsigned id, const char* images, bool enabled)
{
    auto* button =
        new VornPushButton(SkinImages(images), 0, 0, owner->StandWindow(), static_cast<int>(id), group.get(), 0);
    button->Show(false);
    button->SetEnabled(enabled);
    controls[id] = button;
}

void MUIKickStand::DestroyControls()
{
    // The map is emptied before the first Destroy, so a lookup made meanwhile finds nothing
    // instead of a dying control, and a second call has nothing to do.
    std::map<unsigned, VornControl*> doomed;
    doomed.swap(controls);
    for (auto& [id, control] : doomed)
        control->Destroy();
}

void MUIKickStand::DestroyControl(unsigned id)
{
    const auto found = controls.find(id);
    if (found == controls.end())
        return;
    VornControl* control = found->second;
    // Erased before Destroy for the same reason as in DestroyControls: the map must not offer a
    // control that is going away.
    controls.erase(found);
    control->Destroy();
}

VornControl* MUIKickStand::GetControl(unsigned id) const
{
    const auto found = controls.find(id);
    return found == controls.end() ? nullptr : found->second;
}

VornListBox* MUIKickStand::List(unsigned id) const
{
    // The cast passes null through, so an unknown id, a destroyed control and a control of another
    // type all give null.
    return dynamic_cast<VornListBox*>(GetControl(id));
}

VornListButton* MUIKickStand::ListButton(unsigned id) const
{
    return dynamic_cast<VornListButton*>(GetControl(id));
}

VornButton* MUIKickStand::Button(unsigned id) const
{
    return dynamic_cast<VornButton*>(GetControl(id));
}

VornTextPushButton* MUIKickStand::TextButton(unsigned id) const
{
    return dynamic_cast<VornTextPushButton*>(GetControl(id));
}

void MUIKickStand::Hide()
{
    // With shown cleared, Draw leaves out the stand's lines and pictures as well.
    shown = false;
    for (auto& [id, control] : controls)
        control->Show(false);
}

void MUIKickStand::ShowAt(unsigned id, int dx, int dy)
{
    if (VornControl* control = GetControl(id))
    {
        // Offsets count from the stand's position: at x 50, y 200, offsets of -3 and 22 put the
        // control at 47, 222. It is moved before it is shown, so it does not appear at its old
        // place.
        control->Move(x + dx, y + dy);
        control->Show(true);
    }
}

void MUIKickStand::HideControl(unsigned id)
{
    if (VornControl* control = GetControl(id))
        control->Show(false);
}

void MUIKickStand::HideAllExcept(std::initializer_list<unsigned> keep)
{
    // Kept controls are left as they are; a hidden one is not made visible here.
    for (auto& [id, control] : controls)
        if (std::find(keep.begin(), keep.end(), id) == keep.end())
            control->Show(false);
}

void MUIKickStand::LightStack(unsigned chip)
{
    for (const unsigned id : StackChips)
        if (VornButton* button = Button(id))
            button->SetOn(id == chip);
}

void MUIKickStand::StackOff()
{
    // No chip has the id 0, so every chip fails the comparison in LightStack and goes off.
    LightStack(0);
}

void MUIKickStand::LayOutLeafColumn(int top)
{
    // top is a panel coordinate, while ShowAt wants an offset from y. With y 200 and top 240, dy
    // is 40 and the chips land at 245, 265, 285 and 305.
    const int dy = top - y;
    for (int k = 0; k < 4; ++k)
        ShowAt(StackChips[k], 0, dy + 5 + RowStep * k);
    ShowAt(OutputButton, 28, dy + 3);
    // Entry k of both arrays belongs to one part and lines up with chip k + 1, as row 0 is the
    // output's.
    const unsigned lists[] = {FractalList, DistortionList, CoordinatesList};
    const unsigned buttons[] = {FractalButton, DistortionButton, CoordinatesButton};
    for (int k = 0; k < 3; ++k)
    {
        ShowAt(lists[k], 16, dy + 23 + RowStep * k);
        ShowAt(buttons[k], 28, dy + 23 + RowStep * k);
    }
}

void MUIKickStand::LayOutBlend()
{
    // Each branch first hides everything but the type list, so controls of the previous kind do
    // not stay on screen.
    if (kind == ProceduralBlend && !converted)
    {
        HideAllExcept({TypeList});
        // The column starts at 40 to leave room for the leaf list, which sits at 23.
        LayOutLeafColumn(y + 40);
        ShowAt(LeafList, 16, 23);
    }
    else if (kind == ProceduralBlend)
    {
        HideAllExcept({TypeList});
        ShowAt(LeafList, 16, 23);
        ShowAt(GraphButton, -3, 22);
    }
    else if (kind == CurveBlend)
    {
        HideAllExcept({TypeList});
        ShowAt(CurveButton, -3, 22);
    }
    else
    {
        HideAllExcept({TypeList});
    }
}

void MUIKickStand::ApplyBlendKind(int newKind, const MUITextureLeaf* leaf, bool relayout)
{
    // Saved before height changes, because the owner needs both values to move the rows below.
    // Going from a simple blend to one with a procedural leaf reports 120 and 20, a shift of 100.
    const int oldHeight = height;
    kind = newKind;
    converted = false;
    if (kind == ProceduralBlend)
    {
        // A missing leaf counts as converted too, which gives the short layout with the graph
        // button and a height of 40.
        converted = leaf == nullptr || !leaf->IsProcedural();
        height = converted ? 40 : 120;
    }
    else
    {
        height = kind == CurveBlend ? 40 : BaseHeight;
    }
    // Only relayout is tested, not shown, so the caller has to take visibility into account.
    // Without relayout the new kind and height are stored but the owner is not told.
    if (!relayout)
        return;
    owner->ResizeKickStand(height, oldHeight);
    LayOutBlend();
    // The other kinds keep the leaf list hidden, so they need no refill.
    if (kind == ProceduralBlend)
        FillLeafList(nullptr);
}

unsigned MUIKickStand::ListOf(Part part)
{
    switch (part)
    {
    case Part::Fractal:
        return FractalList;
    case Part::Distortion:
        return DistortionList;
    case Part::Coordinates:
        return CoordinatesList;
    case Part::Output:
        break;
    }
    // The output has no list. No control has the id 0, so the lookup gives null and AssignPart
    // stops with None.
    return 0;
}

unsigned MUIKickStand::ButtonOf(Part part)
{
    switch (part)
    {
    case Part::Fractal:
        return FractalButton;
    case Part::Distortion:
        return DistortionButton;
    case Part::Coordinates:
        return CoordinatesButton;
    case Part::Output:
        break;
    }
    return OutputButton;
}

unsigned MUIKickStand::ChipOf(Part part)
{
    switch (part)
    {
    case Part::Fractal:
        return FractalStack;
    case Part::Distortion:
        return DistortionStack;
    case Part::Coordinates:
        return CoordinatesStack;
    case Part::Output:
        break;
    }
    return OutputStack;
}

MUIKickStand::Part MUIKickStand::PartOfControl(unsigned id)
{
    switch (id)
    {
    case FractalList:
    case FractalButton:
        return Part::Fractal;
    case DistortionList:
    case DistortionButton:
        return Part::Distortion;
    case CoordinatesList:
    case CoordinatesButton:
        return Part::Coordinates;
    // Ids of controls that belong to no part, such as TypeList or GraphButton, also end up here,
    // so callers must sort those out beforehand.
    default:
        return Part::Output;
    }
}

Function* MUIKickStand::PartOf(Part part, const MUITextureLeaf* leaf)
{
    if (leaf == nullptr)
        return nullptr;
    switch (part)
    {
    case Part::Fractal:
        return leaf->GetFractal();
    case Part::Distortion:
        return leaf->GetDistortion();
    case Part::Coordinates:
        return leaf->GetCoordinates();
    case Part::Output:
        break;
    }
    return leaf->GetOutputFunction();
}

void MUIKickStand::ShowLeafParts(const MUITextureLeaf* leaf)
{
    if (leaf == nullptr)
        return;
    for (const Part part : {Part::Coordinates, Part::Distortion, Part::Fractal})
    {
        VornListButton* list = ListButton(ListOf(part));
        VornTextPushButton* button = TextButton(ButtonOf(part));
        if (list == nullptr || button == nullptr)
            continue;
        const Function* function = PartOf(part, leaf);
        if (function == nullptr)
        {
            // Coordinates are never missing; the other lists start with "None".
            if (part != Part::Coordinates)
            {
                list->SetSelected(0, false);
                button->SetText("None");
            }
            continue;
        }
        // The search skips "None" at index 0 of the fractal and distortion lists; the coordinates
        // list has no such item and is searched from its start.
        const int item = FindFactoryItem(*list, function->ObjectID(), part == Part::Coordinates ? 0 : 1);
        // FillPartLists may have left the leaf's kind out, for instance coordinates not fit for
        // the terrain. The earlier selection and caption then stay.
        if (item < 0)
            continue;
        list->SetSelected(item, false);
        button->SetText(list->GetItemText(item));
    }
}

void MUIKickStand::EditPart(Part part, MUITextureLeaf* leaf)
{
    Function* function = PartOf(part, leaf);
    if (function == nullptr)
    {
        // A missing part turns off its own chip only; the other chips and the parameter view keep
        // their state.
        if (VornButton* chip = Button(ChipOf(part)))
            chip->SetOn(false);
        return;
    }
    owner->ShowNodeParams(function);
    LightStack(ChipOf(part));
}

MUIKickStand::PartChange MUIKickStand::AssignPart(Part part, MUITextureLeaf* leaf)
{
    VornListButton* list = ListButton(ListOf(part));
    if (list == nullptr || !list->IsValidIndex(list->GetSelected()))
        return PartChange::None;
    const int item = list->GetSelected();
    // The caption follows the choice even when there is no leaf to change or the leaf already has
    // that kind.
    if (VornTextPushButton* button = TextButton(ButtonOf(part)))
        button->SetText(list->GetItemText(item));
    if (leaf == nullptr)
        return PartChange::None;
    auto* factory = static_cast<Plugin*>(list->GetItemData(item));
    const Function* current = PartOf(part, leaf);
    if (factory == nullptr)
    {
        // Null data means "None" was chosen. A leaf keeps its coordinates whatever happens, and
        // clearing an absent part is no change.
        if (current == nullptr || part == Part::Coordinates)
            return PartChange::None;
        if (part == Part::Fractal)
            leaf->ClearFractal();
        else
            leaf->ClearDistortion();
        return PartChange::Cleared;
    }
    const unsigned id = factory->ObjectID();
    // Choosing the current kind again keeps the existing function and its parameters, rather than
    // asking the leaf for a new one.
    if (current != nullptr && current->ObjectID() == id)
        return PartChange::None;
    // The last branch can only mean coordinates, since the output part has already returned for
    // lack of a list.
    if (part == Part::Fractal)
        leaf->SetFractal(id);
    else if (part == Part::Distortion)
        leaf->SetDistortion(id);
    else
        leaf->SetCoordinates(id);
    return PartChange::Replaced;
}

void* MUIKickStand::ConvertItem()
{
    // A marker that must not be dereferenced. In the leaf list null stands for the blend's own
    // entry and other values are leaves, so compare with this before casting item data.
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(-1));
}

void MUIKickStand::FillBlendLeafList(VornListBox* list, const MUITextureLeaf* own)
{
    if (list == nullptr)
        list = List(LeafList);
    if (list == nullptr)
        return;
    list->ClearAll();
    // Item 0 is the blend's own entry either way; a null own leaf is listed as "Function Graph",
    // like a converted one.
    if (own != nullptr && own->IsProcedural())
    {
        list->Append(own->GetName(), nullptr);
        list->Append("Convert To Function...", ConvertItem());
    }
    else
    {
        list->Append("Function Graph", nullptr);
    }
    // Sorted into two groups first so that values precede colours. With own leaf A, value leaf B
    // and colour leaf C, the list reads A, "Convert To Function...", separator, B, separator, C.
    std::vector<MUITextureFunction*> values;
    std::vector<MUITextureFunction*> colours;
    if (globalCore != nullptr)
        for (MUITextureFunction* leaf : globalCore->TextureLeaves())
            if (leaf != nullptr && leaf != own && leaf->IsProcedural())
                (leaf->IsColor() ? colours : values).push_back(leaf);
    for (const std::vector<MUITextureFunction*>* leaves : {&values, &colours})
    {
        // An empty group adds no separator either, so none is left with nothing behind it.
        if (leaves->empty())
            continue;
        list->Append();
        for (MUITextureFunction* leaf : *leaves)
            list->Append(leaf->GetName(), leaf);
    }
    // Refilling resets the selection to the blend's own entry, whatever was selected before.
    list->SetSelected(0, false);
}

void MUIKickStand::RetireConvertedLeaf(MUITextureLeaf* leaf)
{
    // A procedural leaf is kept, as it remains on offer to other blends in their leaf lists.
    if (leaf == nullptr || leaf->IsProcedural())
        return;
    // Fetched before the leaf lets go of it. The leaf has to let go before DeleteIfUnconnected, or
    // it would itself still count as a user of the function.
    Function* general = leaf->GetGeneralFunction();
    leaf->ClearGeneralFunc();
    if (general != nullptr)
        general->DeleteIfUnconnected();
    // The leaf must already be out of its blend, and the caller must not use the pointer after
    // this.
    if (globalCore != nullptr)
        globalCore->Delete(leaf);
}

void MUIKickStand::Draw(wxDC* dc)
{
    if (!shown || dc == nullptr)
        return;
    dc->SetPen(wxPen(lineColour, 1, wxPENSTYLE_SOLID));
    // The connector runs up and left from the stand: at x 50, y 200 it goes from 54, 204 towards
    // 32, 181.
    dc->DrawLine(x + 4, y + 4, x - 18, y - 19);
    const auto picture = [&](int dy) {
        // Without a usable picture only the lines are drawn.
        if (stackPicture != nullptr && stackPicture->IsOk())
            dc->DrawBitmap(*stackPicture, x, y + dy, false);
    };
    picture(5);
    if (kind == CurveBlend)
    {
        dc->DrawLine(x + 5, y + 14, x + 5, y + 22);
    }
    else if (kind == ProceduralBlend && converted)
    {
        dc->DrawLine(x + 4, y + 14, x + 4, y + 22);
    }
    else if (kind == ProceduralBlend)
    {
        // Five segments start at 14, 34, 54, 74 and 94 and run 11 pixels, to 25, 45, 65, 85 and
        // 105. Those are the tops of the picture at 25 and of the four chips, so a change to the
        // rows in LayOutLeafColumn must be matched here.
        for (int top = 14; top <= 94; top += RowStep)
            dc->DrawLine(x + 4, y + top, x + 4, y + top + 11);
        picture(25);
        picture(45);
    }
}
