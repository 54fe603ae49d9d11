#pragma once
// A new-message row the main screen's template may hold: the character's icon and the marks for
// a new message and a new topic. Nothing fills it; it exists so templates can name it.
//
// Template values (paths below this object): "icon", "newMessage", "newTopic".
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Image;
}

namespace Norvane {

class MainNewMessageItemView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "MainNewMessageItemView";
    static void RegisterType();

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> newMessage;
    Engine::Ref<Engine::Image> newTopic;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    std::string iconPath_, newMessagePath_, newTopicPath_;
};

}  // namespace Norvane
