// The rows of a parameter tree that show and change what an object's
// sub-plug slots hold, and the file and folder rows, inside the running
// program under Xvfb: the real pointer opens the chooser lists and the
// browse buttons; the world and the slots are checked afterwards.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "ProgramTest.h"
#include "RealPointer.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/Core.h"
#include "VornCore/GradientNoise.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/Plugin.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/SentInput.h"
#include "VornUI/ExpandedVornListBox.h"
#include "VornUI/MessageReceiver.h"
#include "VornUI/NodeChangedHint.h"
#include "VornUI/ValInterface.h"
#include "VornUI/VornBranchToggleButton.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMUIBranchControl.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornMUIControl.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUtil/FileDialogParamObj.h"
#include "VornUtil/WidgetType.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/binding/MUITreeDirText.h"
#include "edit/binding/MUITreeFileText.h"
#include "edit/binding/MUITreeSubPlugBranchNode.h"
#include "edit/binding/MUITreeSubPlugLBBranchNode.h"
#include "edit/binding/MUITreeSubPrimSelect.h"
#include "edit/editors/VornMUINoiseEdit.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "edit/panels/VornMUIHQ.h"
#include "shell/EmbeddedArvelle.h"
#include "services/GlobalAssets.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
// Only the test's own objects carry this family bit.
constexpr unsigned TestFamily = 0x40000000;
// The same id names a factory in the registry and the gadgets standing for its product, so the
// three ids must differ: SetUp looks each one up before registering.
constexpr unsigned AlphaId = 0x7E5B0001;
constexpr unsigned BetaId = 0x7E5B0002;
// A factory of another family that fails to make its object.
constexpr unsigned DudFamily = 0x10000000;
constexpr unsigned DudId = 0x7E5B0003;

// A world object with one parameter; counts its own deaths.
class Gadget : public ParamObj
{
public:
    Gadget(unsigned objectId, const std::string& typeName, unsigned family = TestFamily)
        : id(objectId), family(family)
    {
        // The name given here is what a chooser list shows for the gadget once it is in the world
        // or in a slot.
        name = typeName;
        SetNumParams(1);
        SetParam(0, new SParam<double>(this, 0.5, 0.0, 1.0));
        GetParam(0)->SetName("Strength");
    }
    // Counting in the destructor lets a test tell an object that was deleted from one that only
    // left its slot, without touching the dead pointer.
    ~Gadget() override { ++deaths; }
    unsigned ObjectID() const override { return id; }
    OTYPE ObjectType() const override { return OT_BASIS; }
    // A slot accepts a gadget by this value together with the object type, so changing it alone is
    // enough to keep a gadget out of a list.
    unsigned ObjectTypeFamily() const override { return family; }
    int ShowSubPlugsBtn() const override { return 0; }

    // Shared by all gadgets, hence also raised by those that TearDown deletes; SetUp sets it back
    // to zero for each test.
    static int deaths;

private:
    unsigned id;
    unsigned family;
};
int Gadget::deaths = 0;

// A registered factory appears by its label in the list of a creating slot. It hands the same
// label to the gadget it makes, so after a choice the object and its factory read alike in the
// list.
class GadgetFactory : public Plugin
{
public:
    GadgetFactory(unsigned factoryId, std::string factoryName, unsigned factoryFamily = TestFamily)
        : id(factoryId), label(std::move(factoryName)), family(factoryFamily)
    {
    }
    unsigned ObjectID() override { return id; }
    OTYPE ObjectType() override { return OT_BASIS; }
    unsigned ObjectTypeFamily() override { return family; }
    // The dud family returns null in place of an object, which is the failure one test needs.
    // Other gadgets made here get the constructor's default family, TestFamily, not the factory's
    // own field.
    Plugged* Create() override { return family == DudFamily ? nullptr : new Gadget(id, label); }
    std::string Name() override { return label; }

private:
    unsigned id;
    std::string label;
    unsigned family;
};

