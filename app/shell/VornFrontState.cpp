/*
 * Composes the front page in memory, sets it as the page's bitmap and makes the buttons from the
 * same image. A press comes back to OnButton as an id, which continues, opens the tutorial or
 * switches to the community pages.
 */
#include "shell/VornFrontState.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include "VornUI/VornwxBitmapCache.h"
#include "shell/BaseStartUpButton.h"
#include "shell/StartupScreenImages.h"
#include "shell/VornApp.h"
#include "shell/VornStartUpScreenDialog.h"

namespace
{
constexpr int FrontButtonWidth = 165;
constexpr int FrontButtonHeight = 40;
} // namespace

VornFrontState::VornFrontState(VornStartUpScreenDialog* owner, const wxImage& splash) : BaseStateClass(owner)
{
    // Without its background the page is black, its buttons still usable.
    wxImage page = splash.IsOk() ? splash.Copy() : wxImage(720, 540);
    // The pictures go into the page before the bitmap and the buttons are made from it; one
    // blended later would be missing from both.
    BlendPictureInto(page, "Startup_ContinueOn.png", "Startup_ContinueOn_alpha.png", 520, 289);
    BlendPictureInto(page, "StartRoamexPro.png", "StartRoamexPro_alpha.png", 395, 63);
    BlendPictureInto(page, "StartWelcome.png", "StartWelcome_alpha.png", 18, 0);
    SetBitmap(std::make_unique<wxBitmap>(page));

    AddButton(MakeSideTextButton(this, CommunityId,
                                 MakeStartupButtonImages(page, 56, 388, "Arvelle Community", FrontButtonWidth, FrontButtonHeight),
                                 56, 388,
                                 "Unlock Arvelle's full potential.\nGet involved with the\nArvelle community.\n"
                                 "Click to find out more...",
                                 page));
    // This button and Continue share x 508 and are 60 apart: this one ends at 328 + 40 = 368,
    // which leaves 20 pixels before 388.
    AddButton(MakeStartupButton(
        this, TutorialId, MakeStartupButtonImages(page, 508, 328, "Show Startup Tutorial", FrontButtonWidth, FrontButtonHeight),
        508, 328));
    AddButton(MakeStartupButton(this, ContinueId,
                                MakeStartupButtonImages(page, 508, 388, "Continue", FrontButtonWidth, FrontButtonHeight), 508,
                                388));
}

VornFrontState::~VornFrontState() = default;

void VornFrontState::OnButton(int id)
{
    switch (id)
    {
    case ContinueId:
        dialog->Continue();
        break;
    case TutorialId:
        GetVornApp()->OpenQuickStartTutorial();
        break;
    // The community pages are entered at page 3; their Next Page buttons lead on to 4 and 5.
    case CommunityId:
        dialog->SwitchPage(3);
        break;
    default:
        break;
    }
}
