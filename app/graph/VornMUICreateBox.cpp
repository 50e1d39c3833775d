/*
 * Lets the user pick a node type in two steps, category first and then type. At construction each
 * function factory in the registry makes a short-lived probe object that tells its category, and
 * the factories are sorted into the categories list. Rows of the category table match that list by
 * index, while rows of the node table carry their factory as line data. Choosing a category
 * refills the node table and drops the node choice; OnOk turns the chosen row into the selection
 * that the caller reads after the box closes.
 */
#include "graph/VornMUICreateBox.h"

#include "graph/GroupListControlGroup.h"

#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Plugged.h"
#include "VornCore/Plugin.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornPushButton.h"
#include "VornUtil/NameHelpers.h"

#include <memory>

namespace
{
constexpr int TableY = 70;
constexpr int SpareHeight = 120;

// Raises the core's loading flag while the probes are made, so making and
// deleting them does not count as a change of the world.
class LoadingScope
{
public:
    // The earlier flag is kept and put back, so a scope opened while the core is already loading
    // does not end that loading.
    explicit LoadingScope(Core* c) : core(c), before(c->IsLoading()) { core->SetLoading(1); }
    ~LoadingScope() { core->SetLoading(before); }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    Core* core;
    int before;
};

// The category a factory's nodes report, read from a probe node.
bool ProbeCategory(Plugin* factory, std::string& category)
{
    // The probe is owned here and deleted on both returns, which keeps its whole life inside the
    // caller's LoadingScope.
    const std::unique_ptr<Plugged> probe(factory->Create());
    const auto* function = dynamic_cast<const Function*>(probe.get());
    if (function == nullptr)
        return false;
    category = function->Category();
    return true;
}
} // namespace

VornMUICreateBox::VornMUICreateBox(wxWindow* parent, int id, const wxPoint& position)
    : VornMUIBaseDialogEdit(parent, id, "Create Node", "mui_icon_graph_node.sts", position, wxSize(Width, Height))
{
    BuildContents();
    EnableOk(false);
    CentreOnScreen();
}

VornMUICreateBox::~VornMUICreateBox() = default;

void VornMUICreateBox::BuildContents()
{
    group = std::make_unique<GroupListControlGroup>(this);
    // Without the images both table pointers stay null, and the methods that use them return early
    // or find no row.
    if (!look.Load())
        return;
    const wxSize client = GetClientSize();
    // The 80 is a left margin of 30, a gap of 30 and a right margin of 20. A client width of 650
    // gives tables 285 wide, the second starting at 345 and ending at 630.
    const int tw = static_cast<int>(static_cast<float>(client.x - 80) * widthShare);
    const int th = client.y - SpareHeight;
    categoryTable = look.MakeTable(30, TableY, tw, th, this, group.get(), "Category", tw);
    nodeTable = look.MakeTable(tw + 60, TableY, tw, th, this, group.get(), "Nodes", tw);
    FillCategories();
    ResizeTables();
    selection = nullptr;
    chosenNodeRow = -1;
    chosenCategory = -1;
}

void VornMUICreateBox::FillCategories()
{
    if (globalCore != nullptr)
    {
        const LoadingScope loading(globalCore);
        const Devidarezid& registry = globalCore->Registry();
        for (int i = 0; i < registry.NumPlugins(); ++i)
        {
            Plugin* factory = registry.GetByIndex(i);
            std::string category;
            // The type is tested before ProbeCategory, so only factories of function nodes are
            // made to create an object.
            if (factory != nullptr && factory->ObjectType() == 0 && ProbeCategory(factory, category))
                AddFactory(factory, category);
        }
    }
    // Rows are added in list order because ChooseCategory uses the row number directly as an index
    // into categories.
    for (const Category& category : categories)
        look.AddRow(categoryTable, category.name, nullptr);
    ResizeTables();
}

// Categories and the node types in each are kept in lower-case name order;
// equal node names keep registry order.
void VornMUICreateBox::AddFactory(Plugin* factory, const std::string& category)
{
    // Walks to the category with the same lower-case name, or to the first one sorting after it.
    // With Color and Noise listed, "math" stops at Noise and is inserted before it, while "NOISE"
    // joins Noise, which keeps the spelling seen first.
    const std::string key = ToLower(category);
    auto place = categories.begin();
    for (; place != categories.end(); ++place)
    {
        const std::string name = ToLower(place->name);
        if (name == key)
        {
            const std::string nodeKey = ToLower(factory->Name());
            auto at = place->factories.begin();
            while (at != place->factories.end() && ToLower((*at)->Name()) <= nodeKey)
                ++at;
            place->factories.insert(at, factory);
            return;
        }
        if (name > key)
            break;
    }
    // When no later name was found, place is the end and the new category is appended.
    categories.insert(place, Category{category, {factory}});
}

void VornMUICreateBox::ResizeTables()
{
    if (categoryTable == nullptr)
        return;
    const wxSize client = GetClientSize();
    const int th = client.y - SpareHeight;
    const int tw = static_cast<int>(static_cast<float>(client.x - 80) * widthShare);
    categoryTable->SetSize(tw, th);
    nodeTable->SetSize(tw, th);
    categoryTable->Refresh(false);
    nodeTable->Refresh(false);
}

void VornMUICreateBox::EnableOk(bool enable)
{
    if (GetOkButton() != nullptr)
        GetOkButton()->SetEnabled(enable);
}

int VornMUICreateBox::CategoryRowOf(VornControl* control) const
{
    return NodeTableLook::RowOf(categoryTable, control);
}

int VornMUICreateBox::NodeRowOf(VornControl* control) const
{
    return NodeTableLook::RowOf(nodeTable, control);
}

void VornMUICreateBox::ChooseCategory(int row)
{
    // A second click on the chosen category is ignored, so it does not empty the node table or
    // lose the node choice.
    if (categoryTable == nullptr || row == chosenCategory || row < 0 ||
        row >= static_cast<int>(categories.size()))
        return;
    look.MoveMark(categoryTable, chosenCategory, row);
    chosenCategory = row;
    nodeTable->ClearAll();
    for (Plugin* factory : categories[static_cast<std::size_t>(row)].factories)
        look.AddRow(nodeTable, factory->Name(), factory);
    // The old node row belonged to the table just cleared. Left in place, it would let CanOk pass
    // without a pick and make ChooseNode ignore that same row number in the new list.
    EnableOk(false);
    chosenNodeRow = -1;
    ResizeTables();
}

void VornMUICreateBox::ChooseNode(int row)
{
    if (nodeTable == nullptr || row == chosenNodeRow || row < 0 || row >= nodeTable->GetRowCount())
        return;
    look.MoveMark(nodeTable, chosenNodeRow, row);
    chosenNodeRow = row;
    EnableOk(true);
}

void VornMUICreateBox::ChooseAndClose(int row)
{
    if (nodeTable == nullptr || row < 0 || row >= nodeTable->GetRowCount())
        return;
    // Does nothing when the row is already chosen, as after the first click of a double click; the
    // answer is still given.
    ChooseNode(row);
    Answer(OkId);
}

void VornMUICreateBox::OnOk()
{
    selection = nullptr;
    // The line data is the factory that ChooseCategory stored with the row, so no lookup by name
    // is needed.
    if (nodeTable != nullptr && chosenNodeRow >= 0)
        selection = static_cast<Plugin*>(nodeTable->GetLineData(chosenNodeRow));
}

void VornMUICreateBox::OnCancel()
{
    selection = nullptr;
}
