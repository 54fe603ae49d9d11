#pragma once
// One location tile of the secrets hub: the question mark while the secret is not collected, the
// news (drawn above the reveal mask while it waits to be revealed) once it is, and the revealed
// mark. Tapping the tile or its news runs the hub's click action with the location's record.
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
class SecretsTask;
}

namespace Norvane {

class ActivitySecretsItem : public Engine::Component {
public:
    static constexpr const char* TypeName = "ActivitySecretsItem";
    using Click = std::function<void(const std::shared_ptr<SprotoType::SecretsTask>& task)>;

    // The hub tile's title sprite of a location id (1001 to 1009), empty for any other id.
    static std::string TitleSprite(int locationId);

    // Finds the parts and binds the two buttons once.
    void Bind();
    // Fills the tile; the hub's sort index orders the news canvas (+5 while it waits to be
    // revealed, else +1). A null task hides the tile.
    void InitData(std::shared_ptr<SprotoType::SecretsTask> secretsTask, Click itemClick, int sortIndex);
    void Clear();
    std::string ComponentName() const { return "ActivitySecretsItem"; }

    const std::shared_ptr<SprotoType::SecretsTask>& secretsTask() const { return _secretsTask; }
    Engine::Button* itemBtn() const;
    Engine::GameObject* notitle() const;
    Engine::Button* content() const;
    Engine::Image* titleText() const;
    Engine::Text* contentText() const;
    Engine::GameObject* colletced() const;

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    void OnClick();

    bool bound_ = false;
    Engine::Ref<Engine::Button> itemBtn_;
    Engine::Ref<Engine::Image> notitle_;
    Engine::Ref<Engine::Button> content_;
    Engine::Ref<Engine::Image> titleText_;
    Engine::Ref<Engine::Text> contentText_;
    Engine::Ref<Engine::GameObject> colletced_;
    std::shared_ptr<SprotoType::SecretsTask> _secretsTask;
    Click _itemClick;
};

}  // namespace Norvane
