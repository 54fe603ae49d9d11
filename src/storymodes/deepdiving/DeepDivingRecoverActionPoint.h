#pragma once
// The pop-up that refills the action points of the current reading for gold. The reader opens it
// when a scan costs more than is left; on the server's success the points are refilled, the
// reader's scan starts and the pop-up closes; a refusal leaves it open. Opened at Level3, with
// fade, without blur:
//
//   UIMgr::OpenPanel<DeepDivingRecoverActionPoint>(UILevel::Level3, {}, {}, {}, true, false);
//
// Parts: cover, title, money_recover with money_item_bg, money_recover_text, money_recover_use,
// money_recover_disable, money_tag_bg and money_num; cancel.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "net/RpcHandlers.h"
#include "storymodes/deepdiving/DeepDivingRecoverActionPointData.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane {

class DeepDivingRecoverActionPoint : public UIPanel {
public:
    static constexpr Engine::Color kWarning{236 / 255.f, 59 / 255.f, 59 / 255.f, 1};

    void Refresh();
    void OnMoneyRecoverClick();

    int needMoney() const { return needMoney_; }
    Engine::Button* moneyRecover() const;
    Engine::Button* cancel() const;
    Engine::Text* moneyNum() const;
    Engine::Text* moneyRecoverText() const;
    Engine::GameObject* moneyRecoverUse() const;
    Engine::GameObject* moneyRecoverDisable() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void OnPlayerDataUpdate(int key, const EventArgs& args);
    void OnReceiveRecover(const RecordPtr& reply);
    long long Gold() const;

    std::shared_ptr<DeepDivingRecoverActionPointData> mData;
    int needMoney_ = 0;
    Engine::Ref<Engine::Button> cover_, money_recover_, cancel_;
    Engine::Ref<Engine::Text> title_, money_recover_text_, money_num_;
    Engine::Ref<Engine::GameObject> money_recover_use_, money_recover_disable_;
};

}  // namespace Norvane
