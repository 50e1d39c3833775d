// The texture editor's menu commands.
#include "materialeditors/VornMUITextureEdit.h"

#include "edit/AttachmentStep.h"
#include "edit/editors/EditorLibrarySave.h"
#include "edit/editors/LibraryLoadSession.h"
#include "materialeditors/MUIMaterialPreview.h"
#include "materialeditors/NodeJanitorDialog.h"
#include "materialeditors/RandomiseStripButtons.h"
#include "materialeditors/TextureEditorLinks.h"

#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"

namespace
{
constexpr int ValueTextureLibrary = 3;
constexpr int ColourTextureLibrary = 4;
} // namespace

void VornMUITextureEdit::RunMenuCommand(int id)
{
    // The ids have to match the menu file loaded by BuildContents; an id without a case does
    // nothing.
    switch (id)
    {
    case 101: NewTexture(); break;
    case 102: DuplicateTexture(); break;
    case 103: DeleteTexture(); break;
    case 104: DetachTexture(); break;
    case SaveTextureCommand: SaveTexture(); break;
    case LoadTextureCommand: LoadTexture(); break;
    case 107: NodeJanitorDialog::Open(); break;
    default: break;
    }
}

void VornMUITextureEdit::NewTexture()
{
    PutNewTexture(param);
}

void VornMUITextureEdit::DuplicateTexture()
{
    Core* core = GlobalCore();
    if (param == nullptr || texture == nullptr || core == nullptr)
        return;
    // The previous flag is put back rather than zero, so duplicating during an outer load does not
    // end that load early.
    const int wasLoading = core->IsLoading();
    core->SetLoading(1);
    Plugged* copy = texture->Clone(1, 1);
    core->SetLoading(wasLoading);
    // A copy that is no function cannot go on the parameter, so it is deleted instead of staying
    // in the world unused.
    if (auto* tree = dynamic_cast<Function*>(copy))
        Link(tree);
    else if (copy != nullptr)
        core->Delete(copy);
}

void VornMUITextureEdit::DeleteTexture()
{
    // The pointer is not cleared here: the texture watch calls ForgetTexture as the tree goes.
    if (texture != nullptr && GlobalCore() != nullptr)
        GlobalCore()->Delete(texture);
}

void VornMUITextureEdit::DetachTexture()
{
    // Cuts the link only; unlike DeleteTexture it asks for no deletion.
    if (param != nullptr && param->HasFunction())
        Link(nullptr);
}

void VornMUITextureEdit::SaveTexture()
{
    if (texture == nullptr)
        return;
    const std::unique_ptr<wxImage> shown = outputPreview != nullptr ? outputPreview->PictureImage() : nullptr;
    // LoadTexture picks its library by the same test, so a texture saved from a colour parameter
    // is offered to colour parameters again. The picture is passed as a raw pointer and has to
    // outlive this call.
    EditorLibrarySave::Run(this, IsColourParam() ? ColourTextureLibrary : ValueTextureLibrary, {texture},
                           std::string(), shown.get());
}

void VornMUITextureEdit::LoadTexture()
{
    LibraryLoadSession session(IsColourParam() ? ColourTextureLibrary : ValueTextureLibrary);
    if (!session.Run() || session.Stream() == nullptr)
        return;
    // The cast gives null for a failed load and for an object of another kind, so both end in the
    // message below.
    auto* loaded = dynamic_cast<Function*>(session.Load());
    if (loaded == nullptr || loaded->ObjectType() != OT_FUNCTION)
    {
        session.Discard();
        LibraryLoadSession::ShowLoadError("Sorry, that library doesn't contain a texture.");
        return;
    }
    std::unique_ptr<AttachmentStep> step;
    // The step is filled in by LinkTexture and recorded only when the link succeeded.
    if (session.LinkTexture(param, *loaded, step))
        globalCore->Exchange().Record(std::move(step));
}
