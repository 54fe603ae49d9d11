#pragma once
// One milestone cell: its first reward as an item cell or a story-card tile, a badge while it can
// be claimed and the claimed mark. Tapping a claimable cell claims the milestone (reward box on
// success; the new state arrives with the push); tapping any other cell shows the reward's
// details. A milestone whose reward lists no item shows an empty cell.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "festivals/secrets/ActivitySecretsTaskModel.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
}  // namespace Engine

namespace Norvane {

class BagPanelBagItem;
class Cards2dView;
class UIPanel;
struct Item;

class ActivitySecretsRewardTypeItem : public Engine::Component {
public:
    static constexpr const char* TypeName = "ActivitySecretsRewardTypeItem";

    void Bind(UIPanel* panel);
    void InitData(const ActivitySecretsTask& task);
    void OnGetRewardBtnClick();
    void Clear();
    std::string ComponentName() const { return "ActivitySecretsRewardTypeItem"; }

    const ActivitySecretsTask& task() const { return _task; }
    BagPanelBagItem* bagItem() const;
    Cards2dView* cards_2D() const;
    Engine::GameObject* haveImage() const;
    Engine::GameObject* redPoint2() const;
    Engine::GameObject* geted() const;
    Engine::Button* getRewardBtn() const;

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
    ActivitySecretsTask _task;
    const Item* _Item = nullptr;
    Engine::Ref<UIPanel> panel_;
    Engine::Ref<BagPanelBagItem> bagItem_;
    Engine::Ref<Cards2dView> cards_2D_;
    Engine::Ref<Engine::GameObject> haveImage_;
    Engine::Ref<Engine::GameObject> redPoint2_;
    Engine::Ref<Engine::GameObject> geted_;
    Engine::Ref<Engine::Button> getRewardBtn_;
};

}  // namespace Norvane
