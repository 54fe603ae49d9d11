// The reader's scans: scan mode, the scan at the pointer with its cost in action points, and the
// events a scan reveals.
#include "articles/reader/DreamArticlePanel.h"

#include "articles/reader/DreamScanEffectController.h"
#include "articles/reader/DreamSideView.h"
#include "articles/reader/OpenActionPointRefill.h"
#include "articles/service/ArticleProxy.h"
#include "articles/service/CommonArticleReading.h"
#include "articles/views/BlockItemView.h"
#include "articles/views/StoryUtilities.h"
#include "core/services/ProxyManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "items/followups/DreamArticlePanelData.h"
#include "protocol/SprotoType/ArticleData.h"
#include "articles/reader/DreamArticleEventPanel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UIMgr.h"

#include <algorithm>

namespace Norvane {

namespace {

bool IsEventKind(Engine::BlockTagType t) {
    return t == Engine::BlockTagType::ITEM || t == Engine::BlockTagType::TOPIC || t == Engine::BlockTagType::NOTE;
}

// A missing view or image and a hidden crack all give 0, so callers need one test, above 0.5, to
// tell whether a block is still covered.
float CrackAlpha(const BlockItemView* view) {
    const Engine::Image* crack = view ? view->m_crackImage.Get() : nullptr;
    return crack && crack->gameObject()->activeInHierarchy() ? crack->color().a : 0.0f;
}

}  // namespace

void DreamArticlePanel::Onsearch_startClick() {
    ArticleProxy* proxy = Articles();
    const int cost = proxy && proxy->CurArticleAttr ? proxy->CurArticleAttr->comsume : 0;
    // Checks that the points suffice but spends nothing; ScanItems does that when a block is hit.
    // With a cost of 5, 5 points enter scan mode and 4 open the refill.
    if (proxy && proxy->CurActionPoint >= cost) {
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(kScanStartSound);
        PanelParts::SetShown(searchStart.Get(), false);
        PanelParts::SetShown(searchCancel.Get(), true);
        ChangeSearchState(true);
        return;
    }
    Ports::Call(OpenActionPointRefill{});
}

void DreamArticlePanel::Onsearch_cancalClick() {
    PanelParts::SetShown(searchStart.Get(), true);
    PanelParts::SetShown(searchCancel.Get(), false);
    ChangeSearchState(false);
}

// Taps outside scan mode are ignored. Inside it one tap ends the mode whatever the scan finds, so
// the start button comes back in each case.
void DreamArticlePanel::OnArticleClick() {
    if (!searchOn) return;
    ScanItems();
    PanelParts::SetShown(searchStart.Get(), true);
    PanelParts::SetShown(searchCancel.Get(), false);
}

// Scan mode locks scrolling and makes each covered block's crack pulse. Turning it off also works
// when it was never on, as in a scan run by the guide: there is nothing to kill and scrolling is
// enabled.
void DreamArticlePanel::ChangeSearchState(bool on) {
    if (on) {
        searchOn = true;
        SetScrollRectEnable(false);
        for (const auto& ref : blockItems) {
            BlockItemView* view = ref.Get();
            if (!view || CrackAlpha(view) <= 0.5f) continue;
            Engine::Image* crack = view->m_crackImage.Get();
            Engine::Sequence s = Engine::Tweens::NewSequence();
            // The crack goes to dark grey and back to white, endlessly. The loops share one id, so
            // a single Kill ends them all.
            s.Append(Engine::UiTweens::ColorTo(crack, {80 / 255.0f, 80 / 255.0f, 80 / 255.0f, 1}, 1.0f))
                .Append(Engine::UiTweens::ColorTo(crack, {1, 1, 1, 1}, 1.0f))
                .SetLoops(-1)
                .SetId(searchLoopTag_)
                .SetTarget(this);
            searchAnims.emplace_back(crack);
        }
        return;
    }
    Engine::Tweens::Kill(searchLoopTag_);
    // Killing a loop leaves the crack at whatever grey it had reached, so the remembered images
    // are set back to white.
    for (const auto& ref : searchAnims)
        if (Engine::Image* crack = ref.Get()) crack->SetColor({1, 1, 1, 1});
    searchAnims.clear();
    SetScrollRectEnable(true);
    searchOn = false;
}

// Scans the block under the pointer. The first covered block hit that has a crack effect and can
// be paid for ends the loop: its events are picked, the effect plays, the ids are sent and
// ShowTextEvent runs when the effect is done. A tap that hits no covered block costs nothing.
void DreamArticlePanel::ScanItems() {
    ArticleProxy* proxy = Articles();
    if (!proxy) return;
    const Engine::Vector2 screen = Engine::Input::mousePosition();
    Engine::Canvas* canvas = Engine::Canvas::Of(gameObject());
    const Engine::UiCamera* camera = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
    // The same point is needed twice: in world space for the circle search in the text, and in the
    // panel's own space to place the effect.
    Engine::Vector3 world{};
    Engine::Vector2 local{};
    if (Engine::RectTransform* own = rectTransform()) {
        Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*own, screen, camera, world);
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*own, screen, camera, local);
    }
    auto outOfFog = [&] {
        if (DreamScanEffectController* fx = scan_effect.Get()) fx->Play(DreamScanEffectController::Type::Out, 3, local.x, local.y, {});
        MessageTips::Show(std::string(kOutOfFogText));
        ChangeSearchState(false);
    };
    // Records that a covered block was hit, so the message after the loop is not shown on top of
    // one given inside it.
    bool counted = false;
    // A copy, so that calls made inside the loop cannot upset it by changing blockItems.
    const std::vector<Engine::Ref<BlockItemView>> views = blockItems;
    for (const auto& ref : views) {
        BlockItemView* view = ref.Get();
        auto* rect = view ? dynamic_cast<Engine::RectTransform*>(view->transform()) : nullptr;
        if (!rect || CrackAlpha(view) <= 0.5f || !Engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, camera))
            continue;
        counted = true;
        if (!view->HasCrackEffect()) {
            outOfFog();
            continue;
        }
        // The points are spent before the text is searched, so a scan that finds nothing still
        // costs. When they cannot be spent, scan mode ends without an effect.
        if (!proxy->ChangeActionPoint()) {
            ChangeSearchState(false);
            continue;
        }
        UpdateActionSlider(proxy->CurActionPoint, proxy->MaxActionPoint);
        PanelParts::SetShown(readingMask.Get(), true);
        Engine::Text* text = view->m_text.Get();
        // With the scan buff the whole text of the block is searched; without it, the circle of
        // kScanRadius around the pointer.
        const bool buff = articleData && articleData->using_scan_buff() >= 1;
        std::vector<int> candidates;
        if (buff)
            StoryUtilities::FindAllIntersectingStory(text, candidates);
        else
            StoryUtilities::FindIntersectingStoryInCircle(text, world, kScanRadius, candidates);
        const auto& stories = text ? text->textInfo().storyInfo : std::vector<Engine::StoryInfo>{};
        // Runs backwards so that erasing does not shift entries still to be checked: in {4, 7, 9}
        // with 7 already revealed, the second entry goes and the loop continues with 4. Bad
        // indices, unknown events and types that cannot be displayed go as well.
        for (int i = static_cast<int>(candidates.size()) - 1; i >= 0; --i) {
            const int index = candidates[static_cast<std::size_t>(i)];
            const Engine::StoryInfo* info = index >= 0 && index < static_cast<int>(stories.size()) ? &stories[static_cast<std::size_t>(index)] : nullptr;
            const ArticleEvent* event = info ? proxy->GetEventData(info->Id) : nullptr;
            if (!event || proxy->GetEventState(info->Id) == 1 || !CanEventDisplay(event->TextType))
                candidates.erase(candidates.begin() + i);
        }
        // Kept in the panel because ShowTextEvent reads it later, when the effect has finished.
        m_helpIntList = candidates;
        Engine::Ref<DreamArticlePanel> self(this);
        Engine::Ref<BlockItemView> block(view);
        auto done = [self, block] {
            DreamArticlePanel* p = self.Get();
            if (!p) return;
            PanelParts::SetShown(p->readingMask.Get(), false);
            if (BlockItemView* b = block.Get()) p->ShowTextEvent(b, p->m_helpIntList);
        };
        if (DreamScanEffectController* fx = scan_effect.Get()) {
            if (buff)
                fx->Play(view, done);
            else
                fx->Play(candidates.empty() ? DreamScanEffectController::Type::Fail : DreamScanEffectController::Type::Normal, 3,
                         local.x, local.y, done);
        } else {
            // Without an effect controller the result is shown directly; otherwise the reading
            // mask would stay up.
            done();
        }
        ChangeSearchState(false);
        // The filter above has already checked each index against stories. The request is sent
        // even when no id is left.
        std::vector<int> ids;
        for (int index : candidates)
            if (proxy->GetEventData(stories[static_cast<std::size_t>(index)].Id)) ids.push_back(stories[static_cast<std::size_t>(index)].Id);
        CommonArticleReading::RequestReadArticleScan(mData->ArticleAttrId, ids);
        return;
    }
    if (!counted) outOfFog();
}

