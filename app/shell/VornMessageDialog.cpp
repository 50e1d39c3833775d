/*
 * Runs a modal message box that paints its own frame, title and icon and returns the wx id of the
 * answer. Create stores text and flags and loads the skin; ShowModal then builds the buttons, fits
 * and places the window and starts the modal loop. Mouse presses arrive through the control group
 * and keys through PressDefault and PressCancel, and the answers meet in Finish, which records the
 * code that ShowModal returns. The dialog owns the button pictures, which the buttons use by plain
 * pointer.
 */
#include "shell/VornMessageDialog.h"

#include "materialeditors/DialogChrome.h"
#include "services/GlobalAssets.h"
#include "shell/VornMessageControlGroup.h"

#include "VornOhNo/PathHelpers.h"
#include "VornUI/AssetManager.h"
#include "VornUtil/BitmapA.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/TextFitting.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornTextPushButton.h"
#include "VornUI/VornWindowKeyEvent.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/stattext.h>

#include <algorithm>
#include <vector>

namespace
{
// The cached wx pictures are opaque; the icons keep their alpha so the
// round badge sits on the band's fill, not on a square.
wxBitmap IconWithAlpha(const char* name)
{
    const BitmapA* art = nullptr;
    wxImage image;
    // Any failure gives an invalid bitmap, which DrawSkin tests for, so a missing icon leaves the
    // dialog usable.
    if (!GlobalAssetManager.LoadImageCached(name, art) || art == nullptr || !ConvertTo(image, *art))
        return wxBitmap();
    image.InitAlpha();
    // The alpha sample follows the colour channels of its pixel, and rows are taken to lie without
    // gaps. With a stride of 4 and 3 channels, the alpha of pixel 2 is byte 2 * 4 + 3 = 11.
    const std::size_t stride = art->GetPixelStride();
    const int channels = art->GetNumChannels();
    const unsigned char* from = art->GetData();
    unsigned char* alpha = image.GetAlpha();
    const std::size_t count = static_cast<std::size_t>(art->GetWidth()) * static_cast<std::size_t>(art->GetHeight());
    for (std::size_t i = 0; i < count; ++i)
        alpha[i] = from[i * stride + static_cast<std::size_t>(channels)];
    return wxBitmap(image);
}

// Button slots of the image sets and caption offsets.
enum Slot
{
    // These values index buttonImages and highlighted, and the button array in IsHighlighted lists
    // its buttons in the same order.
    OkSlot,
    CancelSlot,
    YesSlot,
    NoSlot,
    LinkSlot
};

// There is no system border because DrawSkin draws the frame, and wxWANTS_CHARS lets Tab and Enter
// reach the dialog's own key handling.
constexpr long WindowStyle = wxCLIP_CHILDREN | wxWANTS_CHARS | wxBORDER_NONE;
constexpr int DialogButtonHeight = 24;
constexpr int ButtonTop = 30;
constexpr int MinimumHeight = 160;
// Added to the widest content for the dialog's width: a line of 300 pixels gives 490. TextRoom
// does the same for the height of the message text.
constexpr int SideRoom = 190;
constexpr int TextRoom = 119;
// Kept free between a dialog and the screen's edges.
constexpr int ScreenMargin = 8;
// A window narrower than this does not bound the width of its messages.
constexpr int MinimumOwnerWidth = 480;

// v + 0.5 truncated toward zero.
int Round(double v) { return static_cast<int>(v + 0.5); }

// A font the asset manager did not know falls back to the system's.
const wxFont& Usable(const wxFont& font) { return font.IsOk() ? font : *wxNORMAL_FONT; }

wxSize TextExtent(const wxFont& font, const wxString& text) { return UITextExtent(Usable(font), text); }

ColorA Opaque(const wxColour& colour)
{
    ColorA c = WxCtoCA(colour);
    c.a = 1.0;
    return c;
}

// A face colour moved toward another by a fraction.
wxColour Blend(const wxColour& from, const wxColour& to, double t)
{
    // A fraction of 0 keeps the first colour and 1 gives the second; a channel going from 200 to
    // 100 by 0.12 becomes 188.
    auto mix = [t](unsigned char a, unsigned char b) {
        return static_cast<unsigned char>(Round(a + (b - a) * t));
    };
    return wxColour(mix(from.Red(), to.Red()), mix(from.Green(), to.Green()), mix(from.Blue(), to.Blue()));
}

const wxColour White(255, 255, 255);
} // namespace

