/*
 * Fills the answer panel and keeps its cover locked at first. InitUI resolves the parts, draws one
 * line from RPitemModel, shows the block that belongs to the character and starts a coroutine that
 * later unlocks the cover. A tap on the unlocked cover ends in CloseSelf.
 */
#include "bonds/rpitem/RPItemPanel.h"

#include "bonds/rpitem/RPitemModel.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <string>

namespace Norvane {

void RPItemPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<RPItemPanelData>(data);
    Engine::GameObject* root = gameObject();
    cover_ = PanelParts::Get<Engine::Button>(root, "cover");
    UIBlur::GenerateBlurBackground(cover_.Get(), false);
    for (std::size_t i = 0; i < kBlocks.size(); ++i)
        texts_[i] = PanelParts::Get<Engine::Text>(root, std::string(kBlocks[i]) + "/" + kBlocks[i] + "_text");

    // The result indexes lines directly, so Range has to stay below the size it gets as its upper
    // end. The text is copied into line, and the row pointers are not kept.
    const auto lines = RPitemModel::Instance().GetRPitems(mData->chr, mData->rare, mData->rp);
    // No fitting line: the block shows an empty text.
    const std::string line =
        lines.empty() ? std::string() : lines[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(lines.size())))]->content;
    for (std::size_t i = 0; i < kBlocks.size(); ++i) {
        // Characters count from 1 and blocks from 0: chr 2 lights block 1. A chr outside 1 to 4
        // matches none, so all four blocks are switched off.
        const bool mine = static_cast<int>(i) + 1 == mData->chr;
        if (Engine::GameObject* b = block(static_cast<int>(i))) b->SetActive(mine);
        if (mine)
            if (Engine::Text* t = texts_[i].Get()) t->SetText(line);
    }
    // The cover is locked before the coroutine starts, since that coroutine is what unlocks it.
    if (Engine::Button* c = cover_.Get()) c->SetInteractable(false);
    StartCoroutine(OpenCoverLater());
}

// cover_ is asked again after the wait, because ClearUIComponents may have emptied it by then.
Engine::Routine RPItemPanel::OpenCoverLater() {
    co_await Engine::WaitRealSeconds(kTapGuardSeconds);
    if (Engine::Button* c = cover_.Get()) c->SetInteractable(true);
}

void RPItemPanel::RegisterUIEvent() { UIInput::AddOnClickEvent(cover_.Get(), this, [this] { OncoverClick(); }); }

void RPItemPanel::ClearUIComponents() {
    cover_ = nullptr;
    for (auto& t : texts_) t = nullptr;
}

void RPItemPanel::OncoverClick() {
    // The first second after opening the cover takes no taps.
    if (Engine::Button* c = cover_.Get(); !c || !c->interactable()) return;
    CloseSelf(true);
}

Engine::Button* RPItemPanel::cover() const { return cover_.Get(); }

Engine::GameObject* RPItemPanel::block(int i) const {
    if (i < 0 || i >= static_cast<int>(kBlocks.size())) return nullptr;
    return PanelParts::Find<Engine::GameObject>(gameObject(), kBlocks[static_cast<std::size_t>(i)]);
}

Engine::Text* RPItemPanel::blockText(int i) const {
    if (i < 0 || i >= static_cast<int>(texts_.size())) return nullptr;
    return texts_[static_cast<std::size_t>(i)].Get();
}

NORVANE_REGISTER_PANEL(RPItemPanel)

}  // namespace Norvane
