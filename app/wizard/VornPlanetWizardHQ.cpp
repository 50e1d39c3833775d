/*
 * Builds the planet wizard's windows once, then shows and hides them around each run. Create fills
 * three columns of entries from a table, adds dice, previews, zoom controls and the two closing
 * buttons, and leaves them hidden. Each window is also held as a weak reference in ownWindows, and
 * that one list drives hiding, showing and destruction, so a new control has to be added there
 * too. Show(true) records the frame's layout before changing it, shows the windows, begins the run
 * and renders; Show(false) ends the run first and hides afterwards.
 */
#include "wizard/VornPlanetWizardHQ.h"

#include <algorithm>

#include <wx/app.h>

#include "VornOhNo/CheckGL.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUtil/ColorA.h"
#include "libraryfiles/LibraryHome.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "services/GlobalAssets.h"
#include "shell/WindowLayout.h"
#include "wizard/VornPlanetWizardEntry.h"
#include "wizard/VornPlanetWizardShared.h"
#include "wizard/VornSatListCG.h"
#include "wizard/VornSunListCG.h"

using namespace planetwizard;

namespace
{
// Wide enough for the longest distance, "999.99 Mm".
constexpr int ReadoutWidth = 84;
constexpr int ReadoutHeight = 18;
constexpr int StatusHeight = 18;
// Nominal sizes, for buttons whose image script cannot be had.
constexpr int DiceSize = 30;
constexpr int ZoomButtonSize = 18;
constexpr int ChoiceButtonWidth = 90;
constexpr int ChoiceButtonHeight = 28;

VornPushButton* MakeButton(const char* script, unsigned id, int width, int height, wxWindow* parent,
                           VornControlGroup* group, const char* tip)
{
    const VornwxBitmapCache* images = SkinImages(script);
    auto* button = new VornPushButton(images, 0, 0, parent, static_cast<int>(id), group, 0);
    // Without the script the button keeps a size that lays out as drawn.
    if (images == nullptr)
        button->SetSize(width, height);
    if (tip != nullptr)
        button->SetToolTip(GlobalAssetManager.GetMessage(tip));
    return button;
}

ColorA AssetColour(const char* name)
{
    ColorA colour;
    GlobalAssetManager.GetColour(name, colour);
    return colour;
}
} // namespace

VornPlanetWizardHQ::VornPlanetWizardHQ() { ResetState(); }

// The body runs before the members are destroyed, so the entries go before the eye groups whose
// raw pointers they were given. A weak reference turns null when its window dies, which keeps a
// window from being destroyed twice.
VornPlanetWizardHQ::~VornPlanetWizardHQ()
{
    // The client window may have gone first and taken its children along.
    for (wxWeakRef<wxWindow>& window : ownWindows)
        if (wxWindow* alive = window.get())
            alive->Destroy();
    ownWindows.clear();
}

// Only forgets raw pointers and destroys nothing. Called after Create, it would leave the
// previews, zoom buttons and status field on record in ownWindows alone.
void VornPlanetWizardHQ::ResetState()
{
    progress = -1.0f;
    menuBar = nullptr;
    backgroundImage.reset();
    planetPreview = skyPreview = satellitePreview = nullptr;
    std::fill(std::begin(zoomButtons), std::end(zoomButtons), nullptr);
    statusField = nullptr;
    savedModified = false;
    pendingButtonId = pendingButtonValue = 0;
    ClearEntryClick();
    ClearEyeGroupClick();
}

void VornPlanetWizardHQ::OnUpdate(unsigned, VornControl*, VornControlHint*) {}

void VornPlanetWizardHQ::ReleaseGL() {}

void VornPlanetWizardHQ::StartRender() {}

void VornPlanetWizardHQ::SetInfoText(std::string) {}

void VornPlanetWizardHQ::Maximize() { VornHQBase::Maximize(); }

void VornPlanetWizardHQ::Minimize() { VornHQBase::Minimize(); }

void VornPlanetWizardHQ::GetMinSize(int* width, int* height)
{
    *width = MinimumFrameWidth;
    *height = MinimumFrameHeight;
}

// Same values as GetMinSize, so the two limits together pin the wizard to one size.
void VornPlanetWizardHQ::GetMaxSize(int* width, int* height)
{
    *width = MinimumFrameWidth;
    *height = MinimumFrameHeight;
}

