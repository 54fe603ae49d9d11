#pragma once
// Draws one mesh in the world with its material. The mesh is named by its resource path; nothing
// is drawn on this platform, so the mesh and the material's textures are state that screens set
// and tests read (a card's picture goes into a named texture slot of the material).
#include "engine/render/Renderer.h"

#include <string>

namespace Engine {

class MeshRenderer : public Renderer {
public:
    const std::string& mesh() const { return mesh_; }
    void SetMesh(std::string mesh) { mesh_ = std::move(mesh); }

    void VisitProperties(PropertyVisitor& visitor) override;

private:
    std::string mesh_;
};

}  // namespace Engine
