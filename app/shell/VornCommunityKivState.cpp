/*
 * Supplies one community page's picture, mask and two buttons; the base builds the page, and
 * OnButton moves to page 0 or on to page 4.
 */
#include "shell/VornCommunityKivState.h"

#include "shell/VornStartUpScreenDialog.h"

VornCommunityKivState::VornCommunityKivState(VornStartUpScreenDialog* owner, const wxImage& splash)
    : VornCommunityState(owner, splash, "Startup_KivSplash.png", "Startup_KivSplash_alpha.png",
                         {{100, "Back To Top", 530, 375}, {101, "Next Page", 530, 435}})
{
}

VornCommunityKivState::~VornCommunityKivState() = default;

void VornCommunityKivState::OnButton(int id)
{
    if (id == 100)
        dialog->SwitchPage(0);
    else if (id == 101)
        dialog->SwitchPage(4);
}
