/*
 * Builds the store screen and keeps its open page in step with the store record. InitUI binds the
 * parts by path, sorts the lists and registers the tab callback. From then on a tap, a jump or a
 * store event goes through the tab group to OnTagesClick, which has BuildPage fill the page. The
 * builders read storeData, so without it the tabs still switch but no page is filled. While
 * refleshAnimationDelay is set, store pushes are ignored; ShowRefleshAnimation clears it just
 * before its own rebuild. Page indexes start at 0, while typeMain and the guide's page number
 * start at 1.
 */
#include "shop/StorePanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/OnEvent.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "core/util/StringHelper.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "navigation/CommonJumpPanel.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/GoodsData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/ShopData.h"
#include "shop/GoodsModel.h"
#include "shop/ShopRefreshModel.h"
#include "shop/StoreBannerControl.h"
#include "shop/StoreDetailPanel.h"
#include "shop/StoreFashionItemGroupView.h"
#include "shop/StoreGoodsView.h"
#include "shop/StoreProxy.h"
#include "shop/StoreRefleshPanel.h"
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/screen/UIEffect.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

#include <algorithm>
#include <fmt/format.h>

namespace Norvane {
namespace {

// The order is the tab order: entry i belongs to tab i and to goods with typeMain i + 1. The names
// can mislead: "black_content" is index 2, the cat page, while SwitchPageBlack serves index 3,
// "secret_content".
constexpr const char* kContents[StorePanel::kPageCount] = {"recommend_content", "fashion_content", "black_content",
                                                            "secret_content", "flour_content"};

void PlaySound(int id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(id);
}

// Takes the one-based typeMain, not a tab index. Whatever is not 1 to 4 falls to the dust list, so
// Jump checks the range before it calls. The list itself may be null and has to be tested before
// it is walked.
const sproto::RecordList<SprotoType::GoodsData>& PageList(const SprotoType::ShopData& shop, int typeMain) {
    switch (typeMain) {
        case 1: return shop.recommend();
        case 2: return shop.fashion();
        case 3: return shop.catshop();
        case 4: return shop.random();
        default: return shop.dust();
    }
}

// Null both for a null offer and for an id with no row in the goods table, so callers need just
// one test.
const Goods* RowOf(const SprotoType::GoodsData* offer) {
    return offer ? GoodsModel::Instance().GetGoodsById(offer->id()) : nullptr;
}

// An offer without a row counts as 0, so the descending sorts put it after the offers with a
// positive priority.
int SortPriority(const SprotoType::GoodsData* offer) {
    const Goods* row = RowOf(offer);
    return row ? row->sortPriority : 0;
}

// 0 can mean a real sub type 0 or a missing row. Code that must tell them apart tests RowOf
// itself, as OnGoodsDataUpdate does.
int TypeSub(const SprotoType::GoodsData* offer) {
    const Goods* row = RowOf(offer);
    return row ? row->typeSub : 0;
}

// Tabs made by path: a button with its TableBtn, listed in the group.
TableGroup* MakeTabs(Engine::GameObject* root, const std::string& path, int count) {
    auto* group = PanelParts::Get<Engine::GameObject>(root, path)->GetOrAddComponent<TableGroup>();
    // The group may have been on the object already, so its list is emptied first; otherwise the
    // tabs would be listed twice and the indexes would no longer match.
    group->tableChilds.clear();
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* tab = PanelParts::Get<Engine::GameObject>(group->gameObject(), fmt::format("tab{}", i));
        auto* button = tab->GetOrAddComponent<Engine::Button>();
        // A button needs a graphic to receive taps, so a tab without an image gets one.
        if (!tab->GetComponent<Engine::Image>()) tab->AddComponent<Engine::Image>();
        auto* btn = tab->GetOrAddComponent<TableBtn>();
        btn->button = button;
        btn->activeGo = PanelParts::Get<Engine::GameObject>(tab, "active");
        btn->deactiveGo = PanelParts::Get<Engine::GameObject>(tab, "deactive");
        btn->SwitchInteractable = false;
        TableChilds child;
        child.tableBtn = btn;
        // Pushed in loop order, so tableChilds[i] is "tab{i}". The page views, the tab hiding and
        // the character tabs all index by this.
        group->tableChilds.push_back(child);
    }
    return group;
}

// The recommended page and the cat page are taller than the screen: their rows lie on "page",
// which a finger drags up and down inside the page's container (a scroll view).
Engine::GameObject* ScrolledPage(Engine::GameObject* container) {
    Engine::GameObject* page = PanelParts::Get<Engine::GameObject>(container, "page");
    // A container without a scroll view still gives back its page; it just cannot be dragged.
    if (auto* scroll = container->GetComponent<Engine::ScrollRect>())
        scroll->SetContent(dynamic_cast<Engine::RectTransform*>(page->transform()));
    return page;
}

}  // namespace

