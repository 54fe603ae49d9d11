/*
 * Shows the long tasks of the secrets event and claims them. InitUI collects the row components
 * once; from then on RefreshData fetches the event's current record and hands row i the task at
 * position i. It runs when the panel is shown and again on each secrets data update. A tap travels
 * from the row through the click callback to OnTaskItemClick, which sends the claim, and the
 * answer only opens the reward box.
 */
#include "festivals/secrets/ActivitySecretsTaskPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "engine/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "festivals/secrets/SecretJMTaskItem.h"
#include "festivals/secrets/SecretsEvent.h"
#include "items/rewards/RewardExtension.h"
#include "protocol/SprotoType/ActivitySecrets.h"
#include "protocol/SprotoType/SecretsEachTask.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"

#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(ActivitySecretsTaskPanel)

void ActivitySecretsTaskPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ActivitySecretsTaskPanelData>(data);
    if (!mData) mData = std::make_shared<ActivitySecretsTaskPanelData>();
    using P = PanelParts;
    rawImage_ = P::Get<Engine::RawImage>(this, "rawImage");
    backBtn_ = P::Get<Engine::Button>(this, "backBtn");
    Engine::GameObject* list = P::Get<Engine::GameObject>(this, "contentView/taskList");
    // Rows placed by the template win, however many there are. Only when it has none are kRows
    // children fetched by name, counted from 1: secretJMTaskItem1 to secretJMTaskItem5.
    std::vector<SecretJMTaskItem*> rows = list->GetComponentsInChildren<SecretJMTaskItem>(true);
    if (rows.empty())
        for (int i = 0; i < kRows; ++i) rows.push_back(P::Get<Engine::GameObject>(list, fmt::format("secretJMTaskItem{}", i + 1))->GetOrAddComponent<SecretJMTaskItem>());
    for (SecretJMTaskItem* row : rows) {
        row->Bind();
        secretJMTaskItem_.emplace_back(row);
    }
}

void ActivitySecretsTaskPanel::InitBlurTexture(std::shared_ptr<Engine::Texture> texture) {
    UIPanel::InitBlurTexture(texture);
    if (Engine::RawImage* image = rawImage_.Get(); image && texture) image->SetTexture(texture->name());
}

void ActivitySecretsTaskPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(backBtn_.Get(), this, [this] { CloseSelf(false); });
    subscriptions_.Listen<&ActivitySecretsTaskPanel::OnSecretsUpdate>(GameSystemEvents::OnActivitySecretsDataUpdate, this);
}

void ActivitySecretsTaskPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    RefreshData();
}

// The event's arguments are ignored because RefreshData reads the whole record again.
void ActivitySecretsTaskPanel::OnSecretsUpdate(int, const EventArgs&) { RefreshData(); }

void ActivitySecretsTaskPanel::RefreshData() {
    SecretsEvent* family = SecretsEvent::Current();
    _secretsData = family ? family->GetActivityOfSecrets() : nullptr;
    // A missing event, record or list all end as count 0, so every row is then given a null task.
    const auto& tasks = _secretsData ? _secretsData->all_long_jm_task() : nullptr;
    const std::size_t count = tasks ? tasks->size() : 0;
    Engine::Ref<ActivitySecretsTaskPanel> self(this);
    // The rows keep this callback, so it holds a Ref and drops the tap once the panel is gone.
    auto click = [self](const std::shared_ptr<SprotoType::SecretsEachTask>& task) {
        if (auto* p = self.Get()) p->OnTaskItemClick(task);
    };
    // With three tasks and five rows, rows 0 to 2 get tasks and rows 3 and 4 get null. Tasks past
    // the last row are not drawn.
    for (std::size_t i = 0; i < secretJMTaskItem_.size(); ++i)
        if (SecretJMTaskItem* row = secretJMTaskItem_[i].Get())
            row->InitData(static_cast<int>(i), i < count ? (*tasks)[i] : nullptr, click, LayerSortIndex());
}

void ActivitySecretsTaskPanel::OnTaskItemClick(const std::shared_ptr<SprotoType::SecretsEachTask>& task) {
    SecretsEvent* family = SecretsEvent::Current();
    if (!family || !task) return;
    // The answer's callback captures nothing from the panel, so it can still run after the panel
    // has closed.
    family->RequestGetJMLongTaskRerward(static_cast<int>(task->id()), [](const SecretsEvent::Items& items) {
        MessageBox::ShowReward(std::string(), std::string(), RewardExtension::ToDialogItems(items));
    });
}

SecretJMTaskItem* ActivitySecretsTaskPanel::secretJMTaskItem(int index) const {
    // Gives null for an index out of range, and also when the row's Ref no longer resolves.
    return index >= 0 && index < rowCount() ? secretJMTaskItem_[static_cast<std::size_t>(index)].Get() : nullptr;
}

void ActivitySecretsTaskPanel::ClearUIComponents() {
    rawImage_.Reset();
    backBtn_.Reset();
}

Engine::Button* ActivitySecretsTaskPanel::backBtn() const { return backBtn_.Get(); }

}  // namespace Norvane
