// The basis function editor in the running program, in edit mode, under
// Xvfb: how edit mode reaches it, its plot's grey levels and read-outs, the
// zoom buttons pressed with the real pointer, what makes the plot follow the
// noise, and its closing when the noise is deleted.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/weakref.h>

#include "TextFit.h"
#include "EditPanelsTest.h"
#include "RealPointer.h"
#include "VornCore/Core.h"
#include "VornCore/GradientNoise.h"
#include "VornCore/Noise.h"
#include "VornCore/Param.h"
#include "VornTesting/EffectWait.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornNode.h"
#include "VornUI/VornPushButton.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/binding/MUITreeSubPrimSelect.h"
#include "edit/editors/NoisePreviewWindow.h"
#include "edit/editors/VornMUIGenParamEdit.h"
#include "edit/editors/VornMUINoiseEdit.h"
#include "edit/panels/EditorCatalogue.h"
#include "shell/EmbeddedArvelle.h"
#include "services/GlobalAssets.h"

namespace
{
// Checks the basis function editor against noises whose values can be worked out by hand: a ramp
// with a known smallest and largest point, and a flat noise with no range. The fixture closes any
// open editors, opens one on a noise through the main window, and keeps the editor and its preview
// for the test to read pixels and read-outs from. Objects a test puts in the shared world are
// recorded, so that TearDown can close the editors first and then delete what is still there.
// Clicks go through the real pointer, so the tests pump events until a button is on screen or an
// effect shows.
constexpr int NoisePlotSide = NoisePreviewWindow::PlotSide;

// amplitude x (x + y): the smallest value at the plot's first pixel, the
// largest at its last, and a parameter that changes them.
class RampNoise : public Noise
{
public:
    // The parameter slot has to exist before it can be filled, so SetNumParams comes before
    // SetParam. The amplitude starts at 1, which is what the expected read-outs of the unchanged
    // ramp are worked from.
    RampNoise()
    {
        SetNumParams(1);
        auto* amplitude = new SParam<double>(this, 1.0, 0.0, 100.0);
        amplitude->SetName("Amplitude");
        SetParam(0, amplitude);
        SetName("Ramp");
    }
    unsigned ObjectID() const override { return 0x7E570101; }
    double Value1D(double x, FunContext*) const override { return Amplitude() * x; }
    double Value2D(const Vec2d& p, FunContext*) const override { return Amplitude() * (p.x + p.y); }
    double Value3D(const Vec3d& p, FunContext*) const override { return Amplitude() * (p.x + p.y); }
    double Value4D(const Vec4d& p, FunContext*) const override { return Amplitude() * (p.x + p.y); }

private:
    // Read from the parameter on every evaluation, with no copy kept, so setting parameter 0 to 2
    // doubles the values the next time the plot is computed.
    double Amplitude() const { return GetParam(0)->GetDouble(nullptr); }
};

// Gives the same value at every point, so the smallest and largest values of a plot are equal and
// the grey scale has no range to divide by.
class FlatNoise : public Noise
{
public:
    explicit FlatNoise(double v) : value(v) {}
    unsigned ObjectID() const override { return 0x7E570102; }
    double Value1D(double, FunContext*) const override { return value; }
    double Value2D(const Vec2d&, FunContext*) const override { return value; }
    double Value3D(const Vec3d&, FunContext*) const override { return value; }
    double Value4D(const Vec4d&, FunContext*) const override { return value; }

private:
    double value;
};

std::string ReadoutText(VornEdit* box)
{
    std::string text;
    box->GetText(text);
    return text;
}

class NoiseEditor : public EditPanelsTest
{
protected:
    // A fatal failure in the base SetUp only returns from that function, so it has to be asked for
    // here before stow is used.
    void SetUp() override
    {
        EditPanelsTest::SetUp();
        if (HasFatalFailure())
            return;
        // Tests count the open editors (1, or 2 for the fractal), so each starts from none. The
        // pump after it lets frames that close later go away.
        stow->CloseAllEditors(nullptr);
        EmbeddedArvelle::Pump(30);
    }

    void TearDown() override
    {
        // Editors go before the noises they show. The pointer is still null if the base SetUp
        // failed before setting it.
        if (stow != nullptr)
            stow->CloseAllEditors(nullptr);
        EmbeddedArvelle::Pump(30);
        // A test may already have deleted an object, so only those still in the world are deleted
        // here.
        for (Plugged* object : added)
            if (InWorld(object))
                globalCore->Delete(object);
        EditPanelsTest::TearDown();
    }