// Keys come by three routes: the hook takes Escape first, the key-down entry serves the dialog
// itself, and the two VORN entries bring strokes passed on by child controls.
wxBEGIN_EVENT_TABLE(VornMessageDialog, wxDialog)
    EVT_PAINT(VornMessageDialog::OnPaint)
    EVT_ERASE_BACKGROUND(VornMessageDialog::OnEraseBackground)
    EVT_LEFT_DOWN(VornMessageDialog::OnLeftDown)
    EVT_LEFT_UP(VornMessageDialog::OnLeftUp)
    EVT_MOTION(VornMessageDialog::OnMouseMove)
    EVT_MOUSE_CAPTURE_LOST(VornMessageDialog::OnCaptureLost)
    EVT_SIZE(VornMessageDialog::OnSize)
    EVT_VORN_KEY_PRESS(VornMessageDialog::OnChildKeyDown)
    EVT_VORN_KEY_RELEASE(VornMessageDialog::OnChildKeyUp)
    EVT_KEY_DOWN(VornMessageDialog::OnKey)
    EVT_CHAR(VornMessageDialog::OnChar)
    EVT_CHAR_HOOK(VornMessageDialog::OnCharHook)
    EVT_CLOSE(VornMessageDialog::OnClose)
wxEND_EVENT_TABLE()

VornMessageDialog::VornMessageDialog() = default;

VornMessageDialog::VornMessageDialog(wxWindow* parent, const wxString& message, const wxString& caption, long style,
                                     const wxPoint& position)
{
    Create(parent, message, caption, style, position);
}

VornMessageDialog::~VornMessageDialog()
{
    // The dialog may be destroyed in the middle of a drag, so the capture and the busy state taken
    // in OnLeftDown are given back here.
    if (HasCapture())
        ReleaseMouse();
    if (dragging)
        dialogchrome::LeaveBusy();
    // The buttons report to the group and draw from the image sets, which
    // must outlive them.
    DestroyChildren();
}

// Returns the answer, layout and default button to their starting values. Create calls this first,
// so a fixed size or anything else listed here has to be set after Create to have effect.
void VornMessageDialog::ResetMembers()
{
    okCaption.clear();
    cancelCaption.clear();
    noCaption.clear();
    yesCaption.clear();
    linkCaption.clear();
    linkAddress.clear();
    resultCode = wxID_CANCEL;
    answered = false;
    dontShowInitial = false;
    defaultIndex = -1;
    cancelIndex = -1;
    placement = -1;
    fixedWidth = -1;
    fixedHeight = -1;
    textX = 40;
    textY = 64;
    messageHeight = 100;
    icon = wxBitmap();
}

bool VornMessageDialog::Create(wxWindow* parent, const wxString& text, const wxString& title, long flags,
                               const wxPoint& position)
{
    ResetMembers();
    // The system title is left empty since the caption is painted by DrawSkin. The size is a start
    // value that FitToContents replaces.
    wxDialog::Create(parent, wxID_ANY, wxEmptyString, position, wxSize(180, 160), WindowStyle);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Escape and Enter are the dialog's own keys, never the GUI library's.
    SetEscapeId(wxID_NONE);
    // PrepareSkin reads the flags and the message, so they are stored before it is called.
    style = flags;
    message = text;
    caption = title;
    // Without a given position the dialog is centred; otherwise placement stays -1 and
    // PlaceOnScreen just keeps the window within the screen.
    if (position == wxDefaultPosition)
        placement = 0;
    PrepareSkin();
    return true;
}

