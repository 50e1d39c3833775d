/*
 * Finds, focuses, closes and opens the texture editors of a parameter, and gives a parameter a
 * fresh texture tree. The search goes from the parameter to its base, then to the base's owner and
 * the viewers registered there. Opening tries to focus first, so a parameter already being edited
 * keeps its editor. The terrain variant chooses between the graph editor and the texture editor
 * before it joins that same path.
 */
#include "materialeditors/TextureEditorLinks.h"

#include "edit/binding/LeafParams.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIHQ.h"
#include "graph/GraphEditorLinks.h"
#include "graph/VornPUIGraphEdit.h"
#include "materialeditors/MUITexParamCallback.h"
#include "materialeditors/VornMUITextureEdit.h"

#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/MUITexture.h"
#include "VornCore/PlanetBody.h"

#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/TextureLeaf.h"

#include <algorithm>
#include <vector>

namespace
{
// Calls act on every texture editor watching the parameter's base. The
// viewer list is fetched again before each step: closing one editor may
// take others off it.
template <class Act>
bool ForTextureEditors(Param* param, MUITextureLeaf* leaf, Act act)
{
    if (leaf != nullptr)
        param = FindTexLeafParam(param, leaf);
    Param* base = GetBaseParam(param);
    ParamObj* owner = base != nullptr ? base->GetOwner() : nullptr;
    if (owner == nullptr)
        return false;
    // An owner can have viewers on several of its parameters; the index picks out those on this
    // one.
    const int index = owner->FindParamFromPtr(base);
    bool found = false;
    std::vector<ParamObjUICallback*> done;
    for (;;)
    {
        const std::vector<ParamObjUICallback*> viewers = owner->GetCallbacksOfType(UIV_TEXTURE_EDITOR);
        auto next = std::find_if(viewers.begin(), viewers.end(), [&done](ParamObjUICallback* viewer) {
            return std::find(done.begin(), done.end(), viewer) == done.end();
        });
        if (next == viewers.end())
            return found;
        // Noted before act runs, because act may destroy the viewer; from here on its address is
        // only compared. Viewers of another type or index are noted too, or the loop would find
        // them again without end.
        done.push_back(*next);
        auto* watcher = dynamic_cast<MUITexParamCallback*>(*next);
        if (watcher != nullptr && watcher->GetIndex() == index)
        {
            act(*watcher);
            found = true;
        }
    }
}
} // namespace

bool FocusTextureEditor(Param* param, MUITextureLeaf* leaf)
{
    return ForTextureEditors(param, leaf, [](MUITexParamCallback& watcher) { watcher.GainFocus(); });
}

bool CloseTextureEditor(Param* param, MUITextureLeaf* leaf)
{
    return ForTextureEditors(param, leaf, [](MUITexParamCallback& watcher) { watcher.Close(); });
}

bool OpenTextureEditor(Param* param, MUITextureLeaf* leaf, bool terrain, bool terrainPreview)
{
    VornMUIHQ* hq = editorlinks::EditModeManager();
    if (hq == nullptr || param == nullptr)
        return false;
    // An editor that is already open is only brought forward: its flags stay as they are.
    if (FocusTextureEditor(param, leaf))
        return true;
    auto* editor = dynamic_cast<VornMUITextureEdit*>(hq->OpenEditor(VornMUITextureEdit::EditorId, nullptr, -1, -1));
    if (editor == nullptr)
        return false;
    editor->SetTerrain(terrain);
    editor->SetTerrainPreview(terrainPreview);
    editor->EditParam(param, leaf);
    return true;
}

bool OpenLandTextureEditor(MUITextureLeaf* leaf)
{
    PlanetBody* planet = GlobalCore() != nullptr ? GlobalCore()->PlanetObject() : nullptr;
    VornMUIHQ* hq = editorlinks::EditModeManager();
    if (planet == nullptr || hq == nullptr)
        return false;
    Param* height = planet->GetParam(PlanetBody::HeightIndex);
    Param* base = GetBaseParam(height);
    const Function* plain = base != nullptr ? base->GetFunction() : nullptr;
    // The graph editor needs all three: no leaf, a function on the base, and that function not a
    // texture tree. A base without a function goes on to the texture editor.
    if (leaf == nullptr && plain != nullptr && plain->ObjectID() != MUITexture::ID)
    {
        if (FocusGraphEditor(height))
            return true;
        auto* graph = dynamic_cast<VornPUIGraphEdit*>(hq->OpenEditor(VornMUIHQ::FunctionGraphEditor, nullptr, -1, -1));
        if (graph != nullptr)
            graph->EditParam(height, nullptr);
        return graph != nullptr;
    }
    return OpenTextureEditor(height, leaf, true, true);
}

bool PutNewTexture(Param* param)
{
    Core* core = GlobalCore();
    if (param == nullptr || core == nullptr)
        return false;
    auto* tree = dynamic_cast<MUITexture*>(core->Create(MUITexture::ID));
    if (tree == nullptr)
        return false;
    // Set before the tree is handed over, so the parameter receives it already of the right kind.
    tree->SetIsColor(param->Type() == PT_COLOR || param->Type() == PT_COLORA);
    return param->SetFunction(tree) != 0;
}
