/*
 * Opens, stows, restores and closes the floating editor frames of edit mode. An open request runs
 * through Open, which asks Factory for a frame and files a new one in the registry under the
 * current key counter. That number is also the frame's window id and later the id of its stow
 * button, so an event's id is enough to find all three. Stowing hides the frame and adds a button
 * to a four-column grid; restoring shows the frame and closes the gap in the grid. Closing takes
 * the record out before the frame is destroyed, while the cascade list supplies the position of
 * the next new frame.
 */
#include "edit/panels/VornMUIEditStowPanel.h"

#include "VornCore/Noise.h"
#include "VornCore/ParamObj.h"
#include "VornCore/Plugged.h"
#include "VornUI/VornPushButton.h"
#include "VornUtil/NameHelpers.h"
#include "VornUtil/ParamObjUICallback.h"
#include "edit/editors/VornBaseEditEvent.h"
#include "edit/editors/VornMUIBaseEditPanel.h"
#include "edit/editors/VornMUICameraEdit.h"
#include "edit/editors/VornMUIGenParamEdit.h"
#include "edit/editors/VornMUILandEdit.h"
#include "edit/editors/VornMUIMoonEdit.h"
#include "edit/editors/VornMUILightEdit.h"
#include "edit/editors/VornMUIPrimitiveEdit.h"
#include "edit/editors/VornMUINavEdit.h"
#include "edit/editors/VornMUINoiseEdit.h"
#include "edit/editors/VornMUIRenderWindow.h"
#include "edit/editors/VornMUISFEdit.h"
#include "edit/editors/VornMUISkyEdit.h"
#include "edit/editors/VornMUISkySFEdit.h"
#include "edit/editors/VornMUIStarsEdit.h"
#include "edit/editors/VornMUISunEdit.h"
#include "edit/editors/VornMUITimeEdit.h"
#include "edit/editors/VornMUIWaterEdit.h"
#include "edit/panels/EditStowBtnControlGroup.h"
#include "edit/panels/EditorCatalogue.h"
#include "graph/VornPUIGraphEdit.h"
#include "materialeditors/VornMUITextureEdit.h"
#include "materialeditors/VornMUIMaterialEdit.h"
#include "log/VornMUILogEdit.h"
#include "log/VornMUIMovieEdit.h"
#include "renderroom/VornMUIUplinkEdit.h"
#include "sceneeditors/VornMUIObjectList.h"
#include "sceneeditors/VornMUIStateEdit.h"
#include "services/GlobalAssets.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/WindowDisposal.h"

#include <wx/app.h>
#include <wx/dc.h>
#include <wx/weakref.h>

#include <algorithm>

namespace
{
// Stow-button grid.
constexpr int GridX = 12;
constexpr int GridY = 30;
// Distance between neighbouring stow buttons in both directions. StowEditor multiplies it to place
// a button and RemoveStowButton subtracts it to move one back, so both must use the same value.
constexpr int Cell = 24;
constexpr int Columns = 4;

// The cascade of new editor frames.
constexpr int ViewInset = 5;
// Offset of a new frame from the one placed last, so that title bars stay visible in a stack.
// ViewInset applies only to the first frame, which has no predecessor.
constexpr int CascadeX = 29;
constexpr int CascadeY = 23;

constexpr int EditorViewer = 0;

constexpr int CameraEditor = EditorCatalogue::CameraEditor;
constexpr int RenderWindowEditor = EditorCatalogue::RenderWindowEditor;
constexpr int RenderWindowX = 50;
constexpr int RenderWindowY = 50;
constexpr int RenderWindowDefaultSide = 700;
constexpr int GenericEditor = EditorCatalogue::GenericEditor;
constexpr int FirstObjectEditor = EditorCatalogue::FirstObjectEditor;

// The default applies only when both values are -1, because wxDefaultSize is (-1, -1). A request
// of (-1, 300) is passed on as it stands, and (-1, -1) becomes 700 by 700.
wxSize RenderWindowSize(int width, int height)
{
    const wxSize requested(width, height);
    return requested == wxDefaultSize ? wxSize(RenderWindowDefaultSide, RenderWindowDefaultSide) : requested;
}

// Null while there is no application object or no main window yet, so callers test the result.
MainWindow* TheMainWindow()
{
    VornApp* app = GetVornApp();
    return app != nullptr ? app->GetMainWindow() : nullptr;
}
} // namespace

