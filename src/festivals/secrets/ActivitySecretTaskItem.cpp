/*
 * Draws one task row from its record and sends button taps back to the owner. Bind comes first,
 * because InitData writes through the references it fills. InitData keeps the record in
 * _secretTask, and the click handlers and the developer key read it when they run, so a row can be
 * refilled without binding again. The record's status picks the look: 0 is under way, 1 is ready
 * to claim, 2 is claimed.
 */
#include "festivals/secrets/ActivitySecretTaskItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/Developer.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "festivals/secrets/ActivitySecretsNewsModel.h"
#include "festivals/secrets/ActivitySecretsTaskModel.h"
#include "festivals/secrets/SecretsTestShortcut.h"
#include "protocol/SprotoType/AllDayTask.h"
#include "tables/RewardModel.h"
#include "ui/widgets/UIInput.h"

#include <fmt/format.h>

namespace Norvane {

// The actions are replaced on every call, ahead of the bound_ check, while the parts and click
// handlers are set up only once. The handlers look at claim_ and share_ at the time of the tap, so
// new actions take effect without a second handler being added, which would run the action twice.
void ActivitySecretTaskItem::Bind(Action claim, Action share) {
    claim_ = std::move(claim);
    share_ = std::move(share);
    if (bound_) return;
    bound_ = true;
    using P = PanelParts;
    titleText_ = P::Get<Engine::Text>(this, "titleText");
    infoText_ = P::Get<Engine::Text>(this, "infoText");
    progressText_ = P::Get<Engine::Text>(this, "stateContent/progressText");
    rewardText_ = P::Get<Engine::Text>(this, "rewardText");
    stateContent_ = P::Get<Engine::GameObject>(this, "stateContent");
    taskBtn_ = P::Get<Engine::Button>(this, "stateContent/taskBtn", P::kHidden);
    P::ImageOf(taskBtn_.Get());
    shareBtn_ = P::Get<Engine::Button>(this, "stateContent/shareBtn", P::kHidden);
    P::ImageOf(shareBtn_.Get());
    UIInput::AddOnClickEvent(taskBtn_.Get(), this, [this] {
        // Tapping does nothing while the row has no task or the owner gave no action.
        if (claim_ && _secretTask) claim_(_secretTask);
    });
    UIInput::AddOnClickEvent(shareBtn_.Get(), this, [this] {
        if (share_ && _secretTask) share_(_secretTask);
    });
}

void ActivitySecretTaskItem::InitData(int secretId, std::shared_ptr<SprotoType::AllDayTask> task) {
    _secretTask = std::move(task);
    if (!_secretTask) {
        // A day without this clue's task: an empty row.
        for (Engine::Text* text : {titleText_.Get(), infoText_.Get(), progressText_.Get(), rewardText_.Get()})
            PanelParts::SetText(text, std::string());
        PanelParts::SetShown(taskBtn_.Get(), false);
        PanelParts::SetShown(shareBtn_.Get(), false);
        return;
    }
    // With no table row for the id, the description and reward are empty, sharing is off and the
    // target is 0; the title and state still follow the record.
    const ActivitySecretsTask* row = ActivitySecretsTaskModel::Instance().GetActivitySecretsTaskById(static_cast<int>(_secretTask->id()));
    const int idx = static_cast<int>(_secretTask->idx());
    PanelParts::SetText(infoText_.Get(), row ? row->desc : std::string());
    PanelParts::SetText(rewardText_.Get(),
                        row ? fmt::format("任务奖励：{}", RewardModel::Instance().GetRewardTxtDesc(row->reward)) : std::string());
    switch (_secretTask->status()) {
    case 1:
        // Shown explicitly, because a row that last drew a claimed task has this holder hidden.
        PanelParts::SetShown(stateContent_.Get(), true);
        PanelParts::SetText(titleText_.Get(), fmt::format("任务{}", idx));
        // The progress text may still hold a count from when the task was under way.
        PanelParts::SetText(progressText_.Get(), std::string());
        PanelParts::SetShown(taskBtn_.Get(), true);
        PanelParts::SetShown(shareBtn_.Get(), false);
        break;
    case 0: {
        // Only a task marked isShare in the table offers the share button, and only while under
        // way.
        const bool share = row && row->isShare;
        PanelParts::SetShown(stateContent_.Get(), true);
        PanelParts::SetText(titleText_.Get(), fmt::format("任务{}", idx));
        PanelParts::SetShown(taskBtn_.Get(), false);
        PanelParts::SetShown(shareBtn_.Get(), share);
        const int target = row ? row->value : 0;
        // The count sits left when the share button is shown and right otherwise. With succ_num 1
        // and value 3, a share task reads 1/3 aligned left.
        PanelParts::SetText(progressText_.Get(), share ? fmt::format("<align=left>{}/{}</align>", _secretTask->succ_num(), target)
                                                       : fmt::format("<align=right>{}/{}</align>", _secretTask->succ_num(), target));
        break;
    }
    case 2: {
        PanelParts::SetText(titleText_.Get(), fmt::format("情报{}", idx));
        // The progress text and both buttons are children of this holder, so hiding it removes all
        // three and they need no update here.
        PanelParts::SetShown(stateContent_.Get(), false);
        // Looked up by the location's id, not by the task's, since one news row holds the clues of
        // several tasks.
        const ActivitySecretsNews* news = ActivitySecretsNewsModel::Instance().GetActivitySecretsNewsById(secretId);
        // The clue replaces the task description set above: task 1 earns info_1 and task 2 earns
        // info_2. Any other number keeps the description.
        if (idx == 1) PanelParts::SetText(infoText_.Get(), news ? news->info_1 : std::string());
        else if (idx == 2) PanelParts::SetText(infoText_.Get(), news ? news->info_2 : std::string());
        break;
    }
    default:
        break;
    }
}

void ActivitySecretTaskItem::Update() {
    // The condition is a compile-time constant, so in other builds Update does nothing. This is
    // not a template, so the block must still compile in every build.
    if constexpr (Engine::kDeveloperBuild) {
        if (!_secretTask || _secretTask->status() != 0) return;
        const int idx = static_cast<int>(_secretTask->idx());
        // Nothing in the row is redrawn here; its look changes when InitData is next called.
        if (SecretsTestShortcut::DigitDown(idx)) SecretsTestShortcut::Complete(static_cast<int>(_secretTask->id()));
    }
}

// Drops the part references only; the task and the actions are kept. The getters below have no
// part to return afterwards.
void ActivitySecretTaskItem::Clear() {
    titleText_.Reset();
    infoText_.Reset();
    progressText_.Reset();
    rewardText_.Reset();
    stateContent_.Reset();
    taskBtn_.Reset();
    shareBtn_.Reset();
}

Engine::Text* ActivitySecretTaskItem::titleText() const { return titleText_.Get(); }
Engine::Text* ActivitySecretTaskItem::infoText() const { return infoText_.Get(); }
Engine::Text* ActivitySecretTaskItem::progressText() const { return progressText_.Get(); }
Engine::Text* ActivitySecretTaskItem::rewardText() const { return rewardText_.Get(); }
Engine::GameObject* ActivitySecretTaskItem::stateContent() const { return stateContent_.Get(); }
Engine::Button* ActivitySecretTaskItem::taskBtn() const { return taskBtn_.Get(); }
Engine::Button* ActivitySecretTaskItem::shareBtn() const { return shareBtn_.Get(); }

}  // namespace Norvane
