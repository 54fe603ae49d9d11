#pragma once
// The card preview: a card's name, tile and description, the items it was exchanged for when the
// player already had it ("已拥有，已兑换为 …" through the exchange text), and, for the figure
// detail screen only, a button to the card's detail screen. The cover closes it.
//
// Parts by path below the screen: cover (button with a raw image), title, card_reference, go_to,
// detail, exchange_tips.
#include "ui/panels/UIPanel.h"

namespace Engine {
class Button;
class GameObject;
class RawImage;
class Text;
}  // namespace Engine

namespace Norvane {

class Cards2dView;
struct ArticleAttr;

class CardsSimpleDetailPanelData : public UIPanelData {
public:
    const ArticleAttr* data = nullptr;
    int exchangedRewardId = -1;  // 0 or below: none
    bool showGoto = false;
};

class CardsSimpleDetailPanel : public UIPanel {
public:
    static constexpr const char* NAME = "CardsSimpleDetailPanel";
    static constexpr int kExchangeDoc = 218;

    void ProcessMsg(int eventId, QMsg* msg) override;
    void InitBlurTexture(std::shared_ptr<Engine::Texture> texture) override;
    void OnClickCover();
    void Ongo_toClick();
    // "name1x2、name2x5" of a reward's items.
    static std::string ExchangeList(int rewardId);

    Engine::Button* cover = nullptr;
    Engine::Text* title = nullptr;
    Engine::GameObject* card_reference = nullptr;
    Engine::Button* go_to = nullptr;
    Engine::Text* detail = nullptr;
    Engine::Text* exchange_tips = nullptr;
    Cards2dView* tile = nullptr;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;

private:
    std::shared_ptr<CardsSimpleDetailPanelData> mData;
};

}  // namespace Norvane