// An object whose slots (one per widget kind given) accept gadgets of a
// family, and whose one string parameter is a file name whose chooser it
// may describe.
class Holder : public ParamObj, public FileDialogParamObj
{
public:
    // The vector is moved into the member before the body runs, so the slot count has to come from
    // kinds and not from the emptied argument. An empty vector gives a holder with no slots, which
    // the file chooser test uses.
    Holder(std::vector<int> widgetKinds, int createsObjects, unsigned acceptedFamily = TestFamily)
        : kinds(std::move(widgetKinds)), creates(createsObjects), accepted(acceptedFamily)
    {
        name = "Holder";
        SetNumParams(1);
        SetParam(0, new SParam<std::string>(this, std::string("/data/maps/old.png")));
        GetParam(0)->SetName("Map File");
        // This widget kind makes the tree builder give the string parameter a file row with a
        // browse button instead of a plain text field.
        GetParam(0)->SetWidget(WIDGET_FILENAME);
        SetNumSubPlugs(static_cast<int>(kinds.size()));
        for (int i = 0; i < NumSubPlugs(); ++i)
            SetSubPlugName(i, "Slot " + std::to_string(i));
    }
    // The slot indexes the vector unchecked, so it must lie between 0 and the slot count less one;
    // the constructor keeps both sizes equal.
    SPWidgetType SubPlugWidgetType(int slot) const override { return kinds[static_cast<size_t>(slot)]; }
    // One answer serves all slots: with 0 the list offers existing world objects to share, with 1
    // it offers factories that make a new object for the slot.
    int SubPlugCreate(int) const override { return creates; }
    void SubPlugType(int, std::vector<OTYPEFamilyPair>& pairs) const override
    {
        pairs.emplace_back(OT_BASIS, accepted);
    }
    int ShowSubPlugsBtn() const override { return 1; }
    // Only the title and folder are filled in. The file name stays empty, so the row supplies it
    // from the path it shows. For parameter 0 the title reads "Holder map #0".
    UIFileDialogInfo GetFileDialogInfo(int index) override
    {
        UIFileDialogInfo info;
        info.title = "Holder map #" + std::to_string(index);
        info.defaultFolder = "/holder/folder/";
        return info;
    }

private:
    std::vector<int> kinds;
    int creates;
    unsigned accepted;
};

// A holder that leaves the chooser description to the row.
class PlainHolder : public ParamObj
{
public:
    PlainHolder()
    {
        SetNumParams(1);
        SetParam(0, new SParam<std::string>(this, std::string("/data/maps/old.png")));
        GetParam(0)->SetName("Map File");
        GetParam(0)->SetWidget(WIDGET_FILENAME);
    }
};

// Writes down the node ids of the completed changes the tree reports.
class ChangeRecorder : public MessageReceiver
{
public:
    // The cast yields null for other kinds of hint, and for no hint at all, so those are passed
    // over. A node that changes twice is listed twice.
    void OnUpdate(unsigned, VornControl*, VornControlHint* hint) override
    {
        if (auto* changed = dynamic_cast<NodeChangedHint*>(hint))
            nodes.push_back(changed->nodeId);
    }
    std::vector<int> nodes;
};

// The list's entries as shown, a separator as "--".
std::vector<std::string> Entries(const VornListBox* list)
{
    // Separators keep their place in the result, so a position here is also the position in the
    // list's own items. Choose depends on that.
    std::vector<std::string> out;
    for (const auto& item : list->Items())
        out.push_back(item->IsSelectable() ? item->GetText() : "--");
    return out;
}

// The text a path row shows.
std::string Shown(MUITreePathText* row)
{
    // The row writes into the variable, which starts empty so that a row writing nothing shows as
    // an empty string.
    std::string text;
    row->GetValue(text);
    return text;
}

