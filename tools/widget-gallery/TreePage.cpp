/*
 * Fills one tree control with sample rows and then opens parts of it for show. The constructor
 * adds the rows from top to bottom, keeps pointers to the branches and the table row it needs
 * later, and has FillTable put data into the table. ShowDemoStates expands those branches and sets
 * values on rows it finds by their position, so the order in which the constructor adds rows to
 * the expanded branch is relied on there.
 */
#include "TreePage.h"

#include "VornUI/AssetManager.h"
#include "VornUI/ErrorControl.h"
#include "VornUI/MUITreeAngleClippers.h"
#include "VornUI/MUITreeAngleSelect.h"
#include "VornUI/MUITreeCheckBox.h"
#include "VornUI/MUITreeEnumLB.h"
#include "VornUI/MUITreeExpandTextEdits.h"
#include "VornUI/MUITreeMonsterBox.h"
#include "VornUI/MUITreeColorButton.h"
#include "VornUI/MUITreeCurveButton.h"
#include "VornUI/MUITreeFunctionButton.h"
#include "VornUI/MUITreeGradientButton.h"
#include "VornUI/MUITreeMaterialButton.h"
#include "VornUI/MUITreeTextureButton.h"
#include "VornUI/MUITreeSeperator.h"
#include "VornUI/MUITreeSlider.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/MUITreeThumbWheel.h"
#include "VornUI/VornBlobbyControl.h"
#include "VornUI/VornLBBranchNode.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUtil/EnumStringParser.h"

namespace
{
const GalleryPageRegistration TreePageRegistration(50, "tree", "Control tree",
                                                 [](wxWindow* parent, AssetManager* assets) {
                                                     return new TreePage(parent, assets);
                                                 });

// A branch standing for one choice among several, as the program's
// atmosphere and cloud models are offered.
class ModelBranch : public VornLBBranchNode
{
public:
    using VornLBBranchNode::VornLBBranchNode;
    // The choices go in before SetSelected, which picks one of them by index.
    void OnStartUp() override
    {
        GetListBox()->Append("Thin haze", nullptr);
        GetListBox()->Append("Layered clouds", nullptr);
        GetListBox()->Append("Storm bands", nullptr);
        GetListBox()->SetSelected(1, false);
    }
};

// Returns the row with its own type, so a caller can set its value in the same statement or keep
// the pointer. The page itself never deletes a row.
template <class Row>
Row* Put(VornNode* where, Row* row)
{
    AddToEnd(where, row);
    return row;
}
} // namespace

TreePage::TreePage(wxWindow* parent, AssetManager* assets) : GalleryPage(parent)
{
    SetBackgroundColour(wxColour(58, 61, 66));
    tree = new VornMainMUITreeControl();
    // The control is constructed empty and set up by Create, so the root is fetched only after
    // this call.
    tree->Create(190, assets, 12, 12, 620, 560, this, -1, nullptr, 0);
    tree->Show();
    VornTreeRootNode* root = tree->GetTreeRoot();

    Put(root, new VornBlobbyControl(Color(0.35, 0.6, 0.95)));
    Put(root, new MUITreeSlider(assets, "Sea level", true, 1.0, 0.0, 0.35, true));
    Put(root, new MUITreeThumbWheel(assets, "Octaves", false, 20.0, 1.0, 8.0, 20.0, false));
    Put(root, new MUITreeCheckBox(assets, "Show craters", false));
    EnumStringParser kinds;
    for (const char* kind : {"Rocky", "Oceanic", "Gas giant"})
        kinds.Append(kind);
    kinds.SetSelection(1);
    // The row receives its choices and its selection as one string from the parser, so everything
    // must be appended and selected before GetEnumString is called.
    Put(root, new MUITreeEnumLB(assets, "Planet kind"))->SetValue(kinds.GetEnumString());

    VornBranchNode* objects = AddBranchToEnd(root, "Edited elsewhere");
    // Kept so that ShowDemoStates can open the branch; the table row inside it is expanded after
    // that.
    objectsBranch = objects;
    Put(objects, new MUITreeColorButton(assets, "Sky colour", false, Color(0.35, 0.55, 0.9)));
    Put(objects, new MUITreeTextureButton(assets, "Bump map", true));
    Put(objects, new MUITreeFunctionButton(assets, "Terrain shape", true));
    Put(objects, new MUITreeCurveButton(assets, "Falloff"));
    Put(objects, new MUITreeGradientButton(assets, "Colour bands"));
    Put(objects, new MUITreeMaterialButton(assets, "Rock"));
    std::string title = "Scene states";
    tableRow = Put(objects, new MUITreeMonsterBox(assets, "Table", nullptr, false, 300, 150, title, nullptr));
    FillTable(tableRow->GetMonsterBox(), assets);

    // No member points to this branch, and ShowDemoStates leaves it as it is.
    VornBranchNode* collapsed = AddBranchToEnd(root, "Collapsed branch");
    Put(collapsed, new MUITreeTextEdits(assets, "Seed", false, PT_INT));
    Put(collapsed, new MUITreeTextEdits(assets, "Roughness", false, PT_DOUBLE));

    // Positions in this branch count from 0: Name 0, Position 1, Tint 2, Read-only 3, Scale 4,
    // Spread 5, Time of day 6. ShowDemoStates uses 1, 2, 3 and 6, so a row inserted or moved here
    // means changing the numbers there.
    expanded = AddBranchToEnd(root, "Expanded branch");
    Put(expanded, new MUITreeTextEdits(assets, "Name", false, PT_STRING))->SetValue(std::string("Arvelle Prime"));
    Put(expanded, new MUITreeTextEdits(assets, "Position", true, PT_VEC3D));
    Put(expanded, new MUITreeTextEdits(assets, "Tint", false, PT_COLOR));
    auto* readOnly = Put(expanded, new MUITreeTextEdits(assets, "Read-only", false, PT_DOUBLE));
    // The value of this row comes from code: ShowDemoStates sets it to 42.0.
    readOnly->SetEditable(false);
    Put(expanded, new MUITreeExpandTextEdits(assets, "Scale", false, PT_VEC3D));
    Put(expanded, new MUITreeAngleClippers(assets, "Spread", false, true));
    auto* time = new MUITreeAngleSelect(assets, "Time of day", false, true, true);
    time->SetDisplayStyle(MUITreeAngleSelect::ShowTime);
    Put(expanded, time);
    Put(expanded, new MUITreeSeperator(160));
    Put(expanded, new ErrorControl(400, 52, assets, "Can only have a checkbox widget for typeInt", "Bad row",
                                   "Check box", "double"));

    // Unlike the branches from AddBranchToEnd, this one is constructed and added in separate
    // steps, because it is of a class defined here. Its start sequence runs once it is in the tree
    // and before it gets its own slider row.
    auto* model = new ModelBranch(root, "Atmosphere model");
    root->AddToEnd(model);
    model->DoStartSequence();
    listBranch = model;
    Put(model, new MUITreeSlider(assets, "Density", false, 1.0, 0.0, 0.6, true));

    // Added after all other rows, so that it closes the tree.
    Put(root, new VornTerminatorControl());
    // Alignment and refresh come once, at the end, so that they take in every row added above.
    root->ResetAllign(root->GetRealTreeAllign());
    tree->RefreshTree();
}

