/*
 * Shows the first text, starts a four-second delay in OnShow and ends in HideCallback, which runs
 * the opener's callback and closes. ShowVoiceOver is a second path over the same data: each call
 * shows the text at count, and its animation ends by calling it again until the texts run out,
 * when a fade of the panel leads to HideCallback too. The delay runs on beside it, so a long
 * sequence is cut short.
 */
#include "story/spd/SayWordsPanel.h"

#include "story/spd/SayWordsPanelData.h"

#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/screen/UIEffect.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(SayWordsPanel)

void SayWordsPanel::KeepData(const UIDataPtr& data) { mData = UIData::As<SayWordsPanelData>(data); }

void SayWordsPanel::InitUI(const UIDataPtr& data) {
    KeepData(data);
    Engine::GameObject* root = gameObject();
    effect_ = PanelParts::Get<UIEffect>(root, "effect_Heart_Words");
    contentCanvas_ = PanelParts::Get<Engine::Canvas>(root, "contentCanvas");
    content_ = PanelParts::Get<Engine::Text>(root, "contentCanvas/content");
    content2_ = PanelParts::Get<Engine::Text>(root, "contentCanvas/content2");
    if (Engine::Canvas* own = RootCanvas()) {
        contentCanvas_->SetOverrideSorting(true);
        // A panel at order 10 puts its texts at 12.
        contentCanvas_->SetSortingOrder(own->sortingOrder() + 2);
    }
}

void SayWordsPanel::ClearUIComponents() {
    effect_ = nullptr;
    contentCanvas_ = nullptr;
    content_ = content2_ = nullptr;
}

void SayWordsPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    KeepData(data);
    if (UIEffect* effect = effect_.Get()) {
        effect->Init(this);
        Engine::Vector3 at = effect->transform()->localPosition();
        // Cancels the panel's own depth: with the panel at z 300 the effect gets -300, which adds
        // up to 0 when the panel is neither scaled nor turned.
        at.z = -transform()->localPosition().z;
        effect->transform()->SetLocalPosition(at);
    }
    count = 0;
    const std::string first = mData->contents.empty() ? std::string() : mData->contents.front();
    if (Engine::Text* t = content_.Get()) t->SetText(first);
    if (Engine::Text* t = content2_.Get()) t->SetText(first);
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kSound);
    Engine::Ref<SayWordsPanel> self(this);
    // Unscaled time keeps the four seconds the same when game time is slowed or stopped.
    Engine::Delay(
        kShowSeconds,
        [self] {
            if (SayWordsPanel* p = self.Get()) p->HideCallback();
        },
        Engine::DelayOptions().Unscaled().Target(this));
}

void SayWordsPanel::HideCallback() {
    // The panel's data is held here so a callback that opens the panel again finds a fresh one.
    std::shared_ptr<SayWordsPanelData> data = mData;
    if (data && data->callback) data->callback();
    CloseSelf();
}

void SayWordsPanel::ShowVoiceOver() {
    Engine::Ref<SayWordsPanel> self(this);
    // With two texts the calls see count 0, 1 and 2; the third finds nothing left and fades the
    // panel.
    if (!mData || count >= static_cast<int>(mData->contents.size())) {
        Engine::UiTweens::Fade(canvasGroup(), 0, kPanelFadeOut).OnComplete([self] {
            if (SayWordsPanel* p = self.Get()) p->HideCallback();
        });
        return;
    }
    Engine::Text* label = content_.Get();
    if (!label) return;
    label->SetText(mData->contents[static_cast<std::size_t>(count)]);
    // Counted before the animation starts, so the call at its end takes the next text.
    ++count;
    Engine::Color c = label->color();
    c.a = 0;
    label->SetColor(c);
    Engine::Sequence s = Engine::Tweens::NewSequence();
    // One text takes 1.5 + 1.5 + 0.8 = 3.8 s.
    s.Append(Engine::UiTweens::Fade(label, 1, kTextFadeIn))
        .AppendInterval(kTextStay)
        .Append(Engine::UiTweens::Fade(label, 0, kTextFadeOut))
        .AppendCallback([self] {
            if (SayWordsPanel* p = self.Get()) p->ShowVoiceOver();
        });
    s.SetTarget(this);
}

}  // namespace Norvane