// Each test gets its own frame and tree panel, with a builder tying the panel to one object at a
// time. The usual order is to put objects in the world, fill the slots, call Show, fetch the
// widget and then drive it with the pointer. Objects that pass through InWorld are removed in
// TearDown.
class SubPlugRows : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A fatal assertion in the base class only returns from its own SetUp, so the failure has
        // to be checked here before the program is used.
        if (HasFatalFailure())
            return;
        ASSERT_NE(globalCore, nullptr);
        // Read before the test adds anything to the world, since TearDown puts this value back.
        modifiedBefore = globalCore->IsModified();
        Devidarezid& registry = globalCore->Registry();
        // The registry can outlive a single test, so each factory is registered only if its id is
        // not there yet. The registry takes ownership.
        if (registry.GetByID(AlphaId) == nullptr)
            registry.Register(std::make_unique<GadgetFactory>(AlphaId, "Gadget Alpha"));
        if (registry.GetByID(BetaId) == nullptr)
            registry.Register(std::make_unique<GadgetFactory>(BetaId, "Gadget Beta"));
        if (registry.GetByID(DudId) == nullptr)
            registry.Register(std::make_unique<GadgetFactory>(DudId, "Gadget Dud", DudFamily));
        frame = new wxFrame(nullptr, wxID_ANY, "Sub-plug rows", wxPoint(40, 40), wxSize(720, 560));
        NewPanel();
        frame->Show();
        // The pointer clicks at screen positions, so the frame has to be really on screen before a
        // test starts.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return frame->IsShownOnScreen(); }, EffectWaitMs));
        Gadget::deaths = 0;
    }

    void TearDown() override
    {
        // Releases the button in case a test stopped halfway through a press, which would disturb
        // the next one.
        wxUIActionSimulator().MouseUp();
        // The tree goes first because its rows are connected to the objects deleted below.
        DropPanel();
        if (frame != nullptr)
            frame->Destroy();
        // A test may already have deleted some of these through a list, so only objects still in
        // the world are deleted.
        for (Plugged* object : made)
            if (globalCore->IsWorldObject(object))
                globalCore->Delete(object);
        // The frame's Destroy is carried out later by the event loop, so events are pumped before
        // the final checks.
        EmbeddedArvelle::Pump(50);
        EXPECT_EQ(app->GetBusyCount(), 0);
        // Left raised, the next open or new of the program would ask to save.
        globalCore->SetModified(modifiedBefore);
    }

    // A fresh, empty tree panel in the frame.
    void NewPanel()
    {
        // Dropping the old panel first lets a test call this once per case in a loop.
        DropPanel();
        panel = new VornMainMUITreeControl();
        panel->Create(150, &GlobalAssetManager, 0, 0, 700, 520, frame, -1, nullptr, 0);
        panel->Show();
        // The tree group reports changes to the recorder from here until DropPanel takes it off
        // again.
        panel->GetTreeControlGroup()->Register(&changes);
        changes.nodes.clear();
    }
    void DropPanel()
    {
        // The builder goes before the panel because its nodes hang in the panel's tree. It is
        // reset even when there is no panel yet.
        builder.reset();
        if (panel == nullptr)
            return;
        // The recorder is a member of the fixture and stays alive longer than the panel, so it is
        // taken off the group before the panel is destroyed.
        panel->GetTreeControlGroup()->DeRegister(&changes);
        panel->Destroy();
        panel = nullptr;
    }

    // A world object that goes at the end of the test.
    template <class T>
    T* InWorld(T* object)
    {
        // Returns the pointer with its own type, so that an object can be created, added and kept
        // in one expression.
        globalCore->Add(object);
        made.push_back(object);
        return object;
    }
    Gadget* NewGadget(const std::string& name, unsigned id = AlphaId, unsigned family = TestFamily)
    {
        return InWorld(new Gadget(id, name, family));
    }

    // The object's tree, built and connected as an editor does.
    void Show(ParamObj* object)
    {
        // Assigning destroys the previous builder. Rows exist only after Build, so Connect follows
        // it, and Refresh then lays out what was built. A test that shows a second object calls
        // NewPanel first, to start from an empty tree.
        builder = std::make_unique<MUITreeBuilder>();
        builder->Build(panel->GetTreeRoot(), object);
        builder->Connect(true);
        panel->GetTreeRoot()->Refresh();
        EmbeddedArvelle::Pump(50);
    }
    template <class Widget>
    Widget* SlotWidget(int slot)
    {
        // The branch kinds are tree nodes themselves, while a chooser row is the control inside a
        // plain node, so both are tried. Null means that the slot has no node or one of another
        // kind.
        VornNode* node = builder->FindNode(MUITreeBuilder::NodeSubPlug, slot);
        if (node == nullptr)
            return nullptr;
        if (auto* widget = dynamic_cast<Widget*>(node))
            return widget;
        return dynamic_cast<Widget*>(node->GetVornMUIControl());
    }

    // Opens the list with the real pointer and clicks the entry.
    static void Choose(VornListBox* list, const std::string& entry)
    {
        // The assertions here return only from this function; a caller goes on and meets the
        // failure in its own checks.
        realpointer::ClickAt(realpointer::ScreenCentre(list));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([list] { return list->GetDropDown() != nullptr; }, EffectWaitMs));
        const std::vector<std::string> shown = Entries(list);
        // Takes the first match. With a plugged "Gadget Beta" the name stands at positions 0 and
        // 3, and this would pick position 0, the current object, not the factory.
        const auto found = std::find(shown.begin(), shown.end(), entry);
        ASSERT_NE(found, shown.end()) << entry;
        const int item = static_cast<int>(found - shown.begin());
        ExpandedVornListBox* drop = list->GetDropDown();
        // The vertical middle of the entry: the scroll offset, half its own height and the heights
        // of all entries above it. If entries were 20 high and the offset 0, entry 2 would give 10
        // + 20 + 20 = 50.
        int middle = drop->GetScrollOffset() + list->Items()[static_cast<size_t>(item)]->GetHeight() / 2;
        for (int i = 0; i < item; ++i)
            middle += list->Items()[static_cast<size_t>(i)]->GetHeight();
        realpointer::PointerTo(drop->GetScreenPosition() + wxPoint(drop->GetSize().x / 3, middle));
        // Waits until the drop-down has seen the pointer move; clicking earlier could land while
        // another entry is still highlighted.
        ASSERT_TRUE(
            EmbeddedArvelle::PumpUntil([list, item] { return list->GetDropDown()->GetHighlighted() == item; },
                                       EffectWaitMs));
        wxUIActionSimulator().MouseClick();
        // The list closing shows that the click was taken; the short pump after it lets the
        // follow-up work finish before the caller checks the slot.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([list] { return list->GetDropDown() == nullptr; }, EffectWaitMs));
        EmbeddedArvelle::Pump(30);
    }

    bool modifiedBefore = false;
    wxFrame* frame = nullptr;
    VornMainMUITreeControl* panel = nullptr;
    std::unique_ptr<MUITreeBuilder> builder;
    ChangeRecorder changes;
    // Plain pointers to objects that the world deletes, so an entry can outlive its object; test
    // membership in the world before using one.
    std::vector<Plugged*> made;
};

