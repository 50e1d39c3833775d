#include "browse/BUIBatchRendControlGroup.h"

BUIBatchRendControlGroup::~BUIBatchRendControlGroup() = default;