NORVANE_REGISTER_PANEL(StorePanel)

void StorePanel::OpenAt(int goodsId, int page, bool fade) {
    // Both values wait in the panel data until the end of InitUI, when the tabs exist and can be
    // switched.
    auto open = std::make_shared<StorePanelData>();
    open->jumpId = goodsId;
    open->page = page;
    UIMgr::OpenPanel<StorePanel>(UILevel::Level1, open, fade);
}

std::string StorePanel::ExpressText(int seconds) {
    // Negative input counts as 0. For 3725 the parts are 1 hour, 62 - 60 = 2 minutes and 5
    // seconds. Hours are not wrapped at a day, so 90000 gives 25 hours.
    const int s = std::max(0, seconds);
    return StringHelper::Fmt(kExpressFormat, {s / 3600, s / 60 - (s / 3600) * 60, s % 60});
}

void StorePanel::ProcessMsg(int eventId, QMsg*) { ShowLog(fmt::format("ProcessMsg {0} is not taken", eventId)); }

// Has to run before the rest of InitUI and before RegisterUIEvent, which use these pointers
// directly. Paths are relative to the page object, so moving a part in the layout means changing
// its path here.
void StorePanel::BindParts() {
    Engine::GameObject* root = gameObject();
    tabs = MakeTabs(root, "content/tabs", kPageCount);
    for (int i = 0; i < kPageCount; ++i) {
        contents[i] = PanelParts::Get<Engine::GameObject>(root, std::string("content/") + kContents[i]);
        // Each tab shows its own page and hides the others.
        tabs->tableChilds[static_cast<std::size_t>(i)].View = contents[i]->GetOrAddComponent<TableView>();
    }
    effect_mask = PanelParts::Get<Engine::GameObject>(root, "effect_mask");

    Engine::GameObject* rec = ScrolledPage(contents[0]);
    banner = PanelParts::Get<Engine::GameObject>(rec, "banner")->GetOrAddComponent<StoreBannerControl>();
    banner_tips = PanelParts::Get<Engine::Text>(rec, "banner_tips_box/banner_tips");
    banner_tips_box = PanelParts::Get<Engine::GameObject>(rec, "banner_tips_box");
    time_limit_hint = PanelParts::Get<Engine::GameObject>(rec, "time_limit_hint");
    // A cell made by path takes its taps on itself, as the templates' cells do.
    auto cell = [](Engine::GameObject* parent, const std::string& path) {
        Engine::GameObject* go = PanelParts::Get<Engine::GameObject>(parent, path);
        // An object that already carries a goods view keeps its own image and button setup; a bare
        // one gets both before the view is added.
        if (!go->GetComponent<StoreGoodsView>()) {
            if (!go->GetComponent<Engine::Image>()) go->AddComponent<Engine::Image>();
            go->GetOrAddComponent<Engine::Button>();
        }
        return go->GetOrAddComponent<StoreGoodsView>();
    };
    recommend_item = cell(rec, "items/list/item_temple");
    recommend_suit = cell(rec, "suits/list/suit_temple");
    for (int i = 0; i < 4; ++i) recommend_roles[i] = cell(rec, fmt::format("role{}/list/role_temple", i + 1));

    Engine::GameObject* fashionPage = contents[1];
    fashion_tabs = MakeTabs(fashionPage, "roles", 4);
    fashion_group = PanelParts::Get<Engine::GameObject>(fashionPage, "groups/group_temple")
                        ->GetOrAddComponent<StoreFashionItemGroupView>();
    fashion_tips = PanelParts::Get<Engine::Text>(fashionPage, "fashion_tips_box/fashion_tips");
    fashion_tips_box = PanelParts::Get<Engine::GameObject>(fashionPage, "fashion_tips_box");
    discount_hint = PanelParts::Get<Engine::GameObject>(fashionPage, "discount_hint");

    Engine::GameObject* cat = ScrolledPage(contents[2]);
    luck_purchase = PanelParts::Get<Engine::GameObject>(cat, "express/purchase");
    luck_delivery = PanelParts::Get<Engine::GameObject>(cat, "express/delivery");
    luck_arrived = PanelParts::Get<Engine::GameObject>(cat, "express/arrived");
    luck_countdown = PanelParts::Get<Engine::Text>(cat, "express/delivery/countdown");
    luck_buy = PanelParts::Get<Engine::Button>(cat, "express/purchase/luck_buy");
    luck_goto = PanelParts::Get<Engine::Button>(cat, "express/arrived/luck_goto");
    luck_price_mark = PanelParts::Get<Engine::GameObject>(cat, "express/purchase/luck_buy/luck_price_mark");
    // The order fixes the meaning of cat_groups: index 1 is the "lovers" list, which InitUI relies
    // on when it places a frame effect.
    const char* catGroups[4] = {"digs", "lovers", "clocks", "speak"};
    for (int i = 0; i < 4; ++i) cat_groups[i] = cell(cat, fmt::format("{}/list/cell", catGroups[i]));
    lover_tips = PanelParts::Get<Engine::Text>(cat, "lovers/lover_tips");

    Engine::GameObject* secret = contents[3];
    // These are fixed cells, "secret_item_1" to "secret_item_6". They are not templates, so the
    // hiding loops at the end leave them out.
    for (int i = 0; i < kSecretCells; ++i) secretGoodsViews[i] = cell(secret, fmt::format("secret_item_{}", i + 1));
    reflesh = PanelParts::Get<Engine::Button>(secret, "reflesh");
    reflesh_label = PanelParts::Get<Engine::Text>(secret, "reflesh/label");
    reflesh_count = PanelParts::Get<Engine::Text>(secret, "reflesh_count");
    reflesh_payment = PanelParts::Get<Engine::GameObject>(secret, "reflesh/payment");
    reflesh_cost = PanelParts::Get<Engine::GameObject>(secret, "reflesh/payment/reflesh_cost");
    reflesh_used_up = PanelParts::Get<Engine::GameObject>(secret, "used_up", PanelParts::kHidden);
    secret_countdown = PanelParts::Get<Engine::Text>(secret, "countdown");

    Engine::GameObject* flour = contents[4];
    dust_count = PanelParts::Get<Engine::Text>(flour, "dust/count");
    dust_desc = PanelParts::Get<Engine::Text>(flour, "desc");
    flour_tips = PanelParts::Get<Engine::Button>(flour, "dust/flour_tips");
    dust_cards = cell(flour, "cards/list/cell");
    dust_others = cell(flour, "others/list/cell");
    // Group templates are only copied.
    for (StoreGoodsView* templ : {recommend_item, recommend_suit, dust_cards, dust_others}) PanelParts::SetShown(templ, false);
    for (StoreGoodsView* templ : recommend_roles) PanelParts::SetShown(templ, false);
    for (StoreGoodsView* templ : cat_groups) PanelParts::SetShown(templ, false);
    PanelParts::SetShown(fashion_group, false);
}

