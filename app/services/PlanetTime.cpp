/*
 * Passes the user's time of day and year to the core, comparing with the old value before it is
 * overwritten, so the modified mark follows real changes.
 */
#include "services/PlanetTime.h"

#include "VornCore/Core.h"

namespace planettime
{
void SetTimeOfDay(float turn)
{
    if (globalCore == nullptr)
        return;
    if (globalCore->GetRelativeRotationPosition() != turn)
        globalCore->SetModified(true);
    globalCore->SetRelativeRotationPosition(turn, false);
}

void SetTimeOfYear(float turn)
{
    if (globalCore == nullptr)
        return;
    if (globalCore->GetBUIYearTime() != turn)
        globalCore->SetModified(true);
    globalCore->SetBUIYearTime(turn);
}
} // namespace planettime
