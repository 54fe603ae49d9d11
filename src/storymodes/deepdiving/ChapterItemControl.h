#pragma once
// One chapter of the deep diving chapter map: two buttons (the item and its detail) that open the
// chapter's detail, its name and info lines, the read mark (icon) and the new mark (hint), its
// backgrounds. Every frame, after the frame's updates, the item follows its sphere of the 3D
// background on screen, at `offset` from it.
//
// Parts: detail, button, name, info, icon, hint, bg, title_bg. Template property: offset.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace Engine {
class Button;
class Camera;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

class ChapterBgBallController;
struct ArticleAttr;

class ChapterItemControl : public Engine::Component {
public:
    static constexpr const char* kTypeName = "ChapterItemControl";

    Engine::Ref<Engine::Button> detail, button;
    Engine::Ref<Engine::Text> name, info;
    Engine::Ref<Engine::Image> icon, hint, bg, title_bg;
    Engine::Ref<ChapterBgBallController> ball;
    const ArticleAttr* data = nullptr;  // none for the locked last item
    Engine::Vector2 offset;
    Engine::Ref<Engine::Camera> renderCamera;
    Engine::Ref<Engine::RectTransform> parent;

    void Bind();
    // Keeps the camera and the sphere, takes the parent rectangle and activates the sphere.
    void Init(Engine::Camera* camera, ChapterBgBallController* sphere);
    // Places the item over its sphere.
    void Follow();

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override { Bind(); }
    void LateUpdate() override { Follow(); }

private:
    bool bound_ = false;
};

}  // namespace Norvane
