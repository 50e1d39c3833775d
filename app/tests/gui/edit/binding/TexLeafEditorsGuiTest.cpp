// Texture leaves and open editors: deleting a leaf makes every open editor,
// material tree and texture tree let go of it first; editors sharing leaves
// refresh together.
#include "ComponentEditorTest.h"

#include <cmath>
#include <vector>

#include "VornCore/LeafFunctions.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Param.h"
#include "VornCore/Primitive.h"
#include "VornCore/StandardMaterial.h"
#include "VornCore/TextureLeaf.h"
#include "VornUI/VornListBox.h"
#include "edit/binding/DeleteTexLeaf.h"
#include "edit/binding/EditorLeafRefresh.h"
#include "VornUI/VornButtonToggle.h"
#include "materialeditors/MUIMaterialTreePanel.h"
#include "materialeditors/VornMUIMaterialEdit.h"
#include "materialeditors/VornMUITextureEdit.h"

using TexLeafEditors = ComponentEditorTest;

// A leaf two textures share leaves both; they keep a sound structure.
TEST_F(TexLeafEditors, ASharedLeafLeavesBothTreesSound)
{
    std::vector<MUITexture*> textures;
    for (int i = 0; i < 2; ++i)
    {
        auto* texture = dynamic_cast<MUITexture*>(globalCore->Create(MUITexture::ID));
        ASSERT_NE(texture, nullptr);
        texture->AddFirstTexture();
        ASSERT_TRUE(texture->AddBlend(LeafFunctionIds::AverageBlend));
        textures.push_back(texture);
    }
    MUITextureFunction* shared = textures[0]->GetLeaf(1);
    MUITextureFunction* ownLeaf = textures[1]->GetLeaf(1);
    textures[1]->SetLeaf(1, shared);
    const int leavesBefore = globalCore->TextureLeaves().Count();

    EXPECT_TRUE(DeleteTexLeaf(shared));
    EXPECT_FALSE(globalCore->TextureLeaves().Contains(shared));
    EXPECT_EQ(globalCore->TextureLeaves().Count(), leavesBefore - 1);
    for (MUITexture* texture : textures)
    {
        std::vector<MUITextureFunction*> used;
        texture->GetAllTexLeavesUsed(used);
        EXPECT_EQ(used.size(), 1u);
        EXPECT_EQ(texture->GetNumLeafs(), 1);
        double value = -1.0;
        texture->Eval(value, globalCore->BaseFunContext());
        EXPECT_TRUE(std::isfinite(value));
    }
    std::vector<Plugged*> made = {textures[0]->GetLeaf(0), textures[1]->GetLeaf(0), ownLeaf, textures[0],
                                  textures[1]};
    for (Plugged* object : made)
        if (InWorld(object))
            globalCore->Delete(object);
}

// Three material editors on three spheres, two of whose trees share a leaf
// material: a change in the first refreshes the second (its list of trees
// then shows the trees made since it opened) and leaves the third alone.
TEST_F(TexLeafEditors, EditorsSharingALeafMaterialRefreshTogether)
{
    std::vector<Plugged*> made;
    std::vector<MUIMaterial*> trees;
    std::vector<VornMUIMaterialEdit*> editors;
    // The spheres and trees stand in for ones the user made, which mark the
    // planet changed.
    globalCore->SetModified(true);
    for (int i = 0; i < 3; ++i)
    {
        auto* sphere = dynamic_cast<SpherePrimitive*>(globalCore->Create(SpherePrimitive::ID));
        auto* tree = dynamic_cast<MUIMaterial*>(globalCore->Create(MUIMaterial::ID));
        ASSERT_NE(sphere, nullptr);
        ASSERT_NE(tree, nullptr);
        tree->AddFirstMaterial();
        made.insert(made.end(), {sphere, tree, tree->GetMaterial(0)});
        RenderObject::SetMaterial(sphere, tree);
        trees.push_back(tree);
        auto* editor = dynamic_cast<VornMUIMaterialEdit*>(stow->OpenEditor(1005, nullptr));
        ASSERT_NE(editor, nullptr);
        editor->EditRenderObject(sphere, nullptr);
        ASSERT_EQ(editor->GetMaterial(), tree);
        ASSERT_NE(editor->GetListBox(), nullptr);
        editors.push_back(editor);
    }
    trees[1]->SetMaterial(0, trees[0]->GetMaterial(0));
    EmbeddedArvelle::Pump(50);
    Plugged* later = globalCore->Create(MUIMaterial::ID);
    made.push_back(later);
    std::vector<int> listed;
    for (VornMUIMaterialEdit* editor : editors)
        listed.push_back(editor->GetListBox()->GetCount());

    // A filled list: the edited tree, "None", a line and every other tree.
    int worldTrees = 0;
    for (const Plugged* object : globalCore->WorldObjects())
        worldTrees += object->ObjectID() == MUIMaterial::ID;
    ASSERT_NE(listed[2], worldTrees + 2) << "the last editor's list misses the tree made after it";

    RefreshEditorsSharingMaterial(editors[0]);
    EXPECT_EQ(editors[0]->GetListBox()->GetCount(), listed[0]) << "the changed editor itself";
    EXPECT_EQ(editors[1]->GetListBox()->GetCount(), worldTrees + 2) << "shares the leaf material";
    EXPECT_EQ(editors[2]->GetListBox()->GetCount(), listed[2]) << "shares nothing";

    // The shared leaf switched off: both trees showing it say so.
    Material* shared = trees[0]->GetMaterial(0);
    shared->SetActive(false);
    NotifyMaterialLeafChanged(shared);
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_NE(editors[i]->GetTreePanel(), nullptr);
        EXPECT_EQ(editors[i]->GetTreePanel()->GetLeafToggle(0)->GetOn(), i == 2) << "editor " << i;
    }

    stow->CloseAllEditors(nullptr);
    EmbeddedArvelle::Pump(50);
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        if (InWorld(*it))
            globalCore->Delete(*it);
}

