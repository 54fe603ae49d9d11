#pragma once
// The mystery page's refresh confirmation (Level2, no fade): the price of the next manual
// refresh (a free note when it costs nothing). OK tells the open store screen to hold back its
// page rebuilds, sends PRefreshShop and closes at once; a successful reply starts the store
// screen's refresh animation (which ends the hold), a refused one ends the hold at once.
//
// Parts by path below the pop-up: cover, payment/price_mark, free, cancel, oK.
#include "shop/ShopRefreshModel.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"
#include "net/RpcHandlers.h"

#include <memory>

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Norvane {

class PriceTagView;

class StoreRefleshPanelData : public UIPanelData {
public:
    ShopRefresh shopRefresh;  // the next refresh's row
};

class StoreRefleshPanel : public UIPanel {
public:
    static constexpr const char* NAME = "StoreRefleshPanel";

    void OnCancelClick();
    void OnOKClick();
    // The refresh reply; uses nothing of the pop-up, which is closed by then.
    static void OnReceiveRefreshShop(const RecordPtr& reply);

    void ProcessMsg(int eventId, QMsg* msg) override;

    std::shared_ptr<StoreRefleshPanelData> mData;
    Engine::Button* cover = nullptr;
    Engine::GameObject* payment = nullptr;
    Engine::GameObject* price_mark = nullptr;
    Engine::GameObject* free = nullptr;
    Engine::Button* cancel = nullptr;
    Engine::Button* oK = nullptr;
    PriceTagView* refleshPrice = nullptr;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;
};

}  // namespace Norvane
