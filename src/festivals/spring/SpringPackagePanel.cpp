/*
 * Lists the festival's recharge packs, one row each, with price, limit and sold-out look. Opening
 * the panel and each recharge event lead to RequestAndShow, whose reply reaches UpdateInfo; that
 * sorts the packs, joins each to its Recharge row and refills the list. A click on a pack that is
 * not sold out opens its detail panel. Closing sends the event that makes the hub play its enter
 * animation.
 */
#include "festivals/spring/SpringPackagePanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "festivals/spring/SpringPackageView.h"
#include "festivals/spring/SpringRechargeDetailPanel.h"
#include "protocol/SprotoType/TopUpActivityData.h"
#include "shop/RechargeModel.h"
#include "ui/widgets/GroupRows.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"

#include <algorithm>
#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(SpringPackagePanel)

namespace {

ActivityProxy* Events() { return ProxyManager::GetProxy<ActivityProxy>(); }

}  // namespace

void SpringPackagePanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void SpringPackagePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<SpringPackagePanelData>(data);
    if (!mData) mData = std::make_shared<SpringPackagePanelData>();
    Engine::Ref<SpringPackagePanel> self(this);
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly,
                                                      [self] {
                                                          if (auto* panel = self.Get()) panel->CloseSelf();
                                                      }),
                                     transform());
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    SpringPackageView::RegisterType();
    // The single row in the layout is the pattern that UpdateInfo hands to FillGroupView. It is
    // bound and then hidden, so its unfilled contents are not seen while the request is under way.
    if (Engine::GameObject* row = PanelParts::Get<Engine::GameObject>(this, "list/recharge_temple")) {
        auto* view = row->GetOrAddComponent<SpringPackageView>();
        view->Bind();
        recharge_temple_ = view;
        row->SetActive(false);
    }
    RequestAndShow();
}

void SpringPackagePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { CloseSelf(); });
    subscriptions_.Listen<&SpringPackagePanel::OnRechargeDataUpdate>(GameSystemEvents::OnRechargeDataUpdate, this);
}

void SpringPackagePanel::RequestAndShow() {
    ActivityProxy* events = Events();
    if (!events) return;
    // The callback captures nothing and looks the panel up when the reply arrives, so a reply that
    // comes after closing finds no panel and is dropped.
    events->RequestGetActivityRechargeData(ActivityProxy::kSpringFestival, [](const Packs& list) {
        if (auto* panel = UIMgr::GetPanel<SpringPackagePanel>()) panel->UpdateInfo(list);
    });
}

void SpringPackagePanel::UpdateInfo(const Packs& list) {
    struct Entry {
        std::shared_ptr<SprotoType::TopUpActivityData> pack;
        const Recharge* row;
    };
    std::vector<Entry> entries;
    if (list) {
        // Sorts the reply's own list in place, by ascending id. Null packs count as id 0 here and
        // are skipped in the loop below; the stable sort keeps packs with equal ids in their
        // order.
        std::stable_sort(list->begin(), list->end(), [](const auto& a, const auto& b) {
            return (a ? a->id() : 0) < (b ? b->id() : 0);
        });
        for (const auto& pack : *list) {
            if (!pack) continue;
            const Recharge* row = RechargeModel::Instance().GetRechargeById(pack->id());
            // Packs without a table row are logged and left out. Each entry therefore has both a
            // pack and a row, which the fill step below uses without null checks.
            if (!row) {
                ShowLog(fmt::format("pack {0} has no Recharge row", pack->id()));
                continue;
            }
            entries.push_back({pack, row});
        }
    }
    UIRows::FillGroupView<SpringPackageView>(recharge_temple_.Get(), static_cast<int>(entries.size()),
                                                 [&](int i, SpringPackageView* view) {
        view->Bind();
        const auto& [pack, row] = entries[static_cast<std::size_t>(i)];
        if (Engine::Image* icon = view->icon.Get()) {
            AtlasManager* atlas = AtlasManager::Instance();
            if (auto sprite = atlas ? atlas->GetIconById(row->icon) : nullptr) icon->SetSprite(sprite->name, sprite->size);
        }
        PanelParts::SetText(view->name.Get(), row->name);
        PanelParts::SetText(view->tag_label_1.Get(), std::to_string(row->gorgeousTag) + "折");
        if (row->totalLimit > 0) {
            PanelParts::SetText(view->tag_label_2.Get(), "永久限购");
            PanelParts::SetText(view->limit_num.Get(), fmt::format("{0}/{1}", pack->total_left_times(), row->totalLimit));
        }
        // Written after the lifetime limit and into the same two labels, so the daily limit wins
        // when both are set. With totalLimit 5, extraData 1 and one daily purchase left, the row
        // ends up showing 1/1.
        if (row->extraData > 0) {
            PanelParts::SetText(view->tag_label_2.Get(), "每天限购");
            PanelParts::SetText(view->limit_num.Get(), fmt::format("{0}/{1}", pack->left_times(), row->extraData));
        }
        // Either limit can sell a pack out, but a limit of 0 does not count. With totalLimit 0 and
        // extraData 1, no daily purchases left means sold out; with both at 0 the pack is never
        // sold out.
        const bool soldOut = (row->totalLimit >= 1 && pack->total_left_times() <= 0) ||
                             (row->extraData >= 1 && pack->left_times() < 1);
        view->soldOut = soldOut;
        PanelParts::SetAtlasSprite(view->price_bg.Get(), soldOut ? kSoldOutPlate : kPlate);
        if (row->price != 0)
            PanelParts::SetText(view->price.Get(), "￥" + std::to_string(row->price));
        else
            PanelParts::SetText(view->price.Get(), soldOut ? "已领取" : "免费领取");
        if (Engine::Button* button = view->button.Get()) {
            // The entries list is gone by the time of a click, so the handler copies the row
            // pointer and the sold-out flag. The row itself is not copied and has to outlive the
            // handler. Sold-out rows keep their button, but a click does nothing.
            const Recharge* picked = row;
            UIInput::AddOnClickEvent(
                button, this, [soldOut, picked] {
                    if (!soldOut) SpringRechargeDetailPanel::Open(*picked);
                },
                true);
        }
    });
}

std::vector<SpringPackageView*> SpringPackagePanel::Entries() const { return RowsBeside(recharge_temple_.Get()); }

// Presses the button of the row at a zero-based index. False means that the index is out of range
// or the row has no button; true says only that the press was made, since a sold-out row opens
// nothing.
bool SpringPackagePanel::Tap(int index) {
    const auto rows = Entries();
    if (index < 0 || index >= static_cast<int>(rows.size()) || !rows[static_cast<std::size_t>(index)]->button) return false;
    rows[static_cast<std::size_t>(index)]->button->Press();
    return true;
}

// Asks for the packs again instead of redrawing old data, so the remaining counts and sold-out
// plates come from a new reply.
void SpringPackagePanel::OnRechargeDataUpdate(int, const EventArgs&) { RequestAndShow(); }

void SpringPackagePanel::OnClose() {
    UIPanel::OnClose();
    QEventSystem::SendEvent(GameSystemEvents::OnSpringSubPanelClose);
}

void SpringPackagePanel::ClearUIComponents() {
    cover_.Reset();
    recharge_temple_.Reset();
}

}  // namespace Norvane
