#pragma once
#include "gl/Canvas.h"
