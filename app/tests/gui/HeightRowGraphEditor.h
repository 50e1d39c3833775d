/*
 * Opens the planet's height graph the way a user does, from the land editor, and hands the graph
 * editor to the test. OpenGraphFromHeightRow finds the row through the tree builder's parameter
 * rows, clicks its button, then polls OpenGraphEditors until the newest entry is visible. Callers
 * must check for null, which is the answer when the row, its button or the editor is not found.
 */
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "RealPointer.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornTesting/EffectWait.h"
#include "VornUI/MUITreeFunctionButton.h"
#include "VornUI/VornMUIControlNode.h"
#include "edit/binding/LeafParams.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/VornMUILandEdit.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "graph/VornPUIGraphEdit.h"
#include "shell/EmbeddedArvelle.h"

// The graph editors the stow panel has open, oldest first.
inline std::vector<VornPUIGraphEdit*> OpenGraphEditors(const VornMUIEditStowPanel& stow)
{
    std::vector<VornPUIGraphEdit*> open;
    // Keeps the panel's own order and drops editors of other kinds; the caller below relies on the
    // last entry being the newest.
    for (VornMUIBaseEditPanel* frame : stow.GetOpenEditors())
        if (auto* graph = dynamic_cast<VornPUIGraphEdit*>(frame))
            open.push_back(graph);
    return open;
}

// The land editor's height row: its function button pressed with the real
// pointer; answers the graph editor it opens once it stands on the screen.
inline VornPUIGraphEdit* OpenGraphFromHeightRow(VornMUILandEdit* land, const VornMUIEditStowPanel& stow)
{
    if (land == nullptr || land->GetTree().GetBuilder() == nullptr)
        return nullptr;
    const Param* height = globalCore->PlanetObject()->GetParam(PlanetBody::HeightIndex);
    MUITreeFunctionButton* row = nullptr;
    for (const MUITreeBuilder::ParamRow& r : land->GetTree().GetBuilder()->GetParamRows())
        if (GetBaseParam(r.param) == height)
            row = dynamic_cast<MUITreeFunctionButton*>(r.node->GetVornMUIControl());
    EXPECT_NE(row, nullptr) << "the height row has no function button";
    if (row == nullptr || row->GetPushButton() == nullptr)
        return nullptr;
    // Brought to the front first, because a real click lands on whatever window is topmost at that
    // point.
    land->Raise();
    EmbeddedArvelle::Pump(50);
    realpointer::ClickAt(realpointer::ScreenCentre(row->GetPushButton()));
    VornPUIGraphEdit* editor = nullptr;
    EmbeddedArvelle::PumpUntil([&] {
        const std::vector<VornPUIGraphEdit*> open = OpenGraphEditors(stow);
        // Set anew on each poll, so after the wait it holds what the last poll saw.
        editor = open.empty() ? nullptr : open.back();
        return editor != nullptr && editor->IsShownOnScreen();
    }, 3000);
    if (editor != nullptr)
        EmbeddedArvelle::PumpUntil([editor] { return editor->GetScreenPosition() == editor->GetPosition(); },
                                   EffectWaitMs);
    EmbeddedArvelle::Pump(50);
    return editor;
}
