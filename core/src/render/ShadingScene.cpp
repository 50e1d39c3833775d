#include "render/ShadingScene.h"

ShadingScene::ShadingScene(Core&, const Camera&, const TList<RenderObject*>&, const ShadingSettings& s)
    : settings(s)
{
}

ShadingScene::~ShadingScene() = default;

void ShadingScene::SetTerrain(const RayEngine* e, const TerrainSurface* t)
{
    engine = e;
    terrain = t;
}

Color ShadingScene::Trace(const Vec3d&) const
{
    return Color(0.35, 0.55, 0.9);
}
