// The blend-tree kick stands inside the running program under Xvfb, on
// real material and texture trees of the core: what each kind of blend
// unfolds and where, which plug-ins the part lists offer, what choosing in
// the lists does to the tree (through the real pointer), what the stand
// asks of its panel, and the lines and chips it draws.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "ProgramTest.h"
#include "RealPointer.h"
#include "VornCore/Core.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MUITexture.h"
#include "VornCore/MaterialBlends.h"
#include "VornCore/Plugin.h"
#include "VornCore/StandardMaterial.h"
#include "VornCore/TextureBlends.h"
#include "VornCore/TextureLeaf.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/SentInput.h"
#include "VornUI/AssetManager.h"
#include "VornUI/ExpandedVornListBox.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListBoxElement.h"
#include "VornUI/VornListButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTextPushButton.h"
#include "VornUI/VornwxBitmapCache.h"
#include "materialeditors/KickStandChoices.h"
#include "materialeditors/KickStandOwner.h"
#include "materialeditors/MUIMaterialKickStand.h"
#include "materialeditors/MUIMaterialTypeKickStand.h"
#include "materialeditors/MUITextureKickStand.h"
#include "materialeditors/MUITextureLeafKickStand.h"
#include "services/GlobalAssets.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/VornApp.h"

namespace
{
// The frame, the panel and the bitmap in DrawnPixel share this size, so a point means the same
// pixel in all of them.
constexpr int StandWidth = 286;
constexpr int StandHeight = 396;
// Where the panels put a stand: a node button's place plus (22, 25).
constexpr int StandX = 86;
// The tallest stand in these tests is 120 pixels, so it reaches from 131 to 251 and fits inside
// the panel's 396.
constexpr int StandY = 131;

// A tree panel as far as a stand sees one: the parent of its controls,
// which paints its ground and the stand, and notes every request.
class StandPanel : public wxWindow, public KickStandOwner
{
public:
    explicit StandPanel(wxWindow* parent) : wxWindow(parent, wxID_ANY, wxPoint(0, 0), wxSize(StandWidth, StandHeight))
    {
        // Tells wxWidgets not to erase the background itself. PaintOn therefore has to fill the
        // whole ground before the stand is drawn.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &StandPanel::OnPaint, this);
    }

    wxWindow* StandWindow() override { return this; }
    // This and the requests below are only written down and never carried out. A test that needs
    // the effect of a request has to change the tree and the stand itself.
    void SetBlendType(unsigned type) override { blendTypes.push_back(type); }
    void ShowNodeParams(ParamObj* object) override { shownParams.push_back(object); }
    void UpdatePreviews() override { ++previewUpdates; }
    // The material and texture forms go into one list, so a test compares plain ParamObj pointers
    // whichever kind of stand it uses.
    void EditBlendCurves(SimpleMatBlend* blend) override { curveBlends.push_back(blend); }
    void EditBlendCurves(SimpleTexBlend* blend) override { curveBlends.push_back(blend); }
    void OpenBlendGraph(SimpleMatBlend* blend) override { graphBlends.push_back(blend); }
    void OpenBlendGraph(SimpleTexBlend* blend) override { graphBlends.push_back(blend); }
    // The new height comes first: a stand growing from 20 to 40 is noted as {40, 20}.
    void ResizeKickStand(int newHeight, int oldHeight) override { resizes.emplace_back(newHeight, oldHeight); }
    void SetLeafMaterialType(Plugin* factory) override { materialTypes.push_back(factory); }
    void SetNodePreviewFunction(ParamObj* object) override { nodePreviews.push_back(object); }
    void RefreshSharing() override { ++sharingRefreshes; }

    // Drops every record but keeps the drawn stand. A record added to this class must be cleared
    // here too, or requests made during the setup will be counted as results.
    void Forget()
    {
        blendTypes.clear();
        shownParams.clear();
        previewUpdates = 0;
        curveBlends.clear();
        graphBlends.clear();
        resizes.clear();
        materialTypes.clear();
        nodePreviews.clear();
        sharingRefreshes = 0;
    }

    // Not owned. It follows the fixture's stand and has to be null before that stand is deleted,
    // or a late paint would draw through a dead pointer.
    MUIKickStand* drawn = nullptr;
    std::vector<unsigned> blendTypes;
    std::vector<ParamObj*> shownParams;
    int previewUpdates = 0;
    std::vector<ParamObj*> curveBlends;
    std::vector<ParamObj*> graphBlends;
    std::vector<std::pair<int, int>> resizes;
    std::vector<Plugin*> materialTypes;
    std::vector<ParamObj*> nodePreviews;
    int sharingRefreshes = 0;

    // Used by the paint handler and by DrawnPixel alike, so the picture that is tested comes from
    // the same code as the one on the screen.
    void PaintOn(wxDC& dc)
    {
        dc.SetBackground(wxBrush(SkinColour("mui_editor_bg")));
        dc.Clear();
        if (drawn != nullptr)
            drawn->Draw(&dc);
    }

private:
    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        PaintOn(dc);
    }
};

// Chooses an item of a list box's or list button's drop-down with the real
// pointer. The choice may change the stand, so the control may be gone.
template <class List>
void Choose(List* list, int item)
{
    // A wxWeakRef turns null when its window is destroyed. The last wait can therefore tell a
    // control that has gone from one whose list is still open, without touching a dead window.
    const wxWeakRef<List> alive(list);
    realpointer::ClickAt(realpointer::ScreenCentre(list));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([list] { return list->GetDropDown() != nullptr; }, EffectWaitMs));
    ASSERT_TRUE(list->IsValidIndex(item));
    ExpandedVornListBox* drop = list->GetDropDown();
    int top = drop->GetScrollOffset();
    // Adds the heights of the items above the wanted one, as rows need not be equally high. With
    // no scrolling and rows of 20, item 2 starts at 40 and its middle is at 50.
    for (int i = 0; i < item; ++i)
        top += list->Items()[static_cast<std::size_t>(i)]->GetHeight();
    const int middle = top + list->Items()[static_cast<std::size_t>(item)]->GetHeight() / 2;
    realpointer::PointerTo(drop->GetScreenPosition() + wxPoint(drop->GetSize().x / 3, middle));
    // The click takes the highlighted row, so the pointer's motion must have been handled before
    // the button goes down.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([list, item] { return list->GetDropDown()->GetHighlighted() == item; },
                                           EffectWaitMs));
    wxUIActionSimulator().MouseClick();
    // The choice has been acted on once the drop-down is closed or the control no longer exists.
    // An ASSERT that fails here ends only Choose, and the test goes on to its own checks.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&alive] { return !alive || alive->GetDropDown() == nullptr; },
                                           EffectWaitMs));
}

