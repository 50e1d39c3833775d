#include "browse/BUIRenderingControlGroup.h"

BUIRenderingControlGroup::~BUIRenderingControlGroup() = default;

BUIBatchRendControlGroup::~BUIBatchRendControlGroup() = default;
