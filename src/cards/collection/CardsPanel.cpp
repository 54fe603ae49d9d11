/*
 * Runs a screen that lists one character's cards under three tabs and rebuilds the visible list
 * from scratch at each change. InitUI takes the character id, binds the parts and starts a
 * coroutine that picks the first tab a frame later; RegisterUIEvent connects tabs, dropdown, panel
 * updates and the genealogy button. Tab clicks, filter changes and panel updates all end in
 * RefreshView, which reads charEnum, articleType and filter and copies hidden template rows.
 * Closing hides the effects first, and OnBeforeDestroy stops tweens and delayed calls.
 */
#include "cards/collection/CardsPanel.h"

#include "ui/panels/PanelParts.h"
#include "articles/ancestors/AncestorPanel.h"
#include "articles/ancestors/AncestorPanelData.h"
#include "articles/service/ArticleProxy.h"
#include "cards/collection/CardGroupView.h"
#include "cards/collection/CardProgress.h"
#include "cards/collection/CardTabs.h"
#include "cards/collection/CardView.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/CharacterData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/DocModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

#include <algorithm>

namespace Norvane {

NORVANE_REGISTER_PANEL(CardsPanel)

namespace {

// Every row under the template's parent except the template goes (at once off the list).
void ClearRows(Engine::Component* templ) {
    Engine::Transform* list = templ->transform()->parent();
    // Counting down means a detached child never shifts the ones still to be visited. With 4
    // children the indices are 3, 2, 1, 0; with none the loop is not entered, although the index
    // is unsigned.
    for (std::size_t i = list->childCount(); i-- > 0;) {
        Engine::Transform* child = list->GetChild(i);
        if (child == templ->transform()) continue;
        child->SetParent(nullptr);
        Engine::Destroy(child->gameObject());
    }
}

}  // namespace

void CardsPanel::ProcessMsg(int eventId, QMsg*) {
    // No message is handled here; one that arrives only leaves an error in the log.
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

// The data must be a CardsPanelData, since its character id is read straight away. The later hooks
// rely on the fields set here: RegisterUIEvent uses tag_group and dropdown, OnShow uses charEnum.
void CardsPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CardsPanelData>(data);
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { OnbackClick(); }), transform());
    charEnum = mData->characterId;
    articleProxy = ProxyManager::GetProxy<ArticleProxy>();
    tag_group = PanelParts::Get<TableGroup>(this, "tag_group");
    content = PanelParts::Get<Engine::GameObject>(this, "content");
    // The first two tabs share main_list, so their rows replace each other in RefreshView; only
    // people has a list of its own.
    CardTabs::Build(tag_group, gameObject(), {"now", "ancient", "people"}, {"content/main_list", "content/main_list", "content/group_list"});
    PanelParts::Get<Engine::GameObject>(tag_group->gameObject(), "now/RedPoint", PanelParts::kHidden);
    PanelParts::Get<Engine::GameObject>(tag_group->gameObject(), "ancient/RedPoint", PanelParts::kHidden);
    dropdown = PanelParts::Get<Engine::Dropdown>(this, "dropdown");
    nothing = PanelParts::Get<Engine::GameObject>(this, "nothing", PanelParts::kHidden);
    nothing_unlock = PanelParts::Get<Engine::Text>(nothing, "nothing_unlock");
    ad = PanelParts::Get<Engine::Text>(this, "ad");
    main_card_temple = PanelParts::Get<CardView>(content, "main_list/main_card_temple");
    card_group_temple = PanelParts::Get<CardGroupView>(content, "group_list/card_group_temple");
    efx_mask = PanelParts::Get<Engine::RectTransform>(this, "efx_mask");
    genealogy = PanelParts::Get<Engine::Button>(this, "genealogy");

    PanelParts::SetText(nothing_unlock, DocModel::Instance().GetDocContentById(kNothingDoc));
    // The templates stay in their lists as hidden models for the rows, which is why ClearRows and
    // GetListItemById skip them.
    PanelParts::SetShown(main_card_temple, false);
    PanelParts::SetShown(card_group_temple, false);
    UIEffects::AddMaskEffect(kMaskEffect, efx_mask, LayerSortIndex());
    StartCoroutine(ChooseFirstTab());
}

