#include "rooms/BackyardScene.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/media/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rooms/GardenScenePanel.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {
namespace {

Engine::Ref<BackyardScene>& Current() {
    static Engine::Ref<BackyardScene> current;
    return current;
}

// The object at `path` below the controller, else below the scene's root.
Engine::GameObject* ScenePart(Engine::GameObject* self, const std::string& path) {
    if (path.empty()) return nullptr;
    if (Engine::GameObject* below = PanelParts::Find<Engine::GameObject>(self, path)) return below;
    return PanelParts::Find<Engine::GameObject>(self->transform()->root()->gameObject(), path);
}

void Hide(Engine::Component* c) {
    if (c) c->gameObject()->SetActive(false);
}

}  // namespace

BackyardScene* BackyardScene::Instance() { return Current().Get(); }

void BackyardScene::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("gardenScenePanel", panelPath_);
    visitor.Field("catButtonGroup", catPaths_);
    visitor.Field("catSpriteRenderer", catPicturePaths_);
}

void BackyardScene::Awake() {
    Current() = Engine::Ref<BackyardScene>(this);
    Engine::GameObject* root = gameObject();
    if (!gardenScenePanel && !panelPath_.empty())
        if (Engine::GameObject* go = ScenePart(root, panelPath_)) gardenScenePanel = go->GetComponent<GardenScenePanel>();
    for (const std::string& path : catPaths_) {
        Engine::GameObject* go = ScenePart(root, path);
        catButtonGroup.emplace_back(go ? go->GetComponent<Engine::Button>() : nullptr);
    }
    for (const std::string& path : catPicturePaths_) catSpriteRenderer.emplace_back(ScenePart(root, path));
    catPaths_.clear();
    catPicturePaths_.clear();

    if (GardenScenePanel* panel = gardenScenePanel.Get()) {
        Cola = panel->cola;
        Express = panel->express;
        NRoom = panel->nRoom;
        coffeeHouse = panel->coffeeHouse;
    }
    const auto post = [this](Engine::Button* button, GameSystemEvents key) {
        UIInput::AddOnClickEvent(button, this, [key] { QEventSystem::SendEvent(key); });
    };
    post(Cola.Get(), GameSystemEvents::OnColaBtnClick);
    post(Express.Get(), GameSystemEvents::OnExpressBtnClick);
    post(NRoom.Get(), GameSystemEvents::OnNRoomBtnClick);
    post(coffeeHouse.Get(), GameSystemEvents::OnCoffeeHouseClick);
    if (Engine::Button* house = coffeeHouse.Get())
        if (Engine::GameObject* tips = PanelParts::Find<Engine::GameObject>(house->gameObject(), "tips"))
            if (Engine::GameObject* img = PanelParts::Find<Engine::GameObject>(tips, "img"))
                if (auto* picture = img->GetComponent<Engine::Image>()) {
                    picture->SetNativeSize();
                    picture->SetPreserveAspect(true);
                }
    if (Engine::Camera* camera = Engine::Camera::main())
        if (auto* animator = camera->gameObject()->GetComponent<Engine::Animator>()) animator->SetEnabled(false);
    for (std::size_t i = 0; i < catButtonGroup.size(); ++i) {
        const int spot = static_cast<int>(i);
        UIInput::AddOnClickEvent(catButtonGroup[i].Get(), this, [spot] {
            QEventSystem::SendEvent(GameSystemEvents::OnCatBtnClick, EventArgs{spot});
        });
    }

    Hide(Cola.Get());
    Hide(Express.Get());
    Hide(NRoom.Get());
    Hide(coffeeHouse.Get());
    for (std::size_t i = 0; i < catButtonGroup.size(); ++i) {
        Hide(catButtonGroup[i].Get());
        if (i < catSpriteRenderer.size())
            if (Engine::GameObject* picture = catSpriteRenderer[i].Get()) picture->SetActive(false);
    }
}

void BackyardScene::OnDestroy() {
    if (Current().Get() == this) Current() = nullptr;
}

}  // namespace Norvane