void VornMessageDialog::PrepareSkin()
{
    // The group must exist before the buttons, because MakeButton hands it to them as their
    // receiver.
    group = std::make_unique<VornMessageControlGroup>(this);
    GlobalAssetManager.GetColour("vorn_dialog_text_col", textColour);
    icon = wxBitmap();
    // The important look wins when both flags are set. The plain look has no icon, and without
    // either flag the question icon is used.
    if (style & VMD_ICON_IMPORTANT)
    {
        icon = IconWithAlpha("mui_icon_msg_important.sts");
        GlobalAssetManager.GetColour("vorn_dialog_alert_col", fillColour);
        GlobalAssetManager.GetColour("vorn_dialog_alert_line", lineColour);
    }
    else if (style & VMD_PLAIN)
    {
        GlobalAssetManager.GetColour("mui_editor_bg", fillColour);
        GlobalAssetManager.GetColour("mui_editor_fg", lineColour);
    }
    else
    {
        icon = IconWithAlpha("mui_icon_msg_question.sts");
        GlobalAssetManager.GetColour("vorn_dialog_warning_col", fillColour);
        GlobalAssetManager.GetColour("vorn_dialog_warning_line", lineColour);
    }
    GlobalAssetManager.GetFont("mui_dialog_mess_font", messageFont);
    GlobalAssetManager.GetFont("mui_dialog_cap_font", captionFont);
    GlobalAssetManager.GetFont("mui_dialog_entry_font", buttonFont);
    // Made after the fill and line colours have been loaded, as the corner pictures are built from
    // them.
    corners = dialogchrome::MakeCorners(Opaque(fillColour), Opaque(lineColour));
    const wxSize client = GetClientSize();
    // A bitmap needs at least one pixel each way, even while the client area is still empty.
    background = std::make_unique<wxBitmap>(std::max(1, client.x), std::max(1, client.y));
    // Standard captions; they are read when ShowModal builds the buttons and again when a button
    // picture is redrawn.
    okCaption = "Ok";
    cancelCaption = "Cancel";
    noCaption = "No";
    yesCaption = "Yes";
    linkCaption = "More Information";
    // Without this flag there is no text control, and PaintContents draws the message directly as
    // unwrapped text.
    if (style & VMD_MESSAGE_TEXT)
    {
        textX = 40;
        textY = 64;
        const long align = (style & VMD_LEFT_TEXT) ? 0 : wxALIGN_CENTRE_HORIZONTAL;
        messageText = new wxStaticText(this, wxID_ANY, message, wxPoint(textX, textY), wxSize(100, 100),
                                       align | wxST_NO_AUTORESIZE);
        messageText->SetBackgroundColour(fillColour);
        messageText->SetForegroundColour(textColour);
        messageText->SetFont(Usable(messageFont));
        // The change by one pixel brings a size event, and OnSize then places the new text
        // control.
        SetSize(GetSize() + wxSize(1, 1));
    }
}

void VornMessageDialog::SetFixedSize(int width, int height)
{
    // A value other than -1 in either place switches off fitting to the contents. A single -1
    // leaves that dimension as it is, which is how wx reads it in SetSize.
    fixedWidth = width;
    fixedHeight = height;
}

// Answers false while the check box has not been built, so it can be called at any time.
bool VornMessageDialog::GetDontShowAgain() const { return dontShowCheck != nullptr && dontShowCheck->GetOn(); }

int VornMessageDialog::ShowModal()
{
    // A second run reuses the controls of the first. The steps below depend on one another:
    // fitting needs the buttons' widths, and centring needs the final size.
    if (okButton == nullptr && cancelButton == nullptr && yesButton == nullptr && noButton == nullptr &&
        linkButton == nullptr && dontShowCheck == nullptr)
        BuildButtons();
    FitToContents();
    PlaceOnScreen();
    UpdateDefaultHighlight();
    // Cleared for each run, so an earlier answer cannot be returned for this one.
    answered = false;
    resultCode = wxID_CANCEL;
    const int code = wxDialog::ShowModal();
    // A modal hook may answer without a run; its code is the answer then.
    return answered ? resultCode : code;
}

void VornMessageDialog::BuildButtons()
{
    if (style & VMD_CANCEL)
        cancelButton = MakeButton(CancelId, cancelCaption, CancelSlot);
    if (style & VMD_OK)
        okButton = MakeButton(OkId, okCaption, OkSlot);
    if (style & VMD_YES_NO)
    {
        noButton = MakeButton(NoId, noCaption, NoSlot);
        yesButton = MakeButton(YesId, yesCaption, YesSlot);
    }
    if (style & VMD_LINK)
        linkButton = MakeButton(LinkId, linkCaption, LinkSlot);
    if (style & VMD_DONT_SHOW_CHECK)
    {
        const VornwxBitmapCache* boxes = nullptr;
        // The same test as in PrepareSkin: the important look also decides over the plain one for
        // the check box pictures.
        GlobalAssetManager.LoadImagesCached((style & VMD_ICON_IMPORTANT) == 0 && (style & VMD_PLAIN)
                                                ? "dialog_neu_chbox_states.sts"
                                                : "dialog_mes_chbox_states.sts",
                                            boxes);
        dontShowCheck = new VornButtonToggle(boxes, 20, 200, this, wxID_ANY, nullptr, 0);
        dontShowCheck->SetOn(dontShowInitial);
    }
}

