#pragma once

#include "../AssetTestSupport.h"
#include "TextWidgetTestSupport.h"

#include "VornUI/AssetManager.h"
#include "VornUI/FunctionButtonPushHint.h"
#include "VornUI/MUITreeControlBase.h"
#include "VornUI/MessageReceiver.h"
#include "VornUI/NodeButtonPushHint.h"
#include "VornUI/NodeChangedHint.h"
#include "VornUI/NodeChangingHint.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTabbingMachine.h"
#include "VornUI/VornTreeRootNode.h"

#include <functional>
#include <string>
#include <vector>

// Helpers of the control-tree tests: the shipped skins, a tree panel in a
// shown frame, rows of a fixed size, a labelled row with one edit box, and
// a receiver in the tree's group that writes down the node hints.
namespace treetest
{
using controltest::FrameTest;

// A row of a fixed measure, as the tree sees any row.
class FixedRow : public VornMUIControl
{
public:
    FixedRow(int alignment, int width, int height) : align(alignment), w(width), h(height) {}
    int GetAllignmentPt() override { return align; }
    int GetMaxWidth() override { return w; }
    int GetMaxHeight() override { return h; }
    void Resize(int width, int height)
    {
        w = width;
        h = height;
    }

private:
    int align;
    int w;
    int h;
};

// A labelled row with one edit box reporting into the row's inner group.
class EditRow : public MUITreeControlBase
{
public:
    EditRow(AssetManager* assets, const std::string& label) : MUITreeControlBase(assets, label, false) {}
    ~EditRow() override { GetInnerGroup()->DeRegister(static_cast<VornControl*>(this)); }

    using MUITreeControlBase::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override
    {
        MUITreeControlBase::Create(parent, id, group, style);
        const wxBitmap* field = nullptr;
        VornEditInfo skin;
        GetAssetManager()->LoadEditWidgetCached("mui_edit_box.sts", field, skin);
        edit = new VornEdit(field, skin, GetAllignmentPt() + 6, 4, this, -1, true, VornEdit::EDITSTYLE_STRING,
                            GetInnerGroup(), 0);
        edit->Show();
        GetInnerGroup()->Register(static_cast<VornControl*>(this));
        return true;
    }
    int GetMaxWidth() override { return GetAllignmentPt() + 180; }
    void SetTabbingMachineToControls(VornTabbingMachine* machine) override { machine->Register(edit); }
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override
    {
        NotifyParentGroup(id, source, hint);
    }
    VornEdit* Edit() const { return edit; }

private:
    VornEdit* edit = nullptr;
};

// Writes down the node hints of the tree's group as "changing:<id>" and
// "changed:<id>", button pushes as "button:<id>", function-button picks as "function:<id>:<chosen>:<current>"; an optional action runs on every changed hint.
class NodeRecorder : public MessageReceiver
{
public:
    void OnUpdate(unsigned, VornControl*, VornControlHint* hint) override
    {
        if (auto* changing = dynamic_cast<NodeChangingHint*>(hint))
            words.push_back("changing:" + std::to_string(changing->nodeId));
        if (auto* changed = dynamic_cast<NodeChangedHint*>(hint))
        {
            words.push_back("changed:" + std::to_string(changed->nodeId));
            if (onChanged)
                onChanged(changed->nodeId);
        }
        if (auto* push = dynamic_cast<NodeButtonPushHint*>(hint))
            words.push_back("button:" + std::to_string(push->nodeId));
        if (auto* pick = dynamic_cast<FunctionButtonPushHint*>(hint))
            words.push_back("function:" + std::to_string(pick->nodeId) + ":" + std::to_string(pick->requestedKind) +
                            ":" + std::to_string(pick->currentKind));
    }
    std::vector<std::string> words;
    std::function<void(int)> onChanged;
};

// A tree panel 400 x 300 in a shown frame, on the shipped skins; its
// top-level alignment points line up at x = 150 of the panel.
class TreeTest : public FrameTest
{
protected:
    static constexpr int PanelAlignment = 150;

    void SetUp() override
    {
        FrameTest::SetUp();
        frame->SetClientSize(500, 400);
        ASSERT_TRUE(assettest::LoadShippedAssets(assets));
        ASSERT_TRUE(assets.LoadColourData("vorn_colours.txt"));
        ASSERT_TRUE(assets.LoadFontData("vorn_fonts.txt"));
        panel = new VornMainMUITreeControl();
        panel->Create(PanelAlignment, &assets, 0, 0, 400, 300, frame, -1, nullptr, 0);
        panel->Show();
        panel->GetTreeControlGroup()->Register(&recorder);
        ShowFrame();
    }

    void TearDown() override
    {
        if (panel != nullptr)
            panel->GetTreeControlGroup()->DeRegister(&recorder);
        FrameTest::TearDown();
    }

    VornTreeRootNode* Root() const { return panel->GetTreeRoot(); }
    VornMUIControl* RootWindow() const { return Root()->GetVornMUIControl(); }

    AssetManager assets;
    VornMainMUITreeControl* panel = nullptr;
    NodeRecorder recorder;
};

} // namespace treetest
