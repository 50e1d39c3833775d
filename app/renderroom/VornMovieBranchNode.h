#pragma once

#include <string>

#include "VornUI/VornLBBranchNode.h"

class MUITreeTextEdits;
class VornControl;
class VornControlHint;
class VornNode;
class VornUplinkEntry;

// "Movie Settings" of a render job: duration, frame rate and frame range of
// a movie job; collapsed for any other job. Its header list is never used.
class VornMovieBranchNode : public VornLBBranchNode
{
public:
    VornMovieBranchNode(VornTreeNode* tree, std::string title);

    void OnExpand() override;
    void OnStartUp() override;

    // Shows the job (none clears).
    void SetEntry(VornUplinkEntry* job);
    // A completed change of one of the four rows goes into the shown movie
    // job, corrected where the job cannot take it; true when it was one.
    bool OnValueChanged(VornControl* source, VornControlHint* hint);

    VornUplinkEntry* GetEntry() const { return job; }
    MUITreeTextEdits* GetDurationRow() const { return durationRow; }
    MUITreeTextEdits* GetFrameRateRow() const { return frameRateRow; }
    MUITreeTextEdits* GetStartFrameRow() const { return startFrameRow; }
    MUITreeTextEdits* GetEndFrameRow() const { return endFrameRow; }

private:
    bool ShowsMovie() const;
    void ShowJobValues();
    void TakeLengthRows();
    void TakeRangeRows();

    VornUplinkEntry* job = nullptr;
    // Rows of the branch's tree, which owns them.
    MUITreeTextEdits* durationRow = nullptr;
    MUITreeTextEdits* frameRateRow = nullptr;
    MUITreeTextEdits* startFrameRow = nullptr;
    MUITreeTextEdits* endFrameRow = nullptr;
};

// The branch at the end of the node's tree, started; null when the node
// holds no tree.
VornMovieBranchNode* AddMovieBranch(VornNode* node, std::string title);
