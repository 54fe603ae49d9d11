#pragma once
// One clue task row of today's exploration: its title ("任务1", or "情报1" once claimed, when it
// shows the clue it earned), its description, progress and reward, and a claim or share button.
// In developer builds the digit key of the clue's number completes a task under way on the
// server (PTestCompleteSecretsTask); the change arrives with the push.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>
#include <memory>

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace SprotoType {
class AllDayTask;
}

namespace Norvane {

class ActivitySecretTaskItem : public Engine::Component {
public:
    static constexpr const char* TypeName = "ActivitySecretTaskItem";
    using Action = std::function<void(const std::shared_ptr<SprotoType::AllDayTask>& task)>;

    // Finds the parts and binds the two buttons once, to the claim and share actions.
    void Bind(Action claim, Action share);
    // Fills the row for today's location; a null task leaves every text empty and hides both
    // buttons.
    void InitData(int secretId, std::shared_ptr<SprotoType::AllDayTask> task);
    void Clear();
    std::string ComponentName() const { return "ActivitySecretTaskItem"; }

    const std::shared_ptr<SprotoType::AllDayTask>& secretTask() const { return _secretTask; }
    Engine::Text* titleText() const;
    Engine::Text* infoText() const;
    Engine::Text* progressText() const;
    Engine::Text* rewardText() const;
    Engine::GameObject* stateContent() const;
    Engine::Button* taskBtn() const;
    Engine::Button* shareBtn() const;

protected:
    void Update() override;

private:
    bool bound_ = false;
    Engine::Ref<Engine::Text> titleText_;
    Engine::Ref<Engine::Text> infoText_;
    Engine::Ref<Engine::Text> progressText_;
    Engine::Ref<Engine::Text> rewardText_;
    Engine::Ref<Engine::GameObject> stateContent_;
    Engine::Ref<Engine::Button> taskBtn_;
    Engine::Ref<Engine::Button> shareBtn_;
    std::shared_ptr<SprotoType::AllDayTask> _secretTask;
    Action claim_;
    Action share_;
};

}  // namespace Norvane
