#include "browse/panels/VornStatusWidget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "VornUI/AssetManager.h"
#include "VornUI/VornEdit.h"
#include "browse/panels/VornStatusBarWidget.h"
#include "services/GlobalAssets.h"

namespace
{
constexpr int FieldId = 203;
constexpr long StatusRightAligned = 0x200;

std::string FormatInt(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

// The skin at another width: its end columns kept, its middle stretched.
wxBitmap WidenedSkin(const wxBitmap& skin, int width)
{
    const wxImage source = skin.ConvertToImage();
    const int w = source.GetWidth();
    const int h = source.GetHeight();
    const int cap = std::min(8, w / 3);
    wxImage wide(width, h);
    if (source.HasAlpha())
        wide.InitAlpha();
    for (int x = 0; x < width; ++x)
    {
        const int from = x < cap            ? x
                         : x >= width - cap ? x - (width - w)
                                            : cap + (x - cap) * (w - 2 * cap) / std::max(1, width - 2 * cap);
        for (int y = 0; y < h; ++y)
        {
            wide.SetRGB(x, y, source.GetRed(from, y), source.GetGreen(from, y), source.GetBlue(from, y));
            if (source.HasAlpha())
                wide.SetAlpha(x, y, source.GetAlpha(from, y));
        }
    }
    return wxBitmap(wide);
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
    percentField->Show(on);
    textField->Show(on);
    bar->Show(on);
    Refresh(false);
}

void VornStatusWidget::SetRendering(bool on) { ShowWork(rendering, on); }

void VornStatusWidget::SetBatch(bool on) { ShowWork(batch, on); }

void VornStatusWidget::ShowWork(bool& flag, bool on)
{
    flag = on;
    SetActive(on);
    frameField->Show(on);
    frameCountField->Show(on);
    Refresh(false);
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
    if (value == static_cast<float>(lastPercent))
        return;
    lastPercent = static_cast<int>(value);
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
    const int width = std::max(skinWidth, std::min(needed, room));
    if (width == textField->GetSize().x)
        return;
    if (width == skinWidth)
        textField->SetNewBackingBitmap(textSkin);
    else
    {
        wideTextSkin = WidenedSkin(*textSkin, width);
        textField->SetNewBackingBitmap(&wideTextSkin);
    }
    textField->SetSize(width, textSkin->GetHeight());
    textField->Raise();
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
    GlobalAssetManager.LoadImageCached("status_rendering_bg.sts", measure);
    if (picture != nullptr && measure != nullptr && picture->IsOk() && measure->IsOk())
    {
        wxMemoryDC source;
        source.SelectObjectAsSource(*picture);
        memory.Blit(0, 0, measure->GetWidth(), measure->GetHeight(), &source, 0, 0, wxCOPY);
    }
    const wxSize client = GetClientSize();
    dc->Blit(0, 0, client.x, client.y, &memory, 0, 0, wxCOPY);
}