VornTextPushButton* VornMessageDialog::MakeButton(int id, const std::string& text, int slot)
{
    int captionX = 0;
    // The pictures go into the dialog's slot first and the button receives a bare pointer, so the
    // slot must stay filled as long as the button lives.
    buttonImages[slot] = MakeButtonImages(text, captionX, false, HasButtonLeftOf(slot));
    return new VornTextPushButton(buttonImages[slot].get(), captionX, 5, text, 0, 0, Usable(buttonFont), lineColour, fillColour, White,
                                  this, id, group.get(), 0);
}

// Looks at the flags instead of the button pointers, because BuildButtons makes Cancel before the
// buttons to its left exist. With Ok and Cancel, Cancel has a neighbour on its left and Ok has
// none.
bool VornMessageDialog::HasButtonLeftOf(int slot) const
{
    // The row from the left: link, Yes, No, Ok, Cancel (No comes with Yes).
    long left = 0;
    switch (slot)
    {
    case OkSlot:
        left = VMD_LINK | VMD_YES_NO;
        break;
    case CancelSlot:
        left = VMD_LINK | VMD_YES_NO | VMD_OK;
        break;
    case YesSlot:
        left = VMD_LINK;
        break;
    case NoSlot:
        left = VMD_YES_NO;
        break;
    default:
        break;
    }
    return (style & left) != 0;
}

std::unique_ptr<VornwxBitmapCache> VornMessageDialog::MakeButtonImages(const std::string& text, int& captionX,
                                                                       bool highlight, bool divided) const
{
    // The button is the caption plus 50 pixels wide, or 54 when there is practically no caption. A
    // caption of 60 gives a width of 110 and starts at 55 - 30 = 25.
    const wxSize extent = TextExtent(buttonFont, wxString::FromUTF8(text));
    const int cw = extent.x;
    const int ch = extent.y;
    const int w = cw < 5 ? 54 : cw + 50;
    captionX = static_cast<int>(w / 2.0 - cw / 2.0);
    const ColorA line = Opaque(lineColour);
    const ColorA frame = Opaque(Blend(lineColour, fillColour, 0.5));
    // Off and on share the face; the pointer lifts it and a press sinks it.
    const struct
    {
        VORNIMAGETYPE state;
        wxColour face;
    } looks[] = {{VORNIMAGETYPE(2), fillColour},
                 {VORNIMAGETYPE(5), Blend(fillColour, lineColour, 0.12)},
                 {VORNIMAGETYPE(9), Blend(fillColour, wxColour(0, 0, 0), 0.18)},
                 {VORNIMAGETYPE(3), fillColour}};
    auto images = std::make_unique<VornwxBitmapCache>();
    for (const auto& look : looks)
    {
        wxImage image(w, DialogButtonHeight);
        // Each look gets a fresh image filled with its face colour; the lines are drawn over it.
        // The inner block ends the filter's life before the image is copied into a bitmap.
        ClearwxImage(image, WxCtoC(look.face));
        {
            auto smooth = AntiAlias(CreateFilter(image));
            // The divider's corner stands only between two buttons: left of
            // the row's first it would mark off nothing.
            if (divided)
            {
                DrawLine(*smooth, 0, 24, 0, 11, line);
                DrawLine(*smooth, 0, 11, 5, 7, line);
            }
            if (highlight)
            {
                // The frame marks the default button and is centred on y 12, half the button
                // height. For a caption of 60 by 14 on a button 110 wide it runs from x 20 to 90
                // and from y 4 to 20.
                const int bw = cw + 10;
                const int bh = ch + 2;
                const int x1 = static_cast<int>(w / 2.0 - bw / 2.0);
                const int x2 = static_cast<int>((w + bw) / 2.0);
                const int y1 = static_cast<int>(12 - bh / 2.0);
                const int y2 = static_cast<int>(bh / 2.0 + 12);
                DrawLine(*smooth, x1, y1, x2, y1, frame);
                DrawLine(*smooth, x2, y1, x2, y2, frame);
                DrawLine(*smooth, x2, y2, x1, y2, frame);
                DrawLine(*smooth, x1, y2, x1, y1, frame);
            }
        }
        images->AssignImageOwn(look.state, new wxBitmap(image));
    }
    return images;
}