// The order of steps matters: parts are bound first, the lists are sorted before a page is built,
// and the tab callback is registered before the first tab is chosen. The jump comes last because
// it needs all of these.
void StorePanel::InitUI(const UIDataPtr& uiData) {
    mData = UIData::As<StorePanelData>(uiData);
    // Opened without data of this type, the screen uses the defaults: both values are -1, so it
    // stays on the first tab and opens no goods.
    if (!mData) mData = std::make_shared<StorePanelData>();
    // Callbacks ask this reference for the panel each time they run, so one that fires after the
    // panel is gone does nothing.
    Engine::Ref<StorePanel> self(this);
    commonInfo_ = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::ResBack,
                                                                    [self] {
                                                                        if (StorePanel* panel = self.Get()) panel->OnbackClick();
                                                                    }),
                                                   transform());
    // The bar on a canvas of its own, 9 above the screen once the inner canvases are raised.
    if (CommonInfoView* bar = commonInfo_.Get()) {
        auto* canvas = bar->gameObject()->GetOrAddComponent<Engine::Canvas>();
        canvas->SetOverrideSorting(true);
        // Must be set before the loop below adds the screen's order. With the screen at 200, the
        // bar goes from 9 to 209; set after the loop it would stay at 9. The loop adds to what is
        // there, so running it twice would raise the canvases twice.
        canvas->SetSortingOrder(kTopBarOrder);
    }
    BindParts();
    // All five containers are switched on for the build; choosing tab 0 near the end leaves one
    // showing.
    for (Engine::GameObject* page : contents) PanelParts::SetShown(page, true);
    // Every canvas below the screen sorts relative to the screen's own.
    if (Engine::Canvas* own = gameObject()->GetComponent<Engine::Canvas>())
        for (Engine::Canvas* canvas : gameObject()->GetComponentsInChildren<Engine::Canvas>(true))
            if (canvas != own) canvas->SetSortingOrder(canvas->sortingOrder() + own->sortingOrder());
    UIEffects::InitPanelEffect(transform(), LayerSortIndex());

    const StoreProxy* store = ProxyManager::GetProxy<StoreProxy>();
    // This is the proxy's own record, held by shared pointer, so the sorts below reorder the lists
    // for its other readers too.
    storeData = store ? store->GetShopData() : nullptr;
    if (storeData) {
        if (auto fashion = storeData->fashion())
            std::sort(fashion->begin(), fashion->end(), [](const Offer& a, const Offer& b) {
                // Groups by sub type upwards, then by priority downwards within a group. Offers
                // (sub 2, priority 20), (sub 1, priority 5) and (sub 1, priority 9) end up as 9,
                // 5, 20.
                const int sa = TypeSub(a.get()), sb = TypeSub(b.get());
                if (sa != sb) return sa < sb;
                return SortPriority(a.get()) > SortPriority(b.get());
            });
        for (const auto* list : {&storeData->random(), &storeData->dust()})
            if (*list)
                std::sort((*list)->begin(), (*list)->end(),
                          [](const Offer& a, const Offer& b) { return SortPriority(a.get()) > SortPriority(b.get()); });
        PanelParts::SetText(dust_desc, storeData->dust_shop_desc());
    } else {
        ShowLog("the store has not been fetched");
    }
    ShowTabsAndBadges();

    // The fashion page's character tabs: only characters the player has met.
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    // Character ids 1 to 4 map to tabs 0 to 3. A missing record or a negative state hides the tab,
    // and without the player proxy all four are hidden.
    for (int chr = 1; chr <= 4; ++chr) {
        const auto record = player ? player->GetCharacterInfoById(chr) : nullptr;
        TableBtn* tab = fashion_tabs->tableChilds[static_cast<std::size_t>(chr - 1)].tableBtn.Get();
        PanelParts::SetShown(tab ? tab->gameObject() : nullptr, record && record->state() >= 0);
    }
    fashion_tabs->InitChild(0, [self](int index) {
        if (StorePanel* panel = self.Get()) panel->OnFashionTableClick(index);
    });
    // fashionFilter starts at 0, which matches no character tab. This call sets it to 1, so the
    // fashion page has a valid filter from its first build.
    OnFashionTableClick(0);

    const DocModel& docs = DocModel::Instance();
    PanelParts::SetText(banner_tips, docs.GetDocContentById(kBannerTips));
    PanelParts::SetText(fashion_tips, docs.GetDocContentById(kFashionTips));
    PanelParts::SetText(lover_tips, docs.GetDocContentById(kLoverTips));

    const int sorting = LayerSortIndex();
    secretRefreshEfx = UIEffects::AddEffect("Effect_Shop_MysteryRefresh", contents[3]->transform(), sorting);
    // Stays off until ShowRefleshAnimation switches it on.
    if (Engine::GameObject* efx = secretRefreshEfx.Get()) efx->SetActive(false);
    secretFreeRefreshBtnEfx = UIEffects::AddEffect("Effect_TaskCard_Reward", reflesh->transform(), sorting);
    if (Engine::GameObject* efx = secretFreeRefreshBtnEfx.Get()) efx->transform()->SetLocalScale({1.6f, 1.5f, 1.5f});
    UIEffects::AddEffect("Effect_Shop_button_01", luck_buy->transform(), sorting);
    UIEffects::AddEffect("Effect_Shop_button_02", luck_delivery->transform(), sorting);
    UIEffects::AddEffect("Effect_Shop_button_03", luck_goto->transform(), sorting);
    // Two parents up from the template: "items/list/item_temple" leads to "items", so the frame
    // surrounds the whole block and is not copied with each cell.
    UIEffects::AddEffect("Effect_Shop_Frame01", recommend_item->transform()->parent()->parent(), sorting);
    UIEffects::AddEffect("Effect_Shop_Frame01", recommend_suit->transform()->parent()->parent(), sorting);
    UIEffects::AddEffect("Effect_Shop_Frame01", cat_groups[1]->transform()->parent()->parent(), sorting);
    if (effect_mask)
        UIEffects::AddMaskEffect(kMaskEffect, dynamic_cast<Engine::RectTransform*>(effect_mask->transform()), sorting);

    WriteDust();
    RefreshShopInfo();
    // The callback has to be in place before OnTableClick below, as it is what builds the first
    // page.
    tabs->InitChild(0, [self](int idx) {
        if (StorePanel* panel = self.Get()) panel->OnTagesClick(idx);
    });
    tabs->OnTableClick(0);
    Jump(mData->jumpId);
    // Runs after the jump, so an explicit page wins. With goods of typeMain 3 and page 4, the jump
    // selects tab 2 and this then moves to tab 4.
    if (mData->page >= 0 && mData->page < kPageCount) SwitchPage(mData->page);
}