void DreamArticlePanel::ShowTextEvent(BlockItemView* block, const std::vector<int>& candidates) {
    ArticleProxy* proxy = Articles();
    Engine::Text* text = block ? block->m_text.Get() : nullptr;
    if (!proxy || !text) return;
    // A copy keeps each info valid should the text be rebuilt while backgrounds are added.
    const std::vector<Engine::StoryInfo> stories = text->textInfo().storyInfo;
    Engine::Ref<DreamArticlePanel> self(this);
    for (int index : candidates) {
        if (index < 0 || index >= static_cast<int>(stories.size())) continue;
        const Engine::StoryInfo& info = stories[static_cast<std::size_t>(index)];
        if (!IsEventKind(info.TagType)) continue;
        // Marked as revealed here, so the filter in ScanItems leaves the event out of later scans.
        if (proxy->GetEventState(info.Id) != 1) proxy->SetEventState(info.Id, 1);
        const double stay = 1.0;
        std::vector<Engine::Component*> items = block->SetKeywordBg(info, BlockItemView::kEventItemPath, {}, false);
        const ArticleEvent* event = proxy->GetEventData(info.Id);
        double delay = 0.7;
        // Events other than pictures are opened by pressing the keyword's button, as a tap would
        // do. Pictures and unknown events take the longer schedule below instead.
        if (event && event->TextType != static_cast<int>(TextEventType::IMAGE)) {
            if (!items.empty())
                if (auto* button = items.front()->gameObject()->GetComponent<Engine::Button>()) button->Press();
        } else {
            // The pop-up is told to close at 4.0 and a picture takes one second to fade, so it is
            // gone at 5.0, before the side bar starts at 5.7.
            delay = 5.7;
            Engine::Delay(4.0, [] {
                if (auto* popup = UIMgr::GetPanel<DreamArticleEventPanel>()) popup->CloseView();
            }, Engine::DelayOptions().Target(this));
        }
        // The cover and the side bar come in together and leave together 2.5 seconds later: at 3.2
        // after a delay of 0.7, at 8.2 after 5.7. The times count from this call, not from the
        // previous event.
        Engine::Delay(delay, [self, stay] {
            DreamArticlePanel* p = self.Get();
            if (!p) return;
            p->FadeCover(true);
            Engine::Delay(0.5 + stay + 1, [self] {
                if (DreamArticlePanel* q = self.Get()) q->FadeCover(false);
            }, Engine::DelayOptions().Target(p));
            if (AudioManager* audio = AudioManager::Instance()) audio->Play(kSideBarSound);
            p->SlideSide(true, true);
            Engine::Delay(0.5 + 2, [self] {
                DreamArticlePanel* q = self.Get();
                if (!q) return;
                if (AudioManager* audio = AudioManager::Instance()) audio->Play(kSideBarSound);
                q->SlideSide(false, false);
            }, Engine::DelayOptions().Target(p));
        }, Engine::DelayOptions().Target(this));
        UpdateTotalBar();
        block->UpdateCrackImageBG();
        UpdateActionSlider(proxy->CurActionPoint, proxy->MaxActionPoint);
    }
    // Cleared after the loop, not inside it, because ScanItems passes this very list in as
    // candidates.
    m_helpIntList.clear();
}

}  // namespace Norvane