Engine::Routine CardsPanel::ChooseFirstTab() {
    // RegisterUIEvent needs the parts from InitUI and so runs after it. Without this wait the
    // click below would come before the tab handler is attached.
    co_await Engine::NextFrame();
    Engine::GameObject* nowBadge = PanelParts::Find<Engine::GameObject>(tag_group->gameObject(), "now/RedPoint");
    Engine::GameObject* ancientBadge = PanelParts::Find<Engine::GameObject>(tag_group->gameObject(), "ancient/RedPoint");
    // The people tab is the fallback. A visible badge on now wins over one on ancient, and a badge
    // under an inactive parent does not count.
    int tab = 2;
    if (nowBadge && nowBadge->activeInHierarchy()) tab = 0;
    else if (ancientBadge && ancientBadge->activeInHierarchy()) tab = 1;
    tag_group->OnTableClick(tab);
}

void CardsPanel::RegisterUIEvent() {
    tag_group->InitChild(0, [this](int idx) { OnTableClick(idx); });
    dropdown->onValueChanged.AddListener([this](int index) { OnFilterChange(index); });
    subscriptions_.Listen<&CardsPanel::OnPanelUpdate>(GameSystemEvents::OnPanelUpdate, this);
    UIInput::AddOnClickEvent(genealogy, this, [this] { OngenealogyClick(); });
}

void CardsPanel::OnShow(const UIDataPtr& data) {
    // Set ahead of the base call, so whatever the base does with redPointData sees this
    // character's id.
    redPointData = charEnum;
    UIPanel::OnShow(data);
}

void CardsPanel::OnTableClick(int idx) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kTabSound);
    // The tab index plus one is used as the ArticleType number: index 2, the people tab, becomes
    // 3. The tab order given in InitUI therefore has to match that enum.
    articleType = idx + 1;
    RefreshView();
}

void CardsPanel::OnFilterChange(int index) {
    filter = index;
    // Takes off the one that OnTableClick adds, so the tab stays the same: type 3 goes in as index
    // 2 and comes out as 3. The tab sound plays here too.
    OnTableClick(articleType - 1);
}

void CardsPanel::OnPanelUpdate(int, const EventArgs& args) {
    // The first argument is expected to be a string; an update without one, or with an empty one,
    // does not rebuild the list.
    const std::string* name = EventArg::Get<std::string>(args, 0);
    if (name && !name->empty()) RefreshView();
}

void CardsPanel::RefreshView() {
    // The content is switched on while rows are built; whether it stays on is settled at the end.
    PanelParts::SetShown(content, true);
    bool empty = true;
    if (articleType == static_cast<int>(ArticleType::PEOPLE)) {
        ClearRows(card_group_temple);
        auto groups = ArticleAttrModel::Instance().GetArticleAttrGroup(charEnum, ArticleType::PEOPLE);
        // Groups with equal keys keep the order in which the table gave them.
        std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        Engine::Transform* list = card_group_temple->transform()->parent();
        for (const auto& [key, cards] : groups) {
            empty = false;
            Engine::Transform* row = UIChildren::AddChild(list, card_group_temple->gameObject());
            if (!row) continue;
            row->gameObject()->SetName(std::to_string(key));
            row->gameObject()->SetActive(true);
            auto* group = row->gameObject()->GetComponent<CardGroupView>();
            // Init returns the number of tiles it made under the current filter. A group with 0
            // tiles, or a row without a CardGroupView, is taken off the list again.
            const int tiles = group ? group->Init(cards, this, filter) : 0;
            if (tiles > 0) {
                UIChildren::SetParent(row, list);
            } else {
                row->SetParent(nullptr);
                Engine::Destroy(row->gameObject());
            }
        }
    } else if (articleType == static_cast<int>(ArticleType::NOW) || articleType == static_cast<int>(ArticleType::ANCIENT)) {
        const auto cards = ArticleAttrModel::Instance().GetArticleAttrsByCharAndType(charEnum, static_cast<ArticleType>(articleType));
        // With no cards in the table the old rows stay, but unseen, because empty is still true
        // and the content gets hidden below.
        if (!cards.empty()) {
            PanelParts::SetText(ad, articleType == static_cast<int>(ArticleType::NOW) ? "现代篇" : "古代篇");
            ClearRows(main_card_temple);
            const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
            // Missing player or character data counts as level 0 or rp 0, so only cards that ask
            // for nothing get through.
            const int level = player ? player->GetLevel() : 0;
            auto character = player ? player->GetCharacterInfoById(charEnum) : nullptr;
            const int rp = character ? character->rp() : 0;
            Engine::Transform* list = main_card_temple->transform()->parent();
            for (const ArticleAttr* card : cards) {
                // Both needs must be met, and an exact match is enough: a card needing level 10 is
                // skipped at 9 and passes at 10. A card that passes still needs a progress record
                // to get a row.
                if (level < card->needTaskLevel || rp < card->needRP) continue;
                auto record = CardProgress::RecordOf(card->id);
                if (!record) continue;
                Engine::Transform* row = UIChildren::AddChild(list, main_card_temple->gameObject());
                if (!row) continue;
                row->gameObject()->SetName(std::to_string(card->id));
                row->gameObject()->SetActive(true);
                UIChildren::SetParent(row, list);
                if (auto* view = row->gameObject()->GetComponent<CardView>()) view->Init(record, this);
                empty = false;
            }
            // Runs once after the last row, when the list has its final set of children.
            UIChildren::FixLayoutGroup(list->gameObject());
        }
    }
    PanelParts::SetShown(content, !empty);
    PanelParts::SetShown(nothing, empty);
}

