/*
 * Gives the fixed display name of a PTYPE value; one matching no case leaves the switch and yields
 * "Unknown".
 */
#include "VornUtil/TypeNames.h"

std::string GetTypeName(PTYPE type)
{
    switch (type)
    {
    case PT_INT: return "int";
    case PT_DOUBLE: return "double";
    case PT_VEC2D: return "Vec2D";
    case PT_VEC3D: return "Vec3D";
    case PT_VEC4D: return "Vec4D";
    case PT_QUATERNION: return "Quaternion";
    case PT_COLOR: return "Color";
    case PT_COLORA: return "ColorA";
    case PT_STRING: return "String";
    }
    return "Unknown";
}
