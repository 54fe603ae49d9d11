// The reader's found-events side bar: the event text map, the refresh and the bar's opening.
#include "articles/reader/DreamArticlePanel.h"

#include "articles/reader/DreamSideBarGroupView.h"
#include "articles/reader/DreamSideView.h"
#include "articles/service/ArticleProxy.h"
#include "articles/views/BlockItemView.h"
#include "core/services/ProxyManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "items/followups/DreamArticlePanelData.h"
#include "protocol/SprotoType/ArticleData.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/UIChildren.h"

#include <algorithm>
#include <fmt/format.h>

namespace Norvane {

namespace {

// Used only to name the group copies UpdateTotalBar makes, so they can be told apart in the
// hierarchy. The spellings follow the TextEventType enumerators, and a number outside 0 to 8 still
// yields a usable name.
const char* TypeEnumName(int type) {
    switch (type) {
        case 0: return "IMAGE";
        case 1: return "SOUND";
        case 2: return "AWARDS";
        case 3: return "CONSUM";
        case 4: return "DIALOG";
        case 5: return "THEATRICAL";
        case 6: return "BRANCHSELETE";
        case 7: return "TOPIC";
        case 8: return "NOTE";
        default: return "UNKNOWN";
    }
}

}  // namespace

// Runs every block of the article through one throwaway BlockItemView and collects the words it
// cuts out for each event id. The map covers blocks the reader has not reached yet, so it needs
// SData to be loaded first. It is cleared before the checks, which means a missing proxy, template
// or content leaves it empty instead of stale.
void DreamArticlePanel::GenerateEventStringList() {
    eventStringList.clear();
    ArticleProxy* proxy = ProxyManager::GetProxy<ArticleProxy>();
    auto tmpl = Engine::Resources::LoadTemplate(kBlockItemPath);
    if (!proxy || !proxy->SData() || !tmpl || !m_ItemContent) return;
    Engine::GameObject* go = Engine::Instantiate(*tmpl, m_ItemContent->gameObject());
    go->SetName("event_list_generator");
    BlockItemView* view = go->GetComponent<BlockItemView>();
    if (!view) view = go->AddComponent<BlockItemView>();
    for (const BlockNode& node : proxy->SData()->BlockNodes) {
        view->Init(node, line.Get());
        // An id that turns up again replaces its earlier words, so the last block to mention it
        // wins.
        for (const auto& [id, words] : view->GetIdStringParts()) eventStringList[id] = words;
    }
    // Out of the layout at once; the object goes at the end of the frame.
    go->transform()->SetParent(nullptr, false);
    Engine::Destroy(go);
}

// Rebuilds the per-type lists from the proxy's event ids at each call, while the group objects in
// sideEvents are kept and reused. It can therefore be called again after each new find without
// doubling groups.
void DreamArticlePanel::UpdateTotalBar() {
    ArticleProxy* proxy = ProxyManager::GetProxy<ArticleProxy>();
    DreamSideView* bar = side.Get();
    if (!proxy || !bar) return;
    std::map<int, std::vector<std::string>> lists;
    Engine::GameObject* firstNew = nullptr;
    Engine::GameObject* templ = bar->side_bar_group_temple.Get();
    for (int id : proxy->GetEventIds()) {
        auto words = eventStringList.find(id);
        const ArticleEvent* event = proxy->GetEventData(id);
        // An id with no words in the map or no event data is left out of both the bar and the
        // found count.
        if (words == eventStringList.end() || !event) continue;
        const int type = event->TextType;
        std::string text = words->second;
        if (type == static_cast<int>(TextEventType::AWARDS)) text += "\n\n";
        // The first event of a type copies the template next to itself. The copy is switched on
        // explicitly because the template is turned off at the end of this method.
        if (!sideEvents.count(type) && templ) {
            Engine::GameObject* copy = Engine::Instantiate(*templ, templ->transform()->parent()->gameObject());
            copy->SetName(TypeEnumName(type));
            copy->SetActive(true);
            DreamSideBarGroupView* group = copy->GetComponent<DreamSideBarGroupView>();
            if (!group) group = copy->AddComponent<DreamSideBarGroupView>();
            group->Init(type);
            sideEvents[type] = group;
        }
        auto& list = lists[type];
        // Equal texts within one type are kept once and so count once: three events of one type
        // reading A, A and B add 2 to found.
        if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
        // The group is handed the list as it stands after each id, so it sees the list grow. Only
        // the first new entry reported over the whole loop is kept as the place to scroll to.
        if (DreamSideBarGroupView* group = sideEvents.count(type) ? sideEvents[type].Get() : nullptr)
            if (Engine::GameObject* made = group->UpdateEvents(list); made && !firstNew) firstNew = made;
    }
    if (firstNew && bar->VerticalLayout) {
        auto height = [](Engine::Transform* t) {
            auto* rt = dynamic_cast<Engine::RectTransform*>(t);
            return rt ? rt->rect().height : 0.0f;
        };
        Engine::Transform* entry = firstNew->transform();
        Engine::Transform* parent = entry->parent();
        Engine::Transform* grand = parent ? parent->parent() : nullptr;
        // Adds up the entry and the two levels above it: heights of 40, 300 and 900 give -1240. A
        // missing level or one without a RectTransform adds 0.
        const float target = -(height(entry) + height(parent) + height(grand));
        Engine::Ref<Engine::RectTransform> groups = bar->VerticalLayout;
        // The same position is written after 0.1, 0.2 and 0.3 seconds, so these writes land after
        // the immediate placement at the end of this method. Binding them to the panel lets
        // OnDisable drop them.
        for (int i = 1; i <= 3; ++i)
            Engine::Delay(0.1 * i, [groups, target] {
                if (groups) groups->SetAnchoredPosition({groups->anchoredPosition().x, target});
            }, Engine::DelayOptions().Target(this));
    }
    int found = 0;
    for (const auto& [type, list] : lists) found += static_cast<int>(list.size());
    // Each move to the end pushes the earlier ones up, so these types finish in the order listed,
    // with 2 at the bottom and other types above them.
    for (int type : {7, 8, 0, 2})
        if (auto it = sideEvents.find(type); it != sideEvents.end() && it->second) it->second->transform()->SetAsLastSibling();
    if (bar->not_find) bar->not_find->SetActive(found == 0);
    const int total = articleData ? articleData->event_count() : 0;
    if (bar->total_text) bar->total_text->SetText(fmt::format("{}/{}", found, total));
    if (completeIcon) completeIcon->SetActive(found == total);
    // A secret article keeps the scan area hidden however many events are still to be found.
    if (scanArea) scanArea->SetActive(found != total && !mData->secret_article);
    if (templ) {
        templ->SetActive(false);
        UIChildren::FixLayoutGroup(templ->transform()->parent()->gameObject());
    }
    // Scrolls by the part that does not fit the screen: a height of 2600 on a 1920 screen gives
    // 680, and 1500 gives 0.
    if (Engine::RectTransform* rt = bar->VerticalLayout.Get())
        rt->SetAnchoredPosition({rt->anchoredPosition().x, std::max(rt->rect().height - static_cast<float>(Engine::Screen::height()), 0.0f)});
}

void DreamArticlePanel::FinishEvents() {
    for (auto& [type, group] : sideEvents)
        if (group) group->FinishEvents();
}

// Going in, the cover is activated before the fade so that the fade can be seen. Going out, it is
// deactivated only when the fade completes, and the callback looks the panel and cover up again
// because either may be gone by then.
void DreamArticlePanel::FadeCover(bool in) {
    DreamSideView* bar = side.Get();
    if (!bar || !bar->cover) return;
    Engine::Ref<DreamArticlePanel> self(this);
    if (in) {
        bar->cover->gameObject()->SetActive(true);
        if (bar->coverCanvasGroup) Engine::UiTweens::Fade(bar->coverCanvasGroup.Get(), 1, 0.5f).SetTarget(this);
        return;
    }
    if (bar->coverCanvasGroup)
        Engine::UiTweens::Fade(bar->coverCanvasGroup.Get(), 0, 0.5f).SetTarget(this).OnComplete([self] {
            if (DreamArticlePanel* p = self.Get())
                if (p->side && p->side->cover) p->side->cover->gameObject()->SetActive(false);
        });
}

// Moves only x and keeps the current y. The entries play their effect once the bar has arrived,
// not while it slides.
void DreamArticlePanel::SlideSide(bool open, bool animateEntries) {
    DreamSideView* bar = side.Get();
    if (!bar || !bar->rectTransform) return;
    Engine::RectTransform* rt = bar->rectTransform.Get();
    Engine::Ref<DreamArticlePanel> self(this);
    auto tween = Engine::UiTweens::AnchorPos(rt, {open ? kSideOpenX : kSideClosedX, rt->anchoredPosition().y}, 0.5f).SetTarget(this);
    if (open && animateEntries)
        tween.OnComplete([self] {
            if (DreamArticlePanel* p = self.Get())
                for (auto& [type, group] : p->sideEvents)
                    if (group) group->ShowEffect(1);
        });
}

void DreamArticlePanel::OnSideHandleClick() {
    DreamSideView* bar = side.Get();
    if (!bar || !bar->rectTransform) return;
    // There is no open flag: the bar counts as open when its x is 10 or less, so a tap on the
    // handle then closes it.
    if (bar->rectTransform->anchoredPosition().x <= 10) {
        OnSideCoverClick();
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kSideBarSound);
    if (bar->cover) bar->cover->SetInteractable(true);
    FadeCover(true);
    SlideSide(true, true);
}

// Serves both a tap on the cover and a tap on the handle of an open bar. The cover stops taking
// taps at once, so tapping it during the fade does not start a second close.
void DreamArticlePanel::OnSideCoverClick() {
    DreamSideView* bar = side.Get();
    if (!bar) return;
    if (bar->cover) bar->cover->SetInteractable(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kSideBarSound);
    FadeCover(false);
    SlideSide(false, false);
}

}  // namespace Norvane
