#pragma once

#include "VornUI/VornListBoxInfo.h"

#include <wx/colour.h>
#include <wx/font.h>

#include <initializer_list>
#include <map>
#include <memory>

class Function;
class KickStandOwner;
class LeafCB;
class MUIKickStandControlGroup;
class MUITextureLeaf;
class ParamObj;
class VornButton;
class VornControl;
class VornListBox;
class VornListBoxCallback;
class VornListButton;
class VornTextPushButton;
class wxBitmap;
class wxDC;

// The small column of controls a tree panel unfolds under a selected node
// of a material or texture blend tree. A stand is no window: it makes its
// controls as children of the owner panel's window, places them relative to
// its own position and draws its connecting lines into the panel's picture.
// Its controls live until DestroyControls (or the stand's end), which must
// come before the panel's window destroys its children.
class MUIKickStand
{
public:
    // Ids of the stand's controls in its own group.
    enum ControlId : unsigned
    {
        TypeList = 101,
        FractalList = 103,
        DistortionList = 104,
        CoordinatesList = 105,
        OutputStack = 106,
        FractalStack = 107,
        DistortionStack = 108,
        CoordinatesStack = 109,
        CurveButton = 110,
        FractalButton = 111,
        DistortionButton = 112,
        CoordinatesButton = 113,
        OutputButton = 114,
        LeafList = 115,
        GraphButton = 116
    };
    enum Kind
    {
        SimpleBlend = 0,
        CurveBlend = 1,
        ProceduralBlend = 2
    };
    static constexpr int BaseHeight = 20;
    static constexpr int TextButtonWidth = 128;
    static constexpr int TextButtonHeight = 14;

    MUIKickStand(KickStandOwner* owner, const VornListBoxInfo& listBoxSkin,
                 const VornListBoxInfo& listButtonSkin, int kind, MUITextureLeaf* forLeaf, int terrain);
    virtual ~MUIKickStand();
    MUIKickStand(const MUIKickStand&) = delete;
    MUIKickStand& operator=(const MUIKickStand&) = delete;

    virtual int GetHeight() const { return height; }
    virtual void Hide();
    virtual void Place(int x, int y) = 0;
    virtual void OnControl(unsigned id, VornControl* control) = 0;
    virtual void Draw(wxDC* dc);
    virtual void Reserved() {}
    // Refills the leaf list (list 115 when null).
    virtual void FillLeafList(VornListBox*) {}

    void DestroyControls();

    bool IsShown() const { return shown; }
    int GetKind() const { return kind; }
    bool IsConverted() const { return converted; }
    int GetX() const { return x; }
    int GetY() const { return y; }
    // The control of an id; null when the stand has none.
    VornControl* GetControl(unsigned id) const;

protected:
    // Which part of a leaf a list or button stands for.
    enum class Part
    {
        Output,
        Fractal,
        Distortion,
        Coordinates
    };
    // What assigning a chosen part did to the leaf.
    enum class PartChange
    {
        None,
        Replaced,
        Cleared
    };

    KickStandOwner* Owner() const { return owner; }
    const wxColour& LineColour() const { return lineColour; }
    VornListBox* List(unsigned id) const;
    VornListButton* ListButton(unsigned id) const;
    VornButton* Button(unsigned id) const;
    VornTextPushButton* TextButton(unsigned id) const;

    // Shows the control at (x + dx, y + dy).
    void ShowAt(unsigned id, int dx, int dy);
    void HideControl(unsigned id);
    void HideAllExcept(std::initializer_list<unsigned> keep);
    void DestroyControl(unsigned id);
    // Lights the stack chip of one part, the others off.
    void LightStack(unsigned chip);
    void StackOff();

    // The leaf column: stack chips, part lists and the output and part
    // buttons, its first row (Output Control) at top.
    void LayOutLeafColumn(int top);
    // A blend stand's controls for its kind (list 101 is Place's).
    void LayOutBlend();
    // The height a blend of the kind needs, and whether its leaf counts as
    // converted; then relayout when asked and shown (SetBlend's first steps).
    void ApplyBlendKind(int newKind, const MUITextureLeaf* leaf, bool relayout);
    // Selects in the part lists what the leaf has and shows it on the
    // buttons.
    void ShowLeafParts(const MUITextureLeaf* leaf);
    // Shows a part's parameters and lights its chip (111 to 114).
    void EditPart(Part part, MUITextureLeaf* leaf);
    // Sets the part's button caption to the chosen item's text and gives
    // the leaf the chosen kind of part unless it already has that kind.
    PartChange AssignPart(Part part, MUITextureLeaf* leaf);
    static Function* PartOf(Part part, const MUITextureLeaf* leaf);
    static Part PartOfControl(unsigned id);
    // The blend stands' leaf list: the blend's own leaf ("Convert To
    // Function..." after it while it is procedural, "Function Graph" for a
    // converted one), then the world's other procedural leaves, the value
    // leaves and after them the colour leaves, each group behind a
    // separator.
    void FillBlendLeafList(VornListBox* list, const MUITextureLeaf* own);
    // A converted leaf that left its blend goes, and its general function
    // with it when nothing else uses that.
    static void RetireConvertedLeaf(MUITextureLeaf* leaf);

    // The item data of "Convert To Function...".
    static void* ConvertItem();

    int kind;
    int height = BaseHeight;
    int x = 0;
    int y = 0;
    MUITextureLeaf* forLeaf;
    int terrain;
    bool converted = false;
    bool shown = false;

private:
    void CreateControls();
    void CreateList(unsigned id, const char* tip);
    void CreateListButton(unsigned id, const char* tip);
    void CreateTextButton(unsigned id, const char* caption, const char* tip);
    void CreatePushButton(unsigned id, const char* images, bool enabled);
    static unsigned ListOf(Part part);
    static unsigned ButtonOf(Part part);
    static unsigned ChipOf(Part part);

    KickStandOwner* owner;
    std::unique_ptr<MUIKickStandControlGroup> group;
    std::unique_ptr<LeafCB> leafCallback;
    std::map<unsigned, VornControl*> controls;
    VornListBoxInfo listBoxSkin;
    VornListBoxInfo listButtonSkin;
    const wxBitmap* stackPicture = nullptr;
    wxColour lineColour;
    wxFont font;
};
