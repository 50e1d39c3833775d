/*
 * Keeps two dials and two degree fields in step with the planet's time of day and time of year.
 * Values from the core reach the controls through the Sync and Show methods, on showing and on
 * idle hints. A moved dial or a typed number goes the other way, through planettime, and then asks
 * the core to update for the changed light. While a dial is dragged, textureHold exists and that
 * update waits for EndDrag, so each BeginDrag needs an EndDrag; hiding the panel supplies one if
 * the drag is still open.
 */
#include "browse/panels/VornTimePanelWidget.h"

#include <cmath>

#include <wx/dc.h>
#include <wx/dcmemory.h>

#include "VornCore/Core.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTimeControl.h"
#include "browse/MenuPanel.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/DegreeText.h"
#include "browse/panels/PanelFrame.h"
#include "browse/panels/TextureUpdateHold.h"
#include "browse/panels/TimeDegreeField.h"
#include "browse/panels/TimeDragControlGroup.h"
#include "browse/panels/TimePanelControlGroup.h"
#include "services/GlobalAssets.h"
#include "services/PlanetTime.h"
#include "shell/AppHints.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
constexpr int DialCentre = 75;
constexpr int DialRadius = 50;
constexpr int FieldX = 585;

VornBUIHQ* BrowseManager()
{
    // Any link of this chain may be absent, so callers have to test the result for null.
    VornApp* app = GetVornApp();
    MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr;
    return main != nullptr ? main->GetBUIHQ() : nullptr;
}

// The turn a dial shows for a value: whole turns beyond 0..1 wrap away.
float DialTurn(float turn) { return turn < 0.0f || turn > 1.0f ? turn - std::floor(turn) : turn; }
} // namespace

VornTimePanelWidget::VornTimePanelWidget(wxWindow* parent, int id, const std::string& panelColourName,
                                         const std::string& backgroundName, const std::string&, wxPoint position,
                                         int width, int height, long style)
    : VornWindow(position.x, position.y, width, height, parent, id, style),
      panelGroup(std::make_unique<TimePanelControlGroup>(this)),
      dragGroup(std::make_unique<TimeDragControlGroup>(this)), panelColour(SkinColour(panelColourName)),
      background(SkinColour(backgroundName))
{
    SetBgColour(background);
    closeButton = new VornPushButton(SkinImages("time_xbutton_states.sts"), 312, 3, this, CloseId, panelGroup.get(), 0);
    closeButton->SetToolTip(GlobalAssetManager.GetMessage("Close Time Panel"));
    closeButton->Show();
    dayDial = MakeDial("time_sunbutton_states.sts", "bui_time_circlearoundtime.sts", 85, 56, DayDialId);
    yearDial = MakeDial("time_moonbutton_states.sts", "bui_time_circlearoundsea.sts", 284, 57, YearDialId);
    dayField = MakeField(100, DayFieldId);
    yearField = MakeField(148, YearFieldId);
    BuildBackground();
    Hide();
    // Registration is what brings idle hints to OnUpdate. It comes after the dials and fields are
    // made, because a hint writes to all four.
    if (VornBUIHQ* browse = BrowseManager())
        browse->GetControlGroup().Register(static_cast<MessageReceiver*>(this));
    SyncTimeOfDay();
    SyncTimeOfYear();
    tabbing.Register(yearField);
    tabbing.Register(dayField);
}

// Members, the control groups among them, are destroyed before the base class would remove the
// child windows, so the children have to be destroyed here explicitly.
VornTimePanelWidget::~VornTimePanelWidget()
{
    // A drag that is still held lets texture work run again.
    textureHold.reset();
    // The controls leave their groups before the groups go.
    DestroyChildren();
}

VornTimeControl* VornTimePanelWidget::MakeDial(const char* markers, const char* face, int x, int y, unsigned id)
{
    const VornBitmapACache* markerImages = nullptr;
    GlobalAssetManager.LoadImagesCached(markers, markerImages);
    const BitmapA* faceImage = nullptr;
    GlobalAssetManager.LoadImageCached(face, faceImage);
    // The dials report to dragGroup, while the fields and the close button use panelGroup. Both
    // dials share one centre and radius and differ only in pictures, position and id.
    auto* dial = new VornTimeControl(markerImages, faceImage, DialCentre, DialCentre, DialRadius, x, y, this,
                                     static_cast<int>(id), dragGroup.get(), 0);
    dial->SetZeroVal(0.0);
    dial->Show();
    return dial;
}

TimeDegreeField* VornTimePanelWidget::MakeField(int y, unsigned id)
{
    const wxBitmap* skin = nullptr;
    VornEditInfo info;
    GlobalAssetManager.LoadEditWidgetCached("time_edit.sts", skin, info);
    // The callback holds this panel's pointer, which stays valid because the field is a child and
    // is destroyed in the panel's destructor.
    auto* field = new TimeDegreeField(skin, info, FieldX, y, this, static_cast<int>(id), panelGroup.get(),
                                      [this, id](const std::string& typed) { Refused(id, typed); });
    field->Show();
    return field;
}

void VornTimePanelWidget::BuildBackground()
{
    const wxSize size = GetClientSize();
    // A bitmap needs at least one pixel each way, hence the lower bound. The frame is painted once
    // for the size at construction, and OnDraw only copies it, so a later resize would need this
    // method again.
    backdrop = wxBitmap(std::max(1, size.x), std::max(1, size.y));
    wxMemoryDC dc(backdrop);
    PaintPanelFrame(dc, background, SkinPicture("bui_time_frame_top.sts"), SkinPicture("bui_time_frame.sts"));
}