CommonInfoView* StorePanel::commonInfo() const { return commonInfo_.Get(); }

void StorePanel::RegisterUIEvent() {
    subscriptions_.Listen<&StorePanel::OnPlayerDataUpdate>(GameSystemEvents::OnPlayerDataUpdate, this);
    subscriptions_.Listen<&StorePanel::OnShopDataUpdate>(GameSystemEvents::OnShopDataUpdate, this);
    subscriptions_.Listen<&StorePanel::OnGoodsDataUpdate>(GameSystemEvents::OnGoodsDataUpdate, this);
    UIInput::AddOnClickEvent(reflesh, this, [this] { OnrefleshClick(); });
    UIInput::AddOnClickEvent(luck_buy, this, [this] { Onluck_buyClick(); });
    UIInput::AddOnClickEvent(luck_goto, this, [this] { Onluck_gotoClick(); });
    UIInput::AddOnClickEvent(flour_tips, this, [this] { Onflour_panelClick(); });
}

// Drops the raw part pointers. With tabs null, ActivePage gives -1 and SwitchPage does nothing;
// with contents null, GetTableItemById finds no cell.
void StorePanel::ClearUIComponents() {
    commonInfo_.Reset();
    tabs = fashion_tabs = nullptr;
    contents.fill(nullptr);
    effect_mask = nullptr;
    banner = nullptr;
    fashion_group = nullptr;
    luckPrice = refreshPrice = nullptr;
    secretGoodsViews.fill(nullptr);
    recommend_item = recommend_suit = dust_cards = dust_others = nullptr;
    recommend_roles.fill(nullptr);
    cat_groups.fill(nullptr);
    reflesh = luck_buy = luck_goto = flour_tips = nullptr;
}