    // Returns its argument with its own type, so a new noise can be added and kept in one
    // expression. The check is EXPECT because a fatal assertion cannot be used in a function that
    // returns a value.
    template <class T>
    T* Added(T* object)
    {
        EXPECT_TRUE(globalCore->Add(object));
        added.push_back(object);
        return object;
    }

    // Returns null when no new noise editor was made, which includes asking again for a noise
    // whose editor is already open. Otherwise it waits for the frame to appear, since real clicks
    // need it on screen.
    VornMUINoiseEdit* Open(Noise* noise)
    {
        auto* editor = dynamic_cast<VornMUINoiseEdit*>(hq->OpenEditorFor(noise));
        if (editor != nullptr)
            EmbeddedArvelle::PumpUntil([editor] { return editor->IsShownOnScreen(); }, EffectWaitMs);
        return editor;
    }

    // The editor on the noise, and its preview, kept in the fixture.
    void OpenWithPreview(Noise* noise)
    {
        editor = Open(noise);
        // A failure here leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_NE(editor, nullptr);
        preview = editor->GetPreview();
        ASSERT_NE(preview, nullptr);
    }

    // The image is a copy of the bitmap as it is now; take a new one after a zoom or a parameter
    // change. The bitmap must exist, as it is dereferenced unchecked.
    static wxImage Plot(const NoisePreviewWindow* preview)
    {
        return preview->GetBitmap()->ConvertToImage();
    }

    std::vector<Plugged*> added;
    // Plain pointers that are not cleared when the frame is destroyed. A test that outlives the
    // frame has to watch it through a wxWeakRef.
    VornMUINoiseEdit* editor = nullptr;
    NoisePreviewWindow* preview = nullptr;
};

TEST_F(NoiseEditor, EditModeOpensItForABasisFunctionOnly)
{
    EXPECT_TRUE(EditorCatalogue::IsBuilt(VornMUINoiseEdit::EditorId));
    auto* noise = dynamic_cast<Noise*>(globalCore->Create(GradientNoise::ID));
    ASSERT_NE(noise, nullptr);
    // Recorded by hand, because Added would also call Add on an object that the core itself
    // created.
    added.push_back(noise);
    noise->SetName("Hills");

    editor = Open(noise);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetEditorID(), 1010);
    EXPECT_EQ(editor->GetTitleText(), "BASIS FUNCTION EDITOR");
    EXPECT_EQ(editor->GetTitle(), "Hills");
    EXPECT_EQ(editor->GetStowImages(), SkinImages("mui_edtstow_basis_function.sts"));
    // The comparison above would also pass if both sides were null, so the images are checked to
    // exist as well.
    EXPECT_NE(editor->GetStowImages(), nullptr);
    EXPECT_TRUE(noise->CurrentlyRegistered(editor));
    preview = editor->GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetParent(), editor->GetSidePanel());
    EXPECT_EQ(preview->GetRect(), wxRect(24, 24, 150, 230));
    ASSERT_NE(editor->GetTree().GetPanel(), nullptr);
    // Asked again, the open editor comes forward; nothing new is made.
    EXPECT_EQ(hq->OpenEditorFor(noise), nullptr);
    EXPECT_EQ(stow->GetOpenEditors().size(), 1u);

    // Any other object is refused by the basis function editor.
    auto* other = dynamic_cast<ParamObj*>(globalCore->Create(0x20001));
    ASSERT_NE(other, nullptr);
    added.push_back(other);
    // A wrong type and a null object are both refused with null, and the count below shows that
    // neither leaves an empty frame behind.
    EXPECT_EQ(hq->OpenEditor(VornMUINoiseEdit::EditorId, other, -1, -1), nullptr);
    EXPECT_EQ(hq->OpenEditor(VornMUINoiseEdit::EditorId, nullptr, -1, -1), nullptr);
    EXPECT_EQ(stow->GetOpenEditors().size(), 1u);
}

