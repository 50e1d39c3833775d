/*
 * Defines the FileDialogParamObj destructor with the default behaviour.
 */
#include "VornUtil/FileDialogParamObj.h"

FileDialogParamObj::~FileDialogParamObj() = default;
