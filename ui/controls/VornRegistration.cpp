#include "VornUI/VornRegistration.h"

VornRegistrationSerial NextRegistrationSerial()
{
    // GUI thread only, like every control group.
    static VornRegistrationSerial next = 0;
    return ++next;
}
