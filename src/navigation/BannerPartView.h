#pragma once
// One copy of a banner strip's whole row of pictures, with a marker at its left and its right
// edge (the children "left" and "right").
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Norvane {

class BannerPartView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "BannerPartView";
    static void RegisterType();

    Engine::RectTransform* rectTransform() const;
    Engine::Transform* left() const;
    Engine::Transform* right() const;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    Engine::Ref<Engine::Transform> left_, right_;
};

}  // namespace Norvane
