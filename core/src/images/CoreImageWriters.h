#pragma once

// The three writers the core registers.
#include "images/MovieFrameWriter.h"
#include "images/PanoramaWriter.h"
#include "images/StillImageWriter.h"
