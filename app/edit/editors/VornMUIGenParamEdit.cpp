/*
 * Shows one fixed parameter object in a tree and picks its images by object type. The object is
 * handed over at construction, watched from Build on, and let go by Forget, which both Teardown
 * and Destroying use. Once it is let go, the title and image methods fall back to their values for
 * no object.
 */
#include "edit/editors/VornMUIGenParamEdit.h"

#include "edit/editors/VornBaseEditEvent.h"
#include "services/GlobalAssets.h"

#include "VornCore/CoreTypes.h"
#include "VornCore/ParamObj.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTreeRootNode.h"

namespace
{
struct TypeImages
{
    int type;
    const char* stow;
    const char* icon;
};

constexpr TypeImages ImagesByType[] = {
    {OT_RENDER_OBJECT, "mui_edtstow_mesh.sts", "mui_icon_mesh.sts"},
    {OT_LIGHT, "mui_edtstow_lightsun.sts", "mui_icon_lightsun.sts"},
    {OT_MARKER, "mui_edtstow_marker.sts", "mui_icon_marker.sts"},
};
// The fallback is returned directly and its type is not compared with an object's, so -1 is just a
// filler.
constexpr TypeImages AnyOtherType = {-1, "mui_edtstow_default.sts", "mui_icon_default.sts"};

// The first row with a matching type wins: an OT_LIGHT object gets the lightsun pair. A null
// object skips the search and gets the default pair, so callers need no check of their own.
const TypeImages& ImagesFor(const ParamObj* object)
{
    if (object != nullptr)
        for (const TypeImages& images : ImagesByType)
            if (object->ObjectType() == images.type)
                return images;
    return AnyOtherType;
}
} // namespace

VornMUIGenParamEdit::VornMUIGenParamEdit(wxWindow* parent, int id, ParamObj* editObject, const wxString& title,
                                         const wxString& iconImage, bool toolBarOnTop, const wxPoint& position)
    : VornMUIBaseEditPanel(parent, id, title, iconImage, toolBarOnTop, position), object(editObject)
{
    Build();
}

VornMUIGenParamEdit::~VornMUIGenParamEdit()
{
    Teardown();
}

const char* VornMUIGenParamEdit::StowImagesFor(const ParamObj* object)
{
    return ImagesFor(object).stow;
}

const char* VornMUIGenParamEdit::IconImageFor(const ParamObj* object)
{
    return ImagesFor(object).icon;
}

// A null object still gives a usable frame with its buttons, but no tree and no registration. The
// root is sized to its real height before the frame is fitted to the panel.
void VornMUIGenParamEdit::Build()
{
    AddRTRButtons();
    if (object == nullptr)
    {
        FitToTree(nullptr);
        return;
    }
    tree.Build(GetBodyPanel(), object, "mui_editor_toolbar");
    VornTreeRootNode* root = tree.GetPanel()->GetTreeRoot();
    root->SetDisplay(0, 0, root->GetWidth(), root->GetRealTreeHeight());
    FitToTree(tree.GetPanel());
    root->Refresh();
    object->RegisterCallback(this);
    SetIconImage(IconImageFor(object));
}

const VornwxBitmapCache* VornMUIGenParamEdit::GetStowImages()
{
    return SkinImages(StowImagesFor(object));
}

std::string VornMUIGenParamEdit::GetTitle()
{
    return object != nullptr ? object->Name() : "None";
}

// Clearing the pointer makes a second call harmless, which matters because Destroying may be
// followed by Teardown from the destructor.
void VornMUIGenParamEdit::Forget()
{
    if (object != nullptr && object->CurrentlyRegistered(this))
        object->DeRegisterCallback(this);
    object = nullptr;
}

void VornMUIGenParamEdit::Teardown()
{
    Forget();
    tree.Release();
}

void VornMUIGenParamEdit::LayoutContents()
{
    const wxSize body = GetBodyPanel()->GetSize();
    tree.FitBody(body.x, body.y);
}

void VornMUIGenParamEdit::Destroying()
{
    Forget();
    // Closed once the core's call has returned, never inside it.
    QueueEditEvent(VornBaseEditEvent::CloseEditor);
}

void VornMUIGenParamEdit::GainFocus()
{
    SendEditEvent(VornBaseEditEvent::RaiseEditor);
}