TEST_F(SubPlugRows, ChooserListsWhatTheSlotMayHold)
{
    Gadget* first = NewGadget("First");
    Gadget* second = NewGadget("Second");
    // Shares Alpha's id, but its family 0x1 has no bit in common with 0x40000000, so it must
    // appear in none of the expected lists.
    NewGadget("Other family", AlphaId, 0x1);
    // Kinds the chooser never offers, even when they would fit.
    for (const unsigned id : {0x20017u, 0x20003u, 0x20005u})
        NewGadget("Never " + std::to_string(id), id);

    struct Case
    {
        const char* what;
        int creates;
        Gadget* plugged;
        unsigned family;
        std::vector<std::string> expected;
    };
    // The current state always leads: the plugged object, or "None". A filled slot then offers
    // "None" when sharing and "Delete" when creating. The separator comes only if something
    // follows it, so the case where nothing fits is a single "None". The plugged object is not
    // repeated among the shared ones.
    const std::vector<Case> cases = {
        {"empty sharing slot", 0, nullptr, TestFamily, {"None", "--", "First", "Second"}},
        {"sharing slot holding one", 0, first, TestFamily, {"First", "None", "--", "Second"}},
        {"sharing slot, nothing fits", 0, nullptr, 0x2, {"None"}},
        {"empty creating slot", 1, nullptr, TestFamily, {"None", "--", "Gadget Beta", "Gadget Alpha"}},
        {"creating slot holding one", 1, second, TestFamily,
         {"Second", "Delete", "--", "Gadget Beta", "Gadget Alpha"}},
    };
    for (const Case& c : cases)
    {
        NewPanel();
        auto* holder = InWorld(new Holder({MUITreeSubPrimSelect::WithList}, c.creates, c.family));
        // Filled before Show, so that the row is built from the slot's state instead of being told
        // about a change.
        holder->SetSubPlug(0, c.plugged);
        Show(holder);
        auto* row = SlotWidget<MUITreeSubPrimSelect>(0);
        ASSERT_NE(row, nullptr) << c.what;
        ASSERT_NE(row->GetListBox(), nullptr) << c.what;
        EXPECT_EQ(Entries(row->GetListBox()), c.expected) << c.what;
        // Entry 0 is the slot's present content, so it has to be the selected one in every case.
        EXPECT_EQ(row->GetListBox()->GetSelected(), 0) << c.what;
        // The slot lets go, so the gadget stays for the next case.
        holder->DetachSubPlug(0);
    }
}

TEST_F(SubPlugRows, ChoosingInASharingSlotLeavesTheOldObjectInTheWorld)
{
    Gadget* first = NewGadget("First");
    Gadget* second = NewGadget("Second");
    auto* holder = InWorld(new Holder({MUITreeSubPrimSelect::WithList}, 0));
    holder->SetSubPlug(0, first);
    Show(holder);
    VornListBox* list = SlotWidget<MUITreeSubPrimSelect>(0)->GetListBox();

    // The list is filled again in place after a choice, so the same pointer serves for the next
    // one. "First" moves from the head of the list back among the objects on offer.
    Choose(list, "Second");
    EXPECT_EQ(holder->GetSubPlug(0), second);
    EXPECT_TRUE(globalCore->IsWorldObject(first));
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"Second", "None", "--", "First"}));

    Choose(list, "None");
    EXPECT_EQ(holder->GetSubPlug(0), nullptr);
    EXPECT_TRUE(globalCore->IsWorldObject(second));
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"None", "--", "First", "Second"}));
    // Neither replacing nor clearing destroys anything in a sharing slot; both gadgets are still
    // there for others to use.
    EXPECT_EQ(Gadget::deaths, 0);
}

