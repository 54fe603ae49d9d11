/*
 * Fills a task row from two sources: the table row found by SetData gives the description, the
 * rewards and a fallback target, while the current RecurringEvents gives progress and state.
 * SetData binds the parts, stores the id and the task, fills the reward cells and ends in
 * RefreshBtnStatus, which can also run alone to redraw progress and state without touching the
 * rewards. That refresh reads _TaskId, _SevenDaysTask and _SortingOrder, so it describes a task
 * only after SetData. A click sends a request and leaves status as it is until the next refresh.
 */
#include "events/SevenDaysRewardItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/RecurringEvents.h"
#include "events/SevenDaysTaskModel.h"
#include "events/SevenTaskRewardItem.h"
#include "protocol/SprotoType/SevenDaysTaskData.h"
#include "tables/RewardModel.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

#include <fmt/format.h>

namespace Norvane {

void SevenDaysRewardItem::Bind() {
    using P = PanelParts;
    // getRewardBtn doubles as the bound mark: SetData calls this every time, but once it is set
    // the lookups and the click hookup are skipped.
    if (getRewardBtn) return;
    getRewardBtn = P::Get<Engine::Button>(this, "getRewardBtn", P::kHidden);
    P::ImageOf(getRewardBtn.Get());
    notReach = P::Get<Engine::GameObject>(this, "notReach", P::kHidden);
    received = P::Get<Engine::GameObject>(this, "received", P::kHidden);
    taskrequire = P::Get<Engine::Text>(this, "taskrequire");
    taskRewardList = P::Get<Engine::GameObject>(this, "taskRewardList");
    reward1 = P::Get<Engine::GameObject>(this, "taskRewardList/reward1")->GetOrAddComponent<SevenTaskRewardItem>();
    reward2 = P::Get<Engine::GameObject>(this, "taskRewardList/reward2")->GetOrAddComponent<SevenTaskRewardItem>();
    Engine::Ref<SevenDaysRewardItem> self(this);
    // The handler reads _TaskId at click time, so a row reused for another task claims the new
    // one. It goes through a Ref and checks it, as the row may be gone by then.
    UIInput::AddOnClickEvent(getRewardBtn.Get(), this, [self] {
        SevenDaysRewardItem* row = self.Get();
        RecurringEvents* family = RecurringEvents::Current();
        if (row && family) family->RequestGetTaskReward(row->_TaskId, [] {});
    });
}

void SevenDaysRewardItem::SetData(int taskId, int sortingOrder) {
    Bind();
    _TaskId = taskId;
    _SortingOrder = sortingOrder;
    _SevenDaysTask = SevenDaysTaskModel::Instance().GetSevenDaysTaskById(taskId);
    // A missing task gives an empty list, which hides both cells; with three items the third is
    // not shown.
    const std::vector<ItemStack> items =
        _SevenDaysTask ? RewardModel::Instance().ConvertToItem(_SevenDaysTask->reward) : std::vector<ItemStack>();
    if (SevenTaskRewardItem* cell = reward1.Get()) {
        cell->gameObject()->SetActive(!items.empty());
        if (!items.empty()) cell->SetData(items[0]);
    }
    if (SevenTaskRewardItem* cell = reward2.Get()) {
        cell->gameObject()->SetActive(items.size() >= 2);
        if (items.size() >= 2) cell->SetData(items[1]);
    }
    RefreshBtnStatus();
}

void SevenDaysRewardItem::RefreshBtnStatus() {
    RecurringEvents* family = RecurringEvents::Current();
    const auto record = family ? family->GetTaskDataById(_TaskId) : nullptr;
    int progress = 0;
    // The record's numbers win over the table's: value 5 without a record reads "0/5", while a
    // record with 3 finished of 6 reads "3/6".
    int target = _SevenDaysTask ? _SevenDaysTask->value : 0;
    if (record) {
        status = record->state();
        progress = record->finished_value();
        target = record->need_value();
    } else {
        status = 0;
    }
    PanelParts::SetText(taskrequire.Get(),
                        fmt::format("{}/{} {}", progress, target, _SevenDaysTask ? _SevenDaysTask->desc : std::string()));
    // At most one of the three parts is visible; a status outside 0 to 2 hides them all.
    PanelParts::SetShown(notReach.Get(), status == 0);
    PanelParts::SetShown(getRewardBtn.Get(), status == 1);
    PanelParts::SetShown(received.Get(), status == 2);
    Engine::Transform* button = getRewardBtn ? getRewardBtn->transform() : nullptr;
    if (status == 1) {
        if (Engine::GameObject* effect = UIEffects::AddEffectIfNotExsit(kRewardEffect, button, _SortingOrder))
            effect->transform()->SetLocalScale({0.77f, 0.82f, 1});
    } else {
        UIEffects::ClearEffect(kRewardEffect, button);
    }
}

}  // namespace Norvane
