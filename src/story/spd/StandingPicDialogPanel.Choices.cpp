// The player's choices: a PLAYER node with two or more visible links opens the choice buttons (a
// mask covers them for the first second); a choice appends its link's index to the service's
// choice string; a replay picks the recorded index at once; SimulationClick picks the first link.
#include "story/spd/StandingPicDialogPanel.h"

#include "story/spd/SPDialogProxy.h"
#include "story/spd/SPDialogSelectionItem.h"
#include "story/spd/SPDialogViewHelp.h"

#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/media/Animator.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UIEffects.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

using ArticleDialog::BlockNode;
using ArticleDialog::LinkPort;
using spdview::SetShown;

namespace {

constexpr const char* kPlayerName = "我";
// Key options of up to this many characters show the short decoration ("1"), longer ones "2".
constexpr std::size_t kShortKeyText = 16;

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), which gives one per code
// point: "一a" has four bytes and counts as 2.
std::size_t CharacterCount(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

}  // namespace

// Up to one visible link is simply the player's line and leaves the selection string alone. Two or
// more open the buttons, and nothing is typed or logged until OnSelecteItem runs.
void StandingPicDialogPanel::DrawSelecteView(const BlockNode& node) {
    if (messageMode) return;
    const std::vector<const LinkPort*> visible = node.VisibleLinks();
    if (visible.size() <= 1) {
        SetShown(playerSeleteView_.Get(), false);
        if (const LinkPort* first = node.LineLink()) m_curLinkPort = *first;
        const std::string line = m_curLinkPort ? m_curLinkPort->text : std::string();
        SetName(kPlayerName, true);
        StartTyping(line, -1);
        AddLogs(kPlayerName, line, false, true, -1);
        return;
    }

    if (Engine::GameObject* mask = player_select_mask_.Get()) {
        mask->SetActive(true);
        Engine::Ref<Engine::GameObject> ref(mask);
        Engine::Delay(
            kChoiceMaskSeconds, [ref] { SetShown(ref.Get(), false); }, Engine::DelayOptions().Target(this));
    }
    SetShown(playerSeleteView_.Get(), true);
    // All buttons are hidden first; otherwise a choice with fewer links would leave buttons of an
    // earlier one on screen.
    for (auto& item : m_PlayerSelecteItems) SetShown(item.Get(), false);
    // The container goes dark but its children are set by KeyOption. OnSelecteItem later switches
    // the container on, so the effect is seen only after a pick at a key node.
    if (Engine::GameObject* keys = key_efx_content_.Get()) {
        keys->SetActive(false);
        for (std::size_t i = 0; i < keys->transform()->childCount(); ++i)
            keys->transform()->GetChild(i)->gameObject()->SetActive(node.KeyOption);
    }
    if (visible.size() > m_PlayerSelecteItems.size())
        ShowLog(fmt::format("node {0} offers {1} choices; the screen has {2} buttons", node.ID, visible.size(),
                            m_PlayerSelecteItems.size()));
    Engine::Ref<StandingPicDialogPanel> self(this);
    std::size_t button = 0;
    // Two counters run here: i over all links, button over the screen's buttons. With link 1
    // hidden, button 1 gets i = 2.
    for (std::size_t i = 0; i < node.linkPort.size() && button < m_PlayerSelecteItems.size(); ++i) {
        const LinkPort& link = node.linkPort[i];
        if (!link.visible) continue;
        SPDialogSelectionItem* item = m_PlayerSelecteItems[button++].Get();
        if (!item) continue;
        item->gameObject()->SetActive(true);
        item->OnClickItem = [self](const LinkPort& picked, int index) {
            if (StandingPicDialogPanel* p = self.Get()) p->OnSelecteItem(picked, index);
        };
        // The item receives the full list, hidden links included, because a replacement refers to
        // a link by its index in that list.
        item->Init(node.linkPort, static_cast<int>(i));
        if (link.replaceTime > 0) {
            SetShown(seletct_efx_reference_.Get(), true);
            if (Engine::Animator* efx = select_efx_animator.Get()) efx->SetTrigger("play");
        }
        if (node.KeyOption) {
            // The effect is created once per button and kept. That is why later nodes without
            // KeyOption have to hide it below.
            if (!item->keyEfx) {
                Engine::Transform* under = PanelParts::Get<Engine::Transform>(item->gameObject(), "Button");
                item->keyEfx = UIEffects::AddEffect(kKeyOptionEffect, under, this);
            }
            if (Engine::GameObject* efx = item->keyEfx.Get()) {
                efx->SetActive(true);
                const std::size_t length = CharacterCount(link.text);
                SetShown(PanelParts::Find<Engine::GameObject>(efx, "1"), length <= kShortKeyText);
                SetShown(PanelParts::Find<Engine::GameObject>(efx, "2"), length > kShortKeyText);
            }
        } else {
            SetShown(item->keyEfx.Get(), false);
        }
    }

    if (!OnChoicesLaidOut(node)) return;
    // An index outside the node's links is not used, and the buttons then wait for a press.
    if (!record.empty() && record.front() >= 0 && record.front() < static_cast<int>(node.linkPort.size())) {
        const int pick = record.front();
        // The pick is removed before it is acted on, since OnSelecteItem can step straight on to
        // another choice, which reads the front of the record itself. With {1, 0} the next choice
        // must find 0.
        record.erase(record.begin());
        // A copy, so the link stays valid while OnSelecteItem moves the dialogue on.
        const LinkPort link = node.linkPort[static_cast<std::size_t>(pick)];
        OnSelecteItem(link, pick);
    }
}

// True lets DrawSelecteView go on to the recorded pick; false would end it with the buttons laid
// out.
bool StandingPicDialogPanel::OnChoicesLaidOut(const BlockNode& /*node*/) { return true; }

// The link becomes current and its index is recorded before the dialogue moves on, so both are in
// place when OnNextTipsClick runs.
void StandingPicDialogPanel::OnSelecteItem(const LinkPort& link, int index) {
    SetShown(playerSeleteView_.Get(), false);
    m_curLinkPort = link;
    if (proxy) proxy->selections += std::to_string(index);
    // Nothing is typed for a node that is not reviewed, so the step on happens here instead of at
    // the player's next tap.
    if (!curBlockNode || curBlockNode->SelectNotReview) {
        OnNextTipsClick();
    } else {
        SetName(kPlayerName, true);
        StartTyping(link.text, -1);
        AddLogs(kPlayerName, link.text, false, true, -1);
    }
    SetShown(key_efx_content_.Get(), true);
}

// All buttons share one count-down effect, so it may go only when the last of them has stopped
// counting.
void StandingPicDialogPanel::TryHideCountDownEfx() {
    for (const auto& item : m_PlayerSelecteItems)
        if (const SPDialogSelectionItem* i = item.Get(); i && i->IsCountDowning()) return;
    if (Engine::Animator* efx = select_efx_animator.Get()) efx->SetTrigger("hide");
}

// Does nothing unless the current node is the player's and has links, so a simulated click during
// other lines records no choice.
void StandingPicDialogPanel::ChooseFirstLink() {
    if (!curBlockNode || curBlockNode->CharType() != SPDialogCharType::PLAYER || curBlockNode->linkPort.empty()) return;
    const LinkPort first = curBlockNode->linkPort.front();
    OnSelecteItem(first, 0);
}

}  // namespace Norvane
