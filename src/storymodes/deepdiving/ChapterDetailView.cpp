/*
 * Fills the view of one chapter from its table row, the player's article record and the player's
 * data. Init may run again for another chapter, so it replaces the card and the listeners of the
 * previous one. It keeps the record in articleData, from which ShowTips works out the collection
 * figures while the trigger is held down. The scan buff's tick is both display and state: Init
 * sets it, a click flips it and UseScanBuff reads it.
 */
#include "storymodes/deepdiving/ChapterDetailView.h"

#include "articles/service/ArticleProxy.h"
#include "cards/collection/Cards2dView.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/DocModel.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/ProcessView.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

namespace {

void SetShown(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// A list that is not set counts as 0, the same as an empty one.
int Count(const sproto::List<std::int32_t>& list) { return list ? static_cast<int>(list->size()) : 0; }

}  // namespace

// Paths are relative to this object; the parts of the tips sit under collect_tips and appear and
// vanish with it.
void ChapterDetailView::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* root = gameObject();
    line = PanelParts::Get<Engine::RectTransform>(root, "line");
    content = PanelParts::Get<Engine::RectTransform>(root, "content");
    unlock = PanelParts::Get<Engine::CanvasGroup>(root, "unlock");
    locked = PanelParts::Get<Engine::CanvasGroup>(root, "locked");
    title = PanelParts::Get<Engine::Text>(root, "title");
    detail = PanelParts::Get<Engine::Text>(root, "detail");
    card_reference = PanelParts::Get<Engine::RectTransform>(root, "card_reference");
    icons = PanelParts::Find<Engine::GameObject>(root, "icons");
    unknow = PanelParts::Find<Engine::GameObject>(root, "unknow");
    process = PanelParts::Find<Engine::GameObject>(root, "process");
    all_collected = PanelParts::Find<Engine::GameObject>(root, "all_collected");
    use_scan_buff_icon = PanelParts::Find<Engine::GameObject>(root, "use_scan_buff_icon");
    collect_tips = PanelParts::Find<Engine::GameObject>(root, "collect_tips");
    mainProcess = PanelParts::Get<ProcessView>(root, "mainProcess");
    endings = PanelParts::Get<ProcessView>(root, "collect_tips/endings");
    branchs = PanelParts::Get<ProcessView>(root, "collect_tips/branchs");
    events = PanelParts::Get<ProcessView>(root, "collect_tips/events");
    totalProcess = PanelParts::Get<Engine::RectTransform>(root, "collect_tips/totalProcess");
    totalProcessText = PanelParts::Get<Engine::Text>(root, "collect_tips/totalProcessText");
    use_scan_buff = PanelParts::Get<Engine::Button>(root, "use_scan_buff");
    ok = PanelParts::Get<Engine::Button>(root, "ok");
    btnImage = PanelParts::Get<Engine::Image>(root, "btnImage");
    tipsTrigger = PanelParts::Find<Engine::GameObject>(root, "tipsTrigger");
    cost = PanelParts::Get<Engine::Text>(root, "cost");
}

// A record with a state above 0 costs needHp2; without a record, or with state 0, the price is
// needHp.
int ChapterDetailView::EnergyCost(const ArticleAttr& row, const SprotoType::ArticleData* record) {
    return record && record->state() > 0 ? row.needHp2 : row.needHp;
}

