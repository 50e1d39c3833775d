#pragma once

#include <memory>
#include <string>

#include "VornUI/MessageReceiver.h"
#include "VornUI/VornLBBranchNode.h"

class MUITreeBuilder;
class VornMovieBranchNode;
class VornNode;
class VornUplinkEntry;

// "Render Settings" of a render job: the job's settings as parameter rows,
// and in the header a list of the presets and user render settings to copy
// from ("Custom" on top once the job's own settings were edited). Changes it
// handles go on to its owner; movie-row changes go to the movie branch
// first.
class VornRenderLBBranchNode : public VornLBBranchNode, public MessageReceiver
{
public:
    VornRenderLBBranchNode(VornTreeNode* tree, std::string title);
    // The builder first: it still reaches its rows and the placeholder.
    ~VornRenderLBBranchNode() override;

    void OnExpand() override;
    void OnStartUp() override;
    void OnItemSelected() override;
    void UpDateData(VornListBox* box) override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    // Shows the job (none clears and lets go of the one shown).
    void SetEntry(VornUplinkEntry* job);
    void SetOwner(MessageReceiver* receiver) { owner = receiver; }
    void SetMovieBranch(VornMovieBranchNode* branch) { movieBranch = branch; }

    VornUplinkEntry* GetEntry() const { return job; }
    MUITreeBuilder* GetBuilder() const { return builder.get(); }

private:
    // Rows built for the placeholder when there are none, or when the object
    // they were bound to went without telling the branch.
    void EnsureRows();
    void BindRows(VornUplinkEntry* entry);
    void PassOn(unsigned id, VornControl* source, VornControlHint* hint);

    VornUplinkEntry* job = nullptr;
    // Holds the rows while no job is shown.
    std::unique_ptr<VornUplinkEntry> placeholder;
    std::unique_ptr<MUITreeBuilder> builder;
    MessageReceiver* owner = nullptr;
    VornMovieBranchNode* movieBranch = nullptr;
};

// The branch at the end of the node's tree, started; null when the node
// holds no tree.
VornRenderLBBranchNode* AddRenderBranch(VornNode* node, std::string title);
