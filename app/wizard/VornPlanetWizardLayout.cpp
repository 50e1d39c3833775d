/*
 * Sizes the main frame for the wizard, places its controls in three columns and paints the
 * background of frames and connecting lines behind them. LayoutControls works out each column's
 * centre and stores it in columnCentre; BuildBackground reads those centres and the buttons'
 * current positions, so it has to run after the layout. The previews are moved while the
 * background is built, not by LayoutControls. OnDraw keeps the finished image and rebuilds it when
 * the requested size changes.
 */
#include "wizard/VornPlanetWizardHQ.h"

#include <memory>

#include <wx/bitmap.h>
#include <wx/dc.h>

#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornPushButton.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "shell/WindowLayout.h"
#include "wizard/VornPlanetWizardEntry.h"
#include "wizard/VornPlanetWizardShared.h"

using namespace planetwizard;

namespace
{
constexpr int EntryTop = 300;
constexpr int PreviewTop = 50;
constexpr int PreviewFrameSize = VornPlanetWizardHQ::PreviewSize + 50;
constexpr int PreviewFrameRadius = 30;
constexpr int DiceFrameSize = 40;
constexpr int SmallFrameRadius = 8;

// A rounded outline of w x h pixels with its top-left at (x, y).
void DrawRoundedFrame(Filter& target, int x, int y, int w, int h, int radius, ColorA colour)
{
    // Right and bottom are the last pixels inside the frame: x 10 and w 40 give 49. The straight
    // edges stop one radius short of each corner, and the arcs close the gaps.
    const int right = x + w - 1;
    const int bottom = y + h - 1;
    DrawLine(target, x + radius, y, right - radius, y, colour);
    DrawLine(target, x + radius, bottom, right - radius, bottom, colour);
    DrawLine(target, x, y + radius, x, bottom - radius, colour);
    DrawLine(target, right, y + radius, right, bottom - radius, colour);
    DrawArc(target, x + radius, y, x, y + radius, colour);
    DrawArc(target, right - radius, y, right, y + radius, colour);
    DrawArc(target, x + radius, bottom, x, bottom - radius, colour);
    DrawArc(target, right - radius, bottom, right, bottom - radius, colour);
}
} // namespace

void VornPlanetWizardHQ::FitFrameSize()
{
    MainWindow* main = TheMainWindow();
    WindowLayout layout;
    if (main == nullptr || !main->GetLayout(layout))
        return;
    WindowLayout wanted = layout;
    // Corrects the outer frame by what the client area is off, which leaves borders and title bar
    // out of the sum: a client area 20 pixels too wide makes the frame 20 narrower.
    wanted.frameWidth += MinimumFrameWidth - layout.clientWidth;
    wanted.frameHeight += MinimumFrameHeight - layout.clientHeight;
    if (WindowLayoutDiffers(wanted, layout))
        main->SetFrameRect(wanted.frameX, wanted.frameY, wanted.frameWidth, wanted.frameHeight);
}

void VornPlanetWizardHQ::RestoreFrameSize()
{
    MainWindow* main = TheMainWindow();
    WindowLayout layout;
    if (main != nullptr && main->GetLayout(layout) && WindowLayoutDiffers(frameBefore, layout))
        main->SetFrameRect(frameBefore.frameX, frameBefore.frameY, frameBefore.frameWidth, frameBefore.frameHeight);
}

void VornPlanetWizardHQ::LayoutControls()
{
    MainWindow* main = TheMainWindow();
    if (main == nullptr || !IsCreated())
        return;
    const int width = main->GetFrameClientSize().x;
    // Four equal gaps surround the three columns. A width of 1000 leaves 100 pixels, so the gap is
    // 25 and the columns start at 25, 350 and 675.
    const int gap = (width - 3 * EntryWidth) / 4;
    const int columnX[3] = {gap, EntryWidth + 2 * gap, 2 * EntryWidth + 3 * gap};
    const std::vector<VornPlanetWizardEntry*>* groups[3] = {&skyGroup, &planetGroup, &satelliteGroup};
    int centre = 0;
    int bottom[3] = {EntryTop, EntryTop, EntryTop};
    for (int column = 0; column < 3; ++column)
    {
        int y = EntryTop;
        for (VornPlanetWizardEntry* entry : *groups[column])
        {
            entry->Move(columnX[column], y);
            y += entry->GetSize().y;
        }
        bottom[column] = y;
        // The first entry's connector sets the column's centre. An empty column takes over the
        // centre of the one before it.
        if (!groups[column]->empty())
            centre = columnX[column] + groups[column]->front()->GetConnectorCentre();
        columnCentre[column] = centre;
    }
    // The rows below hang from the planet column's end, so the dice line up even though the sky
    // column is shorter. With four entries 25 high, b is 400, the column dice sit at 480, the dice
    // for all at 600 and the closing buttons at 700.
    const int b = bottom[1];
    const int skyCentre = columnCentre[0];
    const int planetCentre = columnCentre[1];
    const int satelliteCentre = columnCentre[2];
    const auto place = [](wxWindow* window, int x, int y) {
        if (window != nullptr)
            window->Move(x, y);
    };
    const auto halfWidth = [](wxWindow* window) { return window != nullptr ? window->GetSize().x / 2 : 0; };
    VornPushButton* planetDice = dice[PlanetDice - PlanetDice];
    place(dice[SkyDice - PlanetDice], skyCentre - halfWidth(dice[SkyDice - PlanetDice]), b + 80);
    place(planetDice, planetCentre - halfWidth(planetDice), b + 80);
    place(dice[SatelliteDice - PlanetDice], satelliteCentre - halfWidth(dice[SatelliteDice - PlanetDice]), b + 80);
    place(dice[AllDice - PlanetDice], planetCentre - halfWidth(planetDice), b + 200);
    if (applyButton != nullptr && cancelButton != nullptr)
    {
        const int applyX = planetCentre - applyButton->GetSize().x;
        applyButton->Move(applyX, b + 300);
        cancelButton->Move(applyX + applyButton->GetSize().x, b + 300);
    }
    const auto placeZoom = [&](int c, VornPushButton* in, VornPushButton* out, VornEdit* readout) {
        if (in == nullptr || out == nullptr || readout == nullptr)
            return;
        // The two buttons meet at the centre and the readout ends 5 pixels before them. For c 450,
        // a button 18 wide and a readout 84 wide, they start at 432, 450 and 343.
        in->Move(c - in->GetSize().x, ReadoutY);
        out->Move(c, ReadoutY);
        readout->Move(c - readout->GetSize().x - in->GetSize().x - 5, ReadoutY);
    };
    placeZoom(satelliteCentre, zoomButtons[0], zoomButtons[1], satelliteReadout);
    placeZoom(planetCentre, zoomButtons[2], zoomButtons[3], planetReadout);
}