void ChapterDetailView::Init(int id, UIPanel* panel) {
    Bind();
    const ArticleAttr* row = ArticleAttrModel::Instance().GetArticleAttrById(id);
    ArticleProxy* articles = ProxyManager::GetProxy<ArticleProxy>();
    articleData = articles ? articles->GetArticleById(id) : nullptr;
    // No record becomes state -1 and progress 0, so such a chapter takes the same branches below
    // as one with state 0.
    const int state = articleData ? articleData->state() : -1;
    const int progress = articleData ? articleData->progress() : 0;
    const bool people = row && row->type == static_cast<int>(ArticleType::PEOPLE);
    // Rows of the people type show their name alone; others get the chapter number in Chinese
    // numerals in front of it. Without a row the title is emptied, so no text of an earlier
    // chapter remains.
    if (Engine::Text* t = title.Get())
        t->SetText(!row ? std::string()
                   : people ? row->cardName
                            : DocModel::Instance().GetDocFormatById(kDocChapterLine, StringHelper::Number2Chinese(row->chp)) +
                                  " " + row->cardName);
    if (Engine::RectTransform* anchor = card_reference.Get()) {
        // The old card goes first; otherwise every further Init would leave one more card on the
        // anchor.
        if (Engine::GameObject* old = card_.Get()) Engine::Destroy(old);
        card_ = nullptr;
        if (auto original = Engine::Resources::LoadTemplate(kCardTemplate)) {
            Engine::GameObject* card = Engine::Instantiate(*original, anchor->gameObject());
            card_ = card;
            if (auto* rect = card->GetComponent<Engine::RectTransform>()) {
                rect->SetSizeDelta(anchor->sizeDelta());
                rect->SetAnchoredPosition({0.f, 0.f});
            }
            if (auto* view = card->GetComponent<Cards2dView>()) view->Init(row, panel);
        }
    }
    if (Engine::Text* t = detail.Get()) t->SetText(row ? row->cardDesc : std::string());
    SetShown(icons.Get(), state > 0);
    // For people chapters the description always shows. For the others it shows from state 1 on,
    // and until then unknow stands in its place, so one of the two is visible and never both.
    if (people) {
        if (Engine::Text* t = detail.Get()) t->gameObject()->SetActive(true);
        SetShown(unknow.Get(), false);
    } else {
        if (Engine::Text* t = detail.Get()) t->gameObject()->SetActive(state > 0);
        SetShown(unknow.Get(), state < 1);
    }
    // Progress is a whole number, so the two conditions never overlap: 99 shows the process part,
    // 100 the all_collected part.
    SetShown(process.Get(), progress < 100);
    SetShown(all_collected.Get(), progress > 99);
    if (ProcessView* bar = mainProcess.Get()) bar->Init("收集进度", static_cast<float>(progress) / 100.f);
    SetShown(collect_tips.Get(), false);

    PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    const auto& info = player ? player->playerInfo : nullptr;
    // The buff is offered if the player has one, this article is not already using it and the
    // progress is not 100.
    bool offer = info && info->had_scan_buff() > 0;
    if ((articleData && articleData->using_scan_buff() > 0) || progress == 100) offer = false;
    if (Engine::Button* b = use_scan_buff.Get()) b->gameObject()->SetActive(offer);
    // The tick starts switched on whenever the buff is offered, so the buff counts as chosen until
    // the player clicks it off.
    SetShown(use_scan_buff_icon.Get(), offer);

    // The test for an id above 0 keeps "nothing being read" from matching a chapter id of 0.
    const bool reading = info && info->reading_article_id() > 0 && info->reading_article_id() == id;
    // Free without a row, while this chapter is the one being read, and at full progress. Example:
    // needHp 10, needHp2 5, state 1 and progress 40 cost 5; at progress 100 the cost is 0 and its
    // text is hidden.
    const int energy = !row || reading || progress >= 100 ? 0 : EnergyCost(*row, articleData.get());
    if (Engine::Text* t = cost.Get()) {
        t->gameObject()->SetActive(energy > 0);
        t->SetText(energy > 0 ? DocModel::Instance().GetDocFormatById(kDocEnergyCost, energy) : std::string());
    }
    if (Engine::Image* label = btnImage.Get()) {
        // Being read is asked first, so a chapter at 100 that is still open keeps the start
        // picture instead of the review one. The native size is set afterwards because it depends
        // on the picture.
        label->SetSprite(reading ? "Diving_txt_StartDiving" : progress > 99 ? "Diving_txt_review" : "Diving_txt_StartDiving");
        label->SetNativeSize();
    }

    if (Engine::GameObject* trigger = tipsTrigger.Get()) {
        EventTriggerListener* listener = EventTriggerListener::GetListener(trigger);
        // Cleared before adding, or each further Init would add another pair of handlers to the
        // same trigger.
        listener->ClearOnPointerDown();
        listener->ClearOnPointerUp();
        // The handlers hold a Ref and ask it at each press, so they do nothing once the view is
        // gone.
        Engine::Ref<ChapterDetailView> self(this);
        listener->onPointerDown.AddListener([self](Engine::GameObject*) {
            if (ChapterDetailView* v = self.Get()) v->ShowTips();
        });
        listener->onPointerUp.AddListener([self](Engine::GameObject*) {
            if (ChapterDetailView* v = self.Get()) v->HideTips();
        });
    }
    if (Engine::Button* b = use_scan_buff.Get()) {
        // Needed for the toggle to work: with two listeners left on the button, one click would
        // flip the tick twice and change nothing.
        b->onClick.RemoveAllListeners();
        Engine::Ref<ChapterDetailView> self(this);
        b->onClick.AddListener([self] {
            ChapterDetailView* v = self.Get();
            if (Engine::GameObject* tick = v ? v->use_scan_buff_icon.Get() : nullptr) tick->SetActive(!tick->activeSelf());
        });
    }
}

bool ChapterDetailView::UseScanBuff() const {
    const Engine::GameObject* tick = use_scan_buff_icon.Get();
    // Asks for the whole hierarchy, so a tick that is on inside a hidden parent does not count as
    // chosen.
    return tick && tick->activeInHierarchy();
}

void ChapterDetailView::ShowTips() {
    const auto& record = articleData;
    const int endingCount = record ? record->ending_count() : 0;
    const int blockCount = record ? record->block_count() : 0;
    const int eventCount = record ? record->event_count() : 0;
    const int progress = record ? record->progress() : 0;
    if (ProcessView* v = endings.Get()) v->Init("结局", record ? Count(record->endings()) : 0, endingCount);
    // No blocks to read: no share (0 %), never 0 / 0.
    const float share = record && blockCount > 0 ? static_cast<float>(Count(record->blocks())) / static_cast<float>(blockCount) : 0.f;
    if (ProcessView* v = branchs.Get()) v->Init("分支", share);
    if (ProcessView* v = events.Get()) v->Init("事件", record ? Count(record->events()) : 0, eventCount);
    if (Engine::Text* t = totalProcessText.Get()) t->SetText(fmt::format("{}%", progress));
    if (Engine::RectTransform* bar = totalProcess.Get()) {
        auto* up = bar->parent() ? dynamic_cast<Engine::RectTransform*>(bar->parent()) : nullptr;
        const float width = up ? up->rect().width : 0.f;
        // Example: a parent 202 wide at progress 50 gives (202 - 2) * 50 / 100 = 100. The height
        // is passed back unchanged.
        bar->SetSizeDelta({(width - 2.f) * static_cast<float>(progress) / 100.f, bar->sizeDelta().y});
    }
    SetShown(collect_tips.Get(), true);
}

void ChapterDetailView::HideTips() { SetShown(collect_tips.Get(), false); }

}  // namespace Norvane
