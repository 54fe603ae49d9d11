// The date player's opening (its data, the call screen), its walk additions (the mended dead end,
// the agreement before a one-line player node) and the booking at ending 1. The date choices are
// in SweetDatePanel.Choices.cpp.
#include "dating/date/SweetDatePanel.h"

#include "dating/CommonDateEvents.h"
#include "dating/date/SweetDatePanelData.h"
#include "dating/tables/DateRefuseModel.h"

#include "core/services/ProxyManager.h"
#include "core/time/DateTime.h"
#include "core/time/TimeManager.h"
#include "core/util/RandomHelper.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "story/spd/SPDialogViewHelp.h"
#include "tables/CharacterModel.h"
#include "tables/TexIconModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(SweetDatePanel)

using ArticleDialog::BlockNode;
using ArticleDialog::LinkPort;
using spdview::SetShown;

namespace {

constexpr int kPercent = 100;

// Both call layers have children with the same names, so one function fills either; a missing part
// is skipped.
void SetCallParts(Engine::GameObject* layer, const std::string& picture, const std::string& name) {
    if (!layer) return;
    if (auto* role = PanelParts::Get<Engine::RawImage>(layer, "role")) role->SetTexture(picture);
    if (auto* label = PanelParts::Get<Engine::Text>(layer, "name")) label->SetText(name);
}

}  // namespace

void SweetDatePanel::InitUI(const UIDataPtr& data) {
    dateData = UIData::As<SweetDatePanelData>(data);
    if (auto* player = ProxyManager::GetProxy<PlayerInfoProxy>()) characterData = player->GetCharacterInfoById(dateData->chrId);
    Engine::GameObject* root = gameObject();
    doCallRoot_ = PanelParts::Get<Engine::CanvasGroup>(root, "doCallRoot");
    callingRoot_ = PanelParts::Get<Engine::CanvasGroup>(root, "callingRoot");
    // The base comes last, so whatever it calls on this panel finds dateData, characterData and
    // the two call layers already set.
    StandingPicDialogPanel::InitUI(dateData);
}

void SweetDatePanel::OnShow(const UIDataPtr& data) {
    StandingPicDialogPanel::OnShow(data);
    // A static dialogue opens straight on its text, without the call screen.
    if (dateData->staticDialog) return;
    ShowCallScreen();
}

// Fades the calling layer in, holds it, then fades it out while the in-call layer fades in, which
// takes two kCallFade and one kCallHold in all. If either layer is missing, nothing is shown or
// changed.
void SweetDatePanel::ShowCallScreen() {
    Engine::CanvasGroup* calling = doCallRoot_.Get();
    Engine::CanvasGroup* inCall = callingRoot_.Get();
    if (!calling || !inCall) return;
    calling->SetAlpha(0);
    // The calling layer catches taps from the start, while still invisible, and gives them up to
    // the in-call layer only when the sequence completes.
    calling->SetBlocksRaycasts(true);
    inCall->SetAlpha(0);
    inCall->SetBlocksRaycasts(false);
    std::string picture;
    if (auto texture = TexIconModel::Instance().GetTextureById(dateData->chrId + kCallPictureBase, "Character"))
        picture = texture->name();
    std::string name;
    // The nickname is used only in cp_state 1. Any other state, or no character info, falls back
    // to the name in the character table.
    if (characterData && characterData->cp_state() == 1) name = characterData->cp_nickname();
    else if (const Character* row = CharacterModel::Instance().GetCharacterById(dateData->chrId)) name = row->name;
    SetCallParts(calling->gameObject(), picture, name);
    SetCallParts(inCall->gameObject(), picture, name);

    Engine::Ref<Engine::CanvasGroup> callingRef(calling), inCallRef(inCall);
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.Append(Engine::UiTweens::Fade(calling, 1, kCallFade));
    s.AppendInterval(kCallHold);
    s.Append(Engine::UiTweens::Fade(inCall, 1, kCallFade));
    // Join runs this beside the fade appended just before it, which makes the change a cross-fade.
    s.Join(Engine::UiTweens::Fade(calling, 0, kCallFade));
    s.OnComplete([callingRef, inCallRef] {
        if (Engine::CanvasGroup* c = callingRef.Get()) c->SetBlocksRaycasts(false);
        if (Engine::CanvasGroup* c = inCallRef.Get()) c->SetBlocksRaycasts(true);
    });
    s.SetTarget(this);
}

void SweetDatePanel::ClearUIComponents() {
    doCallRoot_ = callingRoot_ = nullptr;
    StandingPicDialogPanel::ClearUIComponents();
}

// Without character info both values are 0, so the mark lookups and the refusal percentage work
// with 0. Like() reads cp_rp, not rp.
int SweetDatePanel::Rp() const { return characterData ? characterData->rp() : 0; }
int SweetDatePanel::Like() const { return characterData ? characterData->cp_rp() : 0; }

