// A 3-D view of the running program given a host of the test's own: what the
// view asks of the window above it arrives at the host, and what the host
// answers steers the view.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/frame.h>

#include "VornCore/Core.h"
#include "services/App.h"
#include "services/CoreAccess.h"
#include "shell/EmbeddedArvelle.h"
#include "view/ViewFraming.h"
#include "view/ViewHost.h"
#include "view/VornMUIGLCanvas.h"

namespace
{
constexpr int HostedViewSide = 300;

class RecordingHost : public ViewHost
{
public:
    bool InRenderRoom() const override { return false; }
    bool OnEditScreen() const override { return false; }
    int TransformTool() const override { return tool; }
    int TransformSpace() const override { return 0; }
    void SetExpandCursor() override {}
    std::optional<wxSize> FitRenderSettings(const wxSize& view) override
    {
        fittedViews.push_back(view);
        return frame;
    }
    void SetInfoText(const std::string& text) override { infoTexts.push_back(text); }
    void SetStatusText(const std::string&, bool) override {}
    void FinishCreate() override {}
    void CancelCreate() override { ++cancels; }
    void SelectionChanged() override {}

    int tool = 0;
    std::optional<wxSize> frame;
    std::vector<wxSize> fittedViews;
    std::vector<std::string> infoTexts;
    int cancels = 0;
};

class ViewHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(EmbeddedArvelle::Start(), nullptr) << "needs an X display (run under xvfb-run)";
        // The view frames the program's camera; the program gets it back.
        keptFraming = std::make_unique<ViewFraming>(CurrentCamera());
        keptPending = GlobalAppState.pendingCreation;
        frame = new wxFrame(nullptr, wxID_ANY, "view host", wxPoint(0, 0), wxSize(HostedViewSide, HostedViewSide),
                            wxBORDER_NONE | wxFRAME_NO_TASKBAR);
        view = new VornMUIGLCanvas(frame, host, wxID_ANY, wxPoint(0, 0), wxSize(HostedViewSide, HostedViewSide), 0, "HostedView");
    }

    void TearDown() override
    {
        // The view goes at once: it must not outlive its host.
        if (view != nullptr)
            view->Destroy();
        if (frame != nullptr)
            frame->Destroy();
        EmbeddedArvelle::Pump(30);
        GlobalAppState.pendingCreation = keptPending;
        if (Camera* camera = CurrentCamera())
            keptFraming->ApplyTo(*camera, BaseContext());
    }

    void PressEscape()
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = WXK_ESCAPE;
        view->OnKeyDown(key);
    }

    RecordingHost host;
    wxFrame* frame = nullptr;
    VornMUIGLCanvas* view = nullptr;

private:
    std::unique_ptr<ViewFraming> keptFraming;
    int keptPending = 0;
};

TEST_F(ViewHostTest, EscapeGivesUpOnlyAnObjectWaitingToBePlaced)
{
    GlobalAppState.pendingCreation = 0;
    PressEscape();
    EXPECT_EQ(host.cancels, 0);
    GlobalAppState.pendingCreation = 1;
    PressEscape();
    EXPECT_EQ(host.cancels, 1);
}

TEST_F(ViewHostTest, RenderFrameTakesTheSizeTheHostFits)
{
    ASSERT_NE(CurrentCamera(), nullptr);
    view->SetRenderSettingIsPreset(false);
    view->ShowRenderFrame(true);
    // Four times wider than high on a square view: bands above and below.
    host.frame = wxSize(2 * HostedViewSide, HostedViewSide / 2);
    view->FollowViewSize();
    ASSERT_FALSE(host.fittedViews.empty());
    EXPECT_EQ(host.fittedViews.back(), view->GetClientSize());
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    view->GetGuides(x1, y1, x2, y2);
    EXPECT_FLOAT_EQ(y1, 0.375f);
    EXPECT_FLOAT_EQ(y2, 0.625f);
    // A host without render settings leaves the frame as it was.
    host.frame.reset();
    view->FollowViewSize();
    view->GetGuides(x1, y1, x2, y2);
    EXPECT_FLOAT_EQ(y1, 0.375f);
    EXPECT_FLOAT_EQ(y2, 0.625f);
}

TEST_F(ViewHostTest, CropWindowTellsItsPlaceThroughTheHost)
{
    view->ShowCropWindow(true);
    ASSERT_FALSE(host.infoTexts.empty());
    EXPECT_EQ(host.infoTexts.back(), "Crop Window: pos = (90,90), size = (120,120)");
    EXPECT_TRUE(view->CropWindowAllowed());
    host.tool = 1;
    EXPECT_FALSE(view->CropWindowAllowed());
    view->ShowCropWindow(false);
    EXPECT_EQ(host.infoTexts.back(), "");
}
} // namespace
