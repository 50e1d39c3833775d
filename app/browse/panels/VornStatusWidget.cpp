/*
 * Lays text fields and a progress bar over a background picture picked from three flags. Texts and
 * numbers go straight to the child fields, while the flags decide which children are visible and
 * which picture the next paint uses. Once the constructor is done, ShowFields alone settles
 * visibility, so a change to a flag or to the text field's width has to end there. Setting a text
 * or a percentage does not activate the strip; it can only put it to rest, through IdleWhenEmpty.
 */
#include "browse/panels/VornStatusWidget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include <wx/dcmemory.h>

#include "VornUI/AssetManager.h"
#include "VornUI/VornEdit.h"
#include "browse/panels/VornStatusBarWidget.h"
#include "services/FieldSkinAtWidth.h"
#include "services/GlobalAssets.h"

namespace
{
constexpr int FieldId = 203;
constexpr long StatusRightAligned = 0x200;
// The rounded ends of the text field's skin, kept when it is widened.
constexpr int SkinCap = 8;

std::string FormatInt(int value)
{
    // The longest 32-bit value, -2147483648, takes 11 characters and the terminator, so 16 is
    // enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

} // namespace

VornStatusWidget::VornStatusWidget(wxWindow* parent, const wxColour& background, const wxColour& text,
                                   wxPoint position, wxSize size, long style)
    : VornWindow(position.x, position.y, size.x, size.y, parent, -1, style | wxNO_BORDER),
      backBuffer(std::max(1, size.x), std::max(1, size.y))
{
    SetBgColour(background);
    SetFgColour(text);
    textField = MakeField("status_title_edit.sts", 16, 26, "bui_status_text", &textSkin);
    percentField = MakeField("status_percent_edit.sts", 161, 26, nullptr);
    frameField = MakeField("status_batchrender_edit.sts", 396, 26, "bui_status_text");
    frameCountField = MakeField("status_batchrender_edit.sts", 440, 26, "bui_status_text");
    frameField->Hide();
    frameCountField->Hide();
    bar = new VornStatusBarWidget(this, background, text, wxPoint(220, 28), wxSize(100, 14), 0);
    // These calls need all the children to exist, since ShowFields touches each of them. The two
    // calls with false also switch the activity off again, so the strip starts idle with its
    // fields hidden.
    active = false;
    SetActive(true);
    SetRendering(false);
    SetBatch(false);
}

VornStatusWidget::~VornStatusWidget() = default;

VornEdit* VornStatusWidget::MakeField(const char* skin, int x, int y, const char* font, const wxBitmap** kept)
{
    const wxBitmap* backing = nullptr;
    VornEditInfo info;
    GlobalAssetManager.LoadEditWidgetCached(skin, backing, info);
    // Only the text field's skin is kept: FitTextField needs its width and pixels to widen the
    // field and to restore it later.
    if (kept != nullptr)
        *kept = backing;
    auto* field = new VornEdit(backing, info, x, y, this, FieldId, false, VornEdit::EDITSTYLE_STRING, nullptr,
                               StatusRightAligned);
    wxFont chosen;
    if (font != nullptr && GlobalAssetManager.GetFont(font, chosen))
        field->SetFont(chosen);
    field->Show();
    return field;
}

const char* VornStatusWidget::BackgroundName() const
{
    // The order sets the priority: an idle strip hides any work flag, and rendering wins over
    // batch when both are set.
    if (!active)
        return "base_line_left_darkgrey.sts";
    if (rendering)
        return "status_rendering_bg.sts";
    return batch ? "status_batchrender_bg.sts" : "status_processing_bg.sts";
}

void VornStatusWidget::SetActive(bool on)
{
    if (on == active)
        return;
    active = on;
    ShowFields();
    Refresh(false);
}

void VornStatusWidget::SetRendering(bool on) { ShowWork(rendering, on); }

void VornStatusWidget::SetBatch(bool on) { ShowWork(batch, on); }

void VornStatusWidget::ShowWork(bool& flag, bool on)
{
    flag = on;
    framesShown = on;
    SetActive(on);
    // SetActive returns early when the activity is unchanged, so the frame counter and the
    // background are brought up to date here as well.
    ShowFields();
    Refresh(false);
}

void VornStatusWidget::ShowFields()
{
    // A widened text field covers its neighbours; they come back with the skin.
    const wxRect text = textField->GetRect();
    // The skin's own width is the normal size, so overlap with the neighbours counts only once the
    // field has grown past it.
    const bool wide = textSkin != nullptr && text.width > textSkin->GetWidth();
    const auto showUncovered = [&text, wide](wxWindow* field, bool on) {
        field->Show(on && !(wide && text.Intersects(field->GetRect())));
    };
    textField->Show(active);
    showUncovered(percentField, active);
    showUncovered(bar, active);
    // The frame fields follow framesShown rather than active, so plain processing shows the text,
    // percentage and bar without a counter.
    showUncovered(frameField, framesShown);
    showUncovered(frameCountField, framesShown);
}

void VornStatusWidget::SetProgress(float percent)
{
    if (percent == -1.0f)
    {
        lastPercent = -1;
        percentText.clear();
        percentField->SetText(percentText, true);
        bar->SetValue(-1.0f);
        IdleWhenEmpty();
        return;
    }
    // Clamped before any conversion: a huge, infinite or NaN value has no
    // int to become.
    const float value = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
    // After a reset lastPercent is -1, which no clamped value equals, so a first 0 still writes "0
    // %".
    if (value == static_cast<float>(lastPercent))
        return;
    lastPercent = static_cast<int>(value);
    // Rounded to the nearest whole number, and the bar gets the same number as the field: 49.6
    // shows "50 %" and fills five cells, where cutting off the fraction would give four.
    const int shown = static_cast<int>(value + 0.5f);
    char text[32];
    std::snprintf(text, sizeof text, "%d %s", shown, "%");
    percentText = text;
    percentField->SetText(percentText, true);
    bar->SetValue(static_cast<float>(shown));
}

void VornStatusWidget::SetStatusText(const std::string& text)
{
    if (text != statusText)
    {
        statusText = text;
        FitTextField();
        textField->SetText(statusText, true);
    }
    // Checked even for an unchanged text, so passing an empty text again can still put an
    // activated strip to rest.
    IdleWhenEmpty();
}

void VornStatusWidget::FitTextField()
{
    if (textSkin == nullptr || !textSkin->IsOk())
        return;
    constexpr int Margin = 10;
    const int skinWidth = textSkin->GetWidth();
    const int room = GetClientSize().x - textField->GetPosition().x - Margin / 2;
    const int needed = textField->GetTextExtent(wxString::FromUTF8(statusText)).x + 2 * Margin;
    // Never narrower than the skin, never past the room unless the skin itself is. With a skin of
    // 140, room for 479 and a text 200 wide, needed is 220 and so is the width; a text 600 wide
    // would stop at 479.
    const int width = std::max(skinWidth, std::min(needed, room));
    if (width == textField->GetSize().x)
        return;
    if (width == skinWidth)
        textField->SetNewBackingBitmap(textSkin);
    else
    {
        // The field draws the old bitmap until it is handed the new one.
        std::unique_ptr<wxBitmap> made = FieldSkinAtWidth(*textSkin, width, SkinCap);
        textField->SetNewBackingBitmap(made.get());
        wideTextSkin = std::move(made);
    }
    // The size changes before ShowFields, which reads the field's rectangle to find the neighbours
    // it covers.
    textField->SetSize(width, textSkin->GetHeight());
    ShowFields();
    textField->Refresh(false);
}

void VornStatusWidget::IdleWhenEmpty()
{
    // With nothing left to report, empty boxes would sit over the groove.
    if (statusText.empty() && lastPercent == -1 && !rendering && !batch)
        SetActive(false);
}

void VornStatusWidget::SetRenderFrame(int frame, int count)
{
    frameField->SetText(FormatInt(frame), true);
    frameCountField->SetText(FormatInt(count), true);
}

void VornStatusWidget::OnDraw(wxDC* dc)
{
    wxMemoryDC memory(backBuffer);
    memory.SetBackground(wxBrush(GetBgColour(), wxBRUSHSTYLE_SOLID));
    memory.SetTextForeground(GetFgColour());
    memory.Clear();
    const wxBitmap* picture = nullptr;
    const wxBitmap* measure = nullptr;
    GlobalAssetManager.LoadImageCached(BackgroundName(), picture);
    // The rendering picture sets the copied area for every background, so switching pictures does
    // not change the area drawn.
    GlobalAssetManager.LoadImageCached("status_rendering_bg.sts", measure);
    if (picture != nullptr && measure != nullptr && picture->IsOk() && measure->IsOk())
    {
        wxMemoryDC source;
        // Selected as a read-only source, since the picture comes from the shared image cache and
        // must not be altered.
        source.SelectObjectAsSource(*picture);
        memory.Blit(0, 0, measure->GetWidth(), measure->GetHeight(), &source, 0, 0, wxCOPY);
    }
    const wxSize client = GetClientSize();
    dc->Blit(0, 0, client.x, client.y, &memory, 0, 0, wxCOPY);
}