// Gives all items in their order, so that a comparison also catches an extra, missing or moved
// entry.
template <class List>
std::vector<std::string> Texts(const List* list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list->GetCount(); ++i)
        texts.push_back(list->GetItemText(i));
    return texts;
}

// The first match counts, and -1 means that the text is not in the list. Choose checks the index
// it is given before it looks up the item.
template <class List>
int IndexOfText(const List* list, const std::string& text)
{
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->GetItemText(i) == text)
            return i;
    return -1;
}

// The ids of the factories a part list offers.
std::set<unsigned> FactoryIds(const VornListButton* list)
{
    std::set<unsigned> ids;
    // Items with null data are passed over. The cast is not checked, so this suits only lists
    // whose data are factories; the data of a blend type list is read through BlendTypeOfData
    // instead.
    for (int i = 0; i < list->GetCount(); ++i)
        if (auto* factory = static_cast<Plugin*>(list->GetItemData(i)))
            ids.insert(factory->ObjectID());
    return ids;
}

// A control the stand does not have counts as not shown, so stands without a type list can be
// asked the same question.
bool Shown(const MUIKickStand& stand, unsigned id)
{
    const VornControl* control = stand.GetControl(id);
    return control != nullptr && control->IsShown();
}

std::set<unsigned> ShownControls(const MUIKickStand& stand)
{
    std::set<unsigned> shown;
    // Relies on the control ids running without a gap from TypeList to GraphButton. A control
    // numbered outside that range would go unseen in all the exact comparisons.
    for (unsigned id = MUIKickStand::TypeList; id <= MUIKickStand::GraphButton; ++id)
        if (Shown(stand, id))
            shown.insert(id);
    return shown;
}

// The stand must have this control, as the pointer is used unchecked. The position is relative to
// the panel, which is the controls' parent.
wxPoint PlaceOf(const MUIKickStand& stand, unsigned id)
{
    return stand.GetControl(id)->GetPosition();
}

// Meant for the chip ids, whose controls are VornButtons. Another kind of control would make the
// cast null.
bool ChipOn(const MUIKickStand& stand, unsigned id)
{
    return dynamic_cast<const VornButton*>(stand.GetControl(id))->GetOn();
}

std::vector<unsigned> LitChips(const MUIKickStand& stand)
{
    std::vector<unsigned> lit;
    // Relies on the four chip ids following one another from OutputStack to CoordinatesStack. The
    // result is in id order and not in the order in which the chips were lit.
    for (unsigned id = MUIKickStand::OutputStack; id <= MUIKickStand::CoordinatesStack; ++id)
        if (ChipOn(stand, id))
            lit.push_back(id);
    return lit;
}

