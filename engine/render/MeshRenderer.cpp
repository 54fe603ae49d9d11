/*
 * Exposes the mesh path to property visitors, after the base renderer's own fields.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/Properties.h"

namespace Engine {

void MeshRenderer::VisitProperties(PropertyVisitor& v) {
    Renderer::VisitProperties(v);
    v.Field("mesh", mesh_);
}

}  // namespace Engine