void CardsPanel::OngenealogyClick() {
    // The family tree of the character shown (the articles feature's screen).
    auto data = std::make_shared<AncestorPanelData>();
    data->chrId = charEnum;
    // Leaving the tree holds the button while the tree goes.
    Engine::Ref<CardsPanel> self(this);
    // The tree screen may outlive this one, so the callback holds a Ref and does nothing if the
    // panel is gone.
    data->leaving = [self] {
        if (CardsPanel* p = self.Get()) p->WaitForGenealogy();
    };
    UIMgr::OpenPanel<AncestorPanel>(UILevel::Level2, data);
}

void CardsPanel::WaitForGenealogy() {
    if (genealogy) genealogy->SetInteractable(false);
    Engine::Ref<Engine::Button> button(genealogy);
    // Runs on unscaled time, so a paused or slowed game does not stretch the lock. Target(this)
    // ties the call to the panel, which lets OnBeforeDestroy cancel it.
    Engine::Delay(kGenealogyLock, [button] {
        if (Engine::Button* b = button.Get()) b->SetInteractable(true);
    }, Engine::DelayOptions().Unscaled().Target(this));
}

// Searches only the people list and returns null when no group there holds the card. Finding a
// tile also scrolls the list to its group.
Engine::RectTransform* CardsPanel::GetListItemById(int id) {
    Engine::Transform* list = card_group_temple ? card_group_temple->transform()->parent() : nullptr;
    for (std::size_t i = 0; list && i < list->childCount(); ++i) {
        auto* group = list->GetChild(i)->gameObject()->GetComponent<CardGroupView>();
        if (!group || group == card_group_temple) continue;
        auto* tile = dynamic_cast<Engine::RectTransform*>(group->GetCardById(id));
        if (!tile) continue;
        ShowLog("Get Card " + std::to_string(-tile->anchoredPosition().y));
        auto* groupRect = dynamic_cast<Engine::RectTransform*>(group->transform());
        // Moves the list so that the group ends up 200 below the list's own zero position, leaving
        // x alone. A group at y -850 gives -200 + 850 = 650.
        if (auto* listRect = dynamic_cast<Engine::RectTransform*>(list); listRect && groupRect)
            listRect->SetAnchoredPosition({listRect->anchoredPosition().x, -200 - groupRect->anchoredPosition().y});
        return tile;
    }
    return nullptr;
}

void CardsPanel::OnbackClick() {
    // Every active effect under the screen is hidden before it fades.
    std::vector<Engine::Transform*> stack{transform()};
    while (!stack.empty()) {
        Engine::Transform* at = stack.back();
        stack.pop_back();
        for (std::size_t i = 0; i < at->childCount(); ++i) {
            Engine::Transform* child = at->GetChild(i);
            // rfind with start 0 can match only at the beginning, so this tests for a prefix:
            // "Effect_A" matches, "My_Effect_A" does not.
            if (child->gameObject()->name().rfind("Effect_", 0) == 0) child->gameObject()->SetActive(false);
            else stack.push_back(child);
        }
    }
    CloseSelf(true);
}

void CardsPanel::OnBeforeDestroy() {
    // Tweens are keyed by the game object and delayed calls by the component, so each needs its
    // own kill. Both stop before the base teardown, so none can fire on a destroyed panel.
    Engine::Tweens::KillTarget(gameObject());
    Engine::KillDelayedTarget(this);
    UIPanel::OnBeforeDestroy();
}

}  // namespace Norvane