// Gives a test a borderless frame with a StandPanel and holds the one stand being tested. Objects
// are made in the running program's own world, so the fixture remembers what was there before and
// removes the rest afterwards.
class KickStand : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        // Taken before a test makes anything. TearDown deletes whatever is in the world and not in
        // this set.
        for (Plugged* object : globalCore->WorldObjects())
            before.insert(object);
        modifiedBefore = globalCore->IsModified();
        ASSERT_TRUE(GlobalAssetManager.LoadListBoxCached("mui_texture_ddlb.lbs", boxSkin));
        ASSERT_TRUE(GlobalAssetManager.LoadListBoxCached("mui_texture_ddbutton.lbs", buttonSkin));
        // Without a border the panel gets the frame's full size, and the position keeps the
        // stand's controls on the display where the real pointer can reach them.
        frame = new wxFrame(nullptr, wxID_ANY, "stand", wxPoint(40, 40), wxSize(StandWidth, StandHeight),
                            wxBORDER_NONE | wxFRAME_NO_TASKBAR);
        panel = new StandPanel(frame);
        frame->Show();
        // GTK can forget the size given at creation for a frame without
        // decorations and map it at its default size, cutting the panel off.
        frame->SetSize(wxSize(StandWidth, StandHeight));
        frame->Raise();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return panel->IsShownOnScreen(); }, EffectWaitMs));
    }

    void TearDown() override
    {
        // The program did not start, so there is no world or window to clean up.
        if (app == nullptr)
            return;
        wxUIActionSimulator().MouseUp();
        // The order matters from here on: first the panel forgets the stand, then the stand goes,
        // and only then the frame with the panel that is the parent of its controls.
        if (panel != nullptr)
            panel->drawn = nullptr;
        stand.reset();
        if (frame != nullptr)
            frame->Destroy();
        EmbeddedArvelle::Pump(30);
        // What the tests made goes, newest first (trees before their leaves).
        std::vector<Plugged*> made;
        // The objects are gathered first and deleted in a second loop, because deleting changes
        // the list that is being walked.
        for (Plugged* object : globalCore->WorldObjects())
            if (before.count(object) == 0)
                made.push_back(object);
        // Deleting one object can take others with it. Each one is therefore looked up in the
        // world again before it is deleted, so none is deleted twice.
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            if (globalCore->IsWorldObject(*it))
                globalCore->Delete(*it);
        // Comes after the deletions, so that neither the test nor its cleanup leaves the scene
        // marked as changed for the next test.
        globalCore->SetModified(modifiedBefore);
        EXPECT_EQ(app->GetBusyCount(), 0);
    }

    // Builds a stand and puts it in place of the one before, which is deleted by the assignment.
    // Pointers to the earlier stand and its controls are dead after this call. No events are
    // pumped in between, so the panel does not paint while drawn still names the old stand.
    template <class Stand, class... Args>
    Stand* Make(Args... args)
    {
        auto made = std::make_unique<Stand>(panel, args...);
        Stand* raw = made.get();
        stand = std::move(made);
        panel->drawn = raw;
        return raw;
    }

    // The leaf argument is null for a stand that works on a blend tree.
    MUIMaterialKickStand* MaterialStand(MUITextureLeaf* forLeaf = nullptr)
    {
        return Make<MUIMaterialKickStand>(boxSkin, buttonSkin, 0, forLeaf);
    }

    // The terrain value and the leaf decide together which blend types and coordinates the lists
    // offer. The defaults stand for neither.
    MUITextureKickStand* TextureStand(MUITextureLeaf* forLeaf = nullptr, int terrain = 0)
    {
        return Make<MUITextureKickStand>(boxSkin, buttonSkin, 0, forLeaf, terrain);
    }

    // A material tree of a first leaf and one blend of the type.
    MUIMaterial* MaterialTree(unsigned type)
    {
        auto* tree = dynamic_cast<MUIMaterial*>(globalCore->Create(MUIMaterial::ID));
        if (tree == nullptr)
            return nullptr;
        // The first leaf goes in before the blend is added. A blend that cannot be added gives
        // null, which the tests check before they use the tree.
        tree->AddFirstMaterial();
        return tree->AddBlend(type) ? tree : nullptr;
    }

    SimpleMatBlend* MaterialBlend(unsigned type)
    {
        MUIMaterial* tree = MaterialTree(type);
        return tree != nullptr ? tree->GetBlend(0) : nullptr;
    }

    // The texture counterpart of MaterialTree and MaterialBlend in one step. What was created
    // stays in the world even when null is returned, and TearDown removes it.
    SimpleTexBlend* TextureBlend(unsigned type)
    {
        auto* tree = dynamic_cast<MUITexture*>(globalCore->Create(MUITexture::ID));
        if (tree == nullptr)
            return nullptr;
        tree->AddFirstTexture();
        if (!tree->AddBlend(type))
            return nullptr;
        return tree->GetBlend(0);
    }

    // The name is what the leaf lists show, so the tests find a leaf in them by its text.
    MUITextureLeaf* Leaf(const std::string& name, bool colour = false)
    {
        auto* leaf = dynamic_cast<MUITextureLeaf*>(globalCore->Create(MUITextureLeaf::ID));
        if (leaf != nullptr)
        {
            leaf->SetName(name);
            leaf->SetIsColor(colour);
        }
        return leaf;
    }

    // A procedural material blend driven by a leaf of the name.
    ProceduralMatBlend* ProceduralBlend(const std::string& leafName)
    {
        auto* blend = dynamic_cast<ProceduralMatBlend*>(MaterialBlend(MaterialBlendType::Procedural));
        MUITextureLeaf* leaf = Leaf(leafName);
        // Either part can be missing, and the caller then gets null instead of a blend without a
        // leaf.
        if (blend == nullptr || leaf == nullptr)
            return nullptr;
        blend->SetTree(leaf);
        return blend;
    }

    // Kinds is worked out from the stand alone, so a pointer to a derived blend may be passed and
    // converts to the stand's blend type.
    template <class Kinds>
    void Show(BlendKickStand<Kinds>* blendStand, typename BlendKickStand<Kinds>::Blend* blend)
    {
        // False means no relayout is asked of the panel, as nothing has been placed yet. Place
        // then sets out the controls.
        blendStand->SetBlend(blend, false);
        blendStand->Place(StandX, StandY);
        panel->Refresh();
        EmbeddedArvelle::Pump(50);
        // Comes last, so that a test counts only the requests made after the stand was set up.
        panel->Forget();
    }

    // The screen's pixel at a point of the panel once it has painted.
    // The panel's picture as its paint handler draws it. Read from a bitmap,
    // not the screen: under software GL a window lying over the 3-D view can
    // show black on the screen although its own picture is right.
    wxColour DrawnPixel(int x, int y)
    {
        wxBitmap picture(StandWidth, StandHeight, 24);
        {
            // The block ends the memory DC before the bitmap is read, because a bitmap should not
            // be converted while a DC still has it selected.
            wxMemoryDC dc(picture);
            panel->PaintOn(dc);
        }
        return imagepixels::PixelOf(picture.ConvertToImage(), x, y);
    }

    wxFrame* frame = nullptr;
    StandPanel* panel = nullptr;
    // Owned here, unlike the panel, which goes with its frame. It has to be released before the
    // frame, whose panel is the parent of its controls.
    std::unique_ptr<MUIKickStand> stand;
    VornListBoxInfo boxSkin;
    VornListBoxInfo buttonSkin;
    std::set<Plugged*> before;
    bool modifiedBefore = false;
};

