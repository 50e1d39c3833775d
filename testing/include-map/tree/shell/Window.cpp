#include "shell/Window.h"

#include "panels/Panel.h"
#include "view/View.h"
#include "VornUI/NotInTheTree.h"

#include <vector>