TEST_F(SubPlugRows, ChoosingInACreatingSlotMakesAndDeletesObjects)
{
    auto* holder = InWorld(new Holder({MUITreeSubPrimSelect::WithList}, 1));
    Show(holder);
    VornListBox* list = SlotWidget<MUITreeSubPrimSelect>(0)->GetListBox();

    Choose(list, "Gadget Beta");
    Plugged* beta = holder->GetSubPlug(0);
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(beta->ObjectID(), BetaId);
    EXPECT_TRUE(globalCore->IsWorldObject(beta));
    // The first "Gadget Beta" is the plugged object, the second the factory that made it; they
    // read alike because the factory passes its label on.
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"Gadget Beta", "Delete", "--", "Gadget Beta", "Gadget Alpha"}));

    // The old object goes before the new one takes the slot.
    Choose(list, "Gadget Alpha");
    // The one death is the Beta gadget. From here on its pointer serves only as an address to look
    // up in the world.
    EXPECT_EQ(Gadget::deaths, 1);
    EXPECT_FALSE(globalCore->IsWorldObject(beta));
    ASSERT_NE(holder->GetSubPlug(0), nullptr);
    EXPECT_EQ(holder->GetSubPlug(0)->ObjectID(), AlphaId);

    Choose(list, "Delete");
    EXPECT_EQ(Gadget::deaths, 2);
    EXPECT_EQ(holder->GetSubPlug(0), nullptr);
    EXPECT_EQ(Entries(list)[0], "None");
}

TEST_F(SubPlugRows, FactoryThatMakesNothingLeavesTheSlotAsItWas)
{
    // This gadget belongs to TestFamily although the slot accepts only DudFamily. The slot still
    // takes it, and the list shows it as the current entry; only the entries on offer follow the
    // family.
    Gadget* kept = NewGadget("Kept");
    auto* holder = InWorld(new Holder({MUITreeSubPrimSelect::WithList}, 1, DudFamily));
    holder->SetSubPlug(0, kept);
    Show(holder);
    VornListBox* list = SlotWidget<MUITreeSubPrimSelect>(0)->GetListBox();
    ASSERT_EQ(Entries(list), (std::vector<std::string>{"Kept", "Delete", "--", "Gadget Dud"}));

    // A successful choice deletes the old object, but here the factory returns null, so the old
    // one must survive and stay in the slot.
    Choose(list, "Gadget Dud");
    EXPECT_EQ(holder->GetSubPlug(0), kept);
    EXPECT_TRUE(globalCore->IsWorldObject(kept));
    EXPECT_EQ(Gadget::deaths, 0);
    EXPECT_EQ(Entries(list)[0], "Kept");
}

