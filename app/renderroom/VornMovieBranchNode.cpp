/*
 * Shows the length and frame range of a movie job in four tree rows and writes edits back into the
 * job. SetEntry chooses the job and fills the rows, or collapses the branch when the job is not a
 * movie. OnValueChanged sends a changed row to TakeLengthRows or TakeRangeRows, which correct the
 * value, store it in the job and write the accepted value back into the row. Both measure the
 * range against the frame count derived from the job's duration and frame rate.
 */
#include "renderroom/VornMovieBranchNode.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/NodeChangedHint.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"
#include "renderroom/VornUplinkEntry.h"
#include "services/GlobalAssets.h"

namespace
{
MUITreeTextEdits* AddRow(VornMovieBranchNode* branch, const char* label, PTYPE type)
{
    auto* row = new MUITreeTextEdits(&GlobalAssetManager, label, false, type);
    AddToEnd(branch, row);
    return row;
}

// The movie's length in frames; a huge duration or rate stops at the
// largest frame number instead of overflowing.
int FrameCount(const VornUplinkEntry& job)
{
    // Fractions of a frame are cut off: 2.5 s at 25 frames per second is 62.5 and gives 62.
    const double frames = job.GetMovieDuration() * job.GetFrameRate();
    return static_cast<int>(std::clamp(frames, 0.0, double(std::numeric_limits<int>::max())));
}

int IntOf(MUITreeTextEdits* row)
{
    int value = 0;
    row->GetValue(value);
    return value;
}
} // namespace

// Adding the rows fixes their order on screen, and the terminator has to come last.
VornMovieBranchNode::VornMovieBranchNode(VornTreeNode* tree, std::string title)
    : VornLBBranchNode(tree, std::move(title))
{
    durationRow = AddRow(this, "Duration", PT_DOUBLE);
    frameRateRow = AddRow(this, "FPS", PT_INT);
    startFrameRow = AddRow(this, "Start Frame", PT_INT);
    endFrameRow = AddRow(this, "End Frame", PT_INT);
    AddToEnd(this, new VornTerminatorControl());
}

void VornMovieBranchNode::OnStartUp()
{
    if (VornListBox* list = GetListBox())
        list->Hide();
    durationRow->SetValue(0.0);
    for (MUITreeTextEdits* row : {frameRateRow, startFrameRow, endFrameRow})
        row->SetValue(0);
}

// The base class expands first, then the branch closes again if there is no movie to show, so a
// user cannot open it for another kind of job.
void VornMovieBranchNode::OnExpand()
{
    VornLBBranchNode::OnExpand();
    if (!ShowsMovie())
        Col();
}

bool VornMovieBranchNode::ShowsMovie() const { return job != nullptr && job->GetKind() == VornUplinkEntry::Movie; }

void VornMovieBranchNode::SetEntry(VornUplinkEntry* entry)
{
    if (VornListBox* list = GetListBox())
        list->Hide();
    // The job is stored before the test because ShowsMovie reads it. For no job or another kind
    // the branch only collapses, and the row values are left as they are.
    job = entry;
    if (ShowsMovie())
        ShowJobValues();
    else
        Col();
}

void VornMovieBranchNode::ShowJobValues()
{
    durationRow->SetValue(job->GetMovieDuration());
    frameRateRow->SetValue(job->GetFrameRate());
    startFrameRow->SetValue(job->GetStartFrame());
    endFrameRow->SetValue(job->GetEndFrame());
}

bool VornMovieBranchNode::OnValueChanged(VornControl* source, VornControlHint* hint)
{
    // The cast gives null for a missing hint as well as for another hint type, so both are refused
    // here, as is a change while no movie is shown.
    if (dynamic_cast<NodeChangedHint*>(hint) == nullptr || !ShowsMovie())
        return false;
    if (source == durationRow || source == frameRateRow)
        TakeLengthRows();
    else if (source == startFrameRow || source == endFrameRow)
        TakeRangeRows();
    else
        return false;
    return true;
}

// A new length starts the range over: the whole movie from frame 0.
void VornMovieBranchNode::TakeLengthRows()
{
    double duration = 0.0;
    durationRow->GetValue(duration);
    if (!job->SetMovieDuration(duration))
        durationRow->SetValue(job->GetMovieDuration());
    const int rate = IntOf(frameRateRow);
    // The job may accept a rate and still store a different one, so the row is rewritten in that
    // case too and not only on refusal.
    if (!job->SetFrameRate(rate) || job->GetFrameRate() != rate)
        frameRateRow->SetValue(job->GetFrameRate());
    job->SetStartFrame(0);
    startFrameRow->SetValue(0);
    // Counted after duration and rate are stored, so it uses the values the job really took.
    const int end = FrameCount(*job);
    job->SetEndFrame(end);
    endFrameRow->SetValue(end);
}

// The end is settled first, against the start still stored in the job, and the start is then
// checked against the new end. With 250 frames and a stored start of 50, an end of 300 or of 40
// becomes 250. With an end of 100, a start of 150 becomes 1.
void VornMovieBranchNode::TakeRangeRows()
{
    const int length = FrameCount(*job);
    int end = IntOf(endFrameRow);
    // The wider type keeps the addition from overflowing when the stored start is the largest int.
    if (end > length || end < static_cast<long long>(job->GetStartFrame()) + 1)
        end = length;
    job->SetEndFrame(end);
    endFrameRow->SetValue(end);
    int start = IntOf(startFrameRow);
    if (start < 1 || start > end)
        start = 1;
    job->SetStartFrame(start);
    startFrameRow->SetValue(start);
}

// The branch is started only after it has joined the tree, which takes it over; the returned
// pointer is for access.
VornMovieBranchNode* AddMovieBranch(VornNode* node, std::string title)
{
    VornTreeNode* tree = GetTree(node);
    if (tree == nullptr)
        return nullptr;
    auto* branch = new VornMovieBranchNode(tree, std::move(title));
    tree->AddToEnd(branch);
    branch->DoStartSequence();
    return branch;
}
