#pragma once

#include "VornOhNo/CheckGL.h"
#include "VornOhNo/ErrorReports.h"
#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIFileDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornOhNo/VornFileType.h"
