/*
 * The bar's three time-drag handlers are deliberately empty, so time drags change nothing here.
 */
#include "VornUI/VornMovieBarCG.h"

VornMovieBarCG::~VornMovieBarCG() = default;

void VornMovieBarCG::TimeDrag(unsigned, VornControl*)
{
}

void VornMovieBarCG::StartTimeDrag(unsigned, VornControl*)
{
}

void VornMovieBarCG::EndTimeDrag(unsigned, VornControl*)
{
}
