#include "browse/BUIRenderingControlGroup.h"

BUIRenderingControlGroup::~BUIRenderingControlGroup() = default;
