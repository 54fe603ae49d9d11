#pragma once
// The gift screen of a character's room: a menu (give, back) and the gift panel with the bag's
// gifts in a grid of four per row, the chosen gift's name and text and the send button. A gift
// is checked against its character (a gift of another character is refused with a toast), sent,
// and on the server's yes wrapped in a short animation; then its granted items show as toasts
// and the character's answer plays (sp_id, -1 for none). Both ways out run the room's callback.
//
// Parts: menuRoot with givingPresentsBtn and backBtn; giftItemPanelRoot with giftItemPanel
// (giftList, giftName, giftDesc, sendGiftBtn, giftItemPanelBackBtn, noGiftTips) and wrapGift
// with boxline1 and boxline2.
#include "ui/panels/UIPanel.h"

#include "engine/Ref.h"
#include "net/RpcHandlers.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class LoopListView;
class LoopListViewItem;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine
namespace SprotoType {
class CharacterData;
class ItemData;
}  // namespace SprotoType

namespace Norvane {

class GivingPresentsPanelData;

class GivingPresentsPanel : public UIPanel {
public:
    static constexpr int ItemCountPerRow = 4;
    static constexpr int kCooldownDoc = 240;
    static constexpr int kWrapSound = 3301;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kPanelHiddenY = -600.f;
    static constexpr float kMenuAsideX = 300.f;
    static constexpr const char* kOtherCharacterTips = "这个礼物送给{0}比较好";
    static constexpr const char* kChooseEffect = "Effect_Room_SendGift_01";

    int chrId() const;
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* listView, int index);
    void OnGiftItemClick(int index, const std::any& clickData);
    void UpdateGiftItemList();
    void UpdateGiftItemDetail();
    void UpdateGiftItemData();
    void SetBagViewListCount(int count, bool repos);
    void OnGivingPresentsBtnClick();
    void HideMenuPanel();
    void ShowMenuPanel();
    void ShowGivingPresentsPanel();
    void HideGivingPresentsPanel();
    void OnbackBtnClick();
    void OnGiftItemPanelBackBtnClick();
    void OnSendGiftBtnClick();
    void DoGivingPresents(std::function<void()> callback);

    std::shared_ptr<SprotoType::CharacterData> characterData;
    std::vector<std::shared_ptr<SprotoType::ItemData>> giftItems;
    int ChooseItemIdx = -1;
    Engine::Ref<Engine::Transform> clickTransform;

    Engine::LoopListView* giftList() const { return giftList_; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void BuildRowTemplate();
    void OnGiftSent(const RecordPtr& reply);
    void Finish();

    std::shared_ptr<GivingPresentsPanelData> mData;
    Engine::LoopListView* giftList_ = nullptr;
    Engine::RectTransform* menuRoot_ = nullptr;
    Engine::RectTransform* giftPanel_ = nullptr;
    Engine::Button* panelBackBtn_ = nullptr;
};

}  // namespace Norvane