TEST_F(SubPlugRows, ListBranchFillsAndEmptiesWithTheSlot)
{
    // Kind 3 gives a branch whose header carries the chooser list and whose children are the rows
    // of the plugged object.
    auto* holder = InWorld(new Holder({3}, 1));
    Show(holder);
    auto* branch = SlotWidget<MUITreeSubPlugLBBranchNode>(0);
    ASSERT_NE(branch, nullptr);
    ASSERT_NE(branch->GetListBox(), nullptr);
    EXPECT_TRUE(branch->GetNull());
    EXPECT_EQ(branch->GetTree()->GetSize(), 0);
    // Height of the tree with an empty slot, the measure for both growing on expansion and
    // shrinking back after "Delete".
    const int emptyHeight = panel->GetTreeRoot()->GetRealTreeHeight();

    Choose(branch->GetListBox(), "Gadget Alpha");
    ASSERT_NE(branch->GetShownObject(), nullptr);
    EXPECT_EQ(branch->GetShownObject(), holder->GetSubPlug(0));
    EXPECT_FALSE(branch->GetNull());
    EXPECT_GT(branch->GetTree()->GetSize(), 0);
    ASSERT_NE(branch->GetBuilder(), nullptr);
    EXPECT_TRUE(branch->GetBuilder()->IsConnected()) << "the outer tree is connected";

    auto* header = static_cast<VornMUIBranchControl*>(branch->GetVornMUIControl());
    // Centres the list in the collapsed header. With a header 24 high and a list 20 high the top
    // is 12 - 10 = 2. Each half is rounded down on its own, so keep both divisions when comparing.
    const int collapsedTop = header->GetMaxHeight() / 2 - branch->GetListBox()->GetSize().y / 2;
    EXPECT_EQ(branch->GetListBox()->GetPosition().y, collapsedTop);
    realpointer::ClickAt(realpointer::ScreenCentre(header->GetToggle()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([branch] { return branch->IsExpanded(); }, EffectWaitMs));
    // Expanding moves the list to the top edge of the control; collapsing has to bring it back to
    // collapsedTop.
    EXPECT_EQ(branch->GetListBox()->GetPosition().y, 0);
    EXPECT_GT(panel->GetTreeRoot()->GetRealTreeHeight(), emptyHeight) << "the rows are laid out";

    // Deleting from an expanded branch must do more than empty the slot: the branch collapses, its
    // rows go, and the list and tree height return to where they began.
    Choose(branch->GetListBox(), "Delete");
    EXPECT_EQ(holder->GetSubPlug(0), nullptr);
    EXPECT_EQ(branch->GetShownObject(), nullptr);
    EXPECT_TRUE(branch->GetNull());
    EXPECT_FALSE(branch->IsExpanded());
    EXPECT_EQ(branch->GetListBox()->GetPosition().y, collapsedTop) << "the list is back in the header's middle";
    EXPECT_EQ(branch->GetTree()->GetSize(), 0);
    EXPECT_EQ(panel->GetTreeRoot()->GetRealTreeHeight(), emptyHeight);
}

// A plain branch nests the plugged object's own tree: its builder owns the
// rows, follows the object and is connected only with the outer tree.
TEST_F(SubPlugRows, PlainBranchNestsThePluggedObjectsTree)
{
    Gadget* first = NewGadget("First");
    Gadget* second = NewGadget("Second");
    // Kind 2 gives a branch without a chooser, so this test changes the slot in code and tells the
    // branch afterwards.
    auto* holder = InWorld(new Holder({2}, 0));
    holder->SetSubPlug(0, first);
    Show(holder);
    auto* branch = SlotWidget<MUITreeSubPlugBranchNode>(0);
    ASSERT_NE(branch, nullptr);
    MUITreeBuilder* nested = branch->GetBuilder();
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(branch->GetParamObj(), first);
    EXPECT_TRUE(nested->IsConnected());

    VornNode* strength = nested->FindNode(MUITreeBuilder::NodeParam, 0);
    ASSERT_NE(strength, nullptr);
    // Each builder answers only for its own nodes: the nested row belongs to the inner builder and
    // must be unknown to the outer one.
    EXPECT_TRUE(nested->OwnsNode(strength->GetNodeID()));
    EXPECT_FALSE(builder->OwnsNode(strength->GetNodeID()));
    auto* value = dynamic_cast<RealVal*>(strength->GetVornMUIControl());
    ASSERT_NE(value, nullptr);
    const auto shown = [value] {
        // Starts outside the parameter's range of 0 to 1, so a row that writes no value cannot
        // pass for a correct one.
        double v = -1.0;
        value->GetValue(v);
        return v;
    };
    EXPECT_DOUBLE_EQ(shown(), 0.5);
    // The new value comes first and the old one second. The message goes through the exchange, not
    // the row, so the row can show 0.75 only by being connected.
    globalCore->Exchange().ProcessMessage(0.75, 0.5, first, first->GetParam(0), true);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return shown() == 0.75; }, EffectWaitMs)) << "the nested row follows";

    // Disconnecting and connecting the outer builder has to carry through to the nested one.
    builder->Disconnect();
    EXPECT_FALSE(nested->IsConnected());
    builder->Connect(true);
    EXPECT_TRUE(nested->IsConnected());

    holder->SetSubPlug(0, second);
    // Makes the branch read the slot again and build a tree for the new object. The nested builder
    // and row fetched earlier are not used after this; the builder is asked for afresh.
    branch->SetSubPlugSlot(holder, 0);
    EXPECT_EQ(branch->GetParamObj(), second);
    ASSERT_NE(branch->GetBuilder(), nullptr);
    EXPECT_TRUE(branch->GetBuilder()->IsConnected());

    holder->SetSubPlug(0, nullptr);
    branch->SetSubPlugSlot(holder, 0);
    EXPECT_EQ(branch->GetBuilder(), nullptr);
    EXPECT_TRUE(branch->GetNull());
    EXPECT_EQ(branch->GetTree()->GetSize(), 0);
}