TEST_F(KickStand, EachBlendKindUnfoldsItsOwnControlsAtTheirPlaces)
{
    using S = MUIKickStand;
    // The rows add up in steps of 20: the type list alone is 20 high, the curve button makes it
    // 40, and a procedural blend has the type list, the leaf list and four part rows, 120 in all.
    const struct
    {
        unsigned type;
        int kind;
        int height;
        std::set<unsigned> shown;
    } cases[] = {
        {MaterialBlendType::Add, S::SimpleBlend, 20, {S::TypeList}},
        {MaterialBlendType::Altitude, S::CurveBlend, 40, {S::TypeList, S::CurveButton}},
        {MaterialBlendType::Procedural, S::ProceduralBlend, 120,
         {S::TypeList, S::FractalList, S::DistortionList, S::CoordinatesList, S::OutputStack, S::FractalStack,
          S::DistortionStack, S::CoordinatesStack, S::FractalButton, S::DistortionButton, S::CoordinatesButton,
          S::OutputButton, S::LeafList}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        // A procedural blend needs a leaf to drive it before its column has anything to show, so
        // it is made by the helper that gives it one.
        SimpleMatBlend* blend = c.type == MaterialBlendType::Procedural ? ProceduralBlend("drive")
                                                                        : MaterialBlend(c.type);
        ASSERT_NE(blend, nullptr);
        MUIMaterialKickStand* s = MaterialStand();
        Show(s, blend);
        EXPECT_EQ(s->GetKind(), c.kind);
        EXPECT_EQ(s->GetHeight(), c.height);
        EXPECT_EQ(ShownControls(*s), c.shown);
        EXPECT_EQ(PlaceOf(*s, S::TypeList), wxPoint(StandX + 16, StandY));
        auto* types = dynamic_cast<VornListBox*>(s->GetControl(S::TypeList));
        // Reads the type back from the data of the selected item, which shows that the list has
        // picked the row of the blend it was given.
        EXPECT_EQ(BlendTypeOfData(types->GetItemData(types->GetSelected())), c.type);
        if (c.kind == S::CurveBlend)
        {
            // With the stand at (86, 131) this is (83, 153), on the row below the type list.
            EXPECT_EQ(PlaceOf(*s, S::CurveButton), wxPoint(StandX - 3, StandY + 22));
        }
        // Hiding has to take away all the controls. One left behind would still lie on the panel
        // and take clicks.
        s->Hide();
        EXPECT_TRUE(ShownControls(*s).empty());
    }
}

TEST_F(KickStand, ProceduralColumnStandsAtItsRowsAndShowsTheLeafsParts)
{
    using S = MUIKickStand;
    ProceduralMatBlend* blend = ProceduralBlend("drive");
    ASSERT_NE(blend, nullptr);
    MUITextureLeaf* leaf = blend->GetTree();
    MUIMaterialKickStand* s = MaterialStand();
    Show(s, blend);

    EXPECT_EQ(PlaceOf(*s, S::LeafList), wxPoint(StandX + 16, StandY + 23));
    const unsigned chips[] = {S::OutputStack, S::FractalStack, S::DistortionStack, S::CoordinatesStack};
    // The chips stand in a column 20 pixels apart, at 45, 65, 85 and 105 below the stand's top.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(PlaceOf(*s, chips[k]), wxPoint(StandX, StandY + 45 + 20 * k));
    const unsigned texts[] = {S::OutputButton, S::FractalButton, S::DistortionButton, S::CoordinatesButton};
    // The text buttons run down the same four rows, 2 pixels above the chips: 43, 63, 83 and 103.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(PlaceOf(*s, texts[k]), wxPoint(StandX + 28, StandY + 43 + 20 * k));
    const unsigned lists[] = {S::FractalList, S::DistortionList, S::CoordinatesList};
    // At 63, 83 and 103 the lists share the rows of the fractal, distortion and coordinates
    // buttons. The output row has a button but no list.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(PlaceOf(*s, lists[k]), wxPoint(StandX + 16, StandY + 63 + 20 * k));

    // A new leaf has no fractal or distortion and planet coordinates.
    auto* coordinates = dynamic_cast<VornListButton*>(s->GetControl(S::CoordinatesList));
    auto* coordinatesFactory = static_cast<Plugin*>(coordinates->GetItemData(coordinates->GetSelected()));
    ASSERT_NE(coordinatesFactory, nullptr);
    EXPECT_EQ(coordinatesFactory->ObjectID(), leaf->GetCoordinates()->ObjectID());
    // The button repeats the text of the list's selected item, so the two have to be kept in step
    // whenever a part changes.
    EXPECT_EQ(dynamic_cast<VornTextPushButton*>(s->GetControl(S::CoordinatesButton))->GetText(),
              coordinates->GetItemText(coordinates->GetSelected()));
    for (const unsigned id : {S::FractalButton, S::DistortionButton})
        EXPECT_EQ(dynamic_cast<VornTextPushButton*>(s->GetControl(id))->GetText(), "None");
    EXPECT_EQ(dynamic_cast<VornTextPushButton*>(s->GetControl(S::OutputButton))->GetText(), "Output Control");
    EXPECT_TRUE(LitChips(*s).empty());
    // The chips show which part is being edited and are not there to be clicked.
    for (const unsigned chip : chips)
        EXPECT_FALSE(s->GetControl(chip)->GetEnabled());

    // The leaf list: its own leaf, the conversion, then the other leaves.
    auto* leaves = dynamic_cast<VornListBox*>(s->GetControl(S::LeafList));
    // The first two rows are fixed. How many leaves follow depends on what is in the world, so the
    // count has only a lower limit.
    ASSERT_GE(leaves->GetCount(), 2);
    EXPECT_EQ(leaves->GetItemText(0), "drive");
    EXPECT_EQ(leaves->GetItemText(1), "Convert To Function...");
    EXPECT_EQ(leaves->GetSelected(), 0);
}

TEST_F(KickStand, ButtonsAskThePanelForCurvesGraphsAndParts)
{
    using S = MUIKickStand;
    SimpleMatBlend* curve = MaterialBlend(MaterialBlendType::Slope);
    ASSERT_NE(curve, nullptr);
    MUIMaterialKickStand* s = MaterialStand();
    Show(s, curve);
    realpointer::ClickAt(realpointer::ScreenCentre(s->GetControl(S::CurveButton)));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !panel->curveBlends.empty(); }, EffectWaitMs));
    EXPECT_EQ(panel->curveBlends, std::vector<ParamObj*>{curve});

    ProceduralMatBlend* blend = ProceduralBlend("drive");
    ASSERT_NE(blend, nullptr);
    // The same stand is given another blend. Show also clears the records, so the curve request
    // above is not counted below.
    Show(s, blend);
    realpointer::ClickAt(realpointer::ScreenCentre(s->GetControl(S::OutputButton)));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !panel->shownParams.empty(); }, EffectWaitMs));
    EXPECT_EQ(panel->shownParams.back(), blend->GetTree()->GetOutputFunction());
    // One chip at a time is lit. The click on the coordinates button further down has to put this
    // one out as well as light its own.
    EXPECT_EQ(LitChips(*s), std::vector<unsigned>{S::OutputStack});
    realpointer::ClickAt(realpointer::ScreenCentre(s->GetControl(S::CoordinatesButton)));
    // The records are not cleared between the two clicks, so the second request is the one that
    // brings the count to 2.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return panel->shownParams.size() == 2; }, EffectWaitMs));
    EXPECT_EQ(panel->shownParams.back(), blend->GetTree()->GetCoordinates());
    EXPECT_EQ(LitChips(*s), std::vector<unsigned>{S::CoordinatesStack});
    // Without a fractal its button shows nothing and lights nothing.
    realpointer::ClickAt(realpointer::ScreenCentre(s->GetControl(S::FractalButton)));
    // This click should do nothing, so there is no change to wait for. The input has to be handled
    // first, or the unchanged count would prove nothing.
    ASSERT_TRUE(HandleSentInput());
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(panel->shownParams.size(), 2u);
    EXPECT_EQ(LitChips(*s), std::vector<unsigned>{S::CoordinatesStack});
}

