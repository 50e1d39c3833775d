/*
 * Keeps the settings of one render job on display and lets the user change them by row or by
 * copying a whole entry from the header list. SetEntry is the way in: it makes sure rows exist,
 * then binds them to the job, or to the placeholder when there is none. A list pick goes through
 * OnItemSelected and a row edit through OnUpdate; both change the job and then tell the owner
 * through PassOn. The job's source settings id decides what the list selects, with -1 for settings
 * edited by hand.
 */
#include "renderroom/VornRenderLBBranchNode.h"

#include <utility>

#include "VornCore/Core.h"
#include "VornUI/NodeChangedHint.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"
#include "edit/binding/MUITreeBuilder.h"
#include "renderroom/JobEditMark.h"
#include "renderroom/VornMovieBranchNode.h"
#include "renderroom/VornUplinkEntry.h"
#include "services/CoreAccess.h"
#include "shell/SettingsFile.h"
#include "shell/VornApp.h"

namespace
{
// Null as soon as the root, its panel or the group is missing. The node itself must not be null.
VornControlGroup* TreeGroupOf(VornNode* node)
{
    VornTreeRootNode* root = node->GetRoot();
    VornMainMUITreeControl* panel = root != nullptr ? root->GetTreeControl() : nullptr;
    return panel != nullptr ? panel->GetTreeControlGroup() : nullptr;
}

} // namespace

VornRenderLBBranchNode::VornRenderLBBranchNode(VornTreeNode* tree, std::string title)
    : VornLBBranchNode(tree, std::move(title)), placeholder(std::make_unique<VornUplinkEntry>())
{
    if (VornControlGroup* group = TreeGroupOf(this))
        group->Register(static_cast<MessageReceiver*>(this));
}

VornRenderLBBranchNode::~VornRenderLBBranchNode()
{
    builder.reset();
}

void VornRenderLBBranchNode::EnsureRows()
{
    // A builder alone is not enough: once its object has gone it answers null here, and the rows
    // have to be built anew.
    if (builder != nullptr && builder->GetParamObj() != nullptr)
        return;
    if (builder != nullptr)
    {
        // The rows' object went: the job pointer is stale too.
        job = nullptr;
        // The builder goes before the rows it was built over are deleted, so it holds no pointers
        // to them by then.
        builder.reset();
        VornLeafNode* row = nullptr;
        while (GetTree()->RemoveFromEnd(row))
            delete row;
    }
    builder = std::make_unique<MUITreeBuilder>();
    // Building over the placeholder gives the rows an object before a job is known; BindRows swaps
    // the job in afterwards.
    builder->Build(this, placeholder.get());
    builder->Connect(false);
}

void VornRenderLBBranchNode::BindRows(VornUplinkEntry* entry)
{
    if (builder->CanRebind(entry))
        builder->Rebind(entry);
    builder->Refresh(-1, nullptr);
}

void VornRenderLBBranchNode::SetEntry(VornUplinkEntry* entry)
{
    // Nothing built and nothing to show: the rows wait for the first real job.
    if (builder == nullptr && entry == nullptr)
        return;
    // Must come before the comparison. It clears the job pointer when the bound object has
    // vanished, so a new job at the same address is not mistaken for the one already shown.
    EnsureRows();
    if (entry == job)
        return;
    // Set before the list is filled, because UpDateData reads it.
    job = entry;
    VornListBox* list = GetListBox();
    if (job != nullptr)
    {
        if (list != nullptr)
        {
            list->Show();
            UpDateData(list);
        }
        BindRows(job);
        return;
    }
    // Without a job the branch closes and the rows move to the placeholder, so that no row stays
    // bound to the job being let go.
    if (IsExpanded())
        Col();
    BindRows(placeholder.get());
    if (list != nullptr)
        list->Hide();
    if (VornTreeRootNode* root = GetRoot())
        root->Refresh();
}

