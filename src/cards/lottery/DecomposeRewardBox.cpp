/*
 * Fills up to three item rows from a reward list and passes the confirm click to the action given
 * with it. Both Awake and SetData go through Bind, so the box can be filled before it has woken.
 */
#include "cards/lottery/DecomposeRewardBox.h"

#include "cards/lottery/DecomposeRewardItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "protocol/SprotoType/ItemData.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

void DecomposeRewardBox::Bind() {
    // Without this guard a second call would add the click handler again and one click would run
    // the action twice.
    if (bound_) return;
    bound_ = true;
    Engine::Log::Debug("DecomposeRewardBox awake");
    item1 = PanelParts::Get<DecomposeRewardItem>(this, "item1");
    item2 = PanelParts::Get<DecomposeRewardItem>(this, "item2");
    item3 = PanelParts::Get<DecomposeRewardItem>(this, "item3");
    confirmBtn = PanelParts::Get<Engine::Button>(this, "confirmBtn");
    UIInput::AddOnClickEvent(confirmBtn, this, [this] { OnConfirmBtnClick(); });
    rewardItems = {item1, item2, item3};
}

void DecomposeRewardBox::SetData(const sproto::RecordList<SprotoType::ItemData>& rewards, std::function<void()> callback) {
    Bind();
    rewardItems = {item1, item2, item3};
    _Callback = std::move(callback);
    const std::size_t n = rewards ? rewards->size() : 0;
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        // A missing list, a short list or a null entry hides the row; entries after the third are
        // not shown.
        const bool shown = i < n && (*rewards)[i];
        PanelParts::SetShown(rewardItems[i], shown);
        if (shown) rewardItems[i]->SetData(*(*rewards)[i]);
    }
}

void DecomposeRewardBox::OnConfirmBtnClick() {
    if (_Callback) _Callback();
}

}  // namespace Norvane