// Steps 7 and 8 of building: which tabs show, and the discount badges.
void StorePanel::ShowTabsAndBadges() {
    // Without a store record the tabs stay as they are, but the discount badges below are still
    // set, since they depend on red points alone.
    if (storeData && tabs) {
        auto tabObject = [this](int i) {
            TableBtn* tab = tabs->tableChilds[static_cast<std::size_t>(i)].tableBtn.Get();
            return tab ? tab->gameObject() : nullptr;
        };
        // Only a state of exactly 1 shows the mystery tab; the dust tab follows the same rule.
        PanelParts::SetShown(tabObject(3), storeData->random_shop_state() == 1);
        PanelParts::SetShown(tabObject(4), storeData->dust_shop_state() == 1);
    }
    // Sub id 2 drives the hint and tips on the recommended page, sub id 1 those on the fashion
    // page.
    const bool timeLimit = ServerRedPoints::CheckRedPoint(RedPointModuleType::Discount, 2);
    PanelParts::SetShown(time_limit_hint, timeLimit);
    PanelParts::SetShown(banner_tips_box, timeLimit);
    const bool discount = ServerRedPoints::CheckRedPoint(RedPointModuleType::Discount, 1);
    PanelParts::SetShown(discount_hint, discount);
    PanelParts::SetShown(fashion_tips_box, discount);
}

