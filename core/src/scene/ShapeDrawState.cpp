/*
 * Saves the OpenGL state on construction and pops it on destruction, so scopes must nest and end
 * in the same context.
 */
#include "scene/ShapeDrawState.h"

#include <GL/gl.h>

ShapeDrawState::ShapeDrawState(bool wireframe, const Color& colour)
{
    // These groups cover what is changed below; state outside them would outlast the scope.
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    if (wireframe)
    {
        glDisable(GL_LIGHTING);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    }
    else
    {
        glEnable(GL_LIGHTING);
        glEnable(GL_NORMALIZE);
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    }
    glColor3d(colour.r, colour.g, colour.b);
}

ShapeDrawState::~ShapeDrawState() { glPopAttrib(); }
