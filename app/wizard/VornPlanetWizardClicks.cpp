/*
 * Runs the wizard's button clicks and keeps those that arrive while previews render. A handler
 * first calls StopPreviewRenders; when that returns true it only stores the click in a pending
 * slot, and ReplayQueuedClicks later sends it through the same kind of handler. The wizard's own
 * buttons, the entries and the eye groups have one slot apiece, so a newer click overwrites a
 * waiting one. Dice and zoom clicks change the entries first and refresh the matching preview
 * afterwards.
 */
#include "wizard/VornPlanetWizardHQ.h"

#include <algorithm>

#include <wx/utils.h>

#include "VornUI/VornPushButton.h"
#include "wizard/VornPlanetWizardEntry.h"

void VornPlanetWizardHQ::ReplayQueuedClicks()
{
    // Each slot is emptied before its click runs: a click queued again
    // while that click renders waits for the next replay.
    if (pendingButtonValue != 0)
    {
        const unsigned id = pendingButtonId;
        pendingButtonId = pendingButtonValue = 0;
        ControlUnSelected(id, static_cast<VornControl*>(GetButton(id)));
    }
    if (VornPlanetWizardEntry* entry = pendingEntry)
    {
        const unsigned id = pendingEntryId;
        VornControl* control = pendingEntryControl;
        // The direction has to be kept: an entry loads a list pick in ControlSelected but rolls
        // its dice in ControlUnSelected.
        const bool press = pendingEntryPress;
        ClearEntryClick();
        if (press)
            entry->ControlSelected(id, control);
        else
            entry->ControlUnSelected(id, control);
    }
    if (VornControlGroup* group = pendingEyeGroup)
    {
        const unsigned id = pendingEyeGroupId;
        VornControl* control = pendingEyeGroupControl;
        ClearEyeGroupClick();
        group->ControlSelected(id, control);
    }
}

void VornPlanetWizardHQ::QueueEntryClick(VornPlanetWizardEntry* entry, unsigned id, VornControl* control, bool press)
{
    pendingEntry = entry;
    pendingEntryId = id;
    pendingEntryControl = control;
    pendingEntryPress = press;
}

void VornPlanetWizardHQ::ClearEntryClick()
{
    pendingEntry = nullptr;
    pendingEntryId = 0;
    pendingEntryControl = nullptr;
    pendingEntryPress = false;
}

// The preview id is not stored with a waiting click; the replay goes through the group's
// ControlSelected instead.
void VornPlanetWizardHQ::EyeGroupClicked(VornControlGroup* group, unsigned id, VornControl* control, int previewId)
{
    if (StopPreviewRenders())
    {
        pendingEyeGroup = group;
        pendingEyeGroupId = id;
        pendingEyeGroupControl = control;
        return;
    }
    // A click that gets through discards an older one still waiting, so that one is not replayed
    // on top of it.
    ClearEyeGroupClick();
    RefreshPreview(previewId);
}

void VornPlanetWizardHQ::ClearEyeGroupClick()
{
    pendingEyeGroup = nullptr;
    pendingEyeGroupId = 0;
    pendingEyeGroupControl = nullptr;
}

void VornPlanetWizardHQ::ControlUnSelected(unsigned id, VornControl*)
{
    if (StopPreviewRenders())
    {
        pendingButtonId = id;
        // This value, not the id, marks the slot as full. The control is not stored, since the
        // replay looks it up by id.
        pendingButtonValue = 1;
        return;
    }
    pendingButtonId = pendingButtonValue = 0;
    switch (id)
    {
    case PlanetDice:
        RandomisePlanetGroup();
        RefreshPreview(PlanetPreview);
        break;
    case SatelliteDice:
        RandomiseSatelliteGroup();
        RefreshPreview(SatellitePreview);
        break;
    case SkyDice:
        RandomiseSkyGroup();
        RefreshPreview(SkyPreview);
        break;
    case AllDice:
        RandomiseSkyGroup();
        RandomisePlanetGroup();
        RandomiseSatelliteGroup();
        RefreshPreview(AllPreviews);
        break;
    case SatelliteZoomIn:
    case SatelliteZoomOut:
    {
        // The zoom acts on the first satellite entry whose eye is on; with none on, nothing is
        // zoomed or refreshed.
        const auto shown = std::find_if(satelliteGroup.begin(), satelliteGroup.end(),
                                        [](VornPlanetWizardEntry* entry) { return entry->IsVisible(); });
        if (shown == satelliteGroup.end())
            break;
        if (id == SatelliteZoomIn)
            (*shown)->ZoomIn();
        else
            (*shown)->ZoomOut();
        RefreshPreview(SatellitePreview);
        break;
    }
    case PlanetZoomIn:
    case PlanetZoomOut:
        if (planetGroup.empty())
            break;
        if (id == PlanetZoomIn)
            planetGroup.front()->ZoomIn();
        else
            planetGroup.front()->ZoomOut();
        RefreshPreview(PlanetPreview);
        break;
    case ApplyButton:
        ApplyChanges();
        break;
    case CancelButton:
        CancelChanges();
        break;
    default:
        break;
    }
}

void VornPlanetWizardHQ::RandomiseSkyGroup()
{
    wxBusyCursor busy;
    for (VornPlanetWizardEntry* entry : skyGroup)
        entry->Randomise();
}

void VornPlanetWizardHQ::RandomisePlanetGroup()
{
    wxBusyCursor busy;
    for (VornPlanetWizardEntry* entry : planetGroup)
        entry->Randomise();
    // Randomise leaves the distance factor alone, so it is reset here, on the entry the planet
    // zoom buttons act on.
    if (!planetGroup.empty())
        planetGroup.front()->SetDistanceFactor(1.0f);
}

void VornPlanetWizardHQ::RandomiseSatelliteGroup()
{
    wxBusyCursor busy;
    for (VornPlanetWizardEntry* entry : satelliteGroup)
        entry->Randomise();
}
