#pragma once
// The pop-up of a collected map reward: a random text and the first one or two reward items
// (one slot in the middle, or two side by side). Closing it calls the opener's callback first. An
// empty reward shows the text without slots.
//
// Parts by path below the screen: closeBtn, randomTips, itemRoot1, itemRoot2 (CMRewardItem slots).
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "festivals/collectmap/CMRewardItem.h"

#include "sproto/Types.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <array>
#include <functional>
#include <memory>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class CMRewardItem;

class CMRewardPanelData : public UIPanelData {
public:
    sproto::RecordList<SprotoType::ItemData> items;
    std::function<void()> callback;
    int docId = 0;
};

class CMRewardPanel : public UIPanel {
public:
    static constexpr const char* NAME = "CMRewardPanel";
    // The single item's place, then the places of the first and second of two.
    static constexpr std::array<Engine::Vector3, 3> staticConfig{
        Engine::Vector3{49, -31.8f, 0}, Engine::Vector3{-61, -31.8f, 0}, Engine::Vector3{127.7f, -31.8f, 0}};

    void ProcessMsg(int eventId, QMsg* msg) override;
    void OnCloseBtnClick();

    Engine::Button* closeBtn() const { return closeBtn_.Get(); }
    Engine::Text* randomTips() const { return randomTips_.Get(); }
    CMRewardItem* itemRoot1() const { return itemRoot1_.Get(); }
    CMRewardItem* itemRoot2() const { return itemRoot2_.Get(); }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<CMRewardPanelData> mData;
    Engine::Ref<Engine::Button> closeBtn_;
    Engine::Ref<Engine::Text> randomTips_;
    Engine::Ref<CMRewardItem> itemRoot1_, itemRoot2_;
};

}  // namespace Norvane
