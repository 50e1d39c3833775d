/*
 * Creates, deletes, saves and loads the world's single ocean and shows its parameters in a tree.
 * BuildTree ends the ways in which an ocean arrives: it replaces the tree and moves the callback
 * to the new ocean, while Destroying empties the editor when the ocean goes. Undo steps are
 * recorded around these actions and not inside NewWater, so a load can join new water and its
 * material in one step. An ocean from a library is first read aside and enters the world only
 * after the old one has left.
 */
#include "edit/editors/VornMUIWaterEdit.h"

#include <memory>
#include <vector>

#include "edit/AttachmentStep.h"
#include "edit/ObjectPresenceStep.h"
#include "edit/editors/EditorLibrarySave.h"
#include "edit/editors/LibraryLoadSession.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIHQ.h"
#include "libraryfiles/LibraryTypes.h"
#include "services/GlobalAssets.h"
#include "shell/VornLibraryImport.h"

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/CoreTypes.h"
#include "VornCore/Material.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTreeRootNode.h"

namespace
{
constexpr int MaterialLibrary = 5;
constexpr int OceanLibrary = 13;
constexpr int ObjectListEditor = 103;
// How far a new ocean lies above the ground when the camera gives no room,
// and how far the camera then rises above the water.
constexpr double Clearance = 100.0;

// Asked anew at each use, so that the commands act on the ocean the world has now.
POcean* Ocean() { return globalCore != nullptr ? globalCore->OceanObject() : nullptr; }

// An item read beside the world (the library-save bracket), so that an ocean
// can replace the world's ocean and anything refused never enters it.
class AsideLoad
{
public:
    AsideLoad()
    {
        globalCore->StartLibrarySave();
        // Marks where this load begins in a list that may already hold objects. With 2 there and 3
        // read, first is 2, and TakeFree takes those 3 and cuts the list back to 2.
        first = globalCore->LibrarySaveObjects().size();
    }
    // Frees what was read and not kept. After Keep the list is already cut back, so nothing is
    // left to delete.
    ~AsideLoad()
    {
        End();
        for (Plugged* obj : TakeFree())
            delete obj;
    }
    // A copy would close the bracket and free the same objects a second time.
    AsideLoad(const AsideLoad&) = delete;
    AsideLoad& operator=(const AsideLoad&) = delete;

    // Answers the first object read, or null when the load fails or is empty. The others stay in
    // the list until Keep or the destructor deals with them.
    Plugged* Read(VornInputStream& in)
    {
        std::vector<Plugged*> loaded;
        return globalCore->LoadFromLibrary(loaded, in) != 0 && !loaded.empty() ? loaded.front() : nullptr;
    }
    // Closes the bracket and moves what was read into the world; answers it.
    std::vector<Plugged*> Keep()
    {
        // The bracket is closed before the objects are added, so that they join the world and not
        // the list read beside it.
        End();
        std::vector<Plugged*> kept = TakeFree();
        for (Plugged* obj : kept)
            globalCore->Add(obj);
        return kept;
    }

private:
    void End()
    {
        // Keep and the destructor both come here; the flag lets the bracket be closed once.
        if (open)
            globalCore->EndLibrarySave();
        open = false;
    }
    std::vector<Plugged*> TakeFree()
    {
        std::vector<Plugged*>& all = globalCore->LibrarySaveObjects();
        std::vector<Plugged*> free(all.begin() + static_cast<std::ptrdiff_t>(first), all.end());
        all.resize(first);
        return free;
    }

    std::size_t first = 0;
    bool open = true;
};

// The sea level of a new ocean: halfway between the ground and the eye, or
// just above the ground when the eye is not above it.
double NewSeaLevel(double ground, double eye)
{
    // Ground 1000 and eye 1200 give 1100. With the eye at 900 the middle is 950, below the ground,
    // and the result is 1000 + 100 = 1100.
    const double level = (eye - ground) * 0.5 + ground;
    return level < ground || level > eye ? ground + Clearance : level;
}
} // namespace

