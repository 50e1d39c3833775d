/*
 * Hands this bar's changes to the shared FollowBarChange with its partner and display.
 */
#include "curves/CurveDisplayVertRange.h"

#include "curves/CurveDisplayRange.h"

void CurveDisplayVertRange::OnAnyChange()
{
    FollowBarChange(*this, partner, display);
}