TEST_F(NoiseEditor, PlotRunsFromBlackAtTheSmallestValueToWhiteAtTheLargest)
{
    RampNoise* ramp = Added(new RampNoise);
    ASSERT_NO_FATAL_FAILURE(OpenWithPreview(ramp));
    ASSERT_NE(preview->GetBitmap(), nullptr);
    EXPECT_EQ(preview->GetBitmap()->GetSize(), wxSize(150, 230));

    // Pixel (j, i) plots the point (j / 150 x 8, i / 150 x 8): the ramp is
    // 0 at the first pixel and 2 x 149 / 150 x 8 at the last.
    const wxImage image = Plot(preview);
    // Wrong pixels are counted and checked once, so a bad plot gives one failure instead of up to
    // 22,500.
    int wrong = 0;
    for (int i = 0; i < NoisePlotSide; ++i)
        for (int j = 0; j < NoisePlotSide; ++j)
        {
            // The ramp grows with i + j, from 0 to 149 + 149 = 298, and is stretched over 0 to 255
            // and rounded. On the middle diagonal i + j = 149 gives 127.5, which becomes 128.
            const int grey = static_cast<int>((i + j) / 298.0 * 255.0 + 0.5);
            if (image.GetRed(j, i) != grey || image.GetGreen(j, i) != grey || image.GetBlue(j, i) != grey)
                ++wrong;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(image.GetRed(0, 0), 0);
    EXPECT_EQ(image.GetRed(NoisePlotSide - 1, NoisePlotSide - 1), 255);
    // Below the plot the preview keeps the tool-bar colour.
    const wxColour ground = SkinColour("mui_editor_toolbar");
    EXPECT_EQ(wxColour(image.GetRed(75, 200), image.GetGreen(75, 200), image.GetBlue(75, 200)), ground);
    EXPECT_EQ(ReadoutText(preview->GetMinimumReadout()), "Min: 0.000");
    // 2 x 149 / 150 x 8 = 15.8933, shown with three decimals.
    EXPECT_EQ(ReadoutText(preview->GetMaximumReadout()), "Max: 15.893");
    EXPECT_EQ(ReadoutText(preview->GetScaleReadout()), "Scale: 8 Units");

    // A real noise: its darkest pixel is where it is smallest, its brightest
    // where it is largest.
    auto* noise = dynamic_cast<Noise*>(globalCore->Create(GradientNoise::ID));
    ASSERT_NE(noise, nullptr);
    added.push_back(noise);
    // A second preview built directly in the side panel, without an editor of its own, and
    // destroyed at the end of the test.
    auto* gradient = new NoisePreviewWindow(noise, *wxBLACK, *wxWHITE);
    ASSERT_TRUE(gradient->Create(0, 0, editor->GetSidePanel()));
    // Start values far outside the noise's range, so the first sample replaces both.
    double low = 1e50;
    double high = -1e50;
    wxPoint lowAt;
    wxPoint highAt;
    for (int i = 0; i < NoisePlotSide; ++i)
        for (int j = 0; j < NoisePlotSide; ++j)
        {
            // The same sample points as the plot: column j gives x and row i gives y, each as a
            // fraction of 150 times the side of 8. A swapped pair would put the darkest and
            // brightest pixels in the wrong place.
            const double v = noise->Evaluate2D(j / 150.0 * 8.0, i / 150.0 * 8.0);
            if (v < low)
                low = v, lowAt = wxPoint(j, i);
            if (v > high)
                high = v, highAt = wxPoint(j, i);
        }
    // Without a range the plot would be flat grey, and the black and white checks below would mean
    // nothing.
    ASSERT_LT(low, high);
    const wxImage plot = Plot(gradient);
    EXPECT_EQ(plot.GetRed(lowAt.x, lowAt.y), 0);
    EXPECT_EQ(plot.GetRed(highAt.x, highAt.y), 255);
    EXPECT_DOUBLE_EQ(gradient->GetMinimum(), low);
    EXPECT_DOUBLE_EQ(gradient->GetMaximum(), high);
    gradient->Destroy();
}

TEST_F(NoiseEditor, ZoomButtonsHalveAndDoubleTheSquareAndShowItsSide)
{
    RampNoise* ramp = Added(new RampNoise);
    ASSERT_NO_FATAL_FAILURE(OpenWithPreview(ramp));
    ASSERT_NE(preview->GetZoomInButton(), nullptr) << "mui_preview_plus.sts";
    ASSERT_NE(preview->GetZoomOutButton(), nullptr) << "mui_preview_minus.sts";
    EXPECT_EQ(preview->GetZoomInButton()->GetPosition(), wxPoint(5, 156));
    // The zoom-out button starts exactly where the zoom-in button ends: its left edge at 5 plus
    // its width.
    EXPECT_EQ(preview->GetZoomOutButton()->GetPosition(), wxPoint(preview->GetZoomInButton()->GetWidth() + 5, 156));

    struct Step
    {
        bool in;
        const char* scale;
        const char* max;
    };
    // The largest value is 2 x 149 / 150 x the square's side.
    const Step steps[] = {{true, "Scale: 4 Units", "Max: 7.947"},
                          {true, "Scale: 2 Units", "Max: 3.973"},
                          {true, "Scale: 1 Units", "Max: 1.987"},
                          {true, "Scale: 0.500 Units", "Max: 0.993"},
                          {false, "Scale: 1 Units", "Max: 1.987"},
                          {false, "Scale: 2 Units", "Max: 3.973"}};
    // From the opening side of 8, four presses in give 4, 2, 1 and 0.5, and two out give 1 and 2.
    // At side 4 the largest value is 2 x 149 / 150 x 4 = 7.947. Each step depends on the one
    // before, so the order matters.
    for (const Step& step : steps)
    {
        // The pointer clicks whatever window is on top at that place, so the editor is brought
        // forward first.
        editor->Raise();
        VornPushButton* button = step.in ? preview->GetZoomInButton() : preview->GetZoomOutButton();
        realpointer::ClickAt(realpointer::ScreenCentre(button));
        ASSERT_TRUE(
            EmbeddedArvelle::PumpUntil([&] { return ReadoutText(preview->GetScaleReadout()) == step.scale; },
                                       EffectWaitMs))
            << step.scale << ", shown: " << ReadoutText(preview->GetScaleReadout());
        EXPECT_EQ(ReadoutText(preview->GetMaximumReadout()), step.max) << step.scale;
        EXPECT_TRUE(textfit::ShowsWhole(preview->GetScaleReadout(), step.scale));
        // The greys are stretched over the current smallest and largest values, so the last pixel
        // stays white at every scale.
        EXPECT_EQ(Plot(preview).GetRed(NoisePlotSide - 1, NoisePlotSide - 1), 255) << step.scale;
    }
}

TEST_F(NoiseEditor, AParameterChangeRedrawsThePlotAndARenameDoesNot)
{
    RampNoise* ramp = Added(new RampNoise);
    ASSERT_NO_FATAL_FAILURE(OpenWithPreview(ramp));
    // Opening has already computed the plot, so later counts are compared with this one.
    const int before = preview->GetRecomputeCount();

    ramp->SetName("Renamed");
    // This pair of arguments refreshes the title and leaves the plot alone, while (-2, -1) at the
    // end of the test recomputes it even though no value has changed.
    ramp->NotifyUIObserversOfChange(-2, -2);
    EmbeddedArvelle::Pump(30);
    EXPECT_EQ(preview->GetRecomputeCount(), before);
    EXPECT_EQ(editor->GetTitle(), "Renamed");

    ramp->GetParam(0)->Set(2.0, nullptr);
    ramp->UICall_Update(0, nullptr, -2);
    // Checked without pumping, so the redraw must happen inside the update call, and exactly once.
    // Doubling the amplitude doubles the maximum: 2 x 15.8933 = 31.787.
    EXPECT_EQ(preview->GetRecomputeCount(), before + 1);
    EXPECT_EQ(ReadoutText(preview->GetMaximumReadout()), "Max: 31.787");

    ramp->NotifyUIObserversOfChange(-2, -1);
    EXPECT_EQ(preview->GetRecomputeCount(), before + 2);
}

// A noise with one value everywhere has no range: every pixel is mid grey,
// never a division by zero.
TEST_F(NoiseEditor, FlatNoiseIsDrawnMidGrey)
{
    const struct
    {
        double value;
        const char* min;
        const char* max;
    } cases[] = {{0.0, "Min: 0.000", "Max: 0.000"},
                 {5.0, "Min: 5.000", "Max: 5.000"},
                 {-3.0, "Min: -3.000", "Max: -3.000"}};
    for (const auto& c : cases)
    {
        // Each value gets its own noise and editor; the earlier editors stay open until TearDown,
        // and the fixture's pointers move to the newest.
        ASSERT_NO_FATAL_FAILURE(OpenWithPreview(Added(new FlatNoise(c.value)))) << c.value;
        const wxImage image = Plot(preview);
        int other = 0;
        for (int i = 0; i < NoisePlotSide; ++i)
            for (int j = 0; j < NoisePlotSide; ++j)
                if (image.GetRed(j, i) != NoisePreviewWindow::FlatGrey || image.GetBlue(j, i) != image.GetRed(j, i))
                    ++other;
        EXPECT_EQ(other, 0) << c.value;
        EXPECT_EQ(ReadoutText(preview->GetMinimumReadout()), c.min);
        EXPECT_EQ(ReadoutText(preview->GetMaximumReadout()), c.max);
    }
}

TEST_F(NoiseEditor, ClosesWhenItsNoiseIsDeleted)
{
    // Not recorded for TearDown, because the test deletes it itself.
    auto* noise = dynamic_cast<Noise*>(globalCore->Create(GradientNoise::ID));
    ASSERT_NE(noise, nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenWithPreview(noise));
    // Weak references turn null when the windows are destroyed, which the fixture's plain pointers
    // cannot show.
    const wxWeakRef<VornMUINoiseEdit> alive(editor);
    const wxWeakRef<NoisePreviewWindow> previewAlive(preview);

    ASSERT_EQ(globalCore->Delete(noise), 1);
    // Not inside the core's call: the frame closes later.
    ASSERT_TRUE(alive);
    // The frame is still alive here but must already have let go of the deleted noise and of the
    // preview that draws it.
    EXPECT_EQ(editor->GetNoise(), nullptr);
    EXPECT_EQ(editor->GetPreview(), nullptr);
    EXPECT_EQ(editor->GetTitle(), "None");
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !alive && !previewAlive; }, EffectWaitMs));
    EXPECT_TRUE(stow->GetOpenEditors().empty());
}