TEST_F(KickStand, ChoosingABlendTypeAsksThePanelAndTheNewBlendResizesTheStand)
{
    using S = MUIKickStand;
    MUIMaterial* tree = MaterialTree(MaterialBlendType::Add);
    ASSERT_NE(tree, nullptr);
    MUIMaterialKickStand* s = MaterialStand();
    Show(s, tree->GetBlend(0));
    auto* types = dynamic_cast<VornListBox*>(s->GetControl(S::TypeList));
    EXPECT_EQ(Texts(types), (std::vector<std::string>{"Average", "Add", "Subtract", "Multiply", "Minimum",
                                                      "Maximum", "Slope", "Altitude", "Blend"}));
    // Found by its text, so the choice does not rest on the position of the row.
    Choose(types, IndexOfText(types, "Altitude"));
    ASSERT_EQ(panel->blendTypes, std::vector<unsigned>{MaterialBlendType::Altitude});

    // What the panel does with it: a new blend in the node, given to the
    // shown stand with relayout.
    ASSERT_TRUE(tree->SetBlendNode(0, MaterialBlendType::Altitude));
    tree->RebuildTree();
    // The blend is fetched again, since the node now holds a new one. Passing IsShown as the
    // second argument lets the shown stand ask for its new height, from 20 to 40.
    s->SetBlend(tree->GetBlend(0), s->IsShown());
    EXPECT_EQ(panel->resizes, (std::vector<std::pair<int, int>>{{40, 20}}));
    EXPECT_EQ(ShownControls(*s), (std::set<unsigned>{S::TypeList, S::CurveButton}));
}

TEST_F(KickStand, ChoosingTheAssignedFractalChangesNothingButStillShowsIt)
{
    using S = MUIKickStand;
    ProceduralMatBlend* blend = ProceduralBlend("drive");
    ASSERT_NE(blend, nullptr);
    MUITextureLeaf* leaf = blend->GetTree();
    MUIMaterialKickStand* s = MaterialStand();
    Show(s, blend);
    auto* fractals = dynamic_cast<VornListButton*>(s->GetControl(S::FractalList));
    // Row 0 is "None", so at least one plug-in has to follow it for row 1 to be a real choice.
    ASSERT_GE(fractals->GetCount(), 2) << "no fractal plug-in offered";
    EXPECT_EQ(fractals->GetItemText(0), "None");
    const int item = 1;
    const std::string name = fractals->GetItemText(item);

    Choose(fractals, item);
    Function* fractal = leaf->GetFractal();
    ASSERT_NE(fractal, nullptr);
    EXPECT_EQ(fractal->ObjectID(), static_cast<Plugin*>(fractals->GetItemData(item))->ObjectID());
    EXPECT_EQ(panel->previewUpdates, 1);
    // On a material stand a new part is shown twice. The whole list is compared, so a change in
    // that number is noticed as well.
    EXPECT_EQ(panel->shownParams, (std::vector<ParamObj*>{fractal, fractal}));

    panel->Forget();
    // The text is blanked and a wrong chip lit by hand. If choosing the same item again did
    // nothing at all, these would stay and the checks below would fail.
    dynamic_cast<VornTextPushButton*>(s->GetControl(S::FractalButton))->SetText("");
    dynamic_cast<VornButton*>(s->GetControl(S::OutputStack))->SetOn(true);
    Choose(fractals, item);
    EXPECT_EQ(leaf->GetFractal(), fractal);
    // The leaf has not changed, so no preview is made anew. The part is still shown, once this
    // time and not twice as when it was first assigned.
    EXPECT_EQ(panel->previewUpdates, 0);
    EXPECT_EQ(panel->shownParams, std::vector<ParamObj*>{fractal});
    // The node preview is cleared with null first and then set to the leaf's output function, in
    // that order.
    EXPECT_EQ(panel->nodePreviews, (std::vector<ParamObj*>{nullptr, leaf->GetOutputFunction()}));
    EXPECT_EQ(dynamic_cast<VornTextPushButton*>(s->GetControl(S::FractalButton))->GetText(), name);
    EXPECT_EQ(LitChips(*s), std::vector<unsigned>{S::FractalStack});

    // "None" takes it away again.
    panel->Forget();
    Choose(fractals, 0);
    EXPECT_EQ(leaf->GetFractal(), nullptr);
    EXPECT_EQ(panel->previewUpdates, 1);
    EXPECT_EQ(dynamic_cast<VornTextPushButton*>(s->GetControl(S::FractalButton))->GetText(), "None");
    EXPECT_FALSE(ChipOn(*s, S::FractalStack));
}