// Logs the reason with the dialogue id and closes the view with 0. It does not stop the caller,
// which has to return at once.
void SweetDatePanel::EndOnFault(const std::string& what) {
    ShowLog(fmt::format("dialogue {0}: {1}; the invitation ends", dateData->m_SPDialogMsgBody.Id, what));
    CloseView(0);
}

// ---- the walk ----

void SweetDatePanel::NextNode(const LinkPort& link) {
    // A link to nowhere would leave the player on a line with no way on (the back button is
    // hidden by both openers): the invitation ends instead.
    if (!isEnd && link.outEnding < 0 && link.outBlock < 0 && link.outExtraBlock < 0) {
        EndOnFault("a link leads nowhere");
        return;
    }
    // One target of zero or more is enough to walk on, and once isEnd is set the link is passed to
    // the base whatever it holds.
    StandingPicDialogPanel::NextNode(link);
}

// With no visible link this is the answer node, and HandleAgreeDate walks on or ends by itself, so
// the base must not draw it. With exactly one, HandleAgreeDate declines and the base draws the
// line.
void SweetDatePanel::DrawSelecteView(const BlockNode& node) {
    if (messageMode) return;
    const std::size_t visible = node.VisibleLinks().size();
    if (visible <= 1) {
        SetShown(playerSeleteView().Get(), false);
        if (HandleAgreeDate(static_cast<int>(visible), node)) return;
    }
    StandingPicDialogPanel::DrawSelecteView(node);
}

bool SweetDatePanel::OnChoicesLaidOut(const BlockNode& node) { return OverridePlayerSelectItem(node); }

void SweetDatePanel::OnSelecteItem(const LinkPort& link, int index) {
    if (selectCallback) {
        // Taken out and cleared before the call, so a pick is reported once. It also runs before
        // the base walks on, because the next node may read the stored pick and set a callback of
        // its own.
        auto callback = std::move(selectCallback);
        selectCallback = {};
        callback(curBlockNode ? &*curBlockNode : nullptr, index);
    }
    StandingPicDialogPanel::OnSelecteItem(link, index);
}

// Answers for the character by chance: link 0 agrees, link 1 refuses. Returns true when the node
// is dealt with, which includes the invitation having ended for want of two links.
bool SweetDatePanel::HandleAgreeDate(int count, const BlockNode& node) {
    if (count != 0) return false;
    if (node.linkPort.size() < 2) {
        EndOnFault(fmt::format("the answer node {0} has {1} links, not two", node.ID, node.linkPort.size()));
        return true;
    }
    // r runs from 0 to 99, so r < p holds in p cases of 100: with p 30, the draws 0 to 29 refuse
    // and 30 to 99 agree. A p of 0 never refuses and 100 always does.
    const int r = static_cast<int>(RandomHelper::DrawBelow(kPercent));
    const int p = DateRefuseModel::Instance().GetRefuseProb(Like());
    ShowLog(fmt::format("rand {0} prob {1} ", r, p));
    // Copied, so the link stays valid whatever NextNode does to the node it came from.
    const LinkPort answer = node.linkPort[r < p ? 1 : 0];
    NextNode(answer);
    return true;
}

// ---- the booking ----

void SweetDatePanel::HandleEndingEvent(int endIdx) {
    // Only ending 1 books a date; the others finish at once, with no request.
    if (endIdx != 1) {
        DialogFinish(endIdx);
        return;
    }
    const TimeObj& day = dateData->timeObj;
    // Joins the invited day with the picked hour, so timing 19 gives 19:00:00. A day or hour that
    // does not exist, such as 30 February, gives no value, and the dialogue then finishes without
    // a request.
    const auto at = DateTime::FromCivil(day.year, day.month, day.day, timing, 0, 0);
    if (!at) {
        ShowLog(fmt::format("the day {0} at {1}:00 is no date; nothing is booked", day.ToString(), timing));
        DialogFinish(endIdx);
        return;
    }
    Engine::Ref<SweetDatePanel> self(this);
    std::shared_ptr<SweetDatePanelData> data = dateData;
    // The dialogue finishes from the callback and not here, so the ending is told only after the
    // request. The callback shares ownership of the data, which therefore outlives a closed panel.
    CommonDateEvents::RequestDate(dateData->chrId, eventId, TimeManager::ConvertDateTimeInt(*at), [self, data] {
        if (SweetDatePanel* p = self.Get()) p->DialogFinish(1);
        // A player closed meanwhile still tells its opener how the date ended.
        else if (data && data->EndingCallback) data->EndingCallback(1);
    });
}

}  // namespace Norvane
