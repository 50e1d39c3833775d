/*
 * Edits the planet body through a parameter tree and exchanges its material and height texture
 * with library items. A load runs a session, checks the type of what came out, attaches it to the
 * planet and records the change with the core's exchange. A texture item also carries the planet
 * radius as extra data: RadiusExtraData writes it on saving and ReadRadius checks it on loading.
 * The watched pointer serves only the callback registration.
 */
#include "edit/editors/VornMUILandEdit.h"

#include <cmath>
#include <sstream>

#include "edit/AttachmentStep.h"
#include "edit/binding/LeafParams.h"
#include "edit/editors/EditorLibrarySave.h"
#include "edit/editors/LibraryLoadSession.h"
#include "services/GlobalAssets.h"
#include "shell/VornLibraryImport.h"

#include "VornCore/Core.h"
#include "VornCore/CoreTypes.h"
#include "VornCore/Function.h"
#include "VornCore/Material.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/PlanetBody.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

namespace
{
constexpr int TextureLibrary = 1;
constexpr int MaterialLibrary = 2;

// Looked up afresh on each call; null without a core or without a planet, so callers test one
// pointer for both cases.
PlanetBody* Planet() { return globalCore != nullptr ? globalCore->PlanetObject() : nullptr; }
} // namespace

VornMUILandEdit::VornMUILandEdit() = default;

VornMUILandEdit::VornMUILandEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                                 bool toolBarOnTop, const wxPoint& position)
    : VornMUIBaseEditPanel(parent, id, title, iconImage, toolBarOnTop, position)
{
    Build();
}

VornMUILandEdit::~VornMUILandEdit()
{
    Teardown();
}

bool VornMUILandEdit::Create(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                             bool toolBarOnTop, const wxPoint& position)
{
    if (!VornMUIBaseEditPanel::Create(parent, id, title, iconImage, toolBarOnTop, position))
        return false;
    Build();
    return true;
}

// Buttons and menu are set up before the planet is looked up, so they are there even when the
// world has none and the frame is fitted to no tree.
void VornMUILandEdit::Build()
{
    AddRTRButtons();
    BuildPopupMenu("mui_land_menu.mnu");
    PlanetBody* planet = Planet();
    if (planet == nullptr)
    {
        FitToTree(nullptr);
        return;
    }
    tree.Build(GetBodyPanel(), planet, "mui_editor_toolbar");
    FitToTree(tree.GetPanel());
    tree.GetPanel()->GetTreeRoot()->Refresh();
    planet->RegisterCallback(this);
    watched = planet;
}

void VornMUILandEdit::StopWatching()
{
    if (watched != nullptr && watched->CurrentlyRegistered(this))
        watched->DeRegisterCallback(this);
    watched = nullptr;
}

// The planet is going away, so the pointer is cleared without deregistering; StopWatching then has
// nothing left to do.
void VornMUILandEdit::Destroying()
{
    watched = nullptr;
}

const VornwxBitmapCache* VornMUILandEdit::GetStowImages()
{
    return SkinImages("mui_edtstow_land.sts");
}

void VornMUILandEdit::Teardown()
{
    StopWatching();
    tree.Release();
}

void VornMUILandEdit::LayoutContents()
{
    const wxSize body = GetBodyPanel()->GetSize();
    tree.FitBody(body.x, body.y);
}

Material* VornMUILandEdit::CurrentMaterial()
{
    PlanetBody* planet = Planet();
    return planet != nullptr ? planet->GetMaterial() : nullptr;
}

Param* VornMUILandEdit::TextureParam()
{
    PlanetBody* planet = Planet();
    return planet != nullptr ? GetBaseParam(planet->GetParam(1)) : nullptr;
}

// On failure radius is left untouched, so the caller must go by the result. The tag followed by
// 6000.0 gives true and 6000.0; another tag, a truncated value, zero, -5.0 or a NaN gives false.
bool VornMUILandEdit::ReadRadius(const std::string& extraData, double& radius)
{
    if (extraData.empty())
        return false;
    std::istringstream bytes(extraData, std::ios::binary);
    VornInputStream in(bytes);
    const unsigned tag = in.Read32();
    if (!in.good() || tag != RadiusTag)
        return false;
    double value = 0.0;
    in >> value;
    // A planet needs a real size: anything else would wreck the terrain.
    if (!in.good() || !std::isfinite(value) || value <= 0.0)
        return false;
    radius = value;
    return true;
}