// The file row of a file-name parameter: the path chosen in the file
// chooser becomes the parameter's value, and a change of the value shows.
TEST_F(SubPlugRows, FileRowRoundTripsAPath)
{
    RecordingUIServices ui;
    ScopedGlobalUIServices installed(ui);
    auto* holder = InWorld(new PlainHolder);
    Show(holder);
    VornNode* node = builder->FindNode(MUITreeBuilder::NodeParam, 0);
    ASSERT_NE(node, nullptr);
    auto* row = dynamic_cast<MUITreeFileText*>(node->GetVornMUIControl());
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->GetRowEntry(), nullptr);
    EXPECT_EQ(row->GetRowEntry()->param, holder->GetParam(0));
    // One reads the parameter and the other the row, so the test can check both ends of the
    // binding separately.
    const auto value = [holder] { return holder->GetParam(0)->GetString(globalCore->BaseFunContext()); };
    const auto text = [row] { return Shown(row); };

    // The answer is queued before the click, because the chooser is answered from the queue as
    // soon as it is asked for.
    ui.QueueFileChoice("/tmp/new maps/terrain.png");
    realpointer::ClickAt(realpointer::ScreenCentre(row->GetBrowseButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return value() == "/tmp/new maps/terrain.png"; }, EffectWaitMs));
    EXPECT_EQ(text(), "/tmp/new maps/terrain.png");
    ASSERT_EQ(ui.FileDialogs().size(), 1u);
    // A reference into the recorded dialogs, used only until the next one is recorded; the second
    // dialog is looked up anew.
    const UIFileDialogInfo& asked = ui.FileDialogs()[0].info;
    EXPECT_EQ(asked.title, "Select File");
    EXPECT_EQ(asked.saveMode, 0);
    // The old path "/data/maps/old.png" is split at its last slash: the folder keeps the slash,
    // and "old.png" becomes the suggested file.
    EXPECT_EQ(asked.defaultFolder, "/data/maps/") << "the folder of the path shown";
    EXPECT_EQ(asked.defaultFile, "old.png");
    ASSERT_EQ(asked.types.size(), 1u);
    EXPECT_EQ(asked.types[0].extensions, VornFileType::WildCard().extensions);
    EXPECT_EQ(app->GetBusyCount(), 0);

    // Cancelled: nothing changes, the busy state is left.
    ui.QueueFileCancel();
    realpointer::ClickAt(realpointer::ScreenCentre(row->GetBrowseButton()));
    // A cancelled chooser changes no value to wait for, so the count of recorded dialogs is
    // awaited instead. The pump after it gives an unwanted change time to show.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return ui.FileDialogs().size() == 2; }, EffectWaitMs));
    EmbeddedArvelle::Pump(50);
    EXPECT_EQ(value(), "/tmp/new maps/terrain.png");
    EXPECT_EQ(ui.FileDialogs()[1].info.defaultFolder, "/tmp/new maps/");
    EXPECT_EQ(app->GetBusyCount(), 0);

    globalCore->Exchange().ProcessMessage(std::string("/srv/height.raw"), value(), holder, holder->GetParam(0), true);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return text() == "/srv/height.raw"; }, EffectWaitMs));
}

// Who describes the chooser: the parameter's object first, then the row's
// own description, else any file; empty folder and file names come from
// the path shown.
TEST_F(SubPlugRows, FileChooserDescriptionPrecedence)
{
    RecordingUIServices ui;
    ScopedGlobalUIServices installed(ui);
    // The folder is left empty on purpose of the third case: there the row has to fill it from the
    // path shown while keeping "given.raw".
    UIFileDialogInfo given;
    given.title = "Export Terrain";
    given.saveMode = 1;
    given.defaultFile = "given.raw";
    struct Case
    {
        const char* what;
        bool objectDescribes;
        bool rowDescribed;
        std::string title;
        std::string folder;
        std::string file;
    };
    const std::vector<Case> cases = {
        {"the object's", true, false, "Holder map #0", "/holder/folder/", "old.png"},
        {"the object's over the row's", true, true, "Holder map #0", "/holder/folder/", "old.png"},
        {"the row's", false, true, "Export Terrain", "/data/maps/", "given.raw"},
        {"any file", false, false, "Select File", "/data/maps/", "old.png"},
    };
    for (const Case& c : cases)
    {
        NewPanel();
        // Both branches are cast to the common base because the conditional needs a single type.
        // Only Holder can describe the chooser; PlainHolder lacks that interface.
        ParamObj* holder = c.objectDescribes ? static_cast<ParamObj*>(InWorld(new Holder({}, 0)))
                                             : static_cast<ParamObj*>(InWorld(new PlainHolder));
        Show(holder);
        auto* row = dynamic_cast<MUITreeFileText*>(
            builder->FindNode(MUITreeBuilder::NodeParam, 0)->GetVornMUIControl());
        ASSERT_NE(row, nullptr) << c.what;
        if (c.rowDescribed)
            row->SetFileDialogInfo(given);
        // The recorder keeps the dialogs of earlier cases, so each case waits for one more than it
        // found.
        const size_t before = ui.FileDialogs().size();
        ui.QueueFileCancel();
        realpointer::ClickAt(realpointer::ScreenCentre(row->GetBrowseButton()));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return ui.FileDialogs().size() == before + 1; }, EffectWaitMs))
            << c.what;
        const UIFileDialogInfo& asked = ui.FileDialogs().back().info;
        EXPECT_EQ(asked.title, c.title) << c.what;
        EXPECT_EQ(asked.defaultFolder, c.folder) << c.what;
        EXPECT_EQ(asked.defaultFile, c.file) << c.what;
    }
}