bool VornPlanetWizardHQ::Create(wxWindow* parent)
{
    if (!VornHQBase::Create(parent))
        return false;
    backgroundColour = AssetColour("planetwizard_background");
    frameColour = AssetColour("planetwizard_lightgrey");
    const wxColour light = SkinColour("planetwizard_lightgrey");
    const wxColour dark = SkinColour("planetwizard_background");
    // Both eye groups must exist before the table below copies their raw pointers into its rows.
    sunListGroup = std::make_unique<VornSunListCG>(this);
    satListGroup = std::make_unique<VornSatListCG>(this);

    struct ComponentSlot
    {
        const char* name;
        int index, kind, previewId;
        VornControlGroup1ofN* eyes;
        std::vector<VornPlanetWizardEntry*>* group;
    };
    // Row order is the order in which a column stacks its entries, and it is independent of index:
    // Land Material (6) stands above Land Texture (5). Kind does not identify a row, since the
    // three moons share kind 6. A null eyes pointer selects a toggle eye, so planet parts can be
    // shown together, while the other two columns use radio eyes in a shared group.
    const ComponentSlot components[] = {
        {"Sun", 1, 8, SkyPreview, sunListGroup.get(), &skyGroup},
        {"Starfield", 2, 7, SkyPreview, sunListGroup.get(), &skyGroup},
        {"Sky", 3, 10, PlanetPreview, nullptr, &planetGroup},
        {"Water", 4, 13, PlanetPreview, nullptr, &planetGroup},
        {"Land Material", 6, 2, PlanetPreview, nullptr, &planetGroup},
        {"Land Texture", 5, 1, PlanetPreview, nullptr, &planetGroup},
        {"Ring", 7, 11, SatellitePreview, satListGroup.get(), &satelliteGroup},
        {"Moon 1", 8, 6, SatellitePreview, satListGroup.get(), &satelliteGroup},
        {"Moon 2", 9, 6, SatellitePreview, satListGroup.get(), &satelliteGroup},
        {"Moon 3", 10, 6, SatellitePreview, satListGroup.get(), &satelliteGroup}};
    for (const ComponentSlot& component : components)
    {
        VornPlanetWizardEntry* entry =
            component.eyes != nullptr
                ? new VornPlanetWizardEntry(component.previewId, this, component.name, component.kind,
                                            component.eyes, 0, 0, EntryWidth, EntryHeight, parent, component.index)
                : new VornPlanetWizardEntry(component.previewId, this, component.name, component.kind, 0, 0,
                                            EntryWidth, EntryHeight, parent, component.index);
        ownWindows.emplace_back(entry);
        component.group->push_back(entry);
        // Of the radio eyes, just the Sun's is switched on here; toggle eyes start on by
        // themselves.
        if (component.index == 1)
            entry->SetVisible(true);
    }

    for (unsigned id = PlanetDice; id <= AllDice; ++id)
    {
        // Relies on the four dice ids being consecutive: 1001 to 1004 minus PlanetDice give slots
        // 0 to 3, the same sum GetButton uses.
        dice[id - PlanetDice] =
            MakeButton("planetwiz_sixdice_states.sts", id, DiceSize, DiceSize, parent, this, nullptr);
        ownWindows.emplace_back(dice[id - PlanetDice]);
    }

    for (ZoomRenderImageWindow** preview : {&planetPreview, &skyPreview, &satellitePreview})
    {
        auto* window = new ZoomRenderImageWindow;
        // A preview that cannot be created leaves its member null and the wizard carries on
        // without it, so code that uses a preview pointer must check it first.
        if (!window->Create(PreviewSize, PreviewSize, 1.0f, 100, 100, parent))
        {
            delete window;
            continue;
        }
        *preview = window;
        ownWindows.emplace_back(window);
    }

    const auto makeReadout = [&](int x) {
        auto* readout = new VornEdit(x, ReadoutY + 1, ReadoutWidth, ReadoutHeight, parent, light, dark, -1, nullptr, 0);
        ownWindows.emplace_back(readout);
        return readout;
    };
    // The zoom-out id has to be the zoom-in id plus one, as with 1005 and 1006. Slots 0 and 1 hold
    // the satellite pair, 2 and 3 the planet pair; GetButton and LayoutControls depend on that
    // order.
    const auto makeZoomPair = [&](VornEdit* readout, unsigned inId, int slot) {
        VornPushButton* in = MakeButton("planetwiz_preview_plus.sts", inId, ZoomButtonSize, ZoomButtonSize, parent,
                                        this, "Zoom In");
        VornPushButton* out = MakeButton("planetwiz_preview_minus.sts", inId + 1, ZoomButtonSize, ZoomButtonSize,
                                         parent, this, "Zoom Out");
        const wxRect box = readout->GetRect();
        // GetRight is the last pixel inside the box, hence the + 1: a readout at x 336 and 84 wide
        // ends at 419, so the button starts at 430. LayoutControls later replaces these positions.
        in->Move(box.GetRight() + 1 + 10, box.y);
        out->Move(in->GetRect().GetRight() + 1, box.y);
        zoomButtons[slot] = in;
        zoomButtons[slot + 1] = out;
        ownWindows.emplace_back(in);
        ownWindows.emplace_back(out);
    };
    satelliteReadout = makeReadout(566);
    makeZoomPair(satelliteReadout, SatelliteZoomIn, 0);
    planetReadout = makeReadout(336);
    makeZoomPair(planetReadout, PlanetZoomIn, 2);

    applyButton = MakeButton("planetwiz_applybtn_states.sts", ApplyButton, ChoiceButtonWidth, ChoiceButtonHeight,
                             parent, this, "Save Changes");
    cancelButton = MakeButton("planetwiz_canbtn_states.sts", CancelButton, ChoiceButtonWidth, ChoiceButtonHeight,
                              parent, this, "Cancel Changes");
    ownWindows.emplace_back(applyButton);
    ownWindows.emplace_back(cancelButton);

    statusField = new VornEdit(0, 0, StatusWidth, StatusHeight, parent, light, dark, -1, nullptr, 0);
    statusField->SetFont(SkinFont("mui_preview_text"));
    statusField->SetText("", false);
    statusField->Hide();
    ownWindows.emplace_back(statusField);

    for (wxWeakRef<wxWindow>& window : ownWindows)
        if (wxWindow* alive = window.get())
            alive->Hide();
    CreateLibraryFolders();
    return true;
}