VornMUIWaterEdit::VornMUIWaterEdit(wxWindow* parent, int id, ParamObj*, const wxString& title,
                                   const wxString& iconImage, bool toolBarOnTop, const wxPoint& position)
    : VornMUIBaseEditPanel(parent, id, title, iconImage, toolBarOnTop, position)
{
    AddRTRButtons();
    BuildPopupMenu("mui_water_menu.mnu");
    if (POcean* ocean = Ocean())
        BuildTree(ocean);
    else
        FitToTree(nullptr);
}

VornMUIWaterEdit::~VornMUIWaterEdit()
{
    Teardown();
}

void VornMUIWaterEdit::BuildTree(POcean* ocean)
{
    // Leaves the ocean watched so far before the pointer is replaced at the end.
    Forget();
    tree.Release();
    tree.Build(GetBodyPanel(), ocean, "mui_editor_toolbar");
    VornTreeRootNode* root = tree.GetPanel()->GetTreeRoot();
    root->SetDisplay(0, 0, 400, 300);
    FitToTree(tree.GetPanel());
    // An editor that keeps its size gets no size event: the new tree must
    // still fill the body it is drawn into.
    LayoutContents();
    root->Refresh();
    // Registers only when the tree stands, with the ocean whose going must empty it.
    ocean->RegisterCallback(this);
    watched = ocean;
}

void VornMUIWaterEdit::ShowWorldOcean()
{
    // Without an ocean there is nothing to build, and the editor stays as it is.
    if (POcean* ocean = Ocean())
    {
        BuildTree(ocean);
        Refresh();
    }
}

void VornMUIWaterEdit::Forget()
{
    if (watched != nullptr && watched->CurrentlyRegistered(this))
        watched->DeRegisterCallback(this);
    watched = nullptr;
}

void VornMUIWaterEdit::Destroying()
{
    // The rows are bound to the ocean and must go before it does. Forget then clears the pointer,
    // so a later Teardown does not touch the dead ocean.
    tree.Release();
    Forget();
}

const VornwxBitmapCache* VornMUIWaterEdit::GetStowImages()
{
    return SkinImages("mui_edtstow_water.sts");
}

void VornMUIWaterEdit::Teardown()
{
    Forget();
    tree.Release();
}

void VornMUIWaterEdit::LayoutContents()
{
    const wxSize body = GetBodyPanel()->GetSize();
    tree.FitBody(body.x, body.y);
}

void VornMUIWaterEdit::OnMenuCommand(int id)
{
    // The handlers below use the manager without testing it again.
    if (editorlinks::EditModeManager() == nullptr)
        return;
    switch (id)
    {
    case NewCommand:
        // NewWater answers null when the world already has an ocean, and then no creation is
        // recorded.
        if (POcean* made = NewWater())
            editorlinks::EditModeManager()->RecordCreation(made);
        break;
    case DeleteCommand: DeleteWater(); break;
    case SaveCommand: Save(); break;
    case LoadCommand: Load(); break;
    default: break;
    }
}

POcean* VornMUIWaterEdit::NewWater()
{
    if (Ocean() != nullptr)
        return nullptr;
    auto* ocean = dynamic_cast<POcean*>(globalCore->Create(POcean::ID));
    Camera* camera = globalCore->GetCurrentCamera();
    if (ocean == nullptr || camera == nullptr)
        return ocean;
    FunContext* ctx = globalCore->BaseFunContext();
    Vec3d eyePoint;
    camera->GetPosition(eyePoint, ctx);
    // Ground and eye are both distances from the planet's centre, which lies at the origin, so
    // they can be compared directly.
    const double ground = globalCore->PlanetHeight(eyePoint, 1.0);
    const double eye = eyePoint.Length();
    // With ground 1000 and eye 900 the level is 1100; the camera is then moved out along its own
    // direction by the factor 1200 / 900 and ends at 1200. An eye exactly at the centre has no
    // direction and is not moved.
    const double level = NewSeaLevel(ground, eye);
    // The parameter counts from the planet's radius, not from its centre: radius 6000 and level
    // 6300 give 300.
    ocean->GetParam(0)->Set(level - globalCore->PlanetRadius(), ctx);
    ocean->Update(0, ctx);
    // A camera under the new water would see nothing but sea floor.
    if (eye > 0.0 && level > eye)
        camera->SetPosition(eyePoint * ((level + Clearance) / eye), ctx);
    BuildTree(ocean);
    VornMUIHQ* manager = editorlinks::EditModeManager();
    if (manager->FindEditor(ObjectListEditor) != nullptr)
        manager->AddToObjectList(ocean);
    return ocean;
}