// Translates a default or cancel index into a button, or null when the dialog lacks it. Without
// Yes, Ok is reached through index 0 and the OkIndex case gives null. The link button has no index
// and so cannot become the default.
VornTextPushButton* VornMessageDialog::ButtonAt(int index) const
{
    // Index 0 names Ok when there is Ok but no Yes.
    if (index == 0 && okButton != nullptr && yesButton == nullptr)
        return okButton;
    switch (index)
    {
    case YesIndex:
        return yesButton;
    case NoIndex:
        return noButton;
    case OkIndex:
        return yesButton != nullptr ? okButton : nullptr;
    case CancelIndex:
        return cancelButton;
    default:
        return nullptr;
    }
}

bool VornMessageDialog::IsHighlighted(const VornTextPushButton* button) const
{
    // The order has to follow Slot, since the position found here is used to index highlighted.
    const VornTextPushButton* const buttons[] = {okButton, cancelButton, yesButton, noButton, linkButton};
    for (int slot = 0; slot < 5; ++slot)
        if (button != nullptr && buttons[slot] == button)
            return highlighted[slot];
    return false;
}

int VornMessageDialog::AnswerButtonCount() const
{
    // The link is left out because pressing it does not end the dialog. A count of 0 makes the
    // default and cancel keys act as Ok.
    return (okButton != nullptr) + (cancelButton != nullptr) + (yesButton != nullptr) + (noButton != nullptr);
}

void VornMessageDialog::UpdateDefaultHighlight()
{
    // When the index names no button this is null, and the buttons present all lose their frame.
    const VornTextPushButton* chosen = ButtonAt(defaultIndex);
    const struct
    {
        VornTextPushButton* button;
        Slot slot;
        const std::string* text;
    } answers[] = {{yesButton, YesSlot, &yesCaption},
                   {noButton, NoSlot, &noCaption},
                   {okButton, OkSlot, &okCaption},
                   {cancelButton, CancelSlot, &cancelCaption}};
    for (const auto& a : answers)
    {
        if (a.button == nullptr)
            continue;
        const bool on = a.button == chosen;
        // A button that already has the right picture is skipped, so a step with Tab redraws just
        // the button losing the frame and the one gaining it.
        if (buttonImages[a.slot] && highlighted[a.slot] == on)
            continue;
        // Needed for the call but not used further: the caption's place depends on its text and
        // font, which are those of MakeButton.
        int captionX = 0;
        auto images = MakeButtonImages(*a.text, captionX, on, HasButtonLeftOf(a.slot));
        // The button is switched to the new pictures before the assignment frees the old ones; the
        // other order would leave it pointing at deleted images.
        a.button->SetImageCache(images.get());
        buttonImages[a.slot] = std::move(images);
        highlighted[a.slot] = on;
        a.button->Refresh(false);
    }
}

void VornMessageDialog::FitToContents()
{
    // Fitting applies when neither dimension is fixed. The widest of caption, message and answer
    // buttons sets the width, limited by Room.
    if (fixedWidth == -1 && fixedHeight == -1)
    {
        const int capW = TextExtent(captionFont, caption).x;
        int btnW = 0;
        for (const VornTextPushButton* b : {cancelButton, okButton, noButton, yesButton})
            if (b != nullptr)
                btnW += b->GetSize().x;
        const wxSize room = Room();
        int width = std::max({capW, TextExtent(messageFont, message).x, btnW}) + SideRoom;
        int height = MinimumHeight;
        if (messageText != nullptr)
        {
            // A long text wraps to the room there is rather than widen the
            // dialog past the screen and its buttons out of sight.
            const wxString shown = wxString::FromUTF8(
                UIWrapText(message.utf8_string(), Usable(messageFont), room.x - SideRoom));
            messageText->SetLabel(shown);
            int lineW = 0;
            int lineH = 0;
            int lines = 0;
            wxString rest = shown;
            // Measures the wrapped text line by line. BeforeFirst gives the whole rest when no
            // break is left, which ends the loop. Empty lines between others count, so "a\n\nb"
            // makes 3 lines, each taken as high as the tallest.
            while (!rest.empty())
            {
                wxString after;
                const wxString line = rest.BeforeFirst('\n', &after);
                rest = after;
                const wxSize extent = TextExtent(messageFont, line);
                lineW = std::max(lineW, extent.x);
                lineH = std::max(lineH, extent.y);
                ++lines;
            }
            const int textH = lines * lineH;
            width = std::max({capW, btnW, lineW}) + SideRoom;
            // Ten lines of 16 pixels make 160, so the dialog becomes 160 + 119 = 279 high. A text
            // taller than the room has its control cut to the room less TextRoom.
            height = std::max(MinimumHeight, textH + TextRoom);
            messageHeight = std::min(textH, room.y - TextRoom);
        }
        SetSize(std::min(width, room.x), std::min(height, room.y));
    }
    else
        SetSize(fixedWidth, fixedHeight);
    // Called directly because setting an unchanged size may bring no size event, while
    // messageHeight may be new.
    PlaceMessageText();

    // Buttons are placed from the right edge leftwards. In a client width of 400, a Cancel 100
    // wide goes to 393 - 100 = 293 and an Ok 80 wide to 213. Reading from the left this gives the
    // row HasButtonLeftOf counts on.
    int x = GetClientSize().x - 7;
    for (VornTextPushButton* b : {cancelButton, okButton, noButton, yesButton, linkButton})
        if (b != nullptr)
        {
            x -= b->GetSize().x;
            b->Move(x, ButtonTop);
        }
    if (dontShowCheck != nullptr)
        dontShowCheck->Move(30, GetSize().y - 30);
}

