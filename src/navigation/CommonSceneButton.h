#pragma once
// The button component of touchable scene objects (the coffee house's objects use it): its
// button (`itemBtn`, the object's own or the child "itemBtn"), an optional tip (the child
// "tips") and an optional group of visual states (a TableGroup on the object or the child
// "tableGroup"). A touch runs OnButtonClick, which a scene object's own behaviour overrides;
// `itemEvent` is the name the scene sends with OnSceneButtonClick (2059) for it.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Norvane {

class TableGroup;

class CommonSceneButton : public Engine::Component {
public:
    static constexpr const char* kTypeName = "CommonSceneButton";
    static void RegisterType();

    std::string itemEvent;

    virtual void OnButtonClick() {}
    // Switches the state group to tab `state` when there is one.
    virtual void SetState(int state);
    void ShowPopTips(bool active);

    Engine::Button* itemBtn() const;
    Engine::GameObject* tips() const;
    TableGroup* tableGroup() const;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    Engine::Ref<Engine::Button> itemBtn_;
    Engine::Ref<Engine::GameObject> tips_;
    Engine::Ref<TableGroup> tableGroup_;
};

}  // namespace Norvane
