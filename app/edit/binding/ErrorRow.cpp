#include "edit/binding/ErrorRow.h"

#include "VornCore/Param.h"
#include "VornUI/ErrorControl.h"
#include "VornUtil/TypeNames.h"
#include "VornUtil/WidgetNames.h"

namespace
{
constexpr int ErrorRowWidth = 400;
constexpr int ErrorRowHeight = 52;
} // namespace

ErrorControl* MakeErrorRow(Param* param, const std::string& error, AssetManager* assets)
{
    // The raw widget id is named, not the kind it resolves to, so the row
    // says what the parameter asked for.
    return new ErrorControl(ErrorRowWidth, ErrorRowHeight, assets, error, param->GetName(),
                            GetWidgetName(static_cast<WidgetType>(param->GetWidget())),
                            GetTypeName(param->Type()));
}
