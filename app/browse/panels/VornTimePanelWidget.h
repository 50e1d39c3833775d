#pragma once

#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/colour.h>

#include "VornUI/MessageReceiver.h"
#include "VornUI/VornTabbingMachine.h"
#include "VornUI/VornWindow.h"

class TextureUpdateHold;
class TimeDegreeField;
class TimeDragControlGroup;
class TimePanelControlGroup;
class VornEdit;
class VornPushButton;
class VornTimeControl;

// The browse panel that sets the time of day (the planet's rotation
// position) and the time of year (its place on the orbit): a dial and a
// degree field for each. It follows changes made elsewhere whenever it is
// shown and on every idle step of browse mode, except while a dial is held.
class VornTimePanelWidget : public VornWindow, public MessageReceiver
{
public:
    enum ControlId : unsigned
    {
        CloseId = 101,
        DayDialId = 102,
        YearDialId = 103,
        YearFieldId = 104,
        DayFieldId = 105
    };

    // The colours are asset names; the third is not drawn with.
    VornTimePanelWidget(wxWindow* parent, int id, const std::string& panelColour, const std::string& backgroundColour,
                        const std::string& textColour, wxPoint position, int width, int height, long style);
    ~VornTimePanelWidget() override;

    bool Destroy() override;
    // Reads both values from the core.
    void OnShow() override;
    // A drag cut short by the panel going away ends here.
    void OnHide() override;
    void OnDraw(wxDC* dc) override;
    // Idle hints of browse mode.
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    void SyncTimeOfDay();
    void SyncTimeOfYear();
    void ShowTimeOfDay(float turn);
    void ShowTimeOfYear(float turn);

    // What the control groups report.
    void BeginDrag();
    void DialMoved(unsigned dialId);
    void EndDrag();
    void TakeTypedValue(unsigned fieldId);
    void Close();

    bool IsDragging() const { return textureHold != nullptr; }
    VornPushButton* GetCloseButton() const { return closeButton; }
    VornTimeControl* GetDayDial() const { return dayDial; }
    VornTimeControl* GetYearDial() const { return yearDial; }
    VornEdit* GetDayField() const;
    VornEdit* GetYearField() const;

private:
    void BuildBackground();
    VornTimeControl* MakeDial(const char* markers, const char* face, int x, int y, unsigned id);
    TimeDegreeField* MakeField(int y, unsigned id);
    // Dial and field show the turn; each is touched only when it changes.
    static void ShowTurn(VornTimeControl* dial, VornEdit* field, float turn);
    // Tells the user a typed text was refused; queued, so the field has
    // finished its commit before a dialog takes the focus.
    void Refused(unsigned fieldId, const std::string& typed);
    void ForgetIdleHints();

    std::unique_ptr<TimePanelControlGroup> panelGroup;
    std::unique_ptr<TimeDragControlGroup> dragGroup;
    wxColour panelColour;
    wxColour background;
    wxBitmap backdrop;
    // Present from the press on a dial to its release: the dragging flag.
    std::unique_ptr<TextureUpdateHold> textureHold;
    VornTabbingMachine tabbing;
    // Child windows, destroyed with the panel.
    VornPushButton* closeButton = nullptr;
    VornTimeControl* dayDial = nullptr;
    VornTimeControl* yearDial = nullptr;
    TimeDegreeField* dayField = nullptr;
    TimeDegreeField* yearField = nullptr;
};