void VornRenderLBBranchNode::UpDateData(VornListBox* box)
{
    if (box == nullptr)
        return;
    box->ClearAll();
    if (job == nullptr)
        return;
    const int source = job->GetSourceSettingsId();
    if (source == -1)
    {
        box->Append("Custom", job);
        box->Append();
    }
    if (VornApp* app = GetVornApp())
    {
        for (const auto& preset : app->GetRenderPresets())
            box->Append(preset->Name(), preset.get());
        for (const auto& setting : app->GetSettings().renderSettings)
            box->Append(setting->Name(), setting.get());
    }
    if (source == -1)
    {
        box->SetSelected(0, false);
        return;
    }
    // The first matching id wins. Presets were appended before the user's settings, so a preset is
    // chosen where both carry the same id.
    for (int i = 0; i < box->GetCount(); ++i)
    {
        const auto* entry = static_cast<const VornRenderEntry*>(box->GetItemData(i));
        if (entry != nullptr && entry->GetId() == source)
        {
            box->SetSelected(i, false);
            return;
        }
    }
    // No listed entry has the source id, for example because that setting is no longer there. The
    // job then stands in under its own name.
    box->Append(job->Name(), job);
    box->SetSelected(box->GetCount() - 1, false);
}

void VornRenderLBBranchNode::OnItemSelected()
{
    VornListBox* list = GetListBox();
    if (job == nullptr || list == nullptr)
        return;
    const auto* entry = static_cast<const VornRenderEntry*>(list->GetItemData(list->GetSelected()));
    if (entry == nullptr)
        return;
    // Kept aside because the copy below overwrites the job's size.
    const int width = job->GetWidth();
    const int height = job->GetHeight();
    // A setting without a size (-1) is clamped on the way in, so ask it.
    const bool sizeless = entry->GetWidth() == -1 || entry->GetHeight() == -1;
    {
        // The inner block ends the mark's life before the rows are refreshed and the owner is
        // told.
        const JobEditMark mark(job);
        job->CopySettingsFrom(*entry);
        if (sizeless || job->GetWidth() == -1 || job->GetHeight() == -1)
        {
            // The missing size pulled into range on the way in is no news:
            // the job keeps its own.
            job->TakeSizeNotice();
            // A still of 800 by 600 that takes a setting of width -1 is 800 by 600 again after
            // this.
            job->SetSize(width, height, true);
        }
    }
    builder->Refresh(-1, nullptr);
    // The owner shows the job's settings too.
    NodeChangedHint changed;
    PassOn(0, nullptr, &changed);
}

void VornRenderLBBranchNode::OnExpand()
{
    VornLBBranchNode::OnExpand();
    // With no job the rows show only the placeholder, so the expansion is undone at once.
    if (job == nullptr)
        Col();
}

void VornRenderLBBranchNode::OnStartUp()
{
    if (VornListBox* list = GetListBox())
        list->Hide();
}

// Messages without a changed-node hint, or arriving while no job is shown, go straight to the
// owner. A changed node is offered to the movie branch first; one that belongs to neither branch
// ends here without reaching the owner.
void VornRenderLBBranchNode::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    if (auto* changed = dynamic_cast<NodeChangedHint*>(hint); changed != nullptr && job != nullptr)
    {
        // A frame-range change alters the frame count the room shows.
        if (movieBranch != nullptr && movieBranch->OnValueChanged(source, hint))
        {
            PassOn(id, source, hint);
            return;
        }
        if (builder == nullptr || !builder->OwnsNode(changed->nodeId))
            return;
        if (job->GetSourceSettingsId() != -1)
        {
            // The id has to be -1 before the list is rebuilt, since that is what puts "Custom" on
            // top. Later edits find -1 already and leave the list alone.
            job->SetSourceSettingsId(-1);
            UpDateData(GetListBox());
        }
        // The row values have to be stored first, because Update then takes the parameters into
        // the job's fields.
        builder->StoreValues();
        job->Update(-1, BaseContext());
    }
    PassOn(id, source, hint);
}

void VornRenderLBBranchNode::PassOn(unsigned id, VornControl* source, VornControlHint* hint)
{
    if (owner != nullptr)
        owner->OnUpdate(id, source, hint);
}

VornRenderLBBranchNode* AddRenderBranch(VornNode* node, std::string title)
{
    VornTreeNode* tree = GetTree(node);
    if (tree == nullptr)
        return nullptr;
    auto* branch = new VornRenderLBBranchNode(tree, std::move(title));
    // The branch joins the tree before its start sequence runs.
    tree->AddToEnd(branch);
    branch->DoStartSequence();
    return branch;
}