VornMUIEditStowPanel::VornMUIEditStowPanel(wxWindow* parent, int id, const wxPoint& position)
    : VornWindow(position.x, position.y, parent, id, 0),
      buttonGroup(std::make_unique<EditStowBtnControlGroup>(this)),
      background(SkinPicture("mui_editstowpanel.sts"))
{
    // Without the skin picture the panel keeps the size its base class gave it, and OnDraw falls
    // back to the base drawing.
    if (background != nullptr)
        SetSize(background->GetWidth(), background->GetHeight());
    Bind(VORN_EVT_EDIT_CLOSE, &VornMUIEditStowPanel::OnClose, this);
    Bind(VORN_EVT_EDIT_STOW, &VornMUIEditStowPanel::OnStow, this);
    Bind(VORN_EVT_EDIT_RAISE, &VornMUIEditStowPanel::OnRaise, this);
    Bind(VORN_EVT_EDIT_STOW_ALL, &VornMUIEditStowPanel::OnStowAll, this);
    Bind(VORN_EVT_EDIT_CLOSE_ALL, &VornMUIEditStowPanel::OnCloseAll, this);
}

// Frames go first, then the buttons. DestroyFrame touches the cascade list but not the registry,
// so the loop may walk the registry directly. The button group is a member and still exists here,
// which DestroyStowButton needs.
VornMUIEditStowPanel::~VornMUIEditStowPanel()
{
    for (const Record& record : registry)
        DestroyFrame(record.frame);
    registry.clear();
    DestroyStowButtons();
}

// The result is null when no frame could be made, and also when the object already had an open
// editor: that one gets the focus but is not returned.
VornMUIBaseEditPanel* VornMUIEditStowPanel::OpenEditor(int editorId, Plugged* object, int width,
                                                       int height)
{
    return Open(editorId, object, width, height, false);
}

VornMUIBaseEditPanel* VornMUIEditStowPanel::OpenEditorFor(Plugged* object)
{
    int editorId = EditorCatalogue::EditorIdFor(object);
    // An object whose own editor is not in the program yet gets the generic one.
    if (!EditorCatalogue::IsBuilt(editorId))
        editorId = GenericEditor;
    // Editors with ids below FirstObjectEditor are not tied to an object, so the object is dropped
    // for them. Factory splits its work at the same bound.
    return Open(editorId, editorId < FirstObjectEditor ? nullptr : object, -1, -1, false);
}

// Only a newly made frame starts stowed. When Factory finds the editor already open, it restores
// and raises it, and the frame stays visible.
VornMUIBaseEditPanel* VornMUIEditStowPanel::OpenEditorStowed(int editorId, Plugged* object,
                                                             int width, int height)
{
    return Open(editorId, object, width, height, true);
}

VornMUIBaseEditPanel* VornMUIEditStowPanel::Open(int editorId, Plugged* object, int width,
                                                 int height, bool stowed)
{
    const Made made = Factory(editorId, object, width, height);
    if (made.isNew)
    {
        // The key is the value Construct has just used as window id. The counter advances only
        // after a frame was made, so a failed request uses up no number.
        const int key = keyCounter;
        // The record must be in the registry before StowEditor runs, because StowEditor looks the
        // frame up by its key and does nothing for an unknown one.
        registry.push_back(Record{key, editorId, made.frame, false});
        ++keyCounter;
        if (stowed)
            StowEditor(key);
        else
            made.frame->Show();
    }
    return made.frame;
}

// Chooses between three policies: the render window is made anew each time, an editor below
// FirstObjectEditor exists once and is brought back, and an object editor is made only if the
// object has none open. The last case answers with an empty Made, so Open returns null.
VornMUIEditStowPanel::Made VornMUIEditStowPanel::Factory(int editorId, Plugged* object, int width,
                                                          int height)
{
    currentTitle.clear();
    // The render window edits no object: one more is made at every request.
    if (editorId == RenderWindowEditor)
    {
        currentTitle = "Render Window";
        return Made{new VornMUIRenderWindow(this, keyCounter, currentTitle, wxPoint(RenderWindowX, RenderWindowY),
                                            RenderWindowSize(width, height)),
                    true};
    }
    if (editorId < FirstObjectEditor)
    {
        for (const Record& record : registry)
            if (record.editorId == editorId)
            {
                // The pointer is copied before RestoreEditor shows and raises the frame, so the
                // return value does not depend on the record afterwards.
                VornMUIBaseEditPanel* frame = record.frame;
                // A stowed editor comes back this way too: RestoreEditor clears its stowed mark
                // and takes its button out of the grid.
                RestoreEditor(record.key);
                return Made{frame, false};
            }
    }
    else if (FocusOpenEditor(object))
        return Made{};
    return Construct(editorId, object);
}

