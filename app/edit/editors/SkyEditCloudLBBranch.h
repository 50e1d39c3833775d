#pragma once

#include "edit/editors/ObjectRowsBranch.h"

#include <memory>
#include <string>

class CloudLayer;
class ObjectPresenceStep;
class VornMUISkyEdit;

// The sky editor's branch of one cloud layer, or an empty one waiting for a
// kind. Its list also deletes the branch with its layer, and loads and
// saves the layer as a library item.
class SkyEditCloudLBBranch : public ObjectRowsBranch
{
public:
    // List entries that are commands rather than objects.
    static void* const LoadEntry;
    static void* const SaveEntry;

    // An existing layer, titled with its type name.
    SkyEditCloudLBBranch(VornTreeNode* tree, CloudLayer* layer, const std::string& title, VornMUISkyEdit* editor);
    // An empty branch, "Cloud Layer".
    SkyEditCloudLBBranch(VornTreeNode* tree, VornMUISkyEdit* editor);

    void OnStartUp() override;
    void OnItemSelected() override;
    void UpDateData(VornListBox* box) override;

    // The layer shown; null for an empty branch or once the layer left the
    // world.
    CloudLayer* GetLayer() const;

private:
    void DeleteBranch();
    void LoadLayer();
    void SaveLayer();
    void ChooseKind(unsigned kindId);
    // The layer becomes the shown one, with its rows.
    void Show(CloudLayer* shown);
    void DeleteLayer();
    // The shown layer as a step that can bring it back once it is gone.
    std::unique_ptr<ObjectPresenceStep> LeavingLayer() const;

    CloudLayer* layer;
    VornMUISkyEdit* editor;
};