TEST_F(KickStand, TextureStandStopsAtAnAssignedPartAndLeavesTheNodePreview)
{
    using S = MUIKickStand;
    auto* blend = dynamic_cast<ProceduralTexBlend*>(TextureBlend(LeafFunctionIds::ProceduralBlend));
    ASSERT_NE(blend, nullptr);
    MUITextureLeaf* leaf = Leaf("mask");
    ASSERT_NE(leaf, nullptr);
    blend->SetTree(leaf);
    MUITextureKickStand* s = TextureStand();
    // The same six rows as in a material stand, so the height is 120 here too.
    Show(s, static_cast<SimpleTexBlend*>(blend));
    EXPECT_EQ(s->GetHeight(), 120);
    auto* distortions = dynamic_cast<VornListButton*>(s->GetControl(S::DistortionList));
    ASSERT_GE(distortions->GetCount(), 2) << "no distortion plug-in offered";

    Choose(distortions, 1);
    Function* distortion = leaf->GetDistortion();
    ASSERT_NE(distortion, nullptr);
    EXPECT_EQ(panel->previewUpdates, 1);
    // One request where the material stand makes two, and neither a node preview nor a lit chip
    // goes with it.
    EXPECT_EQ(panel->shownParams, std::vector<ParamObj*>{distortion});
    EXPECT_TRUE(panel->nodePreviews.empty());
    EXPECT_TRUE(LitChips(*s).empty());

    panel->Forget();
    Choose(distortions, 1);
    EXPECT_EQ(leaf->GetDistortion(), distortion);
    EXPECT_EQ(panel->previewUpdates, 0);
    // Where a material stand shows the part again, a texture stand stops as soon as it finds the
    // part already assigned.
    EXPECT_TRUE(panel->shownParams.empty());

    // The records are not cleared before this step, but the last choice left them empty, so the
    // single preview update comes from taking the part away.
    Choose(distortions, 0);
    EXPECT_EQ(leaf->GetDistortion(), nullptr);
    EXPECT_EQ(panel->previewUpdates, 1);
    EXPECT_TRUE(panel->shownParams.empty());
}

TEST_F(KickStand, TerrainAndLeafFlagsChooseTheBlendTypesAndCoordinatesOffered)
{
    using S = MUIKickStand;
    namespace ids = LeafFunctionIds;
    const unsigned planet = ids::PlanetCoordinates;
    const unsigned altitude = ids::AltitudeCoordinates;
    const unsigned slope = ids::SlopeCoordinates;
    const unsigned scatterfall = ids::ScatterfallCoordinates;
    MUITextureLeaf* edited = Leaf("edited");
    ASSERT_NE(edited, nullptr);
    // Scatterfall is offered only for a leaf without terrain. With terrain both slope and
    // scatterfall are missing, leaf or not. Other coordinates may be in the list as well, since
    // the check covers only the ids named here.
    const struct
    {
        bool forLeaf;
        int terrain;
        std::set<unsigned> offered;
        std::set<unsigned> refused;
    } cases[] = {
        {false, 0, {planet, altitude, slope}, {scatterfall}},
        {true, 0, {planet, altitude, slope, scatterfall}, {}},
        {false, 1, {planet, altitude}, {slope, scatterfall}},
        {true, 1, {planet, altitude}, {slope, scatterfall}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.forLeaf) + " " + std::to_string(c.terrain));
        MUITextureKickStand* s = TextureStand(c.forLeaf ? edited : nullptr, c.terrain);
        // From here the set hides the namespace alias of the same name. ids:: further down still
        // works, because the lookup before a scope operator passes over variables.
        const std::set<unsigned> ids =
            FactoryIds(dynamic_cast<VornListButton*>(s->GetControl(S::CoordinatesList)));
        for (const unsigned id : c.offered)
            EXPECT_EQ(ids.count(id), 1u) << std::hex << id;
        for (const unsigned id : c.refused)
            EXPECT_EQ(ids.count(id), 0u) << std::hex << id;
        auto* types = dynamic_cast<VornListBox*>(s->GetControl(S::TypeList));
        // With terrain the Slope and Altitude types are left out, which turns nine entries into
        // seven.
        if (c.terrain != 0)
            EXPECT_EQ(Texts(types), (std::vector<std::string>{"Average", "Add", "Subtract", "Multiply", "Minimum",
                                                              "Maximum", "Blend"}));
        else
            EXPECT_EQ(types->GetCount(), 9);
        // The procedural type is the last row in both forms of the list, although its index
        // differs.
        EXPECT_EQ(BlendTypeOfData(types->GetItemData(types->GetCount() - 1)), ids::ProceduralBlend);
    }
}

TEST_F(KickStand, ABlendTheTypeListDoesNotOfferIsNotShown)
{
    SimpleTexBlend* slope = TextureBlend(LeafFunctionIds::SlopeBlend);
    ASSERT_NE(slope, nullptr);
    // The terrain form of the list has no Slope row, so there is nothing the type list could
    // select for this blend. The stand still knows the kind, but Place shows none of its controls.
    MUITextureKickStand* s = TextureStand(nullptr, 1);
    Show(s, slope);
    EXPECT_EQ(s->GetKind(), MUIKickStand::CurveBlend);
    EXPECT_TRUE(ShownControls(*s).empty());
    EXPECT_FALSE(s->IsShown());

    // Replaces the stand above, so s must not be used after this line. The same blend does show
    // here, which puts the difference down to the type list alone.
    MUITextureKickStand* plain = TextureStand(nullptr, 0);
    Show(plain, slope);
    EXPECT_EQ(ShownControls(*plain), (std::set<unsigned>{MUIKickStand::TypeList, MUIKickStand::CurveButton}));
}

TEST_F(KickStand, ConvertingTheLeafLeavesAFortyPixelStandOfferingTheOtherLeaves)
{
    using S = MUIKickStand;
    ProceduralMatBlend* blend = ProceduralBlend("drive");
    ASSERT_NE(blend, nullptr);
    MUITextureLeaf* procedural = blend->GetTree();
    MUITextureLeaf* other = Leaf("other");
    MUITextureLeaf* colour = Leaf("tint", true);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(colour, nullptr);
    MUIMaterialKickStand* s = MaterialStand();
    Show(s, blend);
    auto* leaves = dynamic_cast<VornListBox*>(s->GetControl(S::LeafList));
    EXPECT_LT(IndexOfText(leaves, "other"), IndexOfText(leaves, "tint"));

    // Row 1 is the conversion and not a leaf, whatever other leaves are in the world.
    Choose(leaves, 1);
    MUITextureLeaf* converted = blend->GetTree();
    ASSERT_NE(converted, nullptr);
    EXPECT_NE(converted, procedural);
    EXPECT_FALSE(converted->IsProcedural());
    EXPECT_TRUE(s->IsConverted());
    EXPECT_EQ(s->GetHeight(), 40);
    // The stand drops from six rows to two, and asks the panel once to close the gap.
    EXPECT_EQ(panel->resizes, (std::vector<std::pair<int, int>>{{40, 120}}));
    EXPECT_EQ(ShownControls(*s), (std::set<unsigned>{S::TypeList, S::LeafList, S::GraphButton}));
    // The graph button takes the place where a curve blend has its curve button.
    EXPECT_EQ(PlaceOf(*s, S::GraphButton), wxPoint(StandX - 3, StandY + 22));
    EXPECT_EQ(panel->nodePreviews.back(), converted->GetOutputFunction());
    // The blend's own leaf still has the first row but under a fixed text. The former leaf, still
    // in the world, is listed among the others again.
    EXPECT_EQ(leaves->GetItemText(0), "Function Graph");
    EXPECT_EQ(IndexOfText(leaves, "Convert To Function..."), -1);
    EXPECT_GE(IndexOfText(leaves, "drive"), 0);
    EXPECT_GE(IndexOfText(leaves, "other"), 0);
    // The leaf is a function already, so converting a second time is refused and changes nothing.
    EXPECT_FALSE(s->ConvertToFunction());

    realpointer::ClickAt(realpointer::ScreenCentre(s->GetControl(S::GraphButton)));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !panel->graphBlends.empty(); }, EffectWaitMs));
    EXPECT_EQ(panel->graphBlends, std::vector<ParamObj*>{blend});
}