std::string VornMUILandEdit::RadiusExtraData(double radius)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    // ReadRadius expects this order, tag first, so the two must change together.
    out << RadiusTag << radius;
    return bytes.str();
}

void VornMUILandEdit::OnMenuCommand(int id)
{
    switch (id)
    {
    case SaveMaterialCommand: SaveMaterial(); break;
    case LoadMaterialCommand: LoadMaterial(); break;
    case SaveTextureCommand: SaveTexture(); break;
    case LoadTextureCommand: LoadTexture(); break;
    default: break;
    }
}

void VornMUILandEdit::SaveMaterial()
{
    if (Material* material = CurrentMaterial())
        EditorLibrarySave::Run(this, MaterialLibrary, {material});
}

void VornMUILandEdit::SaveTexture()
{
    Param* param = TextureParam();
    Function* texture = param != nullptr ? param->GetFunction() : nullptr;
    if (texture == nullptr)
        return;
    // A texture was found, so TextureParam had a planet and therefore globalCore is not null here.
    EditorLibrarySave::Run(this, TextureLibrary, {texture}, RadiusExtraData(globalCore->PlanetRadius()));
}

void VornMUILandEdit::LoadMaterial()
{
    LibraryLoadSession session(MaterialLibrary);
    if (!session.Run() || session.Stream() == nullptr)
        return;
    auto* material = dynamic_cast<Material*>(session.Load());
    PlanetBody* planet = Planet();
    // The class and the type code must both fit, and the planet must still be there. Otherwise the
    // session discards what it loaded before the message appears.
    if (material == nullptr || material->ObjectType() != OT_MATERIAL || planet == nullptr)
    {
        session.Discard();
        LibraryLoadSession::ShowLoadError("Sorry, that library doesn't contain a material.");
        return;
    }
    // Read before the swap, because afterwards the planet would return the new material and the
    // step would not know the one it replaced. It may be null.
    Material* previous = planet->GetMaterial();
    RenderObject::SetMaterial(planet, material);
    globalCore->Exchange().Record(AttachmentStep::Attached(*planet, AttachmentStep::Slot::Material, 0, previous,
                                                           *material, session.Made()));
}

void VornMUILandEdit::LoadTexture()
{
    LibraryLoadSession session(TextureLibrary);
    if (!session.Run() || session.Stream() == nullptr)
        return;
    auto* texture = dynamic_cast<Function*>(session.Load());
    Param* param = TextureParam();
    PlanetBody* planet = Planet();
    if (texture == nullptr || texture->ObjectType() != OT_FUNCTION || param == nullptr || planet == nullptr)
    {
        session.Discard();
        LibraryLoadSession::ShowLoadError("Sorry, that library doesn't contain a texture.");
        return;
    }
    std::unique_ptr<AttachmentStep> step;
    // When linking fails, the radius is left alone and nothing is recorded.
    if (!session.LinkTexture(param, *texture, step))
        return;
    double radius = 0.0;
    // Items without valid radius data still load; the planet then keeps its present radius.
    if (ReadRadius(session.Dialog()->GetExtraData(), radius))
    {
        FunContext* ctx = globalCore->BaseFunContext();
        // The old radius has to be read before Set overwrites it. Going from 5000 to 6000, the
        // step receives 5000 as before and 6000 as the new value.
        const double before = planet->GetParam(0)->GetDouble(ctx);
        planet->GetParam(0)->Set(radius, ctx);
        planet->Update(0, ctx);
        // The radius joins the texture's own step, so the two changes are recorded together
        // instead of as separate steps.
        if (step)
            step->AlsoSet(*planet, 0, before, radius);
    }
    globalCore->Exchange().Record(std::move(step));
    // The ground under the camera moved: its clip planes follow, or a
    // placement would stop at the old, nearer ones.
    globalCore->UpdateClipPlanes();
}
