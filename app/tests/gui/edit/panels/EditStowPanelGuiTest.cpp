#include "EditPanelsTest.h"
#include "RealPointer.h"

#include "VornCore/Core.h"
#include "VornCore/ParamObj.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/POcean.h"
#include "VornCore/Light.h"
#include "VornCore/SkyObject.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"
#include "VornUI/VornPushButton.h"
#include "edit/editors/VornBaseEditEvent.h"
#include "edit/editors/VornMUIBaseEditPanel.h"
#include "edit/editors/VornMUIGenParamEdit.h"
#include "edit/panels/EditorCatalogue.h"

#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <vector>

namespace
{
using realpointer::ClickAt;
using realpointer::PointerTo;
using realpointer::ScreenCentre;

// Objects of the default world that only the generic editor shows.
std::vector<Plugged*> GenericObjects()
{
    Core* core = GlobalCore();
    return {core->PlanetObject(), core->OceanObject(), core->Sky(), core->Lights().GetAt(0),
            core->Lights().GetAt(1)};
}

std::vector<wxPoint> ButtonPlaces(const VornMUIEditStowPanel* stow)
{
    std::vector<wxPoint> places;
    for (const VornPushButton* button : stow->GetStowButtons())
        places.push_back(button->GetPosition());
    return places;
}

class EditStowPanel : public EditPanelsTest
{
protected:
    std::vector<VornMUIBaseEditPanel*> OpenGenericEditors(std::size_t count)
    {
        std::vector<VornMUIBaseEditPanel*> frames;
        for (Plugged* object : GenericObjects())
        {
            if (frames.size() == count)
                break;
            VornMUIBaseEditPanel* frame = stow->OpenEditor(1007, object, -1, -1);
            EXPECT_NE(frame, nullptr);
            frames.push_back(frame);
        }
        // Shown, with the title-bar buttons laid out at the right edge.
        EmbeddedArvelle::PumpUntil([&] {
            for (VornMUIBaseEditPanel* frame : frames)
                if (!frame->IsShownOnScreen() || frame->GetCloseButton()->GetPosition().x <= 0)
                    return false;
            return true;
        }, 3000);
        return frames;
    }

    // A modifier held down with the real keyboard around a real click.
    static void ClickHoldingAt(int modifier, const wxPoint& at)
    {
        PointerTo(at);
        wxUIActionSimulator keys;
        keys.KeyDown(modifier);
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([modifier] { return wxGetKeyState(static_cast<wxKeyCode>(modifier)); },
                                               EffectWaitMs));
        EmbeddedArvelle::Pump(30);
        keys.MouseClick();
        EXPECT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(30);
        keys.KeyUp(modifier);
    }
};
} // namespace

// Five editors stowed with their own minimise buttons fill the grid row by
// row; restoring the first closes the gap, and stowing a stowed editor
// again makes no second button.
TEST_F(EditStowPanel, StowButtonsFillTheGridAndCloseUpWhenOneIsRestored)
{
    const auto frames = OpenGenericEditors(5);
    ASSERT_EQ(frames.size(), 5u);
    for (VornMUIBaseEditPanel* frame : frames)
    {
        ClickAt(ScreenCentre(frame->GetMinimiseButton()));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return stow->IsEditorStowed(frame); }, EffectWaitMs));
        EXPECT_FALSE(frame->IsShown());
    }
    EXPECT_EQ(ButtonPlaces(stow), (std::vector<wxPoint>{{12, 30}, {36, 30}, {60, 30}, {84, 30}, {12, 54}}));
    EXPECT_EQ(stow->GetStowButtons()[0]->GetId(), static_cast<unsigned>(frames[0]->GetId()));
    EXPECT_EQ(stow->GetStowButtons()[0]->GetToolTipText(), wxString::FromUTF8(frames[0]->GetTitle()));

    stow->StowEditor(frames[1]->GetId());
    EXPECT_EQ(stow->GetStowButtons().size(), 5u);

    ClickAt(ScreenCentre(stow->GetStowButtons()[0]));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !stow->IsEditorStowed(frames[0]); }, EffectWaitMs));
    EXPECT_TRUE(frames[0]->IsShown());
    EXPECT_EQ(ButtonPlaces(stow), (std::vector<wxPoint>{{12, 30}, {36, 30}, {60, 30}, {84, 30}}));
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_TRUE(stow->IsEditorStowed(frames[i])) << i;
}