// Called at build time and on each player data event. Without the player proxy the count reads 0.
void StorePanel::WriteDust() {
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    PanelParts::SetText(dust_count, std::to_string(player ? player->GetAccount(3) : 0));
}

int StorePanel::ActivePage() const { return tabs ? tabs->GetActiveTable() : -1; }

// The tab group's callback. Rebuilds after store events arrive here too, so they play the switch
// sound and stop the refresh effect just as a tap does.
void StorePanel::OnTagesClick(int idx) {
    PlaySound(kSwitchSound);
    if (Engine::GameObject* efx = secretRefreshEfx.Get()) efx->SetActive(false);
    BuildPage(idx);
    if (idx == 3) ServerRedPoints::DelayClickRedPoint(RedPointModuleType::MysteryShop, 0);
    // Sent after the page is built, so a listener that looks up a cell finds the new ones.
    QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, {std::any(std::string(NAME))});
}

// An index outside 0 to 4, such as the -1 from ActivePage when there are no tabs, builds nothing.
void StorePanel::BuildPage(int idx) {
    if (!storeData) return;
    switch (idx) {
        case 0: SwitchPageRecommend(); break;
        case 1: SwitchPageFashion(); break;
        case 2: SwitchPageCat(); break;
        case 3: SwitchPageBlack(); break;
        case 4: SwitchPageFlour(); break;
        default: break;
    }
}

void StorePanel::OnFashionTableClick(int index) {
    PlaySound(kSwitchSound);
    // Tab index 0 becomes filter 1, the same numbering as chr in a goods row. It is set before the
    // rebuild, which reads it.
    fashionFilter = index + 1;
    if (storeData) SwitchPageFashion();
}

// Goes through the tab group so that the highlighted tab, the visible container and the built
// content change together. The index is not checked here; callers check it or pass the active
// page.
void StorePanel::SwitchPage(int index) {
    if (tabs) tabs->OnTableClick(index);
}

// Calls the callback directly, so the open page is refilled without a new tab selection.
void StorePanel::UpdateInfo() { OnTagesClick(ActivePage()); }

void StorePanel::Jump(int id) {
    // Covers the default jumpId of -1, which means there is nothing to jump to.
    if (id < 1) return;
    const Goods* row = GoodsModel::Instance().GetGoodsById(id);
    if (!row) {
        ShowLog(fmt::format("no goods row {0} to jump to", id));
        return;
    }
    // Keeps the tab index within 0 to 4 and stops PageList from treating an unknown typeMain as
    // the dust page.
    if (row->typeMain < 1 || row->typeMain > 5) return;
    // The page changes even if the store does not currently offer these goods; in that case no
    // detail opens.
    SwitchPage(row->typeMain - 1);
    if (!storeData) return;
    // Holds its own shared pointer, so the offer stays alive while the fashion page is rebuilt
    // below.
    Offer found;
    if (const auto& list = PageList(*storeData, row->typeMain))
        for (const auto& offer : *list)
            if (offer && offer->id() == id) {
                found = offer;
                break;
            }
    // For goods with chr 3 this passes index 2, which sets fashionFilter back to 3 and rebuilds
    // the page for that character.
    if (row->typeMain == 2) OnFashionTableClick(row->chr - 1);
    if (found) StoreDetailPanel::Open(found);
}

