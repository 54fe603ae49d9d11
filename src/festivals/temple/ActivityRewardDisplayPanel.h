#pragma once
// The pop-up of what an event can give: a row of story cards (card face, name, character badge;
// a tap opens the card's detail) and a row of items (bag item cells without count; a tap opens
// the item's detail). Its help button opens the fair's reward help; a tap on the backdrop runs
// OncoverClick, which derived pop-ups replace. Opened at Level2 through a derived pop-up.
//
// Template parts: cover, help (buttons), content (layout root of both rows), card_temple (an
// ActivityRewardDisplayCardView), item_temple (a BagItemView); the templates stay hidden.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <vector>

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Norvane {

class ActivityRewardDisplayCardView;
class BagItemView;

class ActivityRewardDisplayPanelData : public UIPanelData {
public:
    std::vector<int> cards;  // item ids of story-card items
    std::vector<int> items;  // item ids
};

class ActivityRewardDisplayPanel : public UIPanel {
public:
    // Framework messages are not handled by the fair's screens: each is logged as an error.
    void ProcessMsg(int eventId, QMsg* msg) override;
    static constexpr const char* NAME = "TempleLampRewardDisplayPanel";

    virtual void OncoverClick();
    void OnhelpClick();

    // The entries on screen, in order.
    std::vector<ActivityRewardDisplayCardView*> cardEntries() const;
    std::vector<BagItemView*> itemEntries() const;
    Engine::Button* cover() const;
    Engine::Button* help() const;
    bool inited() const { return inited_; }

    void Update() override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

    std::shared_ptr<ActivityRewardDisplayPanelData> mData;

private:
    Engine::Ref<Engine::Button> cover_, help_;
    Engine::Ref<Engine::GameObject> content_;
    Engine::Ref<ActivityRewardDisplayCardView> card_temple_;
    Engine::Ref<BagItemView> item_temple_;
    bool inited_ = true;
};

}  // namespace Norvane