bool VornTimePanelWidget::Destroy()
{
    // Deregistered first, so that no idle hint reaches a panel that is being taken down.
    ForgetIdleHints();
    return VornWindow::Destroy();
}

void VornTimePanelWidget::ForgetIdleHints()
{
    if (VornBUIHQ* browse = BrowseManager())
        browse->GetControlGroup().DeRegister(static_cast<MessageReceiver*>(this));
}

void VornTimePanelWidget::OnShow()
{
    // Idle hints are ignored while the panel is hidden, so its values may be stale by now.
    SyncTimeOfDay();
    SyncTimeOfYear();
}

// A drag cut short by hiding still releases the hold and gets its final light update.
void VornTimePanelWidget::OnHide() { EndDrag(); }

void VornTimePanelWidget::OnDraw(wxDC* dc) { dc->DrawBitmap(backdrop, 0, 0); }

void VornTimePanelWidget::OnUpdate(unsigned, VornControl*, VornControlHint* hint)
{
    // During a drag the dial is the source of the value, and syncing from the core could pull it
    // away from the user's hand.
    if (dynamic_cast<IdleHint*>(hint) == nullptr || IsDragging() || !IsShown())
        return;
    SyncTimeOfDay();
    SyncTimeOfYear();
}

void VornTimePanelWidget::SyncTimeOfDay()
{
    if (globalCore != nullptr)
        ShowTimeOfDay(globalCore->GetRelativeRotationPosition());
}

void VornTimePanelWidget::SyncTimeOfYear()
{
    if (globalCore != nullptr)
        ShowTimeOfYear(globalCore->GetBUIYearTime());
}

void VornTimePanelWidget::ShowTimeOfDay(float turn) { ShowTurn(dayDial, dayField, turn); }

void VornTimePanelWidget::ShowTimeOfYear(float turn) { ShowTurn(yearDial, yearField, turn); }

void VornTimePanelWidget::ShowTurn(VornTimeControl* dial, VornEdit* field, float turn)
{
    // A NaN or infinite turn leaves the dial and the field showing their last good value.
    if (!std::isfinite(turn))
        return;
    // The idle steps call this all the time; repainting only on a change
    // keeps them from repainting the panel forever.
    if (dial->GetValue() != DialTurn(turn))
        dial->SetValue(turn, false);
    // The dial is compared with the wrapped turn, so 1.25 is checked against 0.25, but the text is
    // formatted from the turn as given.
    const std::string text = degreetext::Format(turn);
    std::string shown;
    field->GetText(shown);
    if (shown != text)
        field->SetText(text, false);
}

void VornTimePanelWidget::BeginDrag()
{
    // A repeated call during one drag keeps the existing hold.
    if (!textureHold)
        textureHold = std::make_unique<TextureUpdateHold>();
}

void VornTimePanelWidget::DialMoved(unsigned dialId)
{
    if (globalCore == nullptr)
        return;
    const bool day = dialId == DayDialId;
    // The dial already holds its new value when this runs; the field and the planet both take it
    // from there. An id other than DayDialId is treated as the year.
    const float turn = (day ? dayDial : yearDial)->GetValue();
    (day ? dayField : yearField)->SetText(degreetext::Format(turn), false);
    if (day)
        planettime::SetTimeOfDay(turn);
    else
        planettime::SetTimeOfYear(turn);
    // A key or wheel step is a whole change of its own.
    if (!IsDragging())
        globalCore->UpdateForLightSourceChanges();
}

void VornTimePanelWidget::EndDrag()
{
    if (!textureHold)
        return;
    // The hold goes before the light update, so the texture work that update asks for is not held
    // back.
    textureHold.reset();
    if (globalCore != nullptr)
        globalCore->UpdateForLightSourceChanges();
}

void VornTimePanelWidget::TakeTypedValue(unsigned fieldId)
{
    const bool day = fieldId == DayFieldId;
    std::string typed;
    (day ? dayField : yearField)->GetText(typed);
    float turn = 0.0f;
    // The field lets only numbers through.
    if (globalCore == nullptr || !degreetext::ReadTurn(typed, turn))
        return;
    if (day)
    {
        // Showing the turn also rewrites the typed text in the standard format where the two
        // differ.
        ShowTimeOfDay(turn);
        planettime::SetTimeOfDay(turn);
    }
    else
    {
        ShowTimeOfYear(turn);
        planettime::SetTimeOfYear(turn);
    }
    globalCore->UpdateForLightSourceChanges();
}

void VornTimePanelWidget::Refused(unsigned fieldId, const std::string& typed)
{
    // Deferred until the current event is finished, so the dialog does not open inside the field's
    // own handling. The typed text is copied into the call, while the kept value is read only when
    // the dialog is about to open.
    CallAfter([this, fieldId, typed] {
        UIServices* ui = GetGlobalUIServices();
        if (ui == nullptr)
            return;
        const bool day = fieldId == DayFieldId;
        std::string kept;
        (day ? dayField : yearField)->GetText(kept);
        const std::string what = day ? "time of day" : "time of year";
        ui->ShowDialog(UIDialogInfo::OkDialog("\"" + typed + "\" is not a number of degrees. The " + what +
                                                  " stays at " + kept + " degrees.",
                                              day ? "Time of Day" : "Time of Year"),
                       false, "");
    });
}

void VornTimePanelWidget::Close()
{
    // The panel does not hide itself; it asks its parent to bring up the default panel, and does
    // nothing under another kind of parent.
    if (auto* panel = dynamic_cast<MenuPanel*>(GetParent()))
        panel->ShowDefaultPanel(true);
}

VornEdit* VornTimePanelWidget::GetDayField() const { return dayField; }

VornEdit* VornTimePanelWidget::GetYearField() const { return yearField; }
