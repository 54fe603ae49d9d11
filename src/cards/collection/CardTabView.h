#pragma once
// An era tab of a collection template: its card type, button and the normal and chosen looks.
// It holds its parts only.
#include "engine/Component.h"
#include "engine/Properties.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Norvane {

class CardTabView : public Engine::Component {
public:
    static constexpr const char* TypeName = "CardTabView";

    int type = 0;  // ArticleType
    Engine::Button* button = nullptr;
    Engine::GameObject* normal = nullptr;
    Engine::GameObject* choose = nullptr;

    void VisitProperties(Engine::PropertyVisitor& v) override { v.Field("type", type); }

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