// A second request for an open editor of an id below 1000 brings the open
// one back instead of making another.
TEST_F(EditStowPanel, ASecondRequestBringsTheOpenEditorBack)
{
    VornMUIBaseEditPanel* camera = stow->OpenEditor(105, nullptr, -1, -1);
    ASSERT_NE(camera, nullptr);
    stow->StowEditor(camera->GetId());
    ASSERT_EQ(stow->GetStowButtons().size(), 1u);

    EXPECT_EQ(stow->OpenEditor(105, nullptr, -1, -1), camera);
    EXPECT_FALSE(stow->IsEditorStowed(camera));
    EXPECT_TRUE(camera->IsShown());
    EXPECT_TRUE(stow->GetStowButtons().empty());
    EXPECT_EQ(stow->GetOpenEditors(), std::vector<VornMUIBaseEditPanel*>{camera});
    EXPECT_EQ(stow->FindEditor(105), camera);
}

// A second request for an object that has an editor makes none and brings
// that editor back, through its raise event.
TEST_F(EditStowPanel, AnObjectIsNeverShownInTwoEditors)
{
    Plugged* light = GlobalCore()->Lights().GetAt(0);
    VornMUIBaseEditPanel* generic = stow->OpenEditorFor(light);
    ASSERT_NE(generic, nullptr);
    stow->StowEditor(generic->GetId());

    EXPECT_EQ(stow->OpenEditor(1007, light, -1, -1), nullptr);
    EXPECT_FALSE(stow->IsEditorStowed(generic));
    EXPECT_TRUE(generic->IsShown());
    EXPECT_TRUE(stow->GetStowButtons().empty());
    EXPECT_EQ(stow->GetOpenEditors(), std::vector<VornMUIBaseEditPanel*>{generic});
}

// An editor opened stowed shows only its button; asked for again, it comes
// back.
TEST_F(EditStowPanel, AnEditorOpenedStowedShowsOnlyItsButton)
{
    VornMUIBaseEditPanel* camera = stow->OpenEditorStowed(105, nullptr, -1, -1);
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(stow->IsEditorStowed(camera));
    EXPECT_FALSE(camera->IsShown());
    ASSERT_EQ(stow->GetStowButtons().size(), 1u);
    EXPECT_EQ(stow->GetStowButtons()[0]->GetPosition(), wxPoint(12, 30));

    EXPECT_EQ(stow->OpenEditorStowed(105, nullptr, -1, -1), camera);
    EXPECT_FALSE(stow->IsEditorStowed(camera));
    EXPECT_TRUE(camera->IsShown());
    EXPECT_TRUE(stow->GetStowButtons().empty());
}

// Only the editors in the program are made; the land and water editors open
// on their world members, once.
TEST_F(EditStowPanel, EditorsNotInTheProgramAreNotOffered)
{
    for (int id : {1009, 4242})
    {
        EXPECT_EQ(stow->OpenEditor(id, GlobalCore()->PlanetObject(), -1, -1), nullptr) << id;
        EXPECT_FALSE(EditorCatalogue::CanOpen(id)) << id;
    }
    EXPECT_TRUE(stow->GetOpenEditors().empty());
    EXPECT_EQ(stow->GetKeyCounter(), 1);

    VornMUIBaseEditPanel* land = stow->OpenEditor(111, nullptr, -1, -1);
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(ShownBy(land), GlobalCore()->PlanetObject());
    EXPECT_EQ(land->GetEditorID(), 111);
    EXPECT_EQ(stow->OpenEditor(111, nullptr, -1, -1), land);

    VornMUIBaseEditPanel* water = stow->OpenEditorFor(GlobalCore()->OceanObject());
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(ShownBy(water), GlobalCore()->OceanObject());
    EXPECT_EQ(stow->GetOpenEditors().size(), 2u);
}

// Keys restart at 1 when every editor is closed, and keep counting when
// one editor stays; closed frames are gone when the call returns.
TEST_F(EditStowPanel, ClosingEveryEditorRestartsTheKeys)
{
    auto frames = OpenGenericEditors(2);
    wxWeakRef<VornMUIBaseEditPanel> first(frames[0]);
    stow->StowEditor(frames[1]->GetId());
    stow->CloseAllEditors(nullptr);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_TRUE(stow->GetOpenEditors().empty());
    EXPECT_TRUE(stow->GetStowButtons().empty());
    EXPECT_EQ(stow->GetKeyCounter(), 1);

    frames = OpenGenericEditors(3);
    EXPECT_EQ(frames[0]->GetId(), 1);
    VornMUIBaseEditPanel* kept = frames[1];
    stow->CloseAllEditors(kept);
    EXPECT_EQ(stow->GetOpenEditors(), std::vector<VornMUIBaseEditPanel*>{kept});
    EXPECT_EQ(kept->GetId(), 2);
    EXPECT_TRUE(kept->IsShown());
    VornMUIBaseEditPanel* next = stow->OpenEditor(105, nullptr, -1, -1);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetId(), 4);
}