void StorePanel::ShowRefleshAnimation() {
    if (Engine::GameObject* efx = secretRefreshEfx.Get()) {
        // Activating an object that is already active has no effect, so it is switched off first
        // to restart the effect.
        efx->SetActive(false);
        efx->SetActive(true);
    }
    // The hold lasts until the rebuild, so the refresh's push shows then whether it comes
    // before the reply or after it.
    Engine::Ref<StorePanel> self(this);
    // Unscaled time keeps the half second the same when the game is slowed or paused.
    Engine::Delay(0.5, [self] {
        StorePanel* panel = self.Get();
        if (!panel) return;
        panel->refleshAnimationDelay = false;
        // Calls the builder directly. SwitchPage would go through OnTagesClick, which turns off
        // the effect that is still playing and adds the switch sound.
        if (panel->storeData) panel->SwitchPageBlack();
    }, Engine::DelayOptions().Unscaled().Target(this));
}

void StorePanel::OnShopDataUpdate(int, const EventArgs&) {
    // The push is dropped, not queued. The delayed rebuild reads storeData as it stands at that
    // moment.
    if (refleshAnimationDelay) return;
    SwitchPage(ActivePage());
    // A push can open or close the mystery and dust tabs, so their visibility is read again.
    ShowTabsAndBadges();
}

void StorePanel::OnGoodsDataUpdate(int, const EventArgs& args) {
    // Without a list in the arguments, or with a null one, the loop is skipped and the open page
    // is rebuilt.
    const auto* pushed = EventArg::Get<sproto::RecordList<SprotoType::GoodsData>>(args, 0);
    if (pushed && *pushed)
        for (const auto& offer : **pushed) {
            const Goods* row = RowOf(offer.get());
            // A single mystery offer of sub type 0 in the list is enough to skip the rebuild,
            // which would otherwise pass through OnTagesClick and stop the refresh effect.
            if (row && row->typeMain == 4 && row->typeSub == 0) return;
        }
    SwitchPage(ActivePage());
}

void StorePanel::OnPlayerDataUpdate(int, const EventArgs&) { WriteDust(); }

void StorePanel::Update() {
    // The countdowns are written when the second they show changes, and only while they are shown.
    if (storeData && secret_countdown && secret_countdown->gameObject()->activeInHierarchy()) {
        // Server-aligned, never below 0, in total hours.
        const std::int64_t left = std::max<std::int64_t>(0, storeData->next_refresh_time() - TimeManager::CurrentTime());
        // Once the refresh time has passed, left stays 0, so the zero text is written once and not
        // on every frame.
        if (left != secretShownSeconds) {
            secretShownSeconds = left;
            const std::string pattern = DocModel::Instance().GetDocContentById(kRefreshText);
            // Hours are the total: 90061 seconds left gives 25, 1 and 1.
            secret_countdown->SetText(StringHelper::Fmt(pattern, {left / 3600, (left / 60) % 60, left % 60}));
        }
    } else {
        // left is at least 0, so -1 cannot match it, and the text is written on the first frame
        // the line is shown again.
        secretShownSeconds = -1;
    }
    // The parcel's timer runs down on hidden pages as well; only the text waits until the label is
    // visible.
    if (luck_last_timer > 0) {
        luck_last_timer -= static_cast<float>(Engine::Time::deltaTime());
        // The cast cuts off the fraction, so 59.98 shows as 59. A long last frame can take the
        // timer below 0, which is shown as 0; after that this block no longer runs.
        const int left = std::max(0, static_cast<int>(luck_last_timer));
        if (luck_countdown && luck_countdown->gameObject()->activeInHierarchy()) {
            if (left != luckShownSeconds) {
                luckShownSeconds = left;
                PanelParts::SetText(luck_countdown, ExpressText(left));
            }
        } else {
            luckShownSeconds = -1;
        }
    }
}