TEST_F(KickStand, ReplacingAConvertedLeafDeletesItAndItsUnusedFunction)
{
    using S = MUIKickStand;
    ProceduralMatBlend* blend = ProceduralBlend("drive");
    ASSERT_NE(blend, nullptr);
    MUITextureLeaf* procedural = blend->GetTree();
    MUITextureLeaf* other = Leaf("other");
    ASSERT_NE(other, nullptr);
    MUIMaterialKickStand* s = MaterialStand();
    Show(s, blend);
    // Called directly and not through the list, since the choice itself is covered by the test
    // before this one.
    ASSERT_TRUE(s->ConvertToFunction());
    MUITextureLeaf* converted = blend->GetTree();
    ASSERT_NE(converted, nullptr);
    Function* general = converted->GetGeneralFunction();
    ASSERT_NE(general, nullptr);
    // Makes sure the function is in the world now, so that its absence after the replacement means
    // that it was deleted.
    ASSERT_TRUE(globalCore->IsWorldObject(general));

    // Drops what the conversion itself asked for, so the counts below belong to the replacement.
    panel->Forget();
    auto* leaves = dynamic_cast<VornListBox*>(s->GetControl(S::LeafList));
    Choose(leaves, IndexOfText(leaves, "other"));
    EXPECT_EQ(blend->GetTree(), other);
    // The pointer is dead by now. It may be looked up as an address but must not be followed.
    EXPECT_FALSE(globalCore->IsWorldObject(converted));
    EXPECT_FALSE(globalCore->TextureLeaves().Contains(converted));
    EXPECT_FALSE(globalCore->IsWorldObject(general));
    // The new leaf is procedural, so the stand unfolds from 40 back to its full 120.
    EXPECT_EQ(s->GetHeight(), 120);
    EXPECT_EQ(panel->sharingRefreshes, 1);
    EXPECT_EQ(panel->previewUpdates, 1);
    EXPECT_EQ(panel->nodePreviews.back(), other->GetOutputFunction());

    // A procedural leaf replaced stays in the world.
    Choose(leaves, IndexOfText(leaves, "drive"));
    EXPECT_EQ(blend->GetTree(), procedural);
    EXPECT_TRUE(globalCore->IsWorldObject(other));
    EXPECT_TRUE(globalCore->TextureLeaves().Contains(other));
}

TEST_F(KickStand, LeafStandEditsItsLeafInAnEightyPixelColumn)
{
    using S = MUIKickStand;
    MUITextureLeaf* leaf = Leaf("leaf");
    ASSERT_NE(leaf, nullptr);
    // Made without a leaf, which SetLeaf hands over afterwards. It does not go through Show,
    // because that helper takes a blend and this stand has none.
    auto* s = Make<MUITextureLeafKickStand>(boxSkin, buttonSkin, 0, static_cast<MUITextureLeaf*>(nullptr), 0);
    EXPECT_EQ(s->GetControl(S::TypeList), nullptr);
    // Four part rows of 20. The type and leaf rows of a blend stand are missing.
    EXPECT_EQ(s->GetHeight(), 80);
    s->SetLeaf(leaf, false);
    s->Place(StandX, StandY);
    EmbeddedArvelle::Pump(50);
    EXPECT_EQ(ShownControls(*s),
              (std::set<unsigned>{S::FractalList, S::DistortionList, S::CoordinatesList, S::OutputStack,
                                  S::FractalStack, S::DistortionStack, S::CoordinatesStack, S::FractalButton,
                                  S::DistortionButton, S::CoordinatesButton, S::OutputButton}));
    // The column sits 40 pixels higher than in a blend stand: the output button moves from 43 to
    // 3, the coordinates list from 103 to 63 and its chip from 105 to 65.
    EXPECT_EQ(PlaceOf(*s, S::OutputButton), wxPoint(StandX + 28, StandY + 3));
    EXPECT_EQ(PlaceOf(*s, S::CoordinatesList), wxPoint(StandX + 16, StandY + 63));
    EXPECT_EQ(PlaceOf(*s, S::CoordinatesStack), wxPoint(StandX, StandY + 65));

    auto* fractals = dynamic_cast<VornListButton*>(s->GetControl(S::FractalList));
    ASSERT_GE(fractals->GetCount(), 2);
    panel->Forget();
    Choose(fractals, 1);
    ASSERT_NE(leaf->GetFractal(), nullptr);
    EXPECT_EQ(panel->previewUpdates, 1);
    // The leaf stand shows a new part twice and lights its chip, where the texture blend stand
    // above asks once and lights none.
    EXPECT_EQ(panel->shownParams, (std::vector<ParamObj*>{leaf->GetFractal(), leaf->GetFractal()}));
    EXPECT_EQ(LitChips(*s), std::vector<unsigned>{S::FractalStack});

    auto* coordinates = dynamic_cast<VornListButton*>(s->GetControl(S::CoordinatesList));
    // Looked up by factory id, because the row depends on which plug-ins are loaded.
    const int slope = FindFactoryItem(*coordinates, LeafFunctionIds::SlopeCoordinates);
    ASSERT_GE(slope, 0);
    Choose(coordinates, slope);
    EXPECT_EQ(leaf->GetCoordinates()->ObjectID(), LeafFunctionIds::SlopeCoordinates);
    EXPECT_EQ(LitChips(*s), std::vector<unsigned>{S::CoordinatesStack});
    EXPECT_EQ(dynamic_cast<VornTextPushButton*>(s->GetControl(S::CoordinatesButton))->GetText(),
              coordinates->GetItemText(slope));
}