// Changing how parameter rows are built closes the parameter editors but
// the one to keep; a renamed editor's stow button takes its new title.
TEST_F(EditStowPanel, ParameterEditorsCloseAndStowTitlesFollowRenames)
{
    auto frames = OpenGenericEditors(2);
    frames.push_back(stow->OpenEditor(105, nullptr, -1, -1));
    stow->CloseParamEditors(frames[1]);
    EXPECT_EQ(stow->GetOpenEditors(), std::vector<VornMUIBaseEditPanel*>{frames[1]});

    stow->StowEditor(frames[1]->GetId());
    stow->UpdateStowTooltip(frames[1], "Renamed");
    EXPECT_EQ(stow->GetStowButtons()[0]->GetToolTipText(), "Renamed");
}

// New editors cascade from the 3-D view's corner while they stay where they
// were put; once the last is dragged away, the next cascades from the one
// before it.
TEST_F(EditStowPanel, NewEditorsCascadeFromTheViewCorner)
{
    wxPoint corner(0, 0);
    main->GLClientToScreen(&corner.x, &corner.y);
    const auto frames = OpenGenericEditors(2);
    EXPECT_EQ(frames[0]->GetPosition(), corner + wxPoint(5, 5));
    EXPECT_EQ(frames[1]->GetPosition(), corner + wxPoint(34, 28));

    // Drag the second frame by its title bar.
    const wxPoint grab = frames[1]->GetScreenPosition() + wxPoint(150, 8);
    PointerTo(grab);
    wxUIActionSimulator mouse;
    mouse.MouseDown();
    PointerTo(grab + wxPoint(200, 120));
    mouse.MouseUp();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !frames[1]->IsDragging(); }, EffectWaitMs));
    ASSERT_FALSE(frames[1]->IsAutoPlaced());

    EXPECT_EQ(stow->GetNewEditorPosition(), frames[0]->GetScreenPosition() + wxPoint(29, 23));
    stow->CloseEditor(frames[0]->GetId());
    EmbeddedArvelle::Pump(30);
    EXPECT_EQ(stow->GetNewEditorPosition(), corner + wxPoint(5, 5));
}

// Shift-click on any stow button brings back every stowed editor.
TEST_F(EditStowPanel, ShiftClickOnAStowButtonRestoresAll)
{
    const auto frames = OpenGenericEditors(3);
    stow->StowAllEditors();
    ASSERT_EQ(stow->GetStowButtons().size(), 3u);
    ClickHoldingAt(WXK_SHIFT, ScreenCentre(stow->GetStowButtons()[1]));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return stow->GetStowButtons().empty(); }, EffectWaitMs));
    for (VornMUIBaseEditPanel* frame : frames)
    {
        EXPECT_FALSE(stow->IsEditorStowed(frame));
        EXPECT_TRUE(frame->IsShown());
    }
}

// A frame's request to close every editor (its close button with Alt or
// Shift) closes them all; the frames go at the next idle step, as the
// request comes from inside the sender's own button handler.
TEST_F(EditStowPanel, AFramesCloseAllRequestClosesEveryEditor)
{
    const auto frames = OpenGenericEditors(3);
    std::vector<wxWeakRef<VornMUIBaseEditPanel>> watched(frames.begin(), frames.end());
    VornBaseEditEvent request = VornBaseEditEvent::Make(VornBaseEditEvent::CloseAllEditors, frames[2]->GetId());
    frames[2]->GetEventHandler()->ProcessEvent(request);
    EXPECT_TRUE(stow->GetOpenEditors().empty());
    EXPECT_EQ(stow->GetKeyCounter(), 1);
    EXPECT_NE(watched[2].get(), nullptr) << "the sender outlives its own handler";
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] {
        for (const auto& frame : watched)
            if (frame.get() != nullptr)
                return false;
        return true;
    }, EffectWaitMs));
}

// Hiding the panel closes every editor.
TEST_F(EditStowPanel, HidingThePanelClosesAllEditors)
{
    OpenGenericEditors(2);
    stow->Show(false);
    EXPECT_TRUE(stow->GetOpenEditors().empty());
    stow->Show(true);
}
