/*
 * Builds the pop-up in InitUI: it finds the parts, loads the puzzle, shows or hides each piece by
 * the state in the invitation data and writes the player's code. RegisterUIEvent then wires the
 * cover and the copy button. ClearUIComponents lets go of the template parts and the two loaded
 * views, but not of the invitation data.
 */
#include "events/invitation/InviationCodeSharePanel.h"

#include "ui/panels/PanelParts.h"
#include "core/platform/AndroidMgr.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper2.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "events/invitation/InviationCodePanel.h"
#include "events/invitation/InviationCodePuzzleRewardView.h"
#include "events/invitation/InviationCodePuzzleView.h"
#include "protocol/SprotoType/EnterInvitationActivateData.h"
#include "protocol/SprotoType/RewardDataDetail.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"

#include <string>

namespace Norvane {

NORVANE_REGISTER_PANEL(InviationCodeSharePanel)

void InviationCodeSharePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<InviationCodeSharePanelData>(data);
    // An empty data object stands in when none of this type was passed, so mData is not null after
    // InitUI.
    if (!mData) mData = std::make_shared<InviationCodeSharePanelData>();
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    copy_ = PanelParts::Get<Engine::Button>(this, "copy");
    inviation_code_ = PanelParts::Get<Engine::Text>(this, "inviation_code");
    UIBlur::GenerateBlurBackground(cover_.Get(), true);
    // The close callback holds a Ref and checks it when it runs, so a call that comes after the
    // panel is gone does nothing.
    Engine::Ref<InviationCodeSharePanel> self(this);
    commonInfo_ = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::None,
                                                                    [self] {
                                                                        if (auto* p = self.Get()) p->CloseSelf(true);
                                                                    }),
                                                   transform());
    Engine::GameObject* content = PanelParts::Get<Engine::GameObject>(this, "puzzle_content");
    puzzleView_ = InviationCodePuzzleView::Load(content ? content->transform() : nullptr);
    ActivityProxy* events = ProxyManager::GetProxy<ActivityProxy>();
    // May be null. The pieces then get their state from GetRewardData called with null, and the
    // code text is set empty.
    invitationCodeData = events ? events->GetInvitationCodeData() : nullptr;
    if (InviationCodePuzzleView* puzzle = puzzleView_.Get()) {
        // Init is not called on the pieces here, so their rewards are not filled from the table;
        // only visibility and input are set.
        for (const auto& ref : puzzle->puzzles) {
            InviationCodePuzzleRewardView* piece = ref.Get();
            if (!piece) continue;
            // The head's parent, head_bg, is hidden so that the frame goes together with the head.
            if (Engine::Image* head = piece->head.Get()) PanelParts::SetShown(head->gameObject()->parent(), false);
            // On the share card the pieces are a picture: they take no tap.
            if (Engine::Image* picture = PanelParts::ImageOf(piece->button.Get())) picture->SetRaycastTarget(false);
            if (Engine::Button* button = piece->button.Get()) button->SetInteractable(false);
            const int state = InviationCodePanel::GetRewardData(invitationCodeData.get(), piece->id).state();
            // State 0 means still closed, so the piece stays and covers its part. If piece 3 has
            // state 1 and the others 0, the picture shows through at piece 3 alone.
            piece->gameObject()->SetActive(state == 0);
        }
        PanelParts::SetShown(puzzle->puzzle_7_tips.Get(), false);
        PanelParts::SetShown(puzzle->puzzle_7_reward_tips.Get(), false);
    }
    PanelParts::SetText(inviation_code_.Get(), invitationCodeData ? invitationCodeData->my_code() : std::string());
}

void InviationCodeSharePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { CloseSelf(true); });
    UIInput::AddOnClickEvent(copy_.Get(), this, [this] { OnCopy(); });
}

void InviationCodeSharePanel::OnCopy() {
    // The code is read back from the text on screen, not from invitationCodeData, and trimmed so
    // that no surrounding spaces reach the clipboard.
    const std::string text = inviation_code_.Get() ? inviation_code_->text() : std::string();
    AndroidMgr::CopyTextToClipboard(std::string(StringHelper2::Trim(text)));
    MessageTips::Show(kCodeCopied);
}

Engine::Text* InviationCodeSharePanel::code() const { return inviation_code_.Get(); }

void InviationCodeSharePanel::ClearUIComponents() {
    cover_.Reset();
    copy_.Reset();
    inviation_code_.Reset();
    puzzleView_.Reset();
    commonInfo_.Reset();
}

InviationCodePuzzleView* InviationCodeSharePanel::puzzleView() const { return puzzleView_.Get(); }

}  // namespace Norvane