bool VornPlanetWizardHQ::Show(bool show)
{
    MainWindow* main = TheMainWindow();
    if (!show)
    {
        // Renders are stopped and queued clicks dropped before the windows they belong to
        // disappear.
        LeaveRun();
        for (wxWeakRef<wxWindow>& window : ownWindows)
            if (wxWindow* alive = window.get())
                alive->Hide();
        // A hidden button takes the keyboard with it (the one just clicked
        // to leave): the keys, Ctrl+Q among them, would go nowhere.
        if (main != nullptr)
            main->RestoreViewFocusWhenIdle();
        return true;
    }
    // The layout is recorded before anything below changes the frame, because RestoreFrameSize
    // compares against it later.
    if (main == nullptr || !main->GetLayout(frameBefore))
        return false;
    WindowLayout layout;
    if (!LayoutInOwnStyle(main, nullptr, layout))
        return false;
    main->SetMenuBar(nullptr);
    main->ShowMenuBar(false);
    main->HideGLWindow();
    FitFrameSize();
    int width = MinimumFrameWidth;
    int height = MinimumFrameHeight;
    ParkGLWindow(&width, &height);
    main->ShowGLWindow(false);
    // Entered through the mode switch the program is busy already, and
    // stays so (once) while the wizard is current.
    VornApp* app = GetVornApp();
    if (app->GetBusyCount() == 0)
        app->BeginBusy();
    // Lets pending events, such as those from resizing the frame, be handled before the GL context
    // is made current and the windows appear.
    wxYield();
    main->MakeGLCurrent();
    CheckGL();
    // The status field is skipped: it is not part of the standing layout, and LayoutControls gives
    // it no place either.
    for (wxWeakRef<wxWindow>& window : ownWindows)
        if (wxWindow* alive = window.get(); alive != nullptr && alive != statusField)
            alive->Show();
    BeginRun();
    // The user sees the planet the run starts from, not three black frames.
    RefreshPreview(AllPreviews);
    return true;
}

// AllPreviews names no single window and yields null like an unknown id.
ZoomRenderImageWindow* VornPlanetWizardHQ::GetPreview(int previewId) const
{
    switch (previewId)
    {
    case SkyPreview:
        return skyPreview;
    case PlanetPreview:
        return planetPreview;
    case SatellitePreview:
        return satellitePreview;
    default:
        return nullptr;
    }
}

// The zoom ids have a gap, as 1007 and 1008 belong to no button, so each is mapped by hand.
VornPushButton* VornPlanetWizardHQ::GetButton(unsigned id) const
{
    switch (id)
    {
    case PlanetDice:
    case SatelliteDice:
    case SkyDice:
    case AllDice:
        return dice[id - PlanetDice];
    case SatelliteZoomIn:
        return zoomButtons[0];
    case SatelliteZoomOut:
        return zoomButtons[1];
    case PlanetZoomIn:
        return zoomButtons[2];
    case PlanetZoomOut:
        return zoomButtons[3];
    case ApplyButton:
        return applyButton;
    case CancelButton:
        return cancelButton;
    default:
        return nullptr;
    }
}
