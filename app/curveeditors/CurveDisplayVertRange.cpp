/*
 * Passes a change of the vertical bar to the shared FollowBarChange.
 */
#include "curveeditors/CurveDisplayVertRange.h"

#include "curveeditors/CurveDisplayRange.h"

void CurveDisplayVertRange::OnAnyChange()
{
    FollowBarChange(*this, partner, display);
}