TEST_F(KickStand, MaterialTypeStandOffersLeafKindsAndReportsTheChoice)
{
    using S = MUIKickStand;
    auto* material = dynamic_cast<Material*>(globalCore->Create(StandardMaterial::ID));
    ASSERT_NE(material, nullptr);
    // Takes only the list box skin, as it has a type list and none of the part lists that need the
    // button skin.
    auto* s = Make<MUIMaterialTypeKickStand>(boxSkin);
    auto* kinds = dynamic_cast<VornListBox*>(s->GetControl(S::TypeList));
    const int standard = FindFactoryItem(*kinds, StandardMaterial::ID);
    ASSERT_GE(standard, 0);
    // The tooltip goes through the program's message table, so the test compares with the
    // looked-up text and not with the key.
    EXPECT_EQ(kinds->GetToolTipText(), wxString::FromUTF8(GlobalAssetManager.GetMessage("Set Material Type").c_str()));

    // Clears the selection without reporting it. Whatever is selected later then comes from the
    // stand and is not left over from its construction.
    kinds->SetSelected(-1, false);
    s->SetMaterial(material, false);
    // SetMaterial alone does not touch the list. The selection follows when Place shows the stand.
    EXPECT_EQ(kinds->GetSelected(), -1);
    s->Place(StandX, StandY);
    EmbeddedArvelle::Pump(50);
    EXPECT_EQ(kinds->GetSelected(), standard);
    EXPECT_EQ(ShownControls(*s), std::set<unsigned>{S::TypeList});
    EXPECT_EQ(PlaceOf(*s, S::TypeList), wxPoint(StandX + 16, StandY));

    // The kind chosen is the one already selected, and the panel has to be told of it all the
    // same.
    Choose(kinds, standard);
    ASSERT_EQ(panel->materialTypes.size(), 1u);
    EXPECT_EQ(panel->materialTypes.front()->ObjectID(), StandardMaterial::ID);
}

TEST_F(KickStand, DrawsItsLinesAndChipsIntoThePanel)
{
    const wxColour line = SkinColour("mui_editor_fg");
    const wxColour ground = SkinColour("mui_editor_bg");
    const VornwxBitmapCache* chips = SkinImages("mui_texture_stack.sts");
    ASSERT_NE(chips, nullptr);
    const wxBitmap* chip = nullptr;
    ASSERT_TRUE(chips->GetImage(VORNIMAGE_OFF, chip));
    ASSERT_EQ(chip->GetSize(), wxSize(9, 9));
    // The chip is 9 x 9, so (4, 4) is its middle pixel. A drawn chip is recognised by that colour.
    const wxColour chipCentre = imagepixels::PixelOf(chip->ConvertToImage(), 4, 4);
    // Returns an AssertionResult instead of a bool, so a failure prints the colour that was really
    // drawn.
    const auto near = [](const wxColour& a, const wxColour& b) {
        return imagepixels::ColourDistance(a, b) <= 6 ? ::testing::AssertionSuccess()
                                                      : ::testing::AssertionFailure() << a.GetAsString().ToStdString();
    };
    const int x = StandX;
    const int y = StandY;

    ProceduralMatBlend* blend = ProceduralBlend("drive");
    ASSERT_NE(blend, nullptr);
    MUIMaterialKickStand* s = MaterialStand();
    Show(s, blend);
    // The middle at 9 puts the chip's top at 5, and the one below it at 25. Both are drawn by the
    // stand itself: child controls are not part of the picture DrawnPixel makes.
    EXPECT_TRUE(near(DrawnPixel(x + 4, y + 9), chipCentre));
    EXPECT_TRUE(near(DrawnPixel(x + 4, y + 29), chipCentre));
    // These rows fall in the gaps between chips, which cover 5 to 13, 25 to 33 and so on every 20
    // pixels, so the joining line is what shows there.
    for (const int dy : {20, 40, 60, 80, 100})
        EXPECT_TRUE(near(DrawnPixel(x + 4, y + dy), line)) << dy;
    // The diagonal to the node is smoothed: its first pixel is nearer the
    // line's colour than the ground's.
    const wxColour joint = DrawnPixel(x + 4, y + 4);
    EXPECT_LT(imagepixels::ColourDistance(joint, line), imagepixels::ColourDistance(joint, ground));

    SimpleMatBlend* curve = MaterialBlend(MaterialBlendType::Altitude);
    ASSERT_NE(curve, nullptr);
    Show(s, curve);
    EXPECT_TRUE(near(DrawnPixel(x + 5, y + 18), line));
    // This point lay on the line of the 120 pixel stand a moment ago. A curve blend is 40 high, so
    // the panel's ground must show again.
    EXPECT_TRUE(near(DrawnPixel(x + 4, y + 40), ground));

    MUITextureLeaf* leaf = Leaf("leaf");
    auto* leafStand = Make<MUITextureLeafKickStand>(boxSkin, buttonSkin, 0, static_cast<MUITextureLeaf*>(nullptr), 0);
    leafStand->SetLeaf(leaf, false);
    leafStand->Place(x, y);
    // In a leaf stand the chips begin at 5, 25, 45 and 65, so rows 20 and 60 are again between two
    // of them.
    EXPECT_TRUE(near(DrawnPixel(x + 4, y + 20), line));
    EXPECT_TRUE(near(DrawnPixel(x + 4, y + 60), line));
    leafStand->Hide();
    // The panel still calls Draw on the hidden stand, which must then draw nothing.
    EXPECT_TRUE(near(DrawnPixel(x + 4, y + 20), ground));
}
} // namespace