void VornMessageDialog::PlaceMessageText()
{
    if (messageText == nullptr)
        return;
    const wxSize size = GetSize();
    // Centres the text in the area under the buttons: with a height of 160 and a text of 20, y is
    // 51 - 10 + 44 = 85. In a dialog of fixed size the text fills the space between equal side
    // margins and stops 35 above the bottom.
    if (fixedWidth == -1 && fixedHeight == -1)
    {
        const int th = messageHeight;
        messageText->SetSize(40, Round((size.y - 59) / 2.0) - Round(th / 2.0) + 44, size.x - 80, th);
    }
    else
        messageText->SetSize(textX, textY, size.x - 2 * textX, size.y - textY - 35);
}

void VornMessageDialog::PlaceOnScreen()
{
    if (placement == 0)
        Centre(wxBOTH | wxCENTRE_ON_SCREEN);
    else if (placement == 1)
        Move(dialogchrome::PlaceAtMouse(GetSize()));
    // Wherever it was asked to be, the whole dialog is on the screen.
    const wxRect screen = ScreenArea();
    // Read after the move above, so the limits apply to the place actually reached. On a screen
    // from 0 to 1919, a dialog 400 wide can start at 1520 at most. The outer max wins when the
    // dialog is larger than the screen, which keeps its top left corner visible.
    const wxSize size = GetSize();
    const wxPoint at = GetPosition();
    Move(std::max(screen.x, std::min(at.x, screen.GetRight() + 1 - size.x)),
         std::max(screen.y, std::min(at.y, screen.GetBottom() + 1 - size.y)));
}

wxRect VornMessageDialog::ScreenArea() const
{
    // A window not yet on a display takes its parent's, and failing that the first display.
    int index = wxDisplay::GetFromWindow(this);
    if (index == wxNOT_FOUND && GetParent() != nullptr)
        index = wxDisplay::GetFromWindow(GetParent());
    return wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
}

wxSize VornMessageDialog::Room() const
{
    const wxRect screen = ScreenArea();
    // A usable screen of 1920 by 1080 gives 1904 by 1064. A visible owner 800 wide lowers the
    // width to 800, one 300 wide is disregarded, and the height depends on the screen alone.
    wxSize room(screen.width - 2 * ScreenMargin, screen.height - 2 * ScreenMargin);
    // Within the window it belongs to too, where that is wide enough to
    // hold a message of a few words a line.
    if (const wxWindow* owner = GetParent() != nullptr ? wxGetTopLevelParent(GetParent()) : nullptr;
        owner != nullptr && owner->IsShown() && owner->GetSize().x >= MinimumOwnerWidth)
        room.x = std::min(room.x, owner->GetSize().x);
    return room;
}

void VornMessageDialog::OnSize(wxSizeEvent&)
{
    const wxSize client = GetClientSize();
    // The back buffer follows the client size, since OnPaint copies the whole of it. It can still
    // be null when a size event comes before PrepareSkin.
    if (!background || background->GetWidth() != client.x || background->GetHeight() != client.y)
        background = std::make_unique<wxBitmap>(std::max(1, client.x), std::max(1, client.y));
    PlaceMessageText();
    Refresh(false);
}

// Left empty on purpose: OnPaint covers the whole window, and clearing it beforehand would
// flicker.
void VornMessageDialog::OnEraseBackground(wxEraseEvent&)
{
}