void VornMUIWaterEdit::DeleteWater()
{
    if (POcean* ocean = Ocean())
    {
        // The tree is not released here, because the ocean's going does that through Destroying;
        // the editor only has to be redrawn.
        editorlinks::EditModeManager()->DeleteObjectRecorded(ocean);
        Refresh();
    }
}

void VornMUIWaterEdit::Save()
{
    if (POcean* ocean = Ocean())
        EditorLibrarySave::Run(this, OceanLibrary, {ocean});
}

void VornMUIWaterEdit::Load()
{
    LibraryLoadSession session(OceanLibrary);
    if (!session.Run() || session.Stream() == nullptr)
        return;
    // This library dialog can also end on a material, so the type tag of the choice decides which
    // way to go.
    if (session.Dialog()->GetTypeTag() == LibraryTypeTag(MaterialLibrary))
    {
        auto* material = dynamic_cast<Material*>(session.Load());
        if (material != nullptr && material->ObjectType() == OT_MATERIAL)
        {
            // Loaded into a world without water, the new water and its
            // material are one undo step.
            POcean* made = NewWater();
            // This is the water just made or the one that was there; made is null in the second
            // case.
            POcean* ocean = Ocean();
            // Read before SetMaterial replaces it, since the undo step has to put it back.
            Material* previous = ocean != nullptr ? ocean->GetMaterial() : nullptr;
            if (ocean != nullptr)
                RenderObject::SetMaterial(ocean, material);
            // New water is recorded as a load in which nothing left. On existing water only the
            // material changed, so an attachment step with the previous material is enough.
            if (made != nullptr)
                editorlinks::EditModeManager()->RecordLoad(nullptr, {made, material}, session.Made());
            else if (ocean != nullptr)
                globalCore->Exchange().Record(AttachmentStep::Attached(
                    *ocean, AttachmentStep::Slot::Material, 0, previous, *material, session.Made()));
            return;
        }
        session.Discard();
    }
    else
    {
        // Unlike the material, the ocean is not read through the session. If it is refused,
        // leaving this block frees it and whatever was read with it.
        AsideLoad aside;
        auto* ocean = dynamic_cast<POcean*>(aside.Read(*session.Stream()));
        if (ocean != nullptr && ocean->ObjectType() == OT_RENDER_OBJECT)
        {
            VornMUIHQ* manager = editorlinks::EditModeManager();
            std::unique_ptr<ObjectPresenceStep> leaving;
            if (POcean* old = Ocean())
            {
                // Taken while the old ocean is still in the world. The plain DeleteObject follows,
                // not the recorded one, since RecordLoad below puts leaving and coming into one
                // step.
                leaving = ObjectPresenceStep::Leaving({old});
                manager->DeleteObject(old);
            }
            // Only now, with the old ocean gone, do the new one and its companions enter the
            // world.
            const std::vector<Plugged*> made = aside.Keep();
            manager->AddToObjectList(ocean);
            // Deleting the old ocean has emptied the editor, so the tree is built anew for the
            // loaded one.
            BuildTree(ocean);
            manager->RecordLoad(std::move(leaving), {ocean}, made);
            return;
        }
    }
    LibraryLoadSession::ShowLoadError("Sorry, that library doesn't contain a material.");
}
