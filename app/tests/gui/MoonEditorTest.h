/*
 * Gives moon editor tests a clean world and a strip they can drive with real mouse input. SetUp
 * empties the satellite list of everything but the Sun, a test adds moons or rings, and Open fills
 * editor and strip, which At, Press, MoveTo and Release then rely on. Press, MoveTo and Release in
 * that order make a drag. TearDown closes the editor before it deletes the satellites, and the
 * base fixture goes last.
 */
#pragma once

#include <vector>

#include <gtest/gtest.h>
#include <wx/eventfilter.h>
#include <wx/uiaction.h>

#include "EditModeTest.h"
#include "RealPointer.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/Satellite.h"
#include "VornTesting/EffectWait.h"
#include "edit/editors/MoonPanelWidget.h"
#include "edit/editors/VornMUIMoonEdit.h"
#include "edit/editors/VornMoonButton.h"

// Edit mode with a world of the test's own moons and rings (those another
// suite left are deleted first) and the moon editor opened through the
// manager, as the side window opens it. The pointer is the X server's.
class MoonEditorTest : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        for (Satellite* satellite : MoonsAndRings())
            globalCore->Delete(satellite);
    }

    void TearDown() override
    {
        Close();
        for (Satellite* satellite : MoonsAndRings())
            globalCore->Delete(satellite);
        EditModeTest::TearDown();
    }

    // Copies the pointers out first, so the callers' deletions never happen while the index walks
    // the core's own list.
    static std::vector<Satellite*> MoonsAndRings()
    {
        std::vector<Satellite*> found;
        const TList<Satellite*>& satellites = globalCore->Satellites();
        for (int i = 0; i < satellites.Count(); ++i)
            if (satellites.GetAt(i)->ObjectID() != Sun::ID)
                found.push_back(satellites.GetAt(i));
        return found;
    }

    static Moon* MakeMoon(double distance)
    {
        // EXPECT_NE lets the test run on, so a failed creation comes back to the caller as null.
        auto* moon = dynamic_cast<Moon*>(globalCore->Create(Moon::ID));
        EXPECT_NE(moon, nullptr);
        if (moon != nullptr)
            moon->SetDistance(distance);
        return moon;
    }

    static PRing* MakeRing(double inner, double outer)
    {
        auto* ring = dynamic_cast<PRing*>(globalCore->Create(PRing::ID));
        EXPECT_NE(ring, nullptr);
        if (ring != nullptr)
        {
            // The outer radius is the ring's distance, while the inner one lives in parameter 0.
            ring->SetDistance(outer);
            SetInner(ring, inner);
        }
        return ring;
    }

    static void SetInner(PRing* ring, double inner)
    {
        ring->GetParam(0)->Set(inner, globalCore->BaseFunContext());
        ring->Update(0, globalCore->BaseFunContext());
    }

    static double Inner(PRing* ring) { return ring->GetParam(0)->GetDouble(globalCore->BaseFunContext()); }

    // The editor as the side window's control opens it, shown on top.
    VornMUIMoonEdit* Open()
    {
        // The cast also turns an editor of another type into null, and strip is then left as it
        // was.
        editor = dynamic_cast<VornMUIMoonEdit*>(hq->OpenEditor(VornMUIHQ::MoonEditor, nullptr, 0, 0));
        EXPECT_NE(editor, nullptr);
        if (editor == nullptr)
            return nullptr;
        strip = editor->GetStrip();
        editor->Show();
        editor->Raise();
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return strip->IsShownOnScreen(); }, EffectWaitMs));
        EmbeddedArvelle::Pump(50);
        return editor;
    }

    // Through the editor's own close button request.
    void Close()
    {
        // Makes Close harmless when a test has already closed the editor, since TearDown calls it
        // again.
        if (hq == nullptr || hq->FindEditor(VornMUIHQ::MoonEditor) == nullptr)
            return;
        hq->FindEditor(VornMUIHQ::MoonEditor)->OnCloseButton();
        // Asks the manager afresh on each pass instead of touching editor, which may be gone by
        // then.
        EXPECT_TRUE(
            EmbeddedArvelle::PumpUntil([this] { return hq->FindEditor(VornMUIHQ::MoonEditor) == nullptr; },
                                       EffectWaitMs));
        editor = nullptr;
        strip = nullptr;
    }

    // Takes strip coordinates and needs Open to have succeeded, as strip is null before it.
    wxPoint At(int x, int y) const { return strip->ClientToScreen(wxPoint(x, y)); }

    // Counts the left presses and releases the strip gets.
    class StripClicks : public wxEventFilter
    {
    public:
        explicit StripClicks(const wxWindow* strip) : strip(strip) { wxEvtHandler::AddFilter(this); }
        ~StripClicks() override { wxEvtHandler::RemoveFilter(this); }
        StripClicks(const StripClicks&) = delete;
        StripClicks& operator=(const StripClicks&) = delete;

        int FilterEvent(wxEvent& event) override
        {
            if (event.GetEventObject() == strip && event.GetEventType() == wxEVT_LEFT_DOWN)
                ++downs;
            if (event.GetEventObject() == strip && event.GetEventType() == wxEVT_LEFT_UP)
                ++ups;
            // Event_Skip only watches: the strip still handles the event as usual.
            return Event_Skip;
        }

        const wxWindow* strip;
        int downs = 0;
        int ups = 0;
    };

    // The left button pressed and let go over the strip, each waited for.
    void Press(int x, int y)
    {
        realpointer::PointerTo(At(x, y));
        // Counting starts after the pointer has arrived but before the button goes down, so the
        // press cannot slip by uncounted.
        StripClicks clicks(strip);
        wxUIActionSimulator().MouseDown();
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&clicks] { return clicks.downs > 0; }, EffectWaitMs));
    }
    void Release()
    {
        // Releases wherever the pointer now is. After Press(10, 5) and MoveTo(40, 5) that is strip
        // point 40,5.
        StripClicks clicks(strip);
        wxUIActionSimulator().MouseUp();
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&clicks] { return clicks.ups > 0; }, EffectWaitMs));
    }
    void MoveTo(int x, int y) { realpointer::PointerTo(At(x, y)); }

    VornMUIMoonEdit* editor = nullptr;
    MoonPanelWidget* strip = nullptr;
};
