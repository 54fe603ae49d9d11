/*
 * Shows the first-recharge gift and offers one button that either claims it or leads to the
 * recharge panel. InitUI does nearly all the work in one pass: it finds the widgets, reads two
 * reward ids from the event row's settings, expands them into text lines and item cells, then
 * dresses the button by the state RechargeProxy reports. The click handler asks the proxy for that
 * state again and does not reuse what InitUI saw.
 */
#include "shop/FirstRechargePanel.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "core/util/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/rewards/RewardItemView.h"
#include "navigation/NavigationHooks.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/ItemData.h"
#include "shop/RechargeProxy.h"
#include "ui/widgets/GroupRows.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"

#include "core/util/ContentJson.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(FirstRechargePanel)

namespace {

// An unknown item gives an empty name. The caller still adds its line break, so the name and count
// columns stay level.
std::string ItemName(int id) {
    const Item* row = ItemModel::Instance().GetItemByIdFast(id);
    return row ? row->name : std::string();
}

}  // namespace

std::optional<FirstRechargePanel::RewardInfo> FirstRechargePanel::ReadRewardInfo(const std::string& effectValue) {
    // The last argument turns parse exceptions off: malformed text yields a discarded value
    // instead of a throw, and the result is then nullopt.
    const nlohmann::json doc = nlohmann::json::parse(effectValue, nullptr, false);
    RewardInfo info{};
    // Both ids are required; settings with only one of them count as unreadable.
    if (!ContentJson::Require(doc, "gift_reward_id", info.gift_reward_id) ||
        !ContentJson::Require(doc, "msgSkin_reward_id", info.msgSkin_reward_id))
        return std::nullopt;
    return info;
}

void FirstRechargePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<FirstRechargePanelData>(data);
    // Opening without data, or with data of another type, falls back to a default object, so mData
    // is not null from here on.
    if (!mData) mData = std::make_shared<FirstRechargePanelData>();
    Engine::GameObject* go = gameObject();
    cover_ = PanelParts::Get<Engine::Button>(go, "cover");
    bubble_name = PanelParts::Get<Engine::Text>(go, "bubble_name");
    reward_names = PanelParts::Get<Engine::Text>(go, "reward_names");
    reward_nums = PanelParts::Get<Engine::Text>(go, "reward_nums");
    item_temple = PanelParts::Get<RewardItemView>(go, "items/item_temple");
    ok_ = PanelParts::Get<Engine::Button>(go, "ok");
    ok_text = PanelParts::Get<Engine::Image>(go, "ok/ok_text");
    // The template is only a pattern for the cells, so it is hidden before any are filled.
    if (item_temple) item_temple->gameObject()->SetActive(false);

    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kSound);

    std::optional<RewardInfo> info;
    const auto row = NavigationHooks::ActivityRowOf(kEvent);
    // Content faults: warned, so they show at the default log level.
    if (!row) Engine::Log::Warn("[ FirstRechargePanel:]no event row 5001: the gift shows no items");
    else if (!(info = ReadRewardInfo(row->effectValue)))
        Engine::Log::Warn("[ FirstRechargePanel:]the gift's settings of event 5001 are not readable: {}", row->effectValue);

    std::string names;
    std::string nums;
    if (info) {
        // Each chat-skin entry replaces the one before: the last heads the lists.
        for (const ItemStack& skin : RewardModel::Instance().ConvertToItem(info->msgSkin_reward_id)) {
            const std::string name = ItemName(skin.item_id);
            PanelParts::SetText(bubble_name.Get(), name);
            names = name + "\n";
            nums = "X " + std::to_string(skin.count) + "\n";
        }
        // Gift entries are appended after the chat-skin line, and only they go into gift_, so the
        // skin has text but no cell. A skin A of 1 and a gift B of 5 give the names "A\nB\n", the
        // counts "X 1\nX 5\n" and one cell for B.
        for (const ItemStack& entry : RewardModel::Instance().ConvertToItem(info->gift_reward_id)) {
            names += ItemName(entry.item_id) + "\n";
            nums += "X " + std::to_string(entry.count) + "\n";
            auto item = std::make_shared<SprotoType::ItemData>();
            item->set_item_id(entry.item_id);
            item->set_count(entry.count);
            gift_.push_back(std::move(item));
        }
    }
    PanelParts::SetText(reward_names.Get(), names);
    PanelParts::SetText(reward_nums.Get(), nums);
    // The cell callback indexes gift_, so the list has to be complete before this call, and its
    // size sets the number of cells.
    UIRows::FillGroupView<RewardItemView>(item_temple.Get(), static_cast<int>(gift_.size()),
                                              [this](int i, RewardItemView* cell) { cell->Init(gift_[i]); });

    const RechargeProxy* proxy = ProxyManager::GetProxy<RechargeProxy>();
    // Without the proxy the state counts as 0, which shows the top-up label.
    const int state = proxy ? proxy->GetFirstState() : 0;
    if (Engine::Image* label = ok_text.Get()) {
        PanelParts::SetAtlasSprite(label, state != 0 ? kReceive : kTopUp);
        // The native size comes from the sprite now set, so this has to follow SetAtlasSprite;
        // otherwise the label would keep the measure of the sprite before.
        label->SetNativeSize();
    }
    // Only state 1 gets the reward effect. Every other state, 0 included, reports the event's red
    // point as clicked, so opening the panel in state 1 does not do so.
    if (state == 1) {
        if (Engine::GameObject* effect = UIEffects::AddEffect("Effect_TaskCard_Reward", ok_->gameObject()->transform(), this))
            effect->transform()->SetLocalScale({1.24f, 1.0f, 1.0f});
    } else {
        ServerRedPoints::ClickRedPoint(RedPointModuleType::ActivityPoint, kEvent);
    }
}

void FirstRechargePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { OncoverClick(); });
    UIInput::AddOnClickEvent(ok_.Get(), this, [this] { OnokClick(); });
}

void FirstRechargePanel::OncoverClick() { CloseSelf(true); }

void FirstRechargePanel::OnokClick() {
    RechargeProxy* proxy = ProxyManager::GetProxy<RechargeProxy>();
    // The state is read at the moment of the click: if it left 0 while the pop-up was open, the
    // click claims the gift even though the label was chosen for topping up.
    if (proxy && proxy->GetFirstState() != 0) {
        proxy->RequestGetFirstPurchaseReward();  // its reply closes this pop-up
        return;
    }
    // In state 0, or without the proxy, the recharge panel is opened and this one closes at once,
    // with no reply to wait for.
    UIMgr::OpenPanel("RechargePanel", UILevel::Level1, {}, {}, true);
    CloseSelf();
}

std::vector<RewardItemView*> FirstRechargePanel::Cells() const { return RowsBeside(item_temple.Get()); }

// Drops the widget references that InitUI looked up; InitUI has to run again before they can be
// used.
void FirstRechargePanel::ClearUIComponents() {
    cover_.Reset();
    bubble_name.Reset();
    reward_names.Reset();
    reward_nums.Reset();
    item_temple.Reset();
    ok_.Reset();
    ok_text.Reset();
}

Engine::Text* FirstRechargePanel::bubbleName() const { return bubble_name.Get(); }
Engine::Text* FirstRechargePanel::rewardNames() const { return reward_names.Get(); }
Engine::Text* FirstRechargePanel::rewardNums() const { return reward_nums.Get(); }
Engine::Image* FirstRechargePanel::okText() const { return ok_text.Get(); }
Engine::Button* FirstRechargePanel::ok() const { return ok_.Get(); }

}  // namespace Norvane
