/*
 * Shows the parts of one leaf and lets them be chosen or edited. A list choice is first assigned
 * to the leaf and then opened for editing, while a button goes straight to editing.
 */
#include "materialeditors/MUITextureLeafKickStand.h"

#include "materialeditors/KickStandOwner.h"

#include "VornCore/TextureLeaf.h"

#include <wx/dc.h>
#include <wx/pen.h>
#include <wx/window.h>

MUITextureLeafKickStand::MUITextureLeafKickStand(KickStandOwner* standOwner, const VornListBoxInfo& listBoxSkin,
                                                 const VornListBoxInfo& listButtonSkin, int standKind,
                                                 MUITextureLeaf* editedFor, int terrainFlag)
    : MUIKickStand(standOwner, listBoxSkin, listButtonSkin, standKind, editedFor, terrainFlag)
{
    DestroyControl(TypeList);
    height = LeafHeight;
    StackOff();
}

void MUITextureLeafKickStand::LayOut()
{
    StackOff();
    height = LeafHeight;
    LayOutLeafColumn(y);
}

void MUITextureLeafKickStand::Place(int newX, int newY)
{
    shown = true;
    x = newX;
    y = newY;
    LayOut();
}

// With relayout false the controls keep their places and only the parts they show change.
void MUITextureLeafKickStand::SetLeaf(MUITextureLeaf* newLeaf, bool relayout)
{
    leaf = newLeaf;
    if (relayout)
        LayOut();
    ShowLeafParts(leaf);
    Owner()->StandWindow()->Refresh(false);
}

void MUITextureLeafKickStand::OnControl(unsigned id, VornControl*)
{
    const Part part = PartOfControl(id);
    switch (id)
    {
    case FractalList:
    case DistortionList:
    case CoordinatesList:
    {
        const PartChange change = AssignPart(part, leaf);
        if (change != PartChange::None)
        {
            Owner()->UpdatePreviews();
            if (change == PartChange::Replaced)
                Owner()->ShowNodeParams(PartOf(part, leaf));
        }
        // Reached even when AssignPart reports no change, so picking the part already in use still
        // goes on to edit it.
        EditPart(part, leaf);
        break;
    }
    case FractalButton:
    case DistortionButton:
    case CoordinatesButton:
    case OutputButton:
        EditPart(part, leaf);
        break;
    default:
        break;
    }
}

void MUITextureLeafKickStand::Draw(wxDC* dc)
{
    if (!shown || dc == nullptr)
        return;
    dc->SetPen(wxPen(LineColour(), 1, wxPENSTYLE_SOLID));
    // Joins the stand to the row above it: the line runs 22 pixels left and 23 up from its start.
    dc->DrawLine(x + 4, y + 4, x - 18, y - 19);
    // Three strokes of 11 pixels start at 14, 34 and 54, which leaves gaps of 9 between them.
    for (int top = 14; top <= 54; top += 20)
        dc->DrawLine(x + 4, y + top, x + 4, y + top + 11);
}