// The same for texture editors: of three colour textures, the second shares
// a leaf with the first and is refreshed with it; the third is left alone.
TEST_F(TexLeafEditors, TextureEditorsSharingALeafRefreshTogether)
{
    std::vector<Plugged*> made;
    std::vector<MUITexture*> textures;
    std::vector<VornMUITextureEdit*> editors;
    for (int i = 0; i < 3; ++i)
    {
        auto* material = dynamic_cast<StandardMaterial*>(globalCore->Create(StandardMaterial::ID));
        auto* texture = dynamic_cast<MUITexture*>(globalCore->Create(MUITexture::ID));
        ASSERT_NE(material, nullptr);
        ASSERT_NE(texture, nullptr);
        texture->SetIsColor(true);
        texture->AddFirstTexture();
        made.insert(made.end(), {material, texture, texture->GetLeaf(0)});
        Param* colour = material->GetParam(StandardMaterial::ColourIndex);
        colour->SetFunction(texture);
        textures.push_back(texture);
        auto* editor = dynamic_cast<VornMUITextureEdit*>(stow->OpenEditor(VornMUITextureEdit::EditorId, nullptr));
        ASSERT_NE(editor, nullptr);
        editor->EditParam(colour, nullptr);
        ASSERT_EQ(editor->GetTexture(), texture);
        ASSERT_NE(editor->GetListBox(), nullptr);
        editors.push_back(editor);
    }
    textures[1]->SetLeaf(0, textures[0]->GetLeaf(0));
    EmbeddedArvelle::Pump(50);
    auto* later = dynamic_cast<MUITexture*>(globalCore->Create(MUITexture::ID));
    ASSERT_NE(later, nullptr);
    later->SetIsColor(true);
    made.push_back(later);
    std::vector<int> listed;
    for (VornMUITextureEdit* editor : editors)
        listed.push_back(editor->GetListBox()->GetCount());
    // A filled list: the edited texture, "None", then a line before the
    // other textures of its kind and one before those of the other kind.
    int sameKind = -1;
    int otherKind = 0;
    for (const Plugged* object : globalCore->WorldObjects())
        if (const auto* texture = dynamic_cast<const MUITexture*>(object))
            ++(texture->IsColor() ? sameKind : otherKind);
    const int filled = 2 + (sameKind > 0 ? sameKind + 1 : 0) + (otherKind > 0 ? otherKind + 1 : 0);
    ASSERT_NE(listed[2], filled) << "the last editor's list misses the texture made after it";

    RefreshEditorsSharingTexture(editors[0]);
    EXPECT_EQ(editors[0]->GetListBox()->GetCount(), listed[0]) << "the changed editor itself";
    EXPECT_EQ(editors[1]->GetListBox()->GetCount(), filled) << "shares the leaf";
    EXPECT_EQ(editors[2]->GetListBox()->GetCount(), listed[2]) << "shares nothing";

    stow->CloseAllEditors(nullptr);
    EmbeddedArvelle::Pump(50);
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        if (InWorld(*it))
            globalCore->Delete(*it);
}
