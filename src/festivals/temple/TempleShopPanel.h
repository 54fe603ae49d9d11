#pragma once
// The temple fair's coin shop: the player's diamonds (kept current as the player's record
// changes) and the fair's coins, and the fair's goods in four groups (items, story cards, outfit
// sets, single outfits; the two outfit groups only when they hold goods), each in the server's
// order. A cell opens the goods detail, whose purchase refreshes the shop. Opened at Level2 by
// the hub; leaves with "exit" and fade 0.33 s after the backdrop is tapped.
#include "events/themed/common/ActivityShopPanel.h"

#include <vector>

namespace Engine {
class Animator;
}

namespace Norvane {

class ActivityProxy;
class StoreGoodsView;

class TempleShopPanelData : public ActivityShopPanelData {};

class TempleShopPanel : public ActivityShopPanel {
public:
    static constexpr double kExitSeconds = 0.33;

    void UpdateInfo() override;
    void OncoverClick() override;
    void OnTableClick(int index);
    void Update() override;

    // The cells on screen of a group template, in order.
    StoreGoodsView* itemTemplate() const;
    StoreGoodsView* cardTemplate() const;
    StoreGoodsView* suitTemplate() const;
    StoreGoodsView* otherTemplate() const;
    Engine::Text* diamondNum() const;
    Engine::Text* coinNum() const;
    bool inited = false;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void OnPlayerDataUpdate(int key, const EventArgs& args);
    void WriteDiamonds();

    ActivityProxy* proxy = nullptr;
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Norvane
