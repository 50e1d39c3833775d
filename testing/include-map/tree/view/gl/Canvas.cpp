#include "view/gl/Canvas.h"
