#pragma once
// One key task row: title, progress, description, the diamonds and keys it gives, a claimable
// mark and, once claimed, the claimed mark (the texts keep what they showed). Tapping a claimable
// row runs the screen's claim action. In developer builds the digit key of the row's position
// (1 to 9) completes a task under way on the server.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class SecretsEachTask;
}

namespace Norvane {

struct ActivitySecretsTask;

class SecretJMTaskItem : public Engine::Component {
public:
    static constexpr const char* TypeName = "SecretJMTaskItem";
    static constexpr int kDiamondItem = 1;
    static constexpr int kKeyItem = 99742014;
    using Click = std::function<void(const std::shared_ptr<SprotoType::SecretsEachTask>& task)>;

    // Finds the parts and binds the row's button once.
    void Bind();
    // Fills the row; `sortIndex` orders the claimable effect.
    void InitData(int index, std::shared_ptr<SprotoType::SecretsEachTask> task, Click callback, int sortIndex);
    void Clear();
    std::string ComponentName() const { return "SecretJMTaskItem"; }

    int index() const { return _index; }
    Engine::GameObject* info() const;
    Engine::Text* titleText() const;
    Engine::Text* progressText() const;
    Engine::Text* infoText() const;
    Engine::Text* dimondText() const;
    Engine::Text* keyText() const;
    Engine::GameObject* canGet() const;
    Engine::GameObject* completed() const;
    Engine::Button* itemBtn() const;

protected:
    void Update() override;

private:
    void RefreshData(int sortIndex);

    bool bound_ = false;
    int _index = -1;
    std::shared_ptr<SprotoType::SecretsEachTask> _secretTask;
    const ActivitySecretsTask* _taskInfo = nullptr;
    Click _callback;
    Engine::Ref<Engine::GameObject> info_;
    Engine::Ref<Engine::Text> titleText_;
    Engine::Ref<Engine::Text> progressText_;
    Engine::Ref<Engine::Text> infoText_;
    Engine::Ref<Engine::Image> reward_;
    Engine::Ref<Engine::Text> dimondText_;
    Engine::Ref<Engine::Text> keyText_;
    Engine::Ref<Engine::GameObject> canGet_;
    Engine::Ref<Engine::GameObject> completed_;
    Engine::Ref<Engine::Button> itemBtn_;
};

}  // namespace Norvane