bool VornMUIEditStowPanel::FocusOpenEditor(Plugged* object)
{
    // A null object and one that is not a ParamObj both end here with false, so Factory goes on to
    // construct a frame.
    auto* parameters = dynamic_cast<ParamObj*>(object);
    if (parameters == nullptr)
        return false;
    const std::vector<ParamObjUICallback*> editors = parameters->GetCallbacksOfType(EditorViewer);
    if (editors.empty())
        return false;
    // Only the first editor found is told to come forward, even if several are attached to the
    // object.
    editors.front()->GainFocus();
    return true;
}

// Maps an editor id to its frame class. Each frame is given keyCounter as window id, and a new
// case must do the same: StowAllEditors and CloseAll read the id back from the frame and use it as
// the registry key. An id without a case yields an empty Made, which Open passes on as null.
VornMUIEditStowPanel::Made VornMUIEditStowPanel::Construct(int editorId, Plugged* object)
{
    switch (editorId)
    {
    case CameraEditor:
        currentTitle = "CAMERA EDITOR";
        return Made{new VornMUICameraEdit(this, keyCounter, currentTitle, "mui_icon_camera.sts", true,
                                          GetNewEditorPosition()),
                    true};
    case 1001:
        currentTitle = "PRIMITIVE EDITOR";
        return Made{new VornMUIPrimitiveEdit(this, keyCounter, dynamic_cast<ParamObj*>(object), currentTitle,
                                             "mui_icon_primitive.sts", true, GetNewEditorPosition()),
                    true};
    case 1004:
        currentTitle = "LIGHT EDITOR";
        return Made{new VornMUILightEdit(this, keyCounter, dynamic_cast<ParamObj*>(object), currentTitle,
                                         "mui_icon_primitive.sts", true, GetNewEditorPosition()),
                    true};
    case 1006:
        currentTitle = "SCATTERFALL(tm) EDITOR";
        return Made{new VornMUISFEdit(this, keyCounter, dynamic_cast<ParamObj*>(object), currentTitle,
                                      "mui_icon_primitive.sts", true, GetNewEditorPosition()),
                    true};
    case 104:
        currentTitle = "MOON EDITOR";
        return Made{new VornMUIMoonEdit(this, keyCounter, currentTitle, "mui_icon_moon.sts", true,
                                        GetNewEditorPosition()),
                    true};
    case 101:
        currentTitle = "TIME EDITOR";
        return Made{new VornMUITimeEdit(this, keyCounter, currentTitle, "mui_icon_time.sts", true,
                                        GetNewEditorPosition()),
                    true};
    case 102:
        currentTitle = "SUN EDITOR";
        return Made{new VornMUISunEdit(this, keyCounter, currentTitle, "mui_icon_sun.sts", true,
                                       GetNewEditorPosition()),
                    true};
    case 111:
        currentTitle = "TERRAIN EDITOR";
        return Made{new VornMUILandEdit(this, keyCounter, currentTitle, "mui_icon_land.sts", true,
                                        GetNewEditorPosition()),
                    true};
    case 112:
        currentTitle = "WATER EDITOR";
        return Made{new VornMUIWaterEdit(this, keyCounter, nullptr, currentTitle, "mui_icon_water.sts", true,
                                         GetNewEditorPosition()),
                    true};
    case 110:
        currentTitle = "SKY EDITOR";
        return Made{new VornMUISkyEdit(this, keyCounter, nullptr, currentTitle, "mui_icon_sky.sts", true,
                                       GetNewEditorPosition()),
                    true};
    case 113:
        currentTitle = "SKY SCATTERFALL EDITOR";
        return Made{new VornMUISkySFEdit(this, keyCounter, nullptr, currentTitle, "mui_icon_sky.sts", true,
                                         GetNewEditorPosition()),
                    true};
    case 115:
        currentTitle = "STARS EDITOR";
        return Made{new VornMUIStarsEdit(this, keyCounter, currentTitle, "mui_icon_stars.sts", true,
                                         GetNewEditorPosition()),
                    true};
    case 1010:
        // Only a basis function has a basis function editor.
        if (auto* noise = dynamic_cast<Noise*>(object))
        {
            currentTitle = "BASIS FUNCTION EDITOR";
            return Made{new VornMUINoiseEdit(this, keyCounter, noise, currentTitle, "mui_icon_basis_function.sts",
                                             true, GetNewEditorPosition()),
                        true};
        }
        // Reached for a null object or one that is no Noise. No frame is made and the key counter
        // stays where it is.
        return Made{};
    case GenericEditor:
        return MakeGeneric(object);
    case 1008:
        // The caller binds it to a parameter afterwards.
        currentTitle = "FUNCTION GRAPH EDITOR";
        return Made{new VornPUIGraphEdit(this, keyCounter, currentTitle, "mui_icon_function.sts", true,
                                         GetNewEditorPosition()),
                    true};
    case 1005:
        // The caller binds it to a slot or a render object afterwards.
        currentTitle = "MATERIAL EDITOR";
        return Made{new VornMUIMaterialEdit(this, keyCounter, currentTitle, "mui_icon_material.sts", true,
                                            GetNewEditorPosition()),
                    true};
    case VornMUITextureEdit::EditorId:
        // The caller binds it to a parameter afterwards.
        currentTitle = "TEXTURE EDITOR";
        return Made{new VornMUITextureEdit(this, keyCounter, currentTitle, "mui_icon_texture.sts", true,
                                           GetNewEditorPosition()),
                    true};
    case 114:
        return MakeNavigationEditor();
    case VornMUIObjectList::EditorId:
        return MakeObjectList();
    case VornMUIMovieEdit::EditorId:
        currentTitle = "MOVIE EDITOR";
        return Made{new VornMUIMovieEdit(this, keyCounter, currentTitle, "mui_icon_movie.sts", true,
                                         GetNewEditorPosition()),
                    true};
    case VornMUIStateEdit::EditorId:
        currentTitle = "STATES EDITOR";
        return Made{new VornMUIStateEdit(this, keyCounter, currentTitle, "mui_icon_stateedt.sts", true,
                                         GetNewEditorPosition()),
                    true};
    case VornMUILogEdit::EditorId:
        currentTitle = "LOG EDITOR";
        return Made{new VornMUILogEdit(this, keyCounter, currentTitle, "mui_icon_log.sts", true,
                                       GetNewEditorPosition()),
                    true};
    case VornMUIUplinkEdit::EditorId:
        currentTitle = "UPLINK QUEUE";
        return Made{new VornMUIUplinkEdit(this, keyCounter, currentTitle, "mui_icon_uplink.sts", true,
                                          GetNewEditorPosition(), 0),
                    true};
    default:
        return Made{};
    }
}