void VornMessageDialog::OnPaint(wxPaintEvent&)
{
    // Created before the early return because wx requires a paint DC in a paint handler, even when
    // nothing is drawn.
    wxPaintDC window(this);
    if (!background || !background->IsOk())
        return;
    // The skin is drawn into the bitmap and copied over in one step, so half-finished drawing does
    // not show.
    wxMemoryDC dc(*background);
    DrawSkin(dc);
    window.Blit(0, 0, background->GetWidth(), background->GetHeight(), &dc, 0, 0, wxCOPY, false);
}

void VornMessageDialog::DrawSkin(wxDC& dc)
{
    const int w = background->GetWidth();
    const int h = background->GetHeight();
    dc.SetPen(wxPen(lineColour, 1, wxPENSTYLE_SOLID));
    dc.SetBackground(wxBrush(fillColour, wxBRUSHSTYLE_SOLID));
    // Clearing comes first, then caption, frame and icon, and the contents go on top.
    dc.Clear();
    dc.SetTextForeground(textColour);
    dc.SetFont(Usable(captionFont));
    dc.DrawText(caption, 30, 8);
    dialogchrome::DrawFrame(dc, w, h, true, corners);
    if (icon.IsOk())
        dc.DrawBitmap(icon, 6, 30, true);
    PaintContents(dc);
}

void VornMessageDialog::PaintContents(wxDC& dc)
{
    dc.SetFont(Usable(messageFont));
    dc.SetTextForeground(textColour);
    // The message is drawn here only when there is no text control to show it.
    if (messageText == nullptr)
        dc.DrawText(message, 50, background->GetHeight() / 2 + 10);
    if (dontShowCheck != nullptr)
    {
        // The check box has no caption of its own; its label is painted 10 pixels to its right, at
        // whatever place FitToContents gave it.
        const wxPoint at = dontShowCheck->GetPosition();
        dc.DrawText(DontShowLabel, at.x + dontShowCheck->GetSize().x + 10, at.y);
    }
}

void VornMessageDialog::Finish(int code)
{
    // The answer is stored before the loop ends, because ShowModal reads it right afterwards. The
    // 1 passed to EndModal is not the answer and is dropped once answered is true.
    resultCode = code;
    answered = true;
    // A second press before the loop has ended must not end it twice.
    if (IsModal())
        EndModal(1);
}

void VornMessageDialog::OnOk() { Finish(wxID_OK); }

void VornMessageDialog::OnCancel() { Finish(wxID_CANCEL); }

void VornMessageDialog::OnYes() { Finish(wxID_YES); }

void VornMessageDialog::OnNo() { Finish(wxID_NO); }

// Does not go through Finish, so the dialog stays open for an answer.
void VornMessageDialog::OnLink() { LaunchURLBrowser(linkAddress); }

void VornMessageDialog::Press(VornTextPushButton* button)
{
    // Accepts null, so a key set to an index without a button does nothing. The link button has no
    // branch, as ButtonAt does not return it.
    if (button == nullptr)
        return;
    if (button == okButton)
        OnOk();
    else if (button == cancelButton)
        OnCancel();
    else if (button == yesButton)
        OnYes();
    else if (button == noButton)
        OnNo();
}

void VornMessageDialog::StepDefault(int direction)
{
    // The frame moves along the buttons the dialog has, in row order.
    std::vector<int> present;
    // A button that two indices lead to is listed once; otherwise Tab would seem to stand still on
    // it.
    for (int index = YesIndex; index <= CancelIndex; ++index)
        if (VornTextPushButton* b = ButtonAt(index); b != nullptr &&
            std::none_of(present.begin(), present.end(), [&](int i) { return ButtonAt(i) == b; }))
            present.push_back(index);
    if (present.empty())
        return;
    // If the current default names no listed button, stepping forward starts at the first and
    // stepping back at the last. Adding n keeps the remainder from going negative: with 3 buttons,
    // back from the first is (0 - 1 + 3) % 3 = 2, and forward from the last is (2 + 1 + 3) % 3 =
    // 0.
    const auto at = std::find(present.begin(), present.end(), defaultIndex);
    const int n = static_cast<int>(present.size());
    int next = 0;
    if (at == present.end())
        next = direction > 0 ? 0 : n - 1;
    else
        next = (static_cast<int>(at - present.begin()) + direction + n) % n;
    defaultIndex = present[next];
    UpdateDefaultHighlight();
}

const wxFont& VornMessageDialog::GetMessageFont() const { return Usable(messageFont); }

