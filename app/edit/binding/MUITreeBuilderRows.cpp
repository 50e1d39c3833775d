// Which row a parameter gets, the row's control and the transfer that fits it.
#include "edit/binding/MUITreeBuilder.h"

#include <cmath>

#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Param.h"
#include "VornUI/ErrorControl.h"
#include "VornUI/MUITreeAngleClippers.h"
#include "VornUI/MUITreeAngleSelect.h"
#include "VornUI/MUITreeCheckBox.h"
#include "VornUI/MUITreeColorButton.h"
#include "VornUI/MUITreeControlBase.h"
#include "VornUI/MUITreeEnumLB.h"
#include "VornUI/MUITreeExpandTextEdits.h"
#include "VornUI/MUITreeFunctionButton.h"
#include "VornUI/MUITreeSlider.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/MUITreeTextureButton.h"
#include "VornUI/MUITreeThumbWheel.h"
#include "VornUI/VornMUIControlNode.h"
#include "edit/binding/ErrorRow.h"
#include "edit/binding/LeafParams.h"
#include "edit/binding/MUITreeFileText.h"
#include "edit/binding/ValueTransferer.h"
#include "edit/panels/EditorCatalogue.h"
#include "edit/panels/VornMUIHQ.h"

namespace
{
// Both the whole-number and the fractional thumb wheel are made with this scale.
constexpr double WheelScale = 20.0;
// A dial narrower than this shows the parameter's own range.
constexpr double DialRangeSpan = 10.0;

// Null while there is no core, so the value reads in CreateRowControl then get a null context.
FunContext* RowFunContext() { return GlobalCore() ? GlobalCore()->BaseFunContext() : nullptr; }

bool IsColourType(PTYPE type) { return type == PT_COLOR || type == PT_COLORA; }
bool IsVectorType(PTYPE type) { return type == PT_VEC2D || type == PT_VEC3D || type == PT_VEC4D; }

// The text of the error row for a widget kind that does not fit the type.
const char* MismatchText(int kind)
{
    // Asked only after KindFits has refused the pair. The thumb wheel and the plain and read-only
    // text edits fit every type, so they never get here and have no text; the default is left for
    // kinds the builder doesn't know.
    switch (kind)
    {
    case WIDGET_SLIDER:
        return "Sliders should only be used with param type of Int or Double";
    case WIDGET_COLORSWATCH:
        return "Can only have ColorSwatch for typeColor";
    case WIDGET_CHECKBOX:
        return "Can only have a checkbox widget for typeInt";
    case WIDGET_ANGLECLIPPER:
        return "Can only have Angle Clippers for typeDouble";
    case WIDGET_DIAL:
        return "Can only have Angle Select for typeDouble";
    case WIDGET_ENUM_LIST:
        return "Can only have an EnumListBox for type VornString";
    case WIDGET_FILENAME:
        return "Can only have an FileLoad for type VornString";
    case WIDGET_EXPANDABLE_TEXT:
        return "Expand Text edits can only be vectors";
    default:
        return "Unknown Widget Type";
    }
}

// Whether a widget kind can show a parameter of the type.
bool KindFits(int kind, PTYPE type)
{
    // Keep this in step with the switch in CreateRowControl, which relies on it: past this check
    // that switch only tells int from double. A kind let through here without a case there would
    // come out as an expandable text row.
    switch (kind)
    {
    case WIDGET_SLIDER:
        return type == PT_INT || type == PT_DOUBLE;
    case WIDGET_THUMBWHEEL:
    case WIDGET_TEXTEDIT:
    case WIDGET_READONLY_TEXT:
        return true;
    case WIDGET_COLORSWATCH:
        return IsColourType(type);
    case WIDGET_CHECKBOX:
        return type == PT_INT;
    case WIDGET_ANGLECLIPPER:
    case WIDGET_DIAL:
        return type == PT_DOUBLE;
    case WIDGET_ENUM_LIST:
    case WIDGET_FILENAME:
        return type == PT_STRING;
    case WIDGET_EXPANDABLE_TEXT:
        return IsVectorType(type);
    default:
        return false;
    }
}
} // namespace

int MUITreeBuilder::RowKind(Param* param) const
{
    // In a texture leaf's tree each row counts as a texture, whatever drives the parameter itself.
    if (texLeaf)
        return RowTexture;
    // The function is looked up on the base parameter, which may differ from the one passed in. No
    // base parameter counts the same as no function: a plain row.
    const Param* base = GetBaseParam(param);
    const Function* f = base ? base->GetFunction() : nullptr;
    if (!f)
        return RowPlain;
    // Any function that isn't a MUITexture, judged by its object ID, makes a function row.
    return f->ObjectID() == MUITexture::ID ? RowTexture : RowFunction;
}

