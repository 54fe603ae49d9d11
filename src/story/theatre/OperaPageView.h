#pragma once
// The view holder of one opera page: an image page or a text page. It has no behaviour; nothing
// opens an opera.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

class OperaPageView : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.OperaPageView";

    Engine::Ref<Engine::GameObject> imagePage;
    Engine::Ref<Engine::GameObject> textPage;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Text> imageText;
    Engine::Ref<Engine::Image> imageNext;
    Engine::Ref<Engine::RectTransform> textContent;
    Engine::Ref<Engine::Text> textTemple;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
