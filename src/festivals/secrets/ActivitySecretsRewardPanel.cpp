/*
 * Pairs the collect and reveal milestones into numbered rows and shows them in a recycled list
 * under two counts. InitUI creates the list empty and builds the pairs from the task table; OnShow
 * then reads the record and gives the list its length. Each server push refreshes the counts and
 * rebinds the visible rows, while the pairs themselves stay as built. Claim states are not stored
 * here: the cells ask SecretsEvent for them whenever a row is bound.
 */
#include "festivals/secrets/ActivitySecretsRewardPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "festivals/secrets/ActivitySecretsRewardItem.h"
#include "festivals/secrets/ActivitySecretsRewardTypeItem.h"
#include "festivals/secrets/SecretsEvent.h"
#include "protocol/SprotoType/ActivitySecrets.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {
namespace {

constexpr Engine::Vector2 kListSize{700, 1000};
constexpr Engine::Vector2 kRowSize{700, 220};

}  // namespace

NORVANE_REGISTER_PANEL(ActivitySecretsRewardPanel)

void ActivitySecretsRewardPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ActivitySecretsRewardPanelData>(data);
    if (!mData) mData = std::make_shared<ActivitySecretsRewardPanelData>();
    using P = PanelParts;
    rawImage_ = P::Get<Engine::RawImage>(this, "rawImage");
    backBtn_ = P::Get<Engine::Button>(this, "backBtn");
    num1Text_ = P::Get<Engine::Text>(this, "num1Text");
    num2Text_ = P::Get<Engine::Text>(this, "num2Text");
    looplist_ = P::List(this, "looplist", kListSize);
    P::RowTemplate<ActivitySecretsRewardItem>(looplist_.Get(), kRow, kRowSize, [](ActivitySecretsRewardItem&) {});
    // The list's callback holds this Ref instead of a bare this, so a request for a row after the
    // panel is gone yields null.
    Engine::Ref<ActivitySecretsRewardPanel> self(this);
    if (Engine::LoopListView* list = looplist_.Get())
        list->InitListView(0, [self](Engine::LoopListView* view, int index) -> Engine::LoopListViewItem* {
            auto* panel = self.Get();
            return panel ? panel->OnGetItemByIndex(view, index) : nullptr;
        });
    const auto collect = ActivitySecretsTaskModel::Instance().GetTask(ActivitySecretsTaskModel::kMilestone,
                                                                      ActivitySecretsTaskModel::kCollectMilestone);
    const auto reveal = ActivitySecretsTaskModel::Instance().GetTask(ActivitySecretsTaskModel::kMilestone,
                                                                     ActivitySecretsTaskModel::kRevealMilestone);
    _rewardInfo.reserve(20);
    // Rows pair by position, so unequal lengths would leave a milestone without a partner. The
    // list then stays empty, though the counts still show.
    if (collect.size() != reveal.size()) {
        Engine::Log::Error("error secrettask config ");
        return;
    }
    // Row numbers start at 1: the first pair gets 1, the tenth 10, which NumberSprite draws with
    // its fallback sprite.
    for (std::size_t i = 0; i < collect.size(); ++i) _rewardInfo.push_back({static_cast<int>(i) + 1, collect[i], reveal[i]});
}

void ActivitySecretsRewardPanel::InitBlurTexture(std::shared_ptr<Engine::Texture> texture) {
    UIPanel::InitBlurTexture(texture);
    // The image takes the texture by name; a null texture leaves it as it was.
    if (Engine::RawImage* image = rawImage_.Get(); image && texture) image->SetTexture(texture->name());
}

void ActivitySecretsRewardPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(backBtn_.Get(), this, [this] { CloseSelf(false); });
    subscriptions_.Listen<&ActivitySecretsRewardPanel::OnSecretsUpdate>(GameSystemEvents::OnActivitySecretsDataUpdate, this);
}

void ActivitySecretsRewardPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    RefreshData(true);
}

void ActivitySecretsRewardPanel::OnSecretsUpdate(int, const EventArgs&) {
    // RefreshData returns early when no record is stored, so this refresh is what lets the visible
    // cells read their states again in that case.
    if (Engine::LoopListView* list = looplist_.Get()) list->RefreshAllShownItem();
    RefreshData(false);
}

// OnShow passes true to reposition the list; updates pass false, so a push does not ask the list
// to move while the player is reading it.
void ActivitySecretsRewardPanel::RefreshData(bool repositioning) {
    SecretsEvent* family = SecretsEvent::Current();
    _secretsData = family ? family->GetActivityOfSecrets() : nullptr;
    if (!_secretsData) return;  // nothing fetched: nothing to show
    PanelParts::SetText(num1Text_.Get(), std::to_string(_secretsData->sj_secrets_num()));
    PanelParts::SetText(num2Text_.Get(), std::to_string(_secretsData->jm_secrets_num()));
    Engine::LoopListView* list = looplist_.Get();
    if (!list) return;
    list->SetListItemCount(static_cast<int>(_rewardInfo.size()), repositioning);
    // The number of rows does not change after InitUI. A push changes the claim states, and the
    // cells read those only when their row is bound again.
    list->RefreshAllShownItem();
}

Engine::LoopListViewItem* ActivitySecretsRewardPanel::OnGetItemByIndex(Engine::LoopListView* list, int index) {
    // Also covers the empty list left by a table mismatch, where every index is out of range.
    if (!list || index < 0 || index >= static_cast<int>(_rewardInfo.size())) return nullptr;
    Engine::LoopListViewItem* item = list->NewListViewItem(kRow);
    auto* row = item ? item->GetComponent<ActivitySecretsRewardItem>() : nullptr;
    if (!row) return item;
    // Rows are named by their place, so a console path names one row.
    item->gameObject()->SetName(std::string(kRow) + std::to_string(index + 1));
    // The list reuses row objects, so setup runs once per object and the data is set on every
    // request. SetPanel has to come first, because InitItem hands the panel to the cells.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->SetPanel(this);
        row->InitItem();
    }
    row->SetItemData(_rewardInfo[static_cast<std::size_t>(index)], index, -1);
    return item;
}

void ActivitySecretsRewardPanel::ClearUIComponents() {
    rawImage_.Reset();
    backBtn_.Reset();
    num1Text_.Reset();
    num2Text_.Reset();
    looplist_.Reset();
}

Engine::Text* ActivitySecretsRewardPanel::num1Text() const { return num1Text_.Get(); }
Engine::Text* ActivitySecretsRewardPanel::num2Text() const { return num2Text_.Get(); }
Engine::LoopListView* ActivitySecretsRewardPanel::looplist() const { return looplist_.Get(); }
Engine::Button* ActivitySecretsRewardPanel::backBtn() const { return backBtn_.Get(); }

}  // namespace Norvane