TEST_F(SubPlugRows, DirectoryRowTakesTheChosenFolder)
{
    RecordingUIServices ui;
    ScopedGlobalUIServices installed(ui);
    VornTreeRootNode* root = panel->GetTreeRoot();
    // No object or builder stands behind this row. It is put straight into the tree, so its
    // changes can be seen only in its text and in the recorder.
    auto* row = new MUITreeDirText(&GlobalAssetManager, "Library Folder");
    auto* node = new VornMUIControlNode(row, root, true);
    root->AddToEnd(node);
    root->Refresh();
    row->SetValue(std::string("/data/library/"));
    ASSERT_NE(row->GetBrowseButton(), nullptr);
    const auto text = [row] { return Shown(row); };

    ui.QueueDirectoryChoice("/home/me/planets/");
    realpointer::ClickAt(realpointer::ScreenCentre(row->GetBrowseButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return text() == "/home/me/planets/"; }, EffectWaitMs));
    ASSERT_EQ(ui.DirectoryDialogs().size(), 1u);
    EXPECT_EQ(ui.DirectoryDialogs()[0].info.title, "Select Directory");
    EXPECT_EQ(ui.DirectoryDialogs()[0].info.defaultFolder, "/data/library/");
    // The text alone would not show that anyone was told; the recorded node id does.
    EXPECT_NE(std::find(changes.nodes.begin(), changes.nodes.end(), node->GetNodeID()), changes.nodes.end())
        << "the change reaches the tree as a commit";
    EXPECT_EQ(app->GetBusyCount(), 0);

    ui.QueueDirectoryCancel();
    realpointer::ClickAt(realpointer::ScreenCentre(row->GetBrowseButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return ui.DirectoryDialogs().size() == 2; }, EffectWaitMs));
    EXPECT_EQ(text(), "/home/me/planets/");
    EXPECT_EQ(app->GetBusyCount(), 0);
}
// The arrow of a chooser row opens the editor that fits the plugged object;
// an empty slot opens nothing.
TEST_F(SubPlugRows, ArrowOpensTheEditorOfThePluggedObject)
{
    MainWindow* main = app->GetMainWindow();
    if (main->GetMUIHQ() == nullptr)
        main->CreateModeUI(AM_MUI);
    main->SetMode(AM_MUI);
    VornMUIEditStowPanel* stow = main->GetMUIHQ()->GetEditStowPanel();
    ASSERT_NE(stow, nullptr);
    // Starts from no open editors, so that the counts below speak only of this test's clicks.
    stow->CloseAllEditors(nullptr);
    // Brings the test frame in front, since the real pointer hits whichever window is on top.
    frame->Raise();
    EmbeddedArvelle::Pump(50);

    Noise* first = InWorld(dynamic_cast<Noise*>(globalCore->Create(GradientNoise::ID)));
    ASSERT_NE(first, nullptr);
    auto* holder = InWorld(new Holder({MUITreeSubPrimSelect::WithoutList, MUITreeSubPrimSelect::WithoutList}, 0));
    holder->SetSubPlug(0, first);
    Show(holder);
    auto* filled = SlotWidget<MUITreeSubPrimSelect>(0);
    auto* empty = SlotWidget<MUITreeSubPrimSelect>(1);
    ASSERT_NE(filled, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(filled->GetListBox(), nullptr);

    // Nothing is expected to happen, so there is no condition to wait for: the click is seen
    // through and a fixed time passes before the check that no editor opened.
    realpointer::ClickAt(realpointer::ScreenCentre(empty->GetPushButton()));
    ASSERT_TRUE(HandleSentInput());
    EmbeddedArvelle::Pump(200);
    EXPECT_TRUE(stow->GetOpenEditors().empty());

    frame->Raise();
    realpointer::ClickAt(realpointer::ScreenCentre(filled->GetPushButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([stow] { return stow->GetOpenEditors().size() == 1; }, EffectWaitMs));
    auto* editor = dynamic_cast<VornMUINoiseEdit*>(stow->GetOpenEditors().front());
    ASSERT_NE(editor, nullptr);
    // The right kind of editor is not enough; it must edit the very object in the slot.
    EXPECT_EQ(editor->GetNoise(), first);

    // Closes the editor while its noise object still exists, since TearDown deletes that object.
    stow->CloseAllEditors(nullptr);
    main->SetMode(AM_BUI);
    EmbeddedArvelle::Pump(50);
}
} // namespace