// Made in two phases: the frame exists only once its creation succeeded.
VornMUIEditStowPanel::Made VornMUIEditStowPanel::MakeNavigationEditor()
{
    currentTitle = "NAVIGATION EDITOR";
    auto* navigation = new VornMUINavEdit;
    if (navigation->Create(this, keyCounter, currentTitle, "mui_icon_navedit.sts", true, GetNewEditorPosition()))
        return Made{navigation, true};
    // The window was never entered in the registry, so nothing else would dispose of it after this
    // return. The key it was offered is still free for the next request.
    DisposeWindow(navigation);
    return Made{};
}

VornMUIEditStowPanel::Made VornMUIEditStowPanel::MakeObjectList()
{
    currentTitle = "OBJECT LIST";
    auto* list = new VornMUIObjectList;
    if (list->Create(this, keyCounter, currentTitle, "mui_icon_objlist.sts", true, GetNewEditorPosition()))
        return Made{list, true};
    DisposeWindow(list);
    return Made{};
}

VornMUIEditStowPanel::Made VornMUIEditStowPanel::MakeGeneric(Plugged* object)
{
    auto* parameters = dynamic_cast<ParamObj*>(object);
    if (parameters == nullptr)
        return Made{};
    // The successful cast proves that the object is not null. A type name of "Cube" gives the
    // title "CUBE EDITOR".
    currentTitle = ToUpper(object->TypeName()) + " EDITOR";
    return Made{new VornMUIGenParamEdit(this, keyCounter, parameters, currentTitle,
                                        "mui_icon_default.sts", true, GetNewEditorPosition()),
                true};
}

