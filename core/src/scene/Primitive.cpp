/*
 * Draws a shape from the triangles its subclass supplies through ObjectTriangles, in the colour
 * held by parameter 0. Vertices are transformed, given normals and sent to OpenGL on every call,
 * with nothing kept between draws.
 */
#include "VornCore/Primitive.h"

#include <GL/gl.h>

#include "VornCore/Param.h"
#include "scene/ShapeDrawState.h"

Primitive::Primitive()
{
    SetNumParams(1);
    auto* colour = new SParam<Color>(this, Color(0.8, 0.8, 0.8));
    colour->SetName("Color");
    SetParam(0, colour);
}

Primitive::~Primitive() = default;

bool Primitive::IsCreatable() const { return true; }

Color Primitive::DrawColour() const
{
    const Param* p = GetParam(0);
    return p != nullptr ? p->GetColor(ReadContext()) : Color(0.8, 0.8, 0.8);
}

void Primitive::Draw(const DrawRecord& record)
{
    std::vector<Vec3d> vertices;
    std::vector<unsigned> indices;
    if (!ObjectTriangles(vertices, indices))
        return;
    const Vec3d origin = record.eyeRelative ? record.eye : Vec3d(0.0, 0.0, 0.0);
    // The eye is subtracted here in double precision, before OpenGL sees the coordinates.
    for (Vec3d& v : vertices)
        v = v * transform - origin;
    // Smooth normals where triangles share vertices; shapes repeat the
    // vertices of sharp edges.
    std::vector<Vec3d> normals(vertices.size(), Vec3d(0.0, 0.0, 0.0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // larger triangles weigh more in a shared normal.
        const Vec3d n = (vertices[indices[i + 1]] - vertices[indices[i]]) ^ (vertices[indices[i + 2]] - vertices[indices[i]]);
        for (std::size_t k = 0; k < 3; ++k)
            normals[indices[i + k]] += n;
    }
    // Must be built before glBegin, since most state changes are not allowed until glEnd.
    const ShapeDrawState state(record.wireframe, DrawColour());
    glBegin(GL_TRIANGLES);
    for (unsigned i : indices)
    {
        const Vec3d& n = normals[i];
        glNormal3d(n.x, n.y, n.z);
        glVertex3d(vertices[i].x, vertices[i].y, vertices[i].z);
    }
    glEnd();
}