VornMUIControl* MUITreeBuilder::CreateRowControl(Param* param) const
{
    // What drives the parameter is settled before its widget is looked at. A colour parameter
    // marked as a slider gets a texture button while a texture drives it, and the error row only
    // once it is plain again.
    const int rowKind = RowKind(param);
    if (rowKind == RowTexture)
        return new MUITreeTextureButton(assetManager, param->GetName(), texLeaf == nullptr);
    if (rowKind == RowFunction)
        return new MUITreeFunctionButton(assetManager, param->GetName(), true);

    const int kind = param->EffectiveWidget();
    const PTYPE type = param->Type();
    if (!KindFits(kind, type))
        return MakeErrorRow(param, MismatchText(kind), assetManager);

    AssetManager* const a = assetManager;
    const std::string& label = param->GetName();
    // Handed to the controls that take such a flag; the enum list and file name rows are made
    // without one.
    const bool f = param->AcceptsFunction() != 0;
    FunContext* ctx = RowFunContext();
    switch (kind)
    {
    case WIDGET_SLIDER:
    {
        if (type == PT_INT)
        {
            int lower = 0;
            int upper = 0;
            param->GetRange(lower, upper);
            // The control takes the upper bound before the lower, the reverse of GetRange. Both
            // have the same type, so a swap would still compile. The last argument is false for
            // whole numbers and true for doubles, here and for the thumb wheel.
            return new MUITreeSlider(a, label, f, upper, lower, param->GetInt(ctx), false);
        }
        double lower = 0.0;
        double upper = 0.0;
        param->GetRange(lower, upper);
        return new MUITreeSlider(a, label, f, upper, lower, param->GetDouble(ctx), true);
    }
    case WIDGET_THUMBWHEEL:
    {
        if (type == PT_INT)
        {
            int lower = 0;
            int upper = 0;
            param->GetRange(lower, upper);
            return new MUITreeThumbWheel(a, label, f, upper, lower, param->GetInt(ctx), WheelScale, false);
        }
        double lower = 0.0;
        double upper = 0.0;
        param->GetRange(lower, upper);
        return new MUITreeThumbWheel(a, label, f, upper, lower, param->GetDouble(ctx), WheelScale, true);
    }
    case WIDGET_COLORSWATCH:
        return new MUITreeColorButton(a, label, f, param->GetColor(ctx));
    case WIDGET_CHECKBOX:
    {
        auto* row = new MUITreeCheckBox(a, label, f);
        // The call goes through the IntVal interface, so the value is set as a whole number.
        static_cast<IntVal*>(row)->SetValue(param->GetInt(ctx));
        return row;
    }
    case WIDGET_ANGLECLIPPER:
        // No value is handed over here, unlike the slider, wheel, swatch and checkbox; the dial
        // below gets none either.
        return new MUITreeAngleClippers(a, label, f, true);
    case WIDGET_DIAL:
    {
        auto* row = new MUITreeAngleSelect(a, label, f, true, true);
        double lower = 0.0;
        double upper = 0.0;
        param->GetRange(lower, upper);
        // A range of 0 to 6.28 spans 6.28, under 10, and is put on the dial; 0 to 360 is not, and
        // neither is a span of exactly 10. The absolute value lets a range given upside down pass
        // the same test.
        if (std::fabs(upper - lower) < DialRangeSpan)
            row->SetRangeVals(lower, upper);
        return row;
    }
    case WIDGET_TEXTEDIT:
        return new MUITreeTextEdits(a, label, f, type);
    case WIDGET_READONLY_TEXT:
    {
        auto* row = new MUITreeTextEdits(a, label, f, type);
        // The read-only row is the ordinary text row with editing switched off, so both share one
        // transfer.
        row->SetEditable(false);
        return row;
    }
    case WIDGET_ENUM_LIST:
        return new MUITreeEnumLB(a, label);
    case WIDGET_FILENAME:
        return new MUITreeFileText(a, label);
    default:
        // Only the expandable text edit can reach this, because KindFits has already turned
        // unknown kinds away.
        return new MUITreeExpandTextEdits(a, label, f, type);
    }
}

// A texture needs the texture editor and a new function the function-graph
// editor; a function that already drives the parameter opens in the generic
// editor.
void MUITreeBuilder::OfferSources(const ParamRow& row) const
{
    // A row whose control has another base class offers no sources and is left as it is.
    auto* control = dynamic_cast<MUITreeControlBase*>(row.node->GetVornMUIControl());
    if (!control)
        return;
    control->OfferSource(MUITreeControlBase::SourceTexture, EditorCatalogue::IsBuilt(VornMUIHQ::TextureEditor));
    // Any kind but RowPlain passes the second test, so a row driven by a texture is offered a
    // function too.
    control->OfferSource(MUITreeControlBase::SourceFunction,
                         EditorCatalogue::IsBuilt(VornMUIHQ::FunctionGraphEditor) || RowKind(row.param) != RowPlain);
}

bool MUITreeBuilder::TransferRow(ValueTransferer* transfer, bool toParam) const
{
    // The widget and type come from the transfer's own parameter, which for a leaf-masked row is
    // the leaf's and not the one the row lists. RowKind isn't asked. With toParam true, as Submit
    // passes it, the row's value goes to the parameter.
    const Param* param = transfer ? transfer->GetParam() : nullptr;
    if (!param)
        return false;
    const PTYPE type = param->Type();
    switch (param->EffectiveWidget())
    {
    case WIDGET_SLIDER:
        if (type == PT_INT)
            return transfer->TransferInt(toParam);
        return type == PT_DOUBLE && transfer->TransferDouble(toParam);
    case WIDGET_THUMBWHEEL:
        // Anything but an int travels as a double, matching how CreateRowControl makes the wheel.
        return type == PT_INT ? transfer->TransferInt(toParam) : transfer->TransferDouble(toParam);
    case WIDGET_COLORSWATCH:
        return IsColourType(type) && transfer->TransferColor(toParam);
    case WIDGET_CHECKBOX:
        return type == PT_INT && transfer->TransferInt(toParam);
    case WIDGET_ANGLECLIPPER:
    case WIDGET_DIAL:
        return type == PT_DOUBLE && transfer->TransferDouble(toParam);
    case WIDGET_TEXTEDIT:
    case WIDGET_READONLY_TEXT:
    case WIDGET_EXPANDABLE_TEXT:
        // Text rows can show more than one type, so the general Transfer is used in place of a
        // typed one.
        return transfer->Transfer(toParam);
    case WIDGET_ENUM_LIST:
    case WIDGET_FILENAME:
        return type == PT_STRING && transfer->TransferString(toParam);
    default:
        // An unknown widget has only an error row, which holds no value to move.
        return false;
    }
}
