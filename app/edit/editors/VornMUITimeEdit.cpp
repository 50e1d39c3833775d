/*
 * Keeps two rows and the Core's times in step, in both directions. Idle hints copy the Core's
 * times into the rows, and hints from a row write its value to the Core. A drag sets the time at
 * each step with texture updates off, and its last hint turns them on again and updates the
 * lighting. There are two registrations: Teardown ends the one with the manager, ReleasePanel the
 * one with the tree, and the destructor needs both.
 */
#include "edit/editors/VornMUITimeEdit.h"

#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIHQ.h"
#include "services/GlobalAssets.h"
#include "services/PlanetTime.h"
#include "shell/AppHints.h"

#include "VornCore/Core.h"
#include "VornUI/AssetManager.h"
#include "VornUI/MUITreeAngleSelect.h"
#include "VornUI/NodeChangedHint.h"
#include "VornUI/NodeChangingHint.h"
#include "VornUI/VornBlobbyControl.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUtil/Color.h"

namespace
{
// Both rows run from 0 to 1, the scale in which the times are read and set, so values pass through
// unconverted: 0.25 on the row is 0.25 for the planet.
MUITreeAngleSelect* TimeRow(const char* label)
{
    auto* row = new MUITreeAngleSelect(&GlobalAssetManager, label, false, true, true);
    row->SetRangeVals(0.0, 1.0);
    row->SetZeroVal(270.0);
    return row;
}
} // namespace

VornMUITimeEdit::VornMUITimeEdit() = default;

VornMUITimeEdit::VornMUITimeEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                                 bool toolBarOnTop, const wxPoint& position)
    : VornMUIBaseEditPanel(parent, id, title, iconImage, toolBarOnTop, position)
{
    Build();
}

VornMUITimeEdit::~VornMUITimeEdit()
{
    Teardown();
    ReleasePanel();
}

bool VornMUITimeEdit::Create(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                             bool toolBarOnTop, const wxPoint& position)
{
    if (!VornMUIBaseEditPanel::Create(parent, id, title, iconImage, toolBarOnTop, position))
        return false;
    Build();
    return true;
}

void VornMUITimeEdit::Build()
{
    AddRTRButtons();
    panel = new VornMainMUITreeControl();
    panel->Create(200, &GlobalAssetManager, 0, 0, 400, 300, GetBodyPanel(), -1, nullptr, 0);
    rotationRow = TimeRow("Rotation Position");
    orbitRow = TimeRow("Orbit Position");
    AddToBegin(panel, rotationRow);
    AddToEnd(panel, orbitRow);
    AddToEnd(panel, new VornTerminatorControl());
    Color blob;
    GlobalAssetManager.GetColour("mui_editor_toolbar", blob);
    // Added at the beginning after the rotation row and so lands above it: blob, rotation, orbit,
    // terminator.
    AddToBegin(panel, new VornBlobbyControl(blob));
    // Filled in before the fit and the first refresh, so the tree is drawn with the Core's times.
    ShowCoreTimes();
    FitToTree(panel);
    panel->GetTreeRoot()->Refresh();
    panel->GetTreeControlGroup()->Register(this);
    ShowCoreTimes();
    // The result is kept so that Teardown knows whether there is anything to undo. Without a
    // manager it stays false, and the rows do not follow the idle steps.
    if (VornMUIHQ* manager = editorlinks::EditModeManager())
        receivingIdle = manager->GetControlGroup().Register(this);
}

// Uses both rows untested, so it may run only while the panel exists.
void VornMUITimeEdit::ShowCoreTimes()
{
    if (globalCore == nullptr)
        return;
    rotationRow->SetValue(static_cast<double>(globalCore->GetRelativeRotationPosition()));
    orbitRow->SetValue(static_cast<double>(globalCore->GetBUIYearTime()));
}

// Takes a row that is not the rotation row for the orbit row; OnUpdate has checked source and Core
// before calling.
void VornMUITimeEdit::SetCoreTime(VornControl* row, bool drag)
{
    double value = 0.0;
    if (row == rotationRow)
    {
        rotationRow->GetValue(value);
        planettime::SetTimeOfDay(static_cast<float>(value));
    }
    else
    {
        orbitRow->GetValue(value);
        planettime::SetTimeOfYear(static_cast<float>(value));
    }
    // Left out during a drag; the hint that ends the drag comes through here with drag false and
    // catches up.
    if (!drag)
        globalCore->UpdateForLightSourceChanges();
}

void VornMUITimeEdit::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    VornMUIBaseEditPanel::OnUpdate(id, source, hint);
    // Idle hints are handled before the source test, since they need not come from a row. The
    // panel test covers the time after ReleasePanel, when the rows are null.
    if (dynamic_cast<IdleHint*>(hint) != nullptr)
    {
        if (panel != nullptr)
            ShowCoreTimes();
        return;
    }
    // The null test matters: once the rows are released, a null source would compare equal to
    // them.
    const bool fromRow = source != nullptr && (source == rotationRow || source == orbitRow);
    if (!fromRow || globalCore == nullptr)
        return;
    if (dynamic_cast<NodeChangedHint*>(hint) != nullptr)
    {
        changing = false;
        // Turned on before the final time is set, so that this last change already counts for the
        // textures.
        globalCore->EnableTextureUpdate(1);
        SetCoreTime(source, false);
    }
    else if (dynamic_cast<NodeChangingHint*>(hint) != nullptr)
    {
        // Only the first step of a drag switches textures off. Three changing hints and one
        // changed hint give one switch off, four times set and one switch on.
        if (!changing)
        {
            changing = true;
            globalCore->EnableTextureUpdate(0);
        }
        SetCoreTime(source, true);
    }
}

const VornwxBitmapCache* VornMUITimeEdit::GetStowImages()
{
    return SkinImages("mui_edtstow_time.sts");
}

void VornMUITimeEdit::Teardown()
{
    // Makes a second call harmless, such as the destructor's after an earlier Teardown. The panel
    // stays usable; only the idle steps stop.
    if (!receivingIdle)
        return;
    receivingIdle = false;
    if (VornMUIHQ* manager = editorlinks::EditModeManager())
        if (manager->GetControlGroup().CurrentlyRegistered(this))
            manager->GetControlGroup().DeRegister(this);
}

void VornMUITimeEdit::ReleasePanel()
{
    if (panel == nullptr)
        return;
    // Deregisters while the group can still be reached through the panel, which is destroyed next.
    if (VornControlGroup* group = panel->GetTreeControlGroup())
        group->DeRegister(static_cast<MessageReceiver*>(this));
    panel->Destroy();
    panel = nullptr;
    // The rows went with the tree; null keeps OnUpdate from matching them.
    rotationRow = nullptr;
    orbitRow = nullptr;
}

void VornMUITimeEdit::LayoutContents()
{
    if (panel != nullptr)
    {
        const wxSize body = GetBodyPanel()->GetSize();
        panel->SetTreeSize(body.x + 50, body.y);
    }
}