// Asks each frame for its editor id, whereas Factory compares the id kept in the record. Stowed
// frames are found as well, and with several of one kind the first in registry order wins.
VornMUIBaseEditPanel* VornMUIEditStowPanel::FindEditor(int editorId) const
{
    for (const Record& record : registry)
        if (record.frame->GetEditorID() == editorId)
            return record.frame;
    return nullptr;
}

// Hands out a copy that includes stowed frames. Closing an editor during a walk does not disturb
// the vector, but the pointer to the closed frame must not be used afterwards.
std::vector<VornMUIBaseEditPanel*> VornMUIEditStowPanel::GetOpenEditors() const
{
    std::vector<VornMUIBaseEditPanel*> frames;
    frames.reserve(registry.size());
    for (const Record& record : registry)
        frames.push_back(record.frame);
    return frames;
}

bool VornMUIEditStowPanel::IsEditorStowed(const VornMUIBaseEditPanel* frame) const
{
    const Record* record = FindRecord(frame);
    return record != nullptr && record->stowed;
}

// The pointer goes into the registry vector, so it is good only until a record is added or erased.
VornMUIEditStowPanel::Record* VornMUIEditStowPanel::FindRecord(int key)
{
    const auto found = std::find_if(registry.begin(), registry.end(),
                                    [key](const Record& record) { return record.key == key; });
    return found != registry.end() ? &*found : nullptr;
}

const VornMUIEditStowPanel::Record* VornMUIEditStowPanel::FindRecord(const VornMUIBaseEditPanel* frame) const
{
    const auto found = std::find_if(registry.begin(), registry.end(),
                                    [frame](const Record& record) { return record.frame == frame; });
    return found != registry.end() ? &*found : nullptr;
}

// Does nothing for an unknown key or a frame already stowed, which keeps it to one button per
// frame.
void VornMUIEditStowPanel::StowEditor(int key)
{
    Record* record = FindRecord(key);
    if (record == nullptr || record->stowed)
        return;
    record->stowed = true;
    record->frame->Hide();

    // The count before the new button is its index in the grid. With five buttons present n is 5,
    // giving column 1 and row 1, so x is 12 + 24 = 36 and y is 30 + 24 = 54.
    const int n = static_cast<int>(stowButtons.size());
    // The button takes the frame's key as its id. RemoveStowButton and UpdateStowTooltip find it
    // by that number.
    auto* button = new VornPushButton(record->frame->GetStowImages(), GridX + Cell * (n % Columns),
                                      GridY + Cell * (n / Columns), this, key, buttonGroup.get(), 0);
    button->SetToolTip(record->frame->GetTitle());
    button->Show();
    stowButtons.push_back(button);
}

// Relies on the window id being the registry key. Frames already stowed are skipped by StowEditor
// itself.
void VornMUIEditStowPanel::StowAllEditors()
{
    for (std::size_t i = 0; i < registry.size(); ++i)
        StowEditor(registry[i].frame->GetId());
}

// Works on a frame that is not stowed as well: it is shown and raised, and RemoveStowButton then
// finds no button and leaves the grid alone.
void VornMUIEditStowPanel::RestoreEditor(int key)
{
    if (Record* record = FindRecord(key))
    {
        record->stowed = false;
        record->frame->Show();
        record->frame->Raise();
    }
    RemoveStowButton(key);
}

// Clears the grid in one go instead of calling RestoreEditor for each frame, which would shift the
// remaining buttons every time. The frames are not raised.
void VornMUIEditStowPanel::RestoreAllEditors()
{
    for (Record& record : registry)
    {
        record.stowed = false;
        record.frame->Show();
    }
    DestroyStowButtons();
}

