/*
 * Supplies the picture, mask and three buttons from which the base builds the page. OnButton then
 * leads back to page 0, on to page 5, or out to the kit's web page.
 */
#include "shell/VornCommunityPluginState.h"

#include "shell/ProductWebSite.h"
#include "shell/VornStartUpScreenDialog.h"

VornCommunityPluginState::VornCommunityPluginState(VornStartUpScreenDialog* owner, const wxImage& splash)
    : VornCommunityState(owner, splash, "Startup_Plugin.png", "Startup_Plugin_alpha.png",
                         {{102, "Get Free SDK", 530, 315}, {100, "Back To Top", 530, 375}, {101, "Next Page", 530, 435}})
{
}

VornCommunityPluginState::~VornCommunityPluginState() = default;

void VornCommunityPluginState::OnButton(int id)
{
    if (id == 100)
        dialog->SwitchPage(0);
    else if (id == 101)
        dialog->SwitchPage(5);
    else if (id == 102)
        OpenProductWebPage("/about_sdk");
}
