/*
 * Writes a transferred value straight into its parameter through SetParamValue, with the base
 * context.
 */
#include "edit/binding/DirectTransfer.h"

#include "services/CoreAccess.h"

DirectTransfer::DirectTransfer(VornNode* node, Param* param, bool writeBack) : ValueTransferer(node, param, writeBack)
{
}

void DirectTransfer::Store(const ParamValue& value)
{
    SetParamValue(*GetParam(), value, BaseContext());
}