void VornPlanetWizardHQ::OnSize(int, int)
{
    if (!IsCreated())
        return;
    LayoutControls();
}

void VornPlanetWizardHQ::OnDraw(int width, int height, wxDC& dc)
{
    if (width <= 0 || height <= 0)
        return;
    // Size is the only test for reuse, so code that moves controls or changes colours at an
    // unchanged size must reset backgroundImage to see it redrawn.
    if (!backgroundImage || backgroundImage->GetWidth() != width || backgroundImage->GetHeight() != height)
        BuildBackground(width, height);
    dc.DrawBitmap(wxBitmap(*backgroundImage), 0, 0, false);
}

void VornPlanetWizardHQ::BuildBackground(int width, int height)
{
    backgroundImage = std::make_unique<wxImage>(width, height, false);
    std::unique_ptr<Filter> plain = CreateFilter(*backgroundImage);
    ::Clear(*plain, backgroundColour);
    // Lines and arcs are drawn through the anti-aliasing decorator.
    std::unique_ptr<Filter> smooth = AntiAlias(CreateFilter(*backgroundImage));

    ZoomRenderImageWindow* previews[3] = {skyPreview, planetPreview, satellitePreview};
    VornPushButton* columnDice[3] = {dice[SkyDice - PlanetDice], dice[PlanetDice - PlanetDice],
                                     dice[SatelliteDice - PlanetDice]};
    // The frame is 250 pixels for a preview of 200, which leaves a margin of 25 on each side. For
    // a centre of 450 the preview starts at x 350 and its frame at 325.
    const int frameOffset = (PreviewFrameSize - PreviewSize) / 2;
    for (int column = 0; column < 3; ++column)
    {
        const int previewX = columnCentre[column] - PreviewSize / 2;
        if (previews[column] != nullptr)
            previews[column]->Move(previewX, PreviewTop);
        DrawRoundedFrame(*smooth, previewX - frameOffset, PreviewTop - frameOffset, PreviewFrameSize,
                         PreviewFrameSize, PreviewFrameRadius, frameColour);
        // The column's line from the preview's frame to below its dice.
        const int lineTop = PreviewTop - frameOffset + PreviewFrameSize;
        // Without a dice button the line shrinks to the single point at lineTop.
        const int lineBottom =
            columnDice[column] != nullptr ? columnDice[column]->GetRect().GetBottom() + 40 : lineTop;
        DrawLine(*smooth, columnCentre[column], lineTop, columnCentre[column], lineBottom, frameColour);
    }
    for (VornPushButton* button : dice)
    {
        if (button == nullptr)
            continue;
        const wxRect box = button->GetRect();
        // Centres the 40 pixel frame on the button whatever the button's size: one at x 100 and 30
        // wide gets a frame from 95.
        const int x = box.x + box.width / 2 - DiceFrameSize / 2;
        const int y = box.y + box.height / 2 - DiceFrameSize / 2;
        DrawRoundedFrame(*smooth, x, y, DiceFrameSize, DiceFrameSize, SmallFrameRadius, frameColour);
    }
    if (applyButton != nullptr && cancelButton != nullptr)
    {
        const wxRect apply = applyButton->GetRect();
        // One frame holds both buttons. Doubling the width works because Cancel starts where Apply
        // ends, and it assumes the two are equally wide: 90 by 28 gives 190 by 48.
        const int w = 2 * apply.width + 10;
        const int h = apply.height + 20;
        DrawRoundedFrame(*smooth, apply.x - 5, apply.y - 10, w, h, SmallFrameRadius, frameColour);
    }
}