// Each row is fetched by position and cast twice: first to its widget class, then to the value
// type it was created for, which selects the SetValue to call. A PT_VEC3D row is set through
// Vec3dVal, a PT_COLOR row through ColorVal and a PT_DOUBLE row through RealVal.
void TreePage::ShowDemoStates()
{
    expanded->Exp();
    auto* rows = GetTree(expanded);
    static_cast<Vec3dVal*>(dynamic_cast<MUITreeTextEdits*>(rows->GetAtPos(1)->GetVornMUIControl()))
        ->SetValue(Vec3d(1200.0, -35.5, 0.25));
    static_cast<ColorVal*>(dynamic_cast<MUITreeTextEdits*>(rows->GetAtPos(2)->GetVornMUIControl()))
        ->SetValue(Color(0.8, 0.6, 0.3));
    static_cast<RealVal*>(dynamic_cast<MUITreeTextEdits*>(rows->GetAtPos(3)->GetVornMUIControl()))->SetValue(42.0);
    static_cast<RealVal*>(dynamic_cast<MUITreeAngleSelect*>(rows->GetAtPos(6)->GetVornMUIControl()))->SetValue(0.5);
    listBranch->Exp();
    objectsBranch->Exp();
    // Comes after its parent branch has been opened.
    tableRow->SetExpanded(true, true);
}

// A few scene states, in the colours the tree gave the table.
void TreePage::FillTable(VornMonsterBox* table, AssetManager* assets)
{
    // Both colours have a starting value before the asset manager is asked for the named ones. The
    // manager itself must not be null here.
    wxColour text(220, 222, 228);
    wxColour heading(170, 176, 186);
    assets->GetColour("mui_table_text", text);
    assets->GetColour("mui_table_heading", heading);
    table->SetRowHeight(18);
    table->AddColumn("State", heading, 120, false);
    table->AddColumn("Frame", heading, 60, true);
    table->AddColumn("Camera", heading, 80, false);
    const char* const states[][3] = {{"Dawn", "0", "Orbit"},     {"Landfall", "120", "Walk"},
                                     {"Storm", "480", "Fly"},    {"Night side", "960", "Orbit"},
                                     {"Ring pass", "1200", "Fly"}};
    // Adds the cells row by row, 5 states of 3 cells each. The last argument is true for column 1
    // only, as it is for the "Frame" heading, so the two places have to change together if the
    // columns are reordered.
    for (const auto& state : states)
        for (int column = 0; column < 3; ++column)
            table->AddEntry(column, state[column], text, column == 1);
    table->SetSize(table->GetWidth(), table->GetHeight());
}
