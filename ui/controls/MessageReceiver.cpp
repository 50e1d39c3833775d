/*
 * A dying receiver has each group in its links forget it.
 */
#include "VornUI/MessageReceiver.h"

#include "VornUI/VornControlGroup.h"

MessageReceiver::~MessageReceiver()
{
    for (VornControlGroup* group : groupLinks.Groups())
        group->Forget(this);
}