// One pass finds the button and moves those behind it one cell back, so the grid keeps no hole and
// StowEditor can go on using the count as the next index.
void VornMUIEditStowPanel::RemoveStowButton(int key)
{
    auto found = stowButtons.end();
    for (auto it = stowButtons.begin(); it != stowButtons.end(); ++it)
    {
        if (found != stowButtons.end())
        {
            int x = (*it)->GetPosX() - Cell;
            int y = (*it)->GetPosY();
            // Stepping left of the first column means the last column of the row above. The button
            // at index 4 stands at (12, 54); 12 - 24 is -12, so it moves to x = 12 + 24 * 3 = 84
            // and y = 54 - 24 = 30.
            if (x < GridX)
            {
                x = GridX + Cell * (Columns - 1);
                y -= Cell;
            }
            (*it)->SetPosition(x, y);
        }
        else if (static_cast<int>((*it)->GetId()) == key)
            found = it;
    }
    if (found == stowButtons.end())
        return;
    // The iterator is read here and erased after, in that order; the loop above changes positions
    // only, so it is still valid.
    DestroyStowButton(*found);
    stowButtons.erase(found);
    Refresh(false);
}

void VornMUIEditStowPanel::DestroyStowButton(VornPushButton* button)
{
    // The button leaves the group at once although the object lives on until idle time. CloseAll
    // can restart the ids at 1, so a new button may carry the same id before the old one is gone.
    buttonGroup->DeRegister(button->GetId(), true);
    // The button may be the one whose click is being handled: it goes at
    // the next idle step, out of sight until then.
    button->Hide();
    wxTheApp->ScheduleForDestruction(button);
}

// Leaves the stowed marks in the registry alone. Its callers clear them or replace the records
// themselves.
void VornMUIEditStowPanel::DestroyStowButtons()
{
    for (VornPushButton* button : stowButtons)
        DestroyStowButton(button);
    stowButtons.clear();
}

void VornMUIEditStowPanel::CloseEditor(int key)
{
    const auto found = std::find_if(registry.begin(), registry.end(),
                                    [key](const Record& record) { return record.key == key; });
    if (found != registry.end())
    {
        // Copied first, because erasing the record invalidates the iterator. With the record gone
        // before the frame is hidden and destroyed, an event raised on the way finds no entry for
        // it.
        VornMUIBaseEditPanel* frame = found->frame;
        registry.erase(found);
        DestroyFrame(frame);
    }
    RemoveStowButton(key);
}

void VornMUIEditStowPanel::CloseAllEditors(VornMUIBaseEditPanel* keep)
{
    CloseAll(keep, true);
}

// Closes all frames except keep. A keep that is not in the registry counts as absent: the registry
// ends up empty and the ids start again.
void VornMUIEditStowPanel::CloseAll(VornMUIBaseEditPanel* keep, bool deleteNow)
{
    // Weak references turn null when their window is destroyed. The yield below may already delete
    // some of the frames, and those are then skipped rather than deleted twice.
    std::vector<wxWeakRef<VornMUIBaseEditPanel>> closed;
    // The records move to a local list before any frame is destroyed, so handlers that run
    // meanwhile see an empty registry and cannot disturb this loop.
    const std::vector<Record> records = std::move(registry);
    registry.clear();
    bool kept = false;
    for (const Record& record : records)
    {
        if (record.frame == keep)
        {
            kept = true;
            continue;
        }
        closed.emplace_back(record.frame);
        DestroyFrame(record.frame);
    }
    // The kept frame goes back under its own window id, which was its key before, and is marked
    // and shown as not stowed because its button disappears below. The counter restarts at 1 only
    // when no frame is left, since a kept one still occupies its id.
    if (kept)
    {
        registry.push_back(Record{static_cast<int>(keep->GetId()), keep->GetEditorID(), keep, false});
        keep->Show();
    }
    else
        keyCounter = 1;
    DestroyStowButtons();
    if (deleteNow)
    {
        // Events already waiting for the closed frames are handled while those frames still exist.
        wxYieldIfNeeded();
        for (VornMUIBaseEditPanel* frame : closed)
            if (frame != nullptr && wxPendingDelete.Member(frame))
            {
                // Taken off the pending list before the delete, or the idle step would delete the
                // same frame again.
                wxPendingDelete.DeleteObject(frame);
                delete frame;
            }
    }
    Refresh(false);
}

void VornMUIEditStowPanel::CloseParamEditors(VornMUIBaseEditPanel* keep)
{
    // Keys are collected first because CloseEditor erases from the registry, which would
    // invalidate a loop running over it.
    std::vector<int> keys;
    for (const Record& record : registry)
        if (record.frame != keep && record.frame->IsParamEditor())
            keys.push_back(record.key);
    for (const int key : keys)
        CloseEditor(key);
}