void StorePanel::OnbackClick() {
    // The true argument includes inactive objects, so effects on the hidden pages are switched off
    // as well before the panel closes.
    for (UIEffect* efx : gameObject()->GetComponentsInChildren<UIEffect>(true)) efx->gameObject()->SetActive(false);
    CloseSelf(true);
}

void StorePanel::OnrefleshClick() {
    if (!storeData) return;
    // Looks up the row for the next manual refresh: after 2 refreshes that is row 3. When the
    // table has no further row, the tap does nothing.
    const ShopRefresh* row = ShopRefreshModel::Instance().GetShopRefreshById(storeData->manual_refresh_count() + 1);
    if (!row) return;
    auto open = std::make_shared<StoreRefleshPanelData>();
    // The pop-up gets a copy of the row, not a pointer into the table.
    open->shopRefresh = *row;
    UIMgr::OpenPanel<StoreRefleshPanel>(UILevel::Level2, open, false);
}

// Opens the detail of the first offer with typeMain 3 and sub type 0; if the list has none, the
// tap does nothing. Nothing is bought here.
void StorePanel::Onluck_buyClick() {
    if (!storeData || !storeData->catshop()) return;
    for (const auto& offer : *storeData->catshop()) {
        const Goods* row = RowOf(offer.get());
        if (row && row->typeMain == 3 && row->typeSub == 0) {
            StoreDetailPanel::Open(offer);
            return;
        }
    }
}

void StorePanel::Onluck_gotoClick() { CommonJumpPanel::Open(ConstDataModel::Instance().GetIntById(kExpressJumpConst)); }

void StorePanel::Onflour_panelClick() { MessageTips::Show(kDustToast); }

// page is one-based here, unlike the tab indexes elsewhere in the class.
StoreGoodsView* StorePanel::GetTableItemById(int page, int goodsId) {
    if (page < 1 || page > kPageCount || !contents[page - 1]) return nullptr;
    // The false argument limits the search to active cells, so hidden templates and pages that are
    // not open give no match.
    for (StoreGoodsView* cell : contents[page - 1]->GetComponentsInChildren<StoreGoodsView>(false)) {
        const Goods* row = cell->GetGoods();
        if (row && row->id == goodsId) return cell;
    }
    return nullptr;
}

// For "3,1205" the comma is at 1, which gives page 3 and goods 1205, searched in contents[2].
Engine::RectTransform* StorePanel::HandleGuideUIData(const GuideAction*, const std::string& uidata) {
    const auto comma = uidata.find(',');
    if (comma == std::string::npos) return nullptr;
    int page = 0, goodsId = 0;
    try {
        // stoi throws when the text has no leading number or the number is too large; either way
        // the guide gets no target.
        page = std::stoi(uidata.substr(0, comma));
        goodsId = std::stoi(uidata.substr(comma + 1));
    } catch (...) {
        return nullptr;
    }
    // A found cell also proves that page is within range, so contents[page - 1] below can be used
    // without another check.
    StoreGoodsView* target = GetTableItemById(page, goodsId);
    if (!target) return nullptr;
    auto* rect = dynamic_cast<Engine::RectTransform*>(target->transform());
    // Scroll the page's content so that the target is in view.
    Engine::Transform* container = contents[page - 1]->transform();
    // The content is reached by taking the first child three levels down. If a level is missing,
    // the scrolling is skipped and the target is still returned.
    Engine::Transform* first = container->childCount() > 0 ? container->GetChild(0) : nullptr;
    Engine::Transform* second = first && first->childCount() > 0 ? first->GetChild(0) : nullptr;
    Engine::Transform* content = second && second->childCount() > 0 ? second->GetChild(0) : nullptr;
    if (auto* scroll = dynamic_cast<Engine::RectTransform*>(content); scroll && rect) {
        const float y = scroll->InverseTransformPoint(rect->position()).y;
        Engine::Vector2 at = scroll->anchoredPosition();
        // Moves the content vertically and keeps x. A target at local y -900 gives 600, which at a
        // scale of 1 puts it 300 below the content's anchor point.
        at.y = -300 - y;
        scroll->SetAnchoredPosition(at);
    }
    return rect;
}

}  // namespace Norvane
