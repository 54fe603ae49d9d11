#pragma once
// The level-up screen: up to three reward items and a close button. Closing posts
// OnUpLevelUpdate (6).
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include "sproto/Types.h"

#include <array>
#include <memory>

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
namespace SprotoType {
class ItemData;
}

namespace Norvane {

class UpLevelPanelData : public UIPanelData {
public:
    sproto::RecordList<SprotoType::ItemData> infos;
};

class UpLevelPanel : public UIPanel {
public:
    static constexpr int kSlots = 3;

    void Close(bool destroyed) override;

    Engine::GameObject* item(int i) const;
    Engine::Button* button() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<UpLevelPanelData> mData;
    std::array<Engine::Ref<Engine::GameObject>, kSlots> items;
    Engine::Ref<Engine::Button> button_;
};

}  // namespace Norvane