void VornMUIEditStowPanel::CloseActiveEditor()
{
    for (const Record& record : registry)
        if (record.frame->IsActive())
        {
            // Goes through the frame's own close button handler, not straight to CloseEditor. That
            // may change the registry, so the function returns at once instead of continuing the
            // loop.
            record.frame->OnCloseButton();
            return;
        }
}

// Has an effect only while the frame is stowed; otherwise no button carries its key.
void VornMUIEditStowPanel::UpdateStowTooltip(VornMUIBaseEditPanel* frame, const std::string& title)
{
    const Record* record = FindRecord(frame);
    if (record == nullptr)
        return;
    for (VornPushButton* button : stowButtons)
        if (static_cast<int>(button->GetId()) == record->key)
            button->SetToolTip(title);
}

// The last entry is the frame the next new editor is offset from. A frame is listed once, and a
// second call for it returns false without changing its place.
bool VornMUIEditStowPanel::AddAutoPlaced(VornMUIBaseEditPanel* frame)
{
    if (std::find(autoPlaced.begin(), autoPlaced.end(), frame) != autoPlaced.end())
        return false;
    autoPlaced.push_back(frame);
    return true;
}

// When the last entry goes, the one before it becomes the starting point of the cascade again.
bool VornMUIEditStowPanel::RemoveAutoPlaced(VornMUIBaseEditPanel* frame)
{
    const auto found = std::find(autoPlaced.begin(), autoPlaced.end(), frame);
    if (found == autoPlaced.end())
        return false;
    autoPlaced.erase(found);
    return true;
}

// With a last frame at (100, 200) the next goes to (129, 223). With an empty list the frame starts
// 5 pixels inside the view's top left corner, and without a main window at the screen origin.
wxPoint VornMUIEditStowPanel::GetNewEditorPosition() const
{
    // A frame's position is on the screen already, shown or stowed.
    if (!autoPlaced.empty())
        return autoPlaced.back()->GetPosition() + wxPoint(CascadeX, CascadeY);
    if (const MainWindow* main = TheMainWindow())
    {
        int x = 0;
        int y = 0;
        main->GLClientToScreen(&x, &y);
        return wxPoint(x + ViewInset, y + ViewInset);
    }
    return wxPoint(0, 0);
}

bool VornMUIEditStowPanel::Show(bool show)
{
    if (!show)
        CloseAllEditors(nullptr);
    return VornWindow::Show(show);
}

void VornMUIEditStowPanel::OnDraw(wxDC* dc)
{
    if (background != nullptr)
        dc->DrawBitmap(*background, 0, 0, false);
    else
        VornWindow::OnDraw(dc);
}

// The frame leaves the cascade list first, so GetNewEditorPosition never asks a destroyed frame
// for its position. It is hidden because Destroy on a wx top-level window defers the deletion to
// idle time. The caller has to deal with the registry record.
void VornMUIEditStowPanel::DestroyFrame(VornMUIBaseEditPanel* frame)
{
    RemoveAutoPlaced(frame);
    frame->Hide();
    frame->Destroy();
}

void VornMUIEditStowPanel::OnClose(VornBaseEditEvent& event)
{
    CloseEditor(event.GetId());
    // The main window takes the keyboard focus that the closed frame may have held.
    if (MainWindow* main = TheMainWindow())
        main->SetFocus();
}

void VornMUIEditStowPanel::OnStow(VornBaseEditEvent& event) { StowEditor(event.GetId()); }

void VornMUIEditStowPanel::OnRaise(VornBaseEditEvent& event)
{
    Record* record = FindRecord(event.GetId());
    if (record == nullptr)
        return;
    // A stowed frame needs RestoreEditor, since merely showing it would leave its button in the
    // grid.
    if (record->stowed)
        RestoreEditor(record->key);
    else
    {
        record->frame->Show();
        record->frame->Raise();
    }
}

void VornMUIEditStowPanel::OnStowAll(VornBaseEditEvent&) { StowAllEditors(); }

// The request comes from inside a frame's own button handler, so that frame
// (and the others) are left to the idle step to delete.
void VornMUIEditStowPanel::OnCloseAll(VornBaseEditEvent&) { CloseAll(nullptr, false); }
