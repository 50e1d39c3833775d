#ifndef VORNUTIL_PTYPE_H
#define VORNUTIL_PTYPE_H

// Parameter value kinds. The numbers are stored in saved parameter data.
enum PTYPE : int
{
    PT_INT = 0,
    PT_DOUBLE = 1,
    PT_VEC2D = 2,
    PT_VEC3D = 3,
    PT_VEC4D = 4,
    PT_QUATERNION = 5,
    PT_COLOR = 6,
    PT_COLORA = 7,
    PT_STRING = 8
};

#endif
