/*
 * Runs the notice bar as one long coroutine fed by a queue. OnUpdateServerNoticeData appends texts
 * at the back of noticeList, and ShowNotice, started by the first OnShow, takes them from the
 * front one at a time. Each round of its loop either fades the bar out because the queue is empty,
 * or fades it in if needed and scrolls one text to its end.
 */
#include "account/ServerNoticePanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelRegistry.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(ServerNoticePanel)

void ServerNoticePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ServerNoticePanelData>(data);
    SetLayerSortIndex(kSortIndex);
    bg_ = PanelParts::Get<Engine::GameObject>(this, "bg");
    notice_ = PanelParts::Get<Engine::Text>(this, "notice");
}

void ServerNoticePanel::RegisterUIEvent() {
    subscriptions_.Listen<&ServerNoticePanel::OnUpdateServerNoticeData>(GameSystemEvents::OnUpdateServerNoticeData, this);
}

void ServerNoticePanel::ClearUIComponents() {
    bg_.Reset();
    notice_.Reset();
}

void ServerNoticePanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // One marquee per screen, for as long as the screen exists (stopped with its object).
    if (running_) return;
    // Never reset: a second coroutine would take texts from the same queue and move the same line.
    running_ = true;
    StartCoroutine(ShowNotice());
}

void ServerNoticePanel::OnUpdateServerNoticeData(int /*key*/, const EventArgs& args) {
    // An event whose first argument is not a string is dropped.
    if (const auto* text = EventArg::Get<std::string>(args, 0)) noticeList.push_back(*text);
}

Engine::Routine ServerNoticePanel::ShowNotice() {
    Engine::GameObject* bar = bg_.Get();
    Engine::Text* text = notice_.Get();
    if (!bar || !text) co_return;
    Engine::Ref<Engine::CanvasGroup> group = bar->GetOrAddComponent<Engine::CanvasGroup>();
    Engine::Ref<Engine::RectTransform> rect = text->gameObject()->GetOrAddComponent<Engine::RectTransform>();
    Engine::TweenRef tween;
    const auto tweenDone = [&tween] { return !tween.IsActive(); };
    auto fadeTo = [&](float alpha) {
        Engine::CanvasGroup* g = group.Get();
        tween = Engine::Tweens::To([g] { return g->alpha(); }, [g](float v) { g->SetAlpha(v); }, alpha, kFade)
                    .SetTarget(g);
    };
    for (;;) {
        // Frames pass during every wait and the parts may be gone afterwards, so they are tested
        // anew each round.
        if (!group || !rect || !notice_) co_return;
        if (noticeList.empty()) {
            // This fade ends before the queue is read again, so a text arriving meanwhile waits up
            // to 0.3 s and then fades in from 0.
            fadeTo(0.0f);
            Engine::WaitUntil faded(tweenDone);
            co_await faded;
            // Keeps the idle loop from spinning within one frame should the wait end at once.
            co_await Engine::NextFrame();
            continue;
        }
        if (isShowing) {
            co_await Engine::NextFrame();
            continue;
        }
        // Between two texts the bar stays opaque, so only a bar that has fully faded out needs
        // this.
        if (group->alpha() == 0.0f) {
            fadeTo(1.0f);
            Engine::WaitUntil shown(tweenDone);
            co_await shown;
        }
        isShowing = true;
        notice_->SetText(noticeList.front());
        // Measured after SetText, because the width has to be that of the new text.
        const float width = notice_->preferredWidth();
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
        noticeList.pop_front();
        Engine::RectTransform* r = rect.Get();
        r->SetAnchoredPosition({kStartX, r->anchoredPosition().y});
        // The time follows from the distance, so every text moves at the same pace: 50 wide makes
        // 800 units, or 8 s at speed 100.
        tween = Engine::Tweens::To([r] { return r->anchoredPosition().x; },
                                   [r](float x) { r->SetAnchoredPosition({x, r->anchoredPosition().y}); }, -width,
                                   (width + kStartX) / speed)
                    .SetEase(Engine::Ease::Linear)
                    .SetTarget(r);
        Engine::WaitUntil moved(tweenDone);
        co_await moved;
        isShowing = false;
        if (notice_) notice_->SetText("");
        co_await Engine::NextFrame();
    }
}

Engine::GameObject* ServerNoticePanel::bg() const { return bg_.Get(); }
Engine::Text* ServerNoticePanel::notice() const { return notice_.Get(); }

}  // namespace Norvane
