#pragma once
// The energy refill: by diamonds, at the price of the next purchase the server counts
// (recover_hp_times) up to the number of purchases the EnergyRecover table allows, or by one
// energy item of the bag (the item of constant 1060). It shows the energy the player holds of
// its maximum ("当前体力：95/100"). Prices, counts, the energy and overlays follow every profile
// push while the screen is open. A successful refill toasts, runs the opener's callback
// and closes the screen.
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include "engine/Math.h"
#include "net/RpcHandlers.h"

#include <functional>
#include <memory>

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane {

class RecoverPowerPanelData : public UIPanelData {
public:
    // Called after a successful refill, before the screen closes.
    std::function<void()> callback;
};

class RecoverPowerPanel : public UIPanel {
public:
    // The toast when the diamonds are below the price ("钻石不足"; Doc 223 speaks of gold).
    static constexpr int kTooFewDiamondsDoc = 324;
    // The energy held of its maximum ("当前体力：{0}/{1}").
    static constexpr int kEnergyDoc = 25101;
    static constexpr Engine::Color kWarning{236 / 255.f, 59 / 255.f, 59 / 255.f, 1};
    static constexpr Engine::Color kCountColour{116 / 255.f, 128 / 255.f, 150 / 255.f, 1};

    void Refresh();
    void OnDiamondRecoverClick();
    void OnItemRecoverClick();
    void OnReceiveRecoverHp(const RecordPtr& reply);

    int needDiamond = 0;
    bool priceKnown() const { return priceKnown_; }

    // ---- parts ----
    Engine::Button* cover() const;
    Engine::Button* cancel() const;
    Engine::Button* diamond_recover() const;
    Engine::Button* item_recover() const;
    Engine::Text* label_1() const;
    Engine::Text* power_num() const;
    Engine::Text* diamond_recover_text() const;
    Engine::Text* diamond_recover_time() const;
    Engine::Text* diamond_num() const;
    Engine::Text* item_recover_text() const;
    Engine::Text* item_num() const;
    Engine::GameObject* diamond_recover_disable() const;
    Engine::GameObject* item_recover_disable() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void OnPlayerDataUpdate(int key, const EventArgs& args);
    void Send(int type);

    std::shared_ptr<RecoverPowerPanelData> mData;
    bool priceKnown_ = false;
    int times_ = 0;
    int max_ = 0;
    std::int64_t diamond_ = 0;
    std::int64_t itemCount_ = 0;
    Engine::Ref<Engine::Button> cover_, cancel_, diamond_recover_, item_recover_;
    Engine::Ref<Engine::Text> title_, label_1_, power_num_, diamond_recover_text_, diamond_recover_time_, diamond_num_,
        item_recover_text_, item_num_;
    Engine::Ref<Engine::GameObject> diamond_recover_disable_, item_recover_disable_;
};

}  // namespace Norvane
