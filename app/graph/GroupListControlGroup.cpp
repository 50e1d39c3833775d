#include "graph/GroupListControlGroup.h"

#include "graph/VornMUICreateBox.h"

GroupListControlGroup::GroupListControlGroup(VornMUICreateBox* owner) : box(owner) {}

void GroupListControlGroup::ControlSelected(unsigned, VornControl* control)
{
    const int category = box->CategoryRowOf(control);
    if (category >= 0)
    {
        box->ChooseCategory(category);
        return;
    }
    const int node = box->NodeRowOf(control);
    if (node >= 0)
        box->ChooseNode(node);
}

// Only a node type is chosen by a double click; a category just opens.
void GroupListControlGroup::ControlDoubleClick(unsigned, VornControl* control)
{
    const int node = box->NodeRowOf(control);
    if (node >= 0)
        box->ChooseAndClose(node);
}