// The terrain's fractal shows its basis function as a row whose arrow opens
// the basis function editor on it.
TEST_F(NoiseEditor, TheFractalsBasisFunctionRowOpensIt)
{
    // Found by its shape: the first world object of type 0 whose first sub-plug is named "Basis
    // Function" and holds a Noise. The number of sub-plugs is checked before slot 0 is read.
    ParamObj* fractal = nullptr;
    const TList<Plugged*>& world = globalCore->WorldObjects();
    for (int i = 0; i < world.Count() && fractal == nullptr; ++i)
        if (auto* object = dynamic_cast<ParamObj*>(world.GetAt(i));
            object != nullptr && object->ObjectType() == 0 && object->NumSubPlugs() > 0 &&
            object->GetSubPlugName(0) == "Basis Function" && dynamic_cast<Noise*>(object->GetSubPlug(0)) != nullptr)
            fractal = object;
    ASSERT_NE(fractal, nullptr) << "the default planet's terrain fractal";
    // The search has already proved the type with a dynamic_cast, so a static one is enough.
    auto* basis = static_cast<Noise*>(fractal->GetSubPlug(0));

    // A function's own editor is the texture editor; its parameters show in
    // the generic one.
    auto* generic = dynamic_cast<VornMUIGenParamEdit*>(hq->OpenEditor(EditorCatalogue::GenericEditor, fractal, -1, -1));
    ASSERT_NE(generic, nullptr);
    generic->SetBodySize(450, 690);
    ASSERT_NE(generic->GetTree().GetBuilder(), nullptr);
    VornNode* node = generic->GetTree().GetBuilder()->FindNode(MUITreeBuilder::NodeSubPlug, 0);
    ASSERT_NE(node, nullptr);
    auto* row = dynamic_cast<MUITreeSubPrimSelect*>(node->GetVornMUIControl());
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->GetPushButton(), nullptr);
    // The row's button has to be on screen, and its frame raised, before the real pointer can
    // press it.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([row] { return row->GetPushButton()->IsShownOnScreen(); }, EffectWaitMs));
    generic->Raise();
    EmbeddedArvelle::Pump(50);

    realpointer::ClickAt(realpointer::ScreenCentre(row->GetPushButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return stow->GetOpenEditors().size() == 2; }, EffectWaitMs));
    // Two editors are open now, the generic one and the new one; the newest is expected last in
    // the list.
    editor = dynamic_cast<VornMUINoiseEdit*>(stow->GetOpenEditors().back());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetNoise(), basis);
}
} // namespace
