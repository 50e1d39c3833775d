// The colour picker dialog inside the running program under Xvfb: the real
// keyboard types into its number edits, the real pointer clicks its field
// and its OK and Cancel buttons; the swatch icon is read off the screen.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "ProgramTest.h"
#include "RealPointer.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/ModalScript.h"
#include "VornUI/ColourPicker.h"
#include "VornUI/HueValueControl.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornPushButton.h"
#include "materialeditors/VornMUIColourPicker.h"
#include "services/GlobalAssets.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
using imagepixels::ColourDistance;
using imagepixels::PixelOf;

// Its three channels differ from one another and from the (0.5, 0.5, 0.75) that a dialog shows
// when no colour was set, so swapped channels or an ignored SetColour fail the comparisons below.
const Color Start(0.2, 0.6, 0.4);

class ColourPickerDialog : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function. Without this check
        // the code would go on to use app; dialog stays null instead, which TearDown allows for.
        if (HasFatalFailure())
            return;
        // As every caller makes it.
        dialog = new VornMUIColourPicker(app->GetMainWindow()->GetFrame(), -1, wxPoint(100, 100));
        ASSERT_NE(dialog->GetPicker(), nullptr);
        dialog->SetColour(Start);
    }
    void TearDown() override
    {
        // Lets go of a button that a click step cut short may have left pressed, since the pointer
        // is shared with the tests that follow.
        wxUIActionSimulator().MouseUp();
        if (dialog != nullptr)
            dialog->Destroy();
        // Destroy on a dialog only queues it for deletion; the events pumped here let it really go
        // before the busy count is checked.
        EmbeddedArvelle::Pump(50);
        EXPECT_EQ(app->GetBusyCount(), 0);
    }

    std::function<void()> Click(wxWindow* window)
    {
        // The click is returned as a step, not done at once: ShowModalAtMouse blocks the test, so
        // the script has to run it while the dialog is open. The button's centre is worked out at
        // that moment, wherever the dialog then is.
        return [window] { realpointer::ClickAt(realpointer::ScreenCentre(window)); };
    }
    std::function<void()> Type(int edit, const std::string& text)
    {
        // The text is captured by value because the argument is gone by the time the step runs.
        // The edit is looked up by its index only then.
        return [this, edit, text] { realpointer::TypeInto(dialog->GetPicker()->GetEdit(edit), text); };
    }
    std::function<void()> Ok() { return Click(dialog->GetOkButton()); }
    std::function<void()> Cancel() { return Click(dialog->GetCancelButton()); }

    VornMUIColourPicker* dialog = nullptr;
};

TEST_F(ColourPickerDialog, IsTheSkinnedPickerOfItsSize)
{
    EXPECT_EQ(dialog->GetTitleText(), "Color Picker");
    EXPECT_EQ(dialog->GetClientSize(), wxSize(350, 250));
    ColourPicker* picker = dialog->GetPicker();
    EXPECT_EQ(picker->GetId(), 101);
    EXPECT_EQ(picker->GetPosition(), wxPoint(10, 65));
    EXPECT_EQ(picker->GetSize(), wxSize(330, 170));
    EXPECT_EQ(picker->GetColourRGB(), Start);

    // Two-step construction builds the same dialog.
    VornMUIColourPicker twoStep;
    ASSERT_TRUE(twoStep.Create(app->GetMainWindow()->GetFrame(), -1, wxPoint(100, 100)));
    ASSERT_NE(twoStep.GetPicker(), nullptr);
    // Nobody has called SetColour on this dialog, so this is the colour that Create leaves; dialog
    // and picker must agree on it.
    EXPECT_EQ(twoStep.GetColour(), Color(0.5, 0.5, 0.75));
    EXPECT_EQ(twoStep.GetPicker()->GetColourRGB(), Color(0.5, 0.5, 0.75));
}

TEST_F(ColourPickerDialog, OkWithoutTouchingGivesTheStartingColour)
{
    ModalScript script(dialog, {Ok()});
    EXPECT_TRUE(dialog->ShowModalAtMouse());
    EXPECT_EQ(dialog->GetColour(), Start);
}

