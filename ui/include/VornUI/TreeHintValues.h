#pragma once

#include "VornUI/IntValMessage.h"
#include "VornUI/RealValMessage.h"
#include "VornUI/StringValMessage.h"
#include "VornUI/VornControlHint.h"

// The value a hint carries, for the parts of a tree row that follow the
// hints of their row's group: the changing and changed kinds alike.
namespace treehint
{
inline const RealValMessage* Real(VornControlHint* hint)
{
    return dynamic_cast<const RealValMessage*>(hint);
}
inline const IntValMessage* Int(VornControlHint* hint)
{
    return dynamic_cast<const IntValMessage*>(hint);
}
inline const StringValMessage* Text(VornControlHint* hint)
{
    return dynamic_cast<const StringValMessage*>(hint);
}
inline bool CarriesValue(VornControlHint* hint)
{
    return Real(hint) != nullptr || Int(hint) != nullptr || Text(hint) != nullptr;
}
} // namespace treehint
