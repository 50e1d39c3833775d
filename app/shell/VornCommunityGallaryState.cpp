/*
 * Gives the base a picture, its mask and three buttons to build the page from, then turns a
 * pressed button's id into a page change or a web page.
 */
#include "shell/VornCommunityGallaryState.h"

#include "shell/ProductWebSite.h"
#include "shell/VornStartUpScreenDialog.h"

VornCommunityGallaryState::VornCommunityGallaryState(VornStartUpScreenDialog* owner, const wxImage& splash)
    : VornCommunityState(owner, splash, "Startup_Gallary_splash.png", "Startup_Gallary_alpha.png",
                         {{101, "Go To Gallery", 530, 315},
                          {102, "Explore Communities", 530, 375},
                          {100, "Back To Top", 530, 435}})
{
}

VornCommunityGallaryState::~VornCommunityGallaryState() = default;

void VornCommunityGallaryState::OnButton(int id)
{
    // The ids are those of the constructor's table; another id does nothing.
    if (id == 100)
        dialog->SwitchPage(0);
    else if (id == 101)
        OpenProductWebPage("/gallery");
    else if (id == 102)
        OpenProductWebPage("/community");
}