void VornMessageDialog::PressDefault()
{
    // An index of -1 switches the key off. A dialog without answer buttons takes the key as Ok, so
    // that it can still be closed; PressCancel follows the same rule with its own index.
    if (defaultIndex != -1)
        AnswerButtonCount() == 0 ? OnOk() : Press(ButtonAt(defaultIndex));
}

void VornMessageDialog::PressCancel()
{
    if (cancelIndex != -1)
        AnswerButtonCount() == 0 ? OnOk() : Press(ButtonAt(cancelIndex));
}

void VornMessageDialog::OnKey(wxKeyEvent& event)
{
    // Tab moves the default frame instead of the keyboard focus, and does so only when a default
    // has been set. Keys not handled here are skipped so that normal processing goes on.
    const int key = event.GetKeyCode();
    if (key == WXK_TAB)
    {
        if (defaultIndex != -1)
            StepDefault(event.ShiftDown() ? -1 : 1);
    }
    else if (key == WXK_ESCAPE)
        PressCancel();
    else if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
        PressDefault();
    else
        event.Skip();
}

// Escape reaches the dialog first whichever child has the focus: an edit
// box would take it for a character.
void VornMessageDialog::OnCharHook(wxKeyEvent& event)
{
    // Because Escape is not skipped, no key-down event follows it and OnKey does not cancel a
    // second time.
    if (event.GetKeyCode() == WXK_ESCAPE)
        PressCancel();
    else
        event.Skip();
}

// Taking the event without Skip ends character handling here; the keys that matter are served on
// key down.
void VornMessageDialog::OnChar(wxKeyEvent&)
{
}

void VornMessageDialog::OnChildKeyDown(VornWindowKeyEvent& event)
{
    // The child's stroke is copied into an ordinary key event, so OnKey treats it like one of the
    // dialog's own. Skip then affects just this local copy.
    wxKeyEvent key(wxEVT_KEY_DOWN);
    event.CopyTo(key);
    OnKey(key);
}

// A child passes on both halves of a key stroke; acting on the release too
// would step Tab twice and press a button twice.
void VornMessageDialog::OnChildKeyUp(VornWindowKeyEvent&)
{
}

// Closing by the window manager is Escape; with no cancel button to press
// the dialog stays, so the answer is always one of its buttons.
void VornMessageDialog::OnClose(wxCloseEvent& event)
{
    // Outside a modal run there is no answer to wait for, and the default handling closes the
    // window.
    if (!IsModal())
    {
        event.Skip();
        return;
    }
    PressCancel();
    // Still modal at this point means PressCancel found nothing to press, so the close is refused
    // where the system allows that.
    if (IsModal() && event.CanVeto())
        event.Veto();
}

void VornMessageDialog::OnLeftDown(wxMouseEvent& event)
{
    // A drag starts only in the title band. The capture keeps the moves coming when the pointer
    // leaves the window, and EnterBusy is matched by LeaveBusy in EndDrag or the destructor.
    if (dragging || !dialogchrome::InTitleBand(event.GetPosition().y))
        return;
    dragging = true;
    CaptureMouse();
    // Screen coordinates are used because the window itself moves during the drag, which would
    // shift positions relative to it.
    const wxPoint screen = wxGetMousePosition();
    dragX = screen.x;
    dragY = screen.y;
    dialogchrome::EnterBusy();
}

void VornMessageDialog::OnMouseMove(wxMouseEvent&)
{
    if (!dragging)
        return;
    const wxPoint screen = wxGetMousePosition();
    // Moves by the distance since the last event: from 100,100 to 107,98 shifts the window by
    // 7,-2. The stored point is then updated, so the next step counts from there.
    Move(GetPosition() + wxPoint(screen.x - dragX, screen.y - dragY));
    dragX = screen.x;
    dragY = screen.y;
}

void VornMessageDialog::OnLeftUp(wxMouseEvent&)
{
    EndDrag();
}

// The release never comes after a lost capture: the drag ends where it got.
void VornMessageDialog::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    EndDrag();
}

void VornMessageDialog::EndDrag()
{
    // Makes a second call harmless, so LeaveBusy runs once for each drag begun.
    if (!dragging)
        return;
    // After a lost capture there is nothing to release, and wx does not allow ReleaseMouse without
    // the capture.
    if (HasCapture())
        ReleaseMouse();
    dragging = false;
    dialogchrome::LeaveBusy();
}