TEST_F(ColourPickerDialog, OkGivesTheTypedColour)
{
    // Edits 0, 1 and 2 set red, green and blue. All three are typed, so nothing of the starting
    // colour can remain in the result.
    ModalScript script(dialog, {Type(0, "0.25"), Type(1, "0.5"), Type(2, "1"), Ok()});
    EXPECT_TRUE(dialog->ShowModalAtMouse());
    EXPECT_FALSE(script.TimedOutOnce());
    EXPECT_EQ(dialog->GetColour(), Color(0.25, 0.5, 1.0));
}

TEST_F(ColourPickerDialog, OkGivesTheColourClickedInTheField)
{
    // Filled by the step between the click and OK. The dialog's answer is compared with what the
    // picker held then, so the test needs no knowledge of which colour lies at (60, 40).
    Color inside(0.0);
    ModalScript script(dialog, {[this] {
                                    HueValueControl* field = dialog->GetPicker()->GetField();
                                    realpointer::ClickAt(field->ClientToScreen(wxPoint(60, 40)));
                                },
                                [&] { inside = dialog->GetPicker()->GetColourRGB(); }, Ok()});
    EXPECT_TRUE(dialog->ShowModalAtMouse());
    EXPECT_NE(inside, Start) << "the click picked another colour";
    EXPECT_EQ(dialog->GetColour(), inside);
}

TEST_F(ColourPickerDialog, CancelKeepsTheStartingColour)
{
    Color inside(0.0);
    // Typing 0.9 into edit 0 replaces red alone and gives (0.9, 0.6, 0.4). It is read before
    // Cancel to prove that there was a change to throw away.
    ModalScript script(dialog, {Type(0, "0.9"), [&] { inside = dialog->GetPicker()->GetColourRGB(); }, Cancel()});
    EXPECT_FALSE(dialog->ShowModalAtMouse());
    EXPECT_EQ(inside, Color(0.9, 0.6, 0.4)) << "the picker had changed";
    EXPECT_EQ(dialog->GetColour(), Start);
}

// The icon is a disc of the starting colour in a ring of the foreground
// colour on the background colour, and stays so while the picker changes.
TEST_F(ColourPickerDialog, SwatchIconShowsTheStartingColour)
{
    const wxColour start = CtoWxC(Start);
    const wxColour foreground = SkinColour("mui_editor_fg");
    const wxColour background = SkinColour("mui_editor_bg");
    const wxImage swatch = dialog->GetSwatch()->ConvertToImage();
    EXPECT_EQ(swatch.GetSize(), wxSize(24, 24));
    EXPECT_EQ(PixelOf(swatch, 12, 12), start);
    EXPECT_EQ(PixelOf(swatch, 16, 12), start);
    // Pixel (12, 3) lies nine above the centre, on the ring. Only the nearer colour is asked for,
    // so a pixel blended at the ring's edge still passes.
    EXPECT_LT(ColourDistance(PixelOf(swatch, 12, 3), foreground), ColourDistance(PixelOf(swatch, 12, 3), start));
    EXPECT_EQ(PixelOf(swatch, 0, 0), background);
    EXPECT_EQ(PixelOf(swatch, 12, 1), background);

    // Changing the picker leaves the icon as it was.
    const wxBitmap* iconWhileOpen = nullptr;
    wxImage swatchWhileOpen;
    ModalScript script(dialog, {Type(0, "0.9"), [&] {
                                    iconWhileOpen = dialog->GetIconImage();
                                    swatchWhileOpen = dialog->GetSwatch()->ConvertToImage();
                                },
                                Cancel()});
    EXPECT_FALSE(dialog->ShowModalAtMouse());
    EXPECT_EQ(iconWhileOpen, dialog->GetSwatch()) << "the swatch is the icon";
    // The image stays invalid if the reading step never ran; stopping here keeps PixelOf from
    // being asked about an empty image.
    ASSERT_TRUE(swatchWhileOpen.IsOk());
    EXPECT_EQ(PixelOf(swatchWhileOpen, 12, 12), start) << "the icon does not follow the picker";
}
} // namespace
