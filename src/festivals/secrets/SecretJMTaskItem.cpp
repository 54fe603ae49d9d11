/*
 * Shows one key task and follows the status the server gives it: 0 is under way, 1 can be claimed,
 * 2 is claimed. InitData is the way in: it binds the parts on first use, keeps the task record and
 * the callback, looks up the table row by the task's id and has RefreshData paint the result. A
 * tap travels the other way, from the listener set in Bind to the stored callback, with the record
 * held at that moment. The row never changes the status itself, so a new look needs another
 * InitData.
 */
#include "festivals/secrets/SecretJMTaskItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/Developer.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "festivals/secrets/ActivitySecretsTaskModel.h"
#include "festivals/secrets/SecretsTestShortcut.h"
#include "protocol/SprotoType/SecretsEachTask.h"
#include "tables/RewardModel.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

#include <fmt/format.h>

namespace Norvane {
namespace {

constexpr const char* kCanGetEffect = "Effect_ActivitySecrets_CanGet";

// "x{count}" of the first item of that id; "x1" when the reward has none.
std::string Amount(const std::vector<ItemStack>& items, int itemId) {
    // The first match wins and counts are not added up: with 50 and then 20 of item 1, the text is
    // "x50".
    for (const ItemStack& item : items)
        if (item.item_id == itemId) return fmt::format("x{}", item.count);
    return "x1";
}

}  // namespace

void SecretJMTaskItem::Bind() {
    // InitData calls this on each fill; without the flag a refilled row would gain a second
    // listener and one tap would run the callback twice.
    if (bound_) return;
    bound_ = true;
    using P = PanelParts;
    itemBtn_ = P::Get<Engine::Button>(this, "itemBtn");
    P::ImageOf(itemBtn_.Get());
    info_ = P::Get<Engine::GameObject>(this, "info");
    titleText_ = P::Get<Engine::Text>(this, "info/titleText");
    progressText_ = P::Get<Engine::Text>(this, "info/progressText");
    infoText_ = P::Get<Engine::Text>(this, "info/infoText");
    reward_ = P::Get<Engine::Image>(this, "info/reward");
    dimondText_ = P::Get<Engine::Text>(this, "info/dimondText");
    keyText_ = P::Get<Engine::Text>(this, "info/keyText");
    canGet_ = P::Get<Engine::GameObject>(this, "canGet", P::kHidden);
    completed_ = P::Get<Engine::GameObject>(this, "completed", P::kHidden);
    // The listener reads the members at tap time instead of capturing a task, so this single
    // binding serves whatever task a later InitData puts in the row. With no callback or no task
    // the tap does nothing.
    UIInput::AddOnClickEvent(itemBtn_.Get(), this, [this] {
        if (_callback && _secretTask) _callback(_secretTask);
    });
}

void SecretJMTaskItem::InitData(int index, std::shared_ptr<SprotoType::SecretsEachTask> task, Click callback, int sortIndex) {
    Bind();
    _index = index;
    _secretTask = std::move(task);
    _callback = std::move(callback);
    // The result can be null even when there is a task, because the table may lack its id;
    // RefreshData therefore tests _taskInfo at each use.
    _taskInfo = _secretTask ? ActivitySecretsTaskModel::Instance().GetActivitySecretsTaskById(static_cast<int>(_secretTask->id()))
                            : nullptr;
    RefreshData(sortIndex);
}

void SecretJMTaskItem::RefreshData(int sortIndex) {
    // A null task hides the whole row and leaves the parts untouched; the next fill with a task
    // shows it again.
    gameObject()->SetActive(_secretTask != nullptr);
    if (!_secretTask) return;
    using P = PanelParts;
    const int s = static_cast<int>(_secretTask->status());
    P::SetShown(info_.Get(), s != 2);
    P::SetShown(completed_.Get(), s == 2);
    if (Engine::Button* button = itemBtn_.Get()) button->SetInteractable(s == 1);
    // This stands before the early return for claimed tasks, so the effect is also switched off
    // when a row goes from status 1 to 2.
    if (Engine::GameObject* mark = canGet_.Get()) UIEffects::SetEffectActive(kCanGetEffect, mark->transform(), sortIndex, s == 1);
    if (s == 2) return;  // claimed: the texts stay as they were
    const std::string title = _taskInfo ? _taskInfo->title : std::string();
    const std::string desc = _taskInfo ? _taskInfo->desc : std::string();
    P::SetText(titleText_.Get(), title);
    P::SetText(infoText_.Get(), desc);
    if (s == 0) {
        // With 2 steps done of a goal of 5 the text is "2/5"; without a table row the goal falls
        // back to 0 and it reads "2/0".
        P::SetText(progressText_.Get(), fmt::format("{}/{}", _secretTask->succ_num(), _taskInfo ? _taskInfo->value : 0));
        P::SetShown(canGet_.Get(), false);
    } else if (s == 1) {
        P::SetText(progressText_.Get(), std::string());
        P::SetShown(canGet_.Get(), true);
    }
    // Without a table row the list is empty, and both amounts below then read "x1".
    const std::vector<ItemStack> items = _taskInfo ? RewardModel::Instance().ConvertToItem(_taskInfo->reward) : std::vector<ItemStack>{};
    P::SetText(dimondText_.Get(), Amount(items, kDiamondItem));
    P::SetText(keyText_.Get(), Amount(items, kKeyItem));
}

void SecretJMTaskItem::Update() {
    if constexpr (Engine::kDeveloperBuild) {
        // An index of -1 means InitData has not run yet. Tasks that are claimable or claimed
        // ignore the key.
        if (_index == -1 || !_secretTask || _secretTask->status() != 0) return;
        // The index counts from 0 and the keys from 1, so the row with index 0 answers to digit 1.
        if (SecretsTestShortcut::DigitDown(_index + 1)) SecretsTestShortcut::Complete(static_cast<int>(_secretTask->id()));
    }
}

// Lets go of the part references only; the task record and the callback stay as InitData left
// them.
void SecretJMTaskItem::Clear() {
    info_.Reset();
    titleText_.Reset();
    progressText_.Reset();
    infoText_.Reset();
    reward_.Reset();
    dimondText_.Reset();
    keyText_.Reset();
    canGet_.Reset();
    completed_.Reset();
    itemBtn_.Reset();
}

Engine::GameObject* SecretJMTaskItem::info() const { return info_.Get(); }
Engine::Text* SecretJMTaskItem::titleText() const { return titleText_.Get(); }
Engine::Text* SecretJMTaskItem::progressText() const { return progressText_.Get(); }
Engine::Text* SecretJMTaskItem::infoText() const { return infoText_.Get(); }
Engine::Text* SecretJMTaskItem::dimondText() const { return dimondText_.Get(); }
Engine::Text* SecretJMTaskItem::keyText() const { return keyText_.Get(); }
Engine::GameObject* SecretJMTaskItem::canGet() const { return canGet_.Get(); }
Engine::GameObject* SecretJMTaskItem::completed() const { return completed_.Get(); }
Engine::Button* SecretJMTaskItem::itemBtn() const { return itemBtn_.Get(); }

}  // namespace Norvane
