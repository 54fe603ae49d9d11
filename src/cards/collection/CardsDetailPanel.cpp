/*
 * Runs the detail screen of one card: its texts and topics, its rewards, and for people cards the
 * level and star upgrades. InitUI resolves the table row and the record, builds the 3D card that
 * is drawn into a texture, and prepares the effects, hidden until needed. Clicks send requests,
 * and the reply handlers refresh the pages; the article update event refreshes them again from the
 * changed record. The pages share `info`, which they read anew before use. An upgrade also pauses
 * the popup queue, which has to be released again however the request ends.
 */
#include "cards/collection/CardsDetailPanel.h"

#include "ui/panels/PanelParts.h"
#include "articles/service/ArticleProxy.h"
#include "cards/collection/ArticleAttrExtension.h"
#include "cards/collection/CardExpModel.h"
#include "cards/collection/CardProgress.h"
#include "cards/collection/CardSectionModel.h"
#include "cards/collection/CardTabs.h"
#include "cards/collection/Cards3dItemView.h"
#include "cards/collection/Cards3dView.h"
#include "cards/collection/CardsDetailItemView.h"
#include "cards/collection/CardsDetailRewardView.h"
#include "cards/collection/CardsDetailTopicView.h"
#include "cards/collection/CommonCardLevel.h"
#include "cards/collection/ExpBarController.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "core/util/StringHelper2.h"
#include "navigation/OpenDeepDivingChapters.h"
#include "tables/GuideActionModel.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/media/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/store/ItemExtension.h"
#include "items/store/ItemProxy.h"
#include "player/PlayerInfoProxy.h"
#include "player/TaskLevelModel.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "protocol/SprotoType/PCardLevelUp.h"
#include "protocol/SprotoType/PCardLevelUpOne.h"
#include "protocol/SprotoType/PCardUpgrade.h"
#include "protocol/SprotoType/PGetCardReward.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/ImageNumberView.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"

#include <algorithm>
#include <climits>
#include <string>

namespace Norvane {

NORVANE_REGISTER_PANEL(CardsDetailPanel)

namespace {

constexpr Engine::Color kMoneyShort{228 / 255.0f, 52 / 255.0f, 52 / 255.0f, 1};
constexpr Engine::Color kMoneyEnough{52 / 255.0f, 60 / 255.0f, 73 / 255.0f, 1};

// Switching an active object on again changes nothing, so the effect is switched off first; that
// way it starts from the beginning even when it is still playing.
void Restart(Engine::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

void Play(int sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(sound);
}

// The upgrade clicks pass true, and a later false must follow: at once on a failed reply, after a
// delay on success, or from OnBeforeDestroy when the panel goes first. The last of these can send
// false without any true before it.
void PausePop(bool pause) {
    if (PopWndManager* queue = PopWndManager::Instance()) queue->PausePop(pause);
}

// Null for a null component as well as for a transform that isn't a RectTransform, so one test at
// the caller covers both.
Engine::RectTransform* Rect(Engine::Component* c) {
    return c ? dynamic_cast<Engine::RectTransform*>(c->transform()) : nullptr;
}

// A null reply and a reply of another type both come out as null, and the handlers treat that like
// a failed request.
template <class Rsp>
const Rsp* As(const RecordPtr& reply) {
    return dynamic_cast<const Rsp*>(reply.get());
}

// Tiles left from a longer list of an earlier fill are hidden.
void HideExtraTiles(CardsDetailItemView* templ, const std::vector<CardsDetailItemView*>& used) {
    // Surplus tiles are switched off, not destroyed. If an earlier fill made five tiles and this
    // one used three, the other two go dark; the template is left as it is.
    if (!templ) return;
    Engine::Transform* parent = templ->transform()->parent();
    for (std::size_t i = 0; parent && i < parent->childCount(); ++i) {
        auto* tile = parent->GetChild(i)->gameObject()->GetComponent<CardsDetailItemView>();
        if (!tile || tile == templ) continue;
        if (std::find(used.begin(), used.end(), tile) == used.end()) tile->gameObject()->SetActive(false);
    }
}

}  // namespace

void CardsDetailPanel::Reopen(int articleId) {
    // The pages are built on the player's record of the card, so a card without one is refused
    // before the open panel is closed.
    if (!CardProgress::RecordOf(articleId)) {
        Engine::Log::Warn("[ {0}:]card {1} is not held; its detail screen is not opened", NAME, articleId);
        return;
    }
    // The card is chosen in InitUI from the opening data, so moving to another card means closing
    // the panel and opening it anew.
    UIMgr::ClosePanel<CardsDetailPanel>(false);
    auto open = std::make_shared<CardsDetailPanelData>();
    open->articleId = articleId;
    UIMgr::OpenPanel<CardsDetailPanel>(UILevel::Level1, open, {}, {}, true);
}

void CardsDetailPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

// ---- set-up ----

void CardsDetailPanel::Bind() {
    Engine::GameObject* go = gameObject();
    card = PanelParts::Get<Engine::RawImage>(go, "card");
    card_click = PanelParts::Get<Engine::Button>(go, "card_click");
    card_bg = PanelParts::Get<Engine::Button>(go, "card_bg", PanelParts::kHidden);
    card_click_big_reference = PanelParts::Get<Engine::RectTransform>(go, "card_click_big_reference");
    card_click_small_reference = PanelParts::Get<Engine::RectTransform>(go, "card_click_small_reference");
    except_card_layer = PanelParts::Get<Engine::CanvasGroup>(go, "except_card_layer");
    // The tabs and pages all lie below this layer, while the card and its click areas lie outside
    // it. OnEnlargeClick relies on that when it fades the layer and leaves the card visible.
    Engine::GameObject* layer = except_card_layer->gameObject();
    function_tags = PanelParts::Get<TableGroup>(layer, "function_tags");
    function_tags_bg = PanelParts::Get<Engine::RectTransform>(layer, "function_tags_bg");
    // The order of these names fixes the tab numbers used elsewhere: 0 info, 1 topics, 2 level, 3
    // stars, 4 rewards. OnFunctionTagsClick, the two jump buttons and the tab hiding in InitUI
    // must change along with it.
    CardTabs::Build(function_tags, layer, {"tab0", "tab1", "tab2", "tab3", "tab4"}, {"info", "topics", "level_page", "star_page", "reward_page"});

    Engine::GameObject* info = PanelParts::Get<Engine::GameObject>(layer, "info");
    enlarge = PanelParts::Get<Engine::Button>(info, "enlarge");
    detail = PanelParts::Get<Engine::Text>(info, "detail");
    unknow = PanelParts::Get<Engine::GameObject>(info, "unknow");
    perfect_reward_icon = PanelParts::Get<Engine::Image>(info, "perfect_reward_icon");
    perfect_reward_num = PanelParts::Get<Engine::Text>(info, "perfect_reward_num");
    perfect_reward_lock = PanelParts::Get<Engine::Button>(info, "perfect_reward_lock");
    perfect_reward_arrive = PanelParts::Get<Engine::Button>(info, "perfect_reward_arrive");
    perfect_reward_recive = PanelParts::Get<Engine::GameObject>(info, "perfect_reward_recive");
    deep_driving = PanelParts::Get<Engine::Button>(info, "deep_driving");
    Engine::GameObject* topics = PanelParts::Get<Engine::GameObject>(layer, "topics");
    topic_temple = PanelParts::Get<CardsDetailTopicView>(topics, "list/topic_temple");

    Engine::GameObject* level = PanelParts::Get<Engine::GameObject>(layer, "level_page");
    level_up_rp = PanelParts::Get<ImageNumberView>(level, "level_up_rp");
    exp_bar = PanelParts::Get<ExpBarController>(level, "exp_bar");
    level_up = PanelParts::Get<Engine::GameObject>(level, "level_up");
    level_up_item_temple = PanelParts::Get<CardsDetailItemView>(level_up, "items/level_up_item_temple");
    one_level_up = PanelParts::Get<Engine::Button>(level_up, "one_level_up");
    level_up_rp_grown = PanelParts::Get<Engine::Text>(level, "level_up_rp_grown");
    level_up_max = PanelParts::Get<Engine::GameObject>(level, "level_up_max", PanelParts::kHidden);
    to_star_up = PanelParts::Get<Engine::Button>(level_up_max, "to_star_up");

    Engine::GameObject* star = PanelParts::Get<Engine::GameObject>(layer, "star_page");
    star_up_rp = PanelParts::Get<ImageNumberView>(star, "star_up_rp");
    // The array counts from 0 and the object names from 1, so stars[0] is bound to
    // "stars/star_1_bg".
    for (int i = 0; i < 3; ++i) {
        stars[i].slot = PanelParts::Get<Engine::GameObject>(star, "stars/star_" + std::to_string(i + 1) + "_bg");
        stars[i].star = PanelParts::Get<Engine::GameObject>(stars[i].slot, "star");
    }
    star_up = PanelParts::Get<Engine::GameObject>(star, "star_up");
    star_up_item_temple = PanelParts::Get<CardsDetailItemView>(star_up, "items/star_up_item_temple");
    one_star_up = PanelParts::Get<Engine::Button>(star_up, "one_star_up");
    need_money = PanelParts::Get<Engine::Text>(star_up, "money/need_money");
    star_up_rp_grown = PanelParts::Get<Engine::Text>(star, "star_up_rp_grown");
    star_up_need_level = PanelParts::Get<Engine::GameObject>(star, "star_up_need_level", PanelParts::kHidden);
    to_levelup = PanelParts::Get<Engine::Button>(star_up_need_level, "to_levelup");
    star_up_max = PanelParts::Get<Engine::GameObject>(star, "star_up_max", PanelParts::kHidden);

    Engine::GameObject* rewards = PanelParts::Get<Engine::GameObject>(layer, "reward_page");
    reward_content = PanelParts::Get<Engine::GameObject>(rewards, "reward_content");
    reward_temple = PanelParts::Get<CardsDetailRewardView>(reward_content, "reward_temple");
    need_read = PanelParts::Get<Engine::GameObject>(rewards, "need_read", PanelParts::kHidden);
}

// The order matters: the row must be known before ReadInfo, which looks the record up by the row's
// id, and the card must exist before InitPageEffects, which hangs effects on its faces.
void CardsDetailPanel::InitUI(const UIDataPtr& uiData) {
    mData = UIData::As<CardsDetailPanelData>(uiData);
    Bind();
    commonInfo = CommonInfoView::CreateCommonInfo(
        CommonInfoConfig(CommonInfoConfig::ResBack, [this] { OnbackClick(); }), except_card_layer->transform());
    itemProxy = ProxyManager::GetProxy<ItemProxy>();
    articleProxy = ProxyManager::GetProxy<ArticleProxy>();
    playerInfoProxy = ProxyManager::GetProxy<PlayerInfoProxy>();
    data = ArticleAttrModel::Instance().GetArticleAttrById(mData->articleId);
    ReadInfo();
    // A missing row is logged and set-up carries on. IsPeople is false then, and UpdateDetail and
    // InitCard return early without a row.
    if (!data) Engine::Log::Error("[ {0}:]no card row {1}", NAME, mData->articleId);
    const TaskLevel* cap = playerInfoProxy ? TaskLevelModel::Instance().GetTaskLevelById(playerInfoProxy->GetLevel()) : nullptr;
    cardLevelCap = cap && cap->cardLevel >= 0 ? cap->cardLevel : INT_MAX;
    cardExps = data ? CardProgress::LevelsOf(data->rare) : std::vector<const CardExp*>{};
    // The bar belongs to the level page, which is offered for people cards alone. The callback
    // lets the bar trigger the level-up effect on the card.
    if (IsPeople()) exp_bar->Init(*data, [this] { PlayLevelUpEfx(); });
    // Each slot's effects are made once here and kept hidden; OnReceivedStarUp restarts them when
    // that star is gained.
    for (Star& slot : stars) {
        slot.efx_1 = UIEffects::AddEffect("Effect_Card_UpStar_01", slot.slot->transform(), this);
        slot.efx_2 = UIEffects::AddEffect("Effect_Card_UpStar_02", slot.slot->transform(), this);
        slot.star_up_animator = slot.slot->GetOrAddComponent<Engine::Animator>();
        PanelParts::SetShown(slot.efx_1, false);
        PanelParts::SetShown(slot.efx_2, false);
    }
    UpdateDetail();
    InitCard();
    // Cards of the other types keep just the info and topics tabs, so the strip behind the tabs
    // gets its own width; the height stays.
    if (!IsPeople() && function_tags_bg) function_tags_bg->SetSizeDelta({kNotPeopleTabsWidth, function_tags_bg->sizeDelta().y});
    // Tabs 2 and up lead to the level, star and reward pages, which make sense for people cards
    // alone. The size test covers a table group with fewer entries than kTabs.
    for (int tab = 2; tab < kTabs; ++tab)
        if (static_cast<std::size_t>(tab) < function_tags->tableChilds.size())
            PanelParts::SetShown(function_tags->tableChilds[static_cast<std::size_t>(tab)].tableBtn.Get(), IsPeople());
    // The templates stay in their lists as the source for copies but must not appear as rows
    // themselves. Topic and reward rows are therefore switched on one by one after copying.
    PanelParts::SetShown(topic_temple, false);
    PanelParts::SetShown(level_up_item_temple, false);
    PanelParts::SetShown(star_up_item_temple, false);
    PanelParts::SetShown(reward_temple, false);
    InitPageEffects();
    UIEffects::InitPanelEffect(perfect_reward_arrive->transform(), LayerSortIndex());
    UIEffects::AddEffect("Effect_Reward_GetIcon", perfect_reward_arrive->transform(), this);
}

void CardsDetailPanel::InitPageEffects() {
    // These maps are keyed by item id and filled lazily, when UpdateLevel or UpdateStar first
    // meets an id.
    levelUpItemEffects.clear();
    starUpItemEffects.clear();
    Cards3dView* view = cardView_.Get();
    // The `now` face is hidden on a people card, and an effect below it would be hidden too. Its
    // parent stays visible whichever face is shown.
    Engine::Transform* nowParent = view && view->now ? view->now->transform()->parent() : nullptr;
    levelUpCardEfx = UIEffects::AddEffect("Effect_Card_Upgrade_03", nowParent, this);
    PanelParts::SetShown(levelUpCardEfx, false);
    levelUpBtnEfx = UIEffects::AddEffect("Effect_TaskCard_Reward", one_level_up->transform(), this);
    starUpBtnEfx = UIEffects::AddEffect("Effect_TaskCard_Reward", one_star_up->transform(), this);
    for (Engine::GameObject* e : {levelUpBtnEfx, starUpBtnEfx})
        if (e) e->transform()->SetLocalScale({1.18f, 1, 1});
    Cards3dItemView* face = view ? view->GetCurrentCard() : nullptr;
    // The star effects hang on the face that is current at set-up. Later refreshes pass the same
    // row to the view, so type and rarity, and with them the face, stay the same.
    Engine::Transform* faceAt = face ? face->transform() : nullptr;
    starUpCardEfx = UIEffects::AddEffect("Effect_Card_UpStar_03", faceAt, this);
    starUpStar_1Efx = UIEffects::AddEffect("Effect_Card_UpStar_04", faceAt, this);
    starUpStar_2Efx = UIEffects::AddEffect("Effect_Card_UpStar_05", faceAt, this);
    starUpStar_3Efx = UIEffects::AddEffect("Effect_Card_UpStar_06", faceAt, this);
    for (Engine::GameObject* e : {starUpCardEfx, starUpStar_1Efx, starUpStar_2Efx, starUpStar_3Efx})
        PanelParts::SetShown(e, false);
}

void CardsDetailPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(deep_driving, this, [this] { OnDeepDrivingClick(); });
    UIInput::AddOnClickEvent(one_level_up, this, [this] { OnOneLevelUpClick(); });
    UIInput::AddOnClickEvent(one_star_up, this, [this] { OnOneStarUpClick(); });
    UIInput::AddOnClickEvent(perfect_reward_arrive, this, [this] { OnPerfectRewardArriveClick(); });
    UIInput::AddOnClickEvent(perfect_reward_lock, this, [this] { OnPerfectRewardLockClick(); });
    UIInput::AddOnClickEvent(card_click, this, [this] { OnCardClick(); });
    UIInput::AddOnClickEvent(enlarge, this, [this] { OnEnlargeClick(); });
    UIInput::AddOnClickEvent(card_bg, this, [this] { OnCardBgClick(); });
    // The level page and the star page send the player to each other: a card short of the top
    // level goes to tab 2, one that has reached it goes to tab 3.
    UIInput::AddOnClickEvent(to_levelup, this, [this] { function_tags->OnTableClick(2); });
    UIInput::AddOnClickEvent(to_star_up, this, [this] { function_tags->OnTableClick(3); });
    subscriptions_.Listen<&CardsDetailPanel::OnArticleDataUpdate>(GameSystemEvents::OnArticleDataUpdate, this);
    function_tags->InitChild(0, [this](int index) { OnFunctionTagsClick(index); });
}

// The event's arguments aren't looked at, so an update of another card also lands here; the pages
// reread their own record and show the same values again. The delay lets upgrade effects play
// before a page changes to its "max" plate.
void CardsDetailPanel::OnArticleDataUpdate(int, const EventArgs&) {
    UpdateCard();
    UpdateLevel(kPageDelay);
    UpdateStar(kPageDelay);
    UpdateReward();
}

void CardsDetailPanel::OnShow(const UIDataPtr& uiData) {
    redPointData = mData ? mData->articleId : 0;
    UIPanel::OnShow(uiData);
}

void CardsDetailPanel::OnHide() { UIPanel::OnHide(); }

void CardsDetailPanel::OnClose() {
    // The camera that draws the card sits below the view, so switching the view off also ends the
    // drawing into the texture.
    if (Cards3dView* view = cardView_.Get()) view->gameObject()->SetActive(false);
}

void CardsDetailPanel::OnBeforeDestroy() {
    // The enlarge and shrink tweens hold bare pointers to the click area and the layer, so they
    // are cleared before those objects go away.
    if (commonInfo) commonInfo->ClearAnims(false);
    // If the panel closes between an upgrade request and its reply, the reply handler no longer
    // runs, and a pending resume belongs to a panel that is going. The timer is dropped and the
    // queue released right here, so popups can't stay blocked.
    KillResume();
    PausePop(false);
    UIPanel::OnBeforeDestroy();
}

void CardsDetailPanel::ClearUIComponents() {
    card = nullptr;
    card_click = card_bg = enlarge = perfect_reward_lock = perfect_reward_arrive = deep_driving = nullptr;
    one_level_up = to_star_up = one_star_up = to_levelup = nullptr;
    except_card_layer = nullptr;
    commonInfo = nullptr;
}

// Tells whether this guide step applies to the open card. A step text of "-1" accepts any card;
// otherwise its number has to equal the card's type, so "2" accepts cards of type 2 and refuses
// the rest.
bool CardsDetailPanel::HandleGuideStart(const GuideAction* action) {
    const GuideAction* step = action;
    const std::string key = step ? step->actionUIData : std::string();
    const int value = StringHelper2::ToInt(key, -1);
    ShowLog("check " + std::to_string(value) + " " + std::to_string(data ? data->type : 0));
    // The wildcard is tested on the text, because ToInt is handed the same -1 as its second
    // argument and the number alone couldn't tell the two cases apart.
    if (key == "-1") return true;
    return data && value == data->type;
}

Engine::RectTransform* CardsDetailPanel::HandleGuideUIData(const GuideAction*, const std::string&) {
    return dynamic_cast<Engine::RectTransform*>(transform());
}

// ---- progress ----

bool CardsDetailPanel::IsPeople() const { return data && data->type == static_cast<int>(ArticleType::PEOPLE); }

// Null when there is no row or the player has no record of the card. Pages call this first,
// because the record kept from an earlier refresh may no longer be the current one.
void CardsDetailPanel::ReadInfo() { info = data ? CardProgress::RecordOf(data->id) : nullptr; }

int CardsDetailPanel::GetArticleStar(const SprotoType::ArticleData& record) const {
    return CardProgress::StarCount(record);
}

// Falls back to 0 without a record or a row, so the number views can be fed without a test.
int CardsDetailPanel::GetCardRp() const {
    return info && data ? CardProgress::Resonance(*info, data->rare) : 0;
}

// ---- description, topics, perfect reward, reward page ----

void CardsDetailPanel::UpdateDetail() {
    ReadInfo();
    if (!data) return;
    // A state of 1 or more counts as read. For people cards the description shows regardless; for
    // the other types it stays empty, with the `unknow` mark in its place, until the card is read.
    const bool read = info && info->state() >= 1;
    if (IsPeople()) {
        PanelParts::SetText(detail, data->cardDesc);
        PanelParts::SetShown(unknow, false);
    } else {
        PanelParts::SetText(detail, read ? data->cardDesc : std::string());
        PanelParts::SetShown(unknow, !read);
    }
    // Topic rows: rebuilt from the template, one per dialogue id.
    Engine::Transform* list = topic_temple->transform()->parent();
    // Runs backwards because each detach shortens the list; with three children, i takes the
    // values 2, 1, 0. Old rows are detached before Destroy so that they no longer count as
    // children when the new rows are added, whenever the destruction takes effect.
    for (std::size_t i = list->childCount(); i-- > 0;) {
        Engine::Transform* child = list->GetChild(i);
        if (child == topic_temple->transform()) continue;
        child->SetParent(nullptr);
        Engine::Destroy(child->gameObject());
    }
    int index = 0;
    for (int id : StringHelper::String2IdList(data->includeDS, ';')) {
        Engine::Transform* row = UIChildren::AddChild(list, topic_temple->gameObject());
        if (!row) continue;
        // The number goes up only for rows that were really made, so the names run 0, 1, 2 without
        // gaps even if a copy fails.
        row->gameObject()->SetName(std::to_string(index++));
        row->gameObject()->SetActive(true);
        if (auto* view = row->gameObject()->GetComponent<CardsDetailTopicView>()) view->Init(id);
    }
    PanelParts::SetShown(topic_temple, false);
    // The perfect reward (key 1).
    const IdDict rewards = ArticleAttrExtension::GetAchievementRewards(*data);
    int perfect = 0;
    for (const auto& [key, reward] : rewards)
        if (key == CardProgress::PerfectKey) {
            perfect = reward;
            break;
        }
    const std::vector<ItemStack> items = RewardModel::Instance().ConvertToItem(perfect);
    // The icon has room for one item, so the first stack of the reward stands for the whole. If
    // the reward yields no items, icon and number keep their content.
    if (!items.empty()) {
        if (const Item* row = ItemExtension::FindRow(items.front().item_id))
            ItemExtension::SetSprite(perfect_reward_icon, ItemExtension::GetItemIcon(*row), true);
        PanelParts::SetText(perfect_reward_num, std::to_string(items.front().count));
    }
    // One of the three looks shows at a time: 0 locked, 1 ready to claim, 2 claimed. A card
    // without a record counts as 0 and shows the lock.
    const int state = info ? info->all_dlg() : 0;
    PanelParts::SetShown(perfect_reward_lock, state == 0);
    PanelParts::SetShown(perfect_reward_arrive, state == 1);
    PanelParts::SetShown(perfect_reward_recive, state == 2);
}

void CardsDetailPanel::UpdateReward() {
    if (!IsPeople()) return;
    ReadInfo();
    // Rewards stay out of sight, with the need_read notice in their place, until the card's state
    // reaches 1.
    if (!info || info->state() < 1) {
        PanelParts::SetShown(reward_content, false);
        PanelParts::SetShown(need_read, true);
        return;
    }
    PanelParts::SetShown(reward_content, true);
    PanelParts::SetShown(need_read, false);
    Engine::Transform* list = reward_temple->transform()->parent();
    // Clears the rows in the same way as the topic list: backwards, sparing the template, and
    // detaching before destroying.
    for (std::size_t i = list->childCount(); i-- > 0;) {
        Engine::Transform* child = list->GetChild(i);
        if (child == reward_temple->transform()) continue;
        child->SetParent(nullptr);
        Engine::Destroy(child->gameObject());
    }
    const int cardId = data->id;
    Engine::Ref<CardsDetailPanel> self(this);
    for (const auto& [key, rewardId] : ArticleAttrExtension::GetAchievementRewards(*data)) {
        // The perfect reward has its own place on the info page, filled by UpdateDetail, so it is
        // left out of this list.
        if (key == CardProgress::PerfectKey) continue;
        Engine::Transform* row = UIChildren::AddChild(list, reward_temple->gameObject());
        if (!row) continue;
        row->gameObject()->SetName(std::to_string(key));
        row->gameObject()->SetActive(true);
        auto* view = row->gameObject()->GetComponent<CardsDetailRewardView>();
        if (!view) continue;
        const int state = CardProgress::RewardState(*info, key);
        view->Init(key, rewardId, state);
        // The lambda below needs a plain variable: a structured binding such as `key` can't be
        // named in a simple capture before C++20.
        const int claimKey = key;
        // The handler keeps the state as it was when the row was built, and a click does nothing
        // unless that was 1. A successful claim rebuilds the rows, which gives each new handler
        // the new state.
        UIInput::AddOnClickEvent(view->get_reward, this, [self, cardId, claimKey, state] {
            if (state != 1) return;
            // The reply may arrive after the panel has been destroyed; the Ref then yields null
            // and the reply is dropped.
            CommonCardLevel::RequestGetCardReward(cardId, claimKey, [self](const RecordPtr& reply) {
                if (CardsDetailPanel* panel = self.Get()) panel->OnReceivedCardReward(reply);
            });
        }, true);
    }
}

// Serves the reward rows and the perfect reward alike. A failed reply returns before anything on
// the screen is touched.
void CardsDetailPanel::OnReceivedCardReward(const RecordPtr& reply) {
    const auto* rsp = As<SprotoType::PGetCardReward::response>(reply);
    if (!rsp || rsp->result() != 0) return;
    std::vector<DialogItem> items;
    if (rsp->data())
        for (const auto& item : *rsp->data())
            if (item) items.push_back(DialogItem{item->item_uid(), item->item_id(), item->count(), item->decompose()});
    if (!items.empty()) MessageBox::ShowReward(kRewardTitleDoc, kRewardTextDoc, std::move(items));
    // The reply doesn't tell which button sent it, so both places that show reward states are
    // drawn again.
    UpdateReward();
    UpdateDetail();
    QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{std::string(NAME)});
}

// No state test is needed here, since UpdateDetail shows this button only while all_dlg is 1.
void CardsDetailPanel::OnPerfectRewardArriveClick() {
    if (!data) return;
    Engine::Ref<CardsDetailPanel> self(this);
    CommonCardLevel::RequestGetCardReward(data->id, CardProgress::PerfectKey, [self](const RecordPtr& reply) {
        if (CardsDetailPanel* panel = self.Get()) panel->OnReceivedCardReward(reply);
    });
}

void CardsDetailPanel::OnPerfectRewardLockClick() { MessageTips::Show(kNoPerfectDoc); }

// The upgrade pages are refreshed on entry with a delay of 0, so they open in their final state.
// Effects left switched on from an earlier visit are hidden, as they would otherwise come back
// into view with the page. Tabs 0 and 1 get the sound and nothing more.
void CardsDetailPanel::OnFunctionTagsClick(int index) {
    Play(kTabSound);
    if (index == 4) {
        UpdateReward();
    } else if (index == 3) {
        UpdateStar(0);
        for (auto& [id, effect] : starUpItemEffects) PanelParts::SetShown(effect.Get(), false);
        for (Star& slot : stars) {
            PanelParts::SetShown(slot.efx_1, false);
            PanelParts::SetShown(slot.efx_2, false);
        }
    } else if (index == 2) {
        UpdateLevel(0);
        if (exp_bar) exp_bar->HideEfx();
        for (auto& [id, effect] : levelUpItemEffects) PanelParts::SetShown(effect.Get(), false);
    }
}

// ---- the 3D card ----

void CardsDetailPanel::InitCard() {
    // The old card is detached first, so `card` has no second view below it while the old one
    // waits to be destroyed.
    if (Cards3dView* old = cardView_.Get()) {
        old->transform()->SetParent(nullptr);
        Engine::Destroy(old->gameObject());
    }
    cardView_ = nullptr;
    cards3DView = nullptr;
    if (!data) return;
    Engine::Transform* made = UIChildren::AddChild(card->transform(), Cards3dView::kTemplate);
    if (!made) return;
    // The player sees the card through its own camera and the texture, so the model itself is
    // parked far away from the visible interface.
    made->SetLocalPosition({10000, 10000, 0});
    Cards3dView* view = made->gameObject()->GetOrAddComponent<Cards3dView>();
    view->Init(*data, info);
    cardView_ = view;
    cards3DView = view;
    // Made in screen size, so the card keeps full resolution when the picture fills the screen.
    // The 32 is the depth buffer's bits.
    cardTexture = std::make_shared<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(), 32,
                                                          Engine::RenderTextureFormat::ARGB32);
    cardTexture->SetName("CardsDetailCard");
    // The image is given the texture by name, so SetName has to come before this line.
    card->SetTexture(cardTexture->name());
    if (view->camera) view->camera->SetTargetTexture(cardTexture);
}

// Initialises the existing view again instead of building a new one. Camera, texture and the
// current turn or position of card_parent stay as they are while face, stars and plates follow the
// new record.
void CardsDetailPanel::UpdateCard() {
    ReadInfo();
    if (Cards3dView* view = cardView_.Get(); view && data) view->Init(*data, info);
}

// Turns the card between front and back. With isBack false it turns to 180 degrees around y, and
// the next click brings it back to 0. isBack changes when the two-second turn has ended, so it
// names the side the card rests on.
void CardsDetailPanel::OnCardClick() {
    Cards3dView* view = cardView_.Get();
    if (turning_ || !view || !view->card_parent) return;
    // Set after the early return above, because the tween's completion is what clears it; a click
    // that starts no tween must not leave it set.
    turning_ = true;
    card_click->SetInteractable(false);
    const bool toBack = !isBack;
    Engine::Ref<CardsDetailPanel> self(this);
    commonInfo->AddAnim(Engine::Tweens::LocalRotate(view->card_parent, toBack ? Engine::Vector3{0, 180, 0} : Engine::Vector3{0, 0, 0}, 2)
                            .SetEase(Engine::Ease::InOutBack)
                            .OnComplete([self, toBack] {
                                CardsDetailPanel* panel = self.Get();
                                if (!panel) return;
                                panel->turning_ = false;
                                if (panel->card_click) panel->card_click->SetInteractable(true);
                                panel->isBack = toBack;
                            }));
}

// Runs several one-second tweens side by side: the click area grows to the big reference, the page
// layer fades out, and the card moves to its enlarged position. OnCardBgClick is the way back.
void CardsDetailPanel::OnEnlargeClick() {
    Cards3dView* view = cardView_.Get();
    // The background takes clicks again once the card has arrived, so the way back can't start in
    // the middle of the way out.
    card_bg->SetInteractable(false);
    // Fully transparent: the background serves as a click area for leaving the enlarged view, not
    // as a picture.
    if (auto* image = card_bg->gameObject()->GetComponent<Engine::Image>()) image->SetColor({0, 0, 0, 0});
    card_bg->gameObject()->SetActive(true);
    Engine::RectTransform* area = Rect(card_click);
    Engine::Ref<CardsDetailPanel> self(this);
    if (area && card_click_big_reference) {
        commonInfo->AddAnim(Engine::Tweens::To([area] { return area->anchoredPosition(); },
                                               [area](Engine::Vector2 v) { area->SetAnchoredPosition(v); },
                                               card_click_big_reference->anchoredPosition(), 1));
        commonInfo->AddAnim(Engine::Tweens::To([area] { return area->sizeDelta(); },
                                               [area](Engine::Vector2 v) { area->SetSizeDelta(v); },
                                               card_click_big_reference->rect().size(), 1));
    }
    Engine::CanvasGroup* layer = except_card_layer;
    commonInfo->AddAnim(Engine::Tweens::To([layer] { return layer->alpha(); }, [layer](float a) { layer->SetAlpha(a); }, 0.0f, 1)
                            .SetEase(Engine::Ease::Linear));
    // The closing steps hang on the card's move, which lasts as long as the other tweens. The
    // layer is switched off when its fade is done, so the invisible buttons on it can't be hit.
    if (view && view->card_parent)
        commonInfo->AddAnim(Engine::Tweens::LocalMove(view->card_parent, {0, -2, -3.8f}, 1).OnComplete([self] {
            CardsDetailPanel* panel = self.Get();
            if (!panel) return;
            panel->card_bg->SetInteractable(true);
            panel->except_card_layer->gameObject()->SetActive(false);
        }));
}

void CardsDetailPanel::OnCardBgClick() {
    Cards3dView* view = cardView_.Get();
    card_bg->SetInteractable(false);
    // OnEnlargeClick left the layer switched off, so it has to be on again before its alpha rises,
    // or the fade in wouldn't be seen.
    except_card_layer->gameObject()->SetActive(true);
    Engine::RectTransform* area = Rect(card_click);
    Engine::Ref<CardsDetailPanel> self(this);
    if (area && card_click_small_reference) {
        commonInfo->AddAnim(Engine::Tweens::To([area] { return area->anchoredPosition(); },
                                               [area](Engine::Vector2 v) { area->SetAnchoredPosition(v); },
                                               card_click_small_reference->anchoredPosition(), 1));
        commonInfo->AddAnim(Engine::Tweens::To([area] { return area->sizeDelta(); },
                                               [area](Engine::Vector2 v) { area->SetSizeDelta(v); },
                                               card_click_small_reference->rect().size(), 1));
    }
    Engine::CanvasGroup* layer = except_card_layer;
    commonInfo->AddAnim(Engine::Tweens::To([layer] { return layer->alpha(); }, [layer](float a) { layer->SetAlpha(a); }, 1.0f, 1)
                            .SetEase(Engine::Ease::Linear));
    // card_bg stays on until the card is back at its origin and is then switched off, which leaves
    // the screen as it was before enlarging.
    if (view && view->card_parent)
        commonInfo->AddAnim(Engine::Tweens::LocalMove(view->card_parent, {0, 0, 0}, 1).OnComplete([self] {
            if (CardsDetailPanel* panel = self.Get()) panel->card_bg->gameObject()->SetActive(false);
        }));
}

// ---- deep diving and back ----

void CardsDetailPanel::OnDeepDrivingClick() {
    if (!data) return;
    if (IsPeople()) {
        // A people card leads to its character's story, so it needs that character's branch to be
        // open. An unknown character and a branch_state of 0 are answered alike with a tip, and
        // the screen stays. Cards of the other types skip this test.
        auto character = playerInfoProxy ? playerInfoProxy->GetCharacterInfoById(data->chr) : nullptr;
        if (!character || character->branch_state() == 0) {
            MessageTips::Show(kBranchClosedDoc);
            return;
        }
    }
    // This panel is hidden rather than closed, unlike the two panels named below, which are closed
    // before the chapter screen opens.
    UIMgr::HidePanel(this);
    UIMgr::ClosePanel("CardsPanel");
    UIMgr::ClosePanel("CardsSelectionPanel");
    // The chapter screen is the story modes'; it opens on the card's chapter.
    Ports::Call(OpenDeepDivingChapters{data->chr, data->type, data->id, -1});
}

void CardsDetailPanel::OnbackClick() {
    if (Cards3dView* view = cardView_.Get()) view->gameObject()->SetActive(false);
    QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{std::string("CardsPanel")});
    CloseSelf(true);
}

// ---- the level page ----

void CardsDetailPanel::After(float delay, std::function<void()> fn) {
    // A delay of 0 runs the step right here, before After returns, so a page opened by its tab
    // never shows the state before the step.
    if (delay <= 0) {
        fn();
        return;
    }
    Engine::Delay(delay, std::move(fn), Engine::DelayOptions().Target(this));
}

void CardsDetailPanel::PlayLevelUpEfx() { Restart(levelUpCardEfx); }

void CardsDetailPanel::UpdateLevel(float delay) {
    if (!IsPeople()) return;
    ReadInfo();
    if (!info) return;
    // May be null; the page then shows a gain of 0 and an empty item list.
    const CardExp* row = CardProgress::CurrentLevelRow(*info, cardExps);
    if (level_up_rp) level_up_rp->SetNumber(GetCardRp());
    PanelParts::SetText(level_up_rp_grown, "共鸣度+" + std::to_string(row ? row->rewardRP : 0));
    if (CardProgress::AtTopLevel(*info, data->rare)) {
        PanelParts::SetShown(level_up, false);
        // The star page asks for the top level before it offers an upgrade, so reaching that level
        // here unlocks it and it is refreshed along with this page.
        UpdateStar(0);
        After(delay, [this] {
            // Said again after the delay, so that the two plates end up exclusive whatever ran in
            // the meantime.
            PanelParts::SetShown(level_up, false);
            PanelParts::SetShown(level_up_max, true);
        });
        return;
    }
    PanelParts::SetShown(level_up, true);
    PanelParts::SetShown(level_up_max, false);
    const std::vector<int> ids = row ? StringHelper::String2IdList(row->itemID, ';') : std::vector<int>{};
    bool ownedAny = false;
    // The callback below fills this by reference and HideExtraTiles reads it straight afterwards,
    // so the code relies on UpdateGroupView making its calls before it returns.
    std::vector<CardsDetailItemView*> used;
    UIRows::UpdateGroupView<CardsDetailItemView>(level_up_item_temple, static_cast<int>(ids.size()),
                                                     [&](int i, CardsDetailItemView* tile) {
        const int id = ids[static_cast<std::size_t>(i)];
        tile->Init(id);
        used.push_back(tile);
        // Set on each fill, because a reused tile may now stand for another item id.
        UIInput::AddOnClickEvent(tile->button, this, [this, id] { OnLevelTileClick(id); }, true);
        // One effect per item id, made the first time the id shows up and hung on the tile that
        // showed it. Later fills find it in the map and don't stack a second one on the tile.
        if (!levelUpItemEffects.count(id)) {
            Engine::GameObject* effect = UIEffects::AddEffect("Effect_Card_Upgrade_01", tile->bg ? tile->bg->transform() : tile->transform(), this);
            PanelParts::SetShown(effect, false);
            levelUpItemEffects[id] = effect;
        }
        if (!tile->Lacking()) ownedAny = true;
    });
    HideExtraTiles(level_up_item_temple, used);
    // Holding one unit of any listed item is enough to light the button. This is looks alone: the
    // click still works without items and then answers with a tip.
    PanelParts::SetShown(levelUpBtnEfx, ownedAny);
    if (auto* image = one_level_up->gameObject()->GetOrAddComponent<Engine::Image>())
        PanelParts::SetAtlasSprite(image, ownedAny ? "Com_btn02" : "Com_btn03");
}

void CardsDetailPanel::OnLevelTileClick(int itemId) {
    if (!data) return;
    const ItemProxy* items = ProxyManager::GetProxy<ItemProxy>();
    // The store is asked at the time of the click rather than through the tile, whose count dates
    // from the last fill.
    auto held = items ? items->GetItemData(itemId) : nullptr;
    if (!held || held->count() == 0) {
        MessageBox::Show(kMissingItemDoc);
        return;
    }
    Engine::Ref<CardsDetailPanel> self(this);
    // One unit is spent per click; the item id travels with the callback because the handler needs
    // its experience value.
    CommonCardLevel::RequestCardLevelUp(data->id, itemId, 1, [self, itemId](const RecordPtr& reply) {
        if (CardsDetailPanel* panel = self.Get()) panel->OnReceivedLevelUp(itemId, reply);
    });
}

void CardsDetailPanel::OnReceivedLevelUp(int itemId, const RecordPtr& reply) {
    const auto* rsp = As<SprotoType::PCardLevelUp::response>(reply);
    if (!rsp || rsp->result() != 0) return;
    UpdateLevel(kPageDelay);
    const Item* row = ItemModel::Instance().GetItemById(itemId);
    // The bar advances by the item's effect_1, the same number the tile shows as experience, and
    // does so after the server has accepted the item.
    if (exp_bar) exp_bar->AddExp(static_cast<float>(row ? row->effect_1 : 0), LEVEL_UP_INTERVAL);
    ReadInfo();
    if (info && CardProgress::AtTopLevel(*info, data->rare)) MessageTips::Show(kLevelMaxDoc);
}

void CardsDetailPanel::OnOneLevelUpClick() {
    if (!data || !info || !exp_bar) return;
    // A bar already at its last level has nothing to gain, so the click ends here without a
    // message.
    if (exp_bar->level == exp_bar->level_max) return;
    ReadInfo();
    if (!info) return;
    const ItemProxy* items = ProxyManager::GetProxy<ItemProxy>();
    // The plan is worked out from the record and the held items: which items to spend and how much
    // experience they give together. The lookup answers null when there is no item store.
    CardProgress::LevelUpPlan plan = CardProgress::SelectLevelUpItems(
        *info, cardExps, [items](int id) -> std::shared_ptr<const SprotoType::ItemData> {
            return items ? items->GetItemData(id) : nullptr;
        });
    // Here the bar moves on the click, before the server answers. OnReceivedLevelUpOne therefore
    // adds no experience; doing so would count it twice.
    exp_bar->AddExp(static_cast<float>(plan.gained), LEVEL_UP_INTERVAL);
    if (plan.items.empty()) {
        MessageTips::Show(kNoLevelItemDoc);
        return;
    }
    // A resume still pending from an earlier upgrade would release the popup queue in the middle
    // of this one, so it is cancelled before the pause.
    KillResume();
    PausePop(true);
    Engine::Ref<CardsDetailPanel> self(this);
    CommonCardLevel::RequestCardLevelUpOne(data->id, plan.items, [self](const RecordPtr& reply) {
        if (CardsDetailPanel* panel = self.Get()) panel->OnReceivedLevelUpOne(reply);
    });
}

void CardsDetailPanel::OnReceivedLevelUpOne(const RecordPtr& reply) {
    const auto* rsp = As<SprotoType::PCardLevelUpOne::response>(reply);
    if (!rsp || rsp->result() != 0) {
        // The click paused the queue, so a failed request has to release it at once; the delayed
        // resume is for successful upgrades.
        PausePop(false);
        return;
    }
    Play(kLevelUpSound);
    // The reply lists the items the upgrade changed, and the tile effect of each is restarted.
    // Empty entries and items that never had a tile here are skipped.
    if (rsp->item_op())
        for (const auto& op : *rsp->item_op()) {
            if (!op || !op->data()) continue;
            auto it = levelUpItemEffects.find(op->data()->item_id());
            if (it != levelUpItemEffects.end()) Restart(it->second.Get());
        }
    UpdateLevel(kPageDelay);
    PlayLevelUpEfx();
    ScheduleResume();
}

// The handle is cleared after the kill, so a second call finds nothing to cancel. Level and star
// upgrades share this one timer.
void CardsDetailPanel::KillResume() {
    if (t_level_up) Engine::KillDelayed(*t_level_up);
    t_level_up.reset();
}

void CardsDetailPanel::ScheduleResume() {
    // Popups wait until the upgrade effects have had their time. Unscaled time keeps the wait
    // going even if the game's time scale is lowered or stopped.
    t_level_up = Engine::Delay(kResumeDelay, [] { PausePop(false); }, Engine::DelayOptions().Unscaled().Target(this));
}

// ---- the star page ----

void CardsDetailPanel::UpdateStar(float delay) {
    if (!IsPeople()) return;
    ReadInfo();
    if (!info) return;
    const int count = GetArticleStar(*info);
    const CardProgress::Sections sections = CardProgress::SectionsOf(data->rare);
    // The sections include the one for a card with no star yet, so there is one slot fewer than
    // sections: four sections make three slots.
    const int slots = static_cast<int>(sections.size()) - 1;
    // The section is looked up by the stars already reached, so it holds the price and the gain of
    // the next star. At 0 stars it describes the step to the first.
    const CardSection* section = CardSectionModel::Instance().GetCardSectionByRarityAndSection(data->rare, count);
    if (star_up_rp) {
        star_up_rp->SetNumber(GetCardRp());
        // As the last sibling the number is drawn over the elements beside it.
        star_up_rp->transform()->SetAsLastSibling();
    }
    PanelParts::SetText(star_up_rp_grown, "共鸣度+" + std::to_string(section ? section->rewardRP : 0));
    // The slot shows that the rarity has this star, the star inside it that it is reached. With
    // two slots and a count of 1, slots 0 and 1 show, and only slot 0 holds a star.
    for (int i = 0; i < 3; ++i) {
        PanelParts::SetShown(stars[i].slot, i < slots);
        PanelParts::SetShown(stars[i].star, i < count);
    }
    // Stars can be raised from the top level on; below it the page shows the notice with the
    // button that leads to the level page.
    if (!CardProgress::AtTopLevel(*info, data->rare)) {
        PanelParts::SetShown(star_up, false);
        PanelParts::SetShown(star_up_need_level, true);
        PanelParts::SetShown(star_up_max, false);
        return;
    }
    // Every star is reached. The button goes at once, but star_up stays for the delay because the
    // item effects of the last upgrade hang on its tiles and would vanish with it.
    if (count == slots) {
        PanelParts::SetShown(one_star_up, false);
        After(delay, [this] {
            PanelParts::SetShown(star_up, false);
            PanelParts::SetShown(star_up_need_level, false);
            PanelParts::SetShown(star_up_max, true);
        });
        return;
    }
    PanelParts::SetShown(star_up, true);
    // Switched on explicitly, since the branch for a full set of stars hides this button
    // separately from its page.
    PanelParts::SetShown(one_star_up, true);
    PanelParts::SetShown(star_up_need_level, false);
    PanelParts::SetShown(star_up_max, false);
    const IdDict needed = section ? StringHelper::String2IdDict(section->needItem) : IdDict{};
    const int money = section ? section->needMoney : 0;
    const int gold = playerInfoProxy ? playerInfoProxy->GetAccount(2) : 0;
    PanelParts::SetText(need_money, std::to_string(money));
    if (need_money) {
        // A balance equal to the price counts as enough, in line with the test for canStarUp
        // below.
        need_money->SetColor(gold < money ? kMoneyShort : kMoneyEnough);
        // Comes after the new text, whose width the layout has to take into account.
        UIChildren::FixLayoutGroup(need_money->gameObject()->parent());
    }
    bool itemEnough = true;
    std::vector<CardsDetailItemView*> used;
    // Tiles are filled by index, so the dictionary's entries are copied into a list that can be
    // indexed.
    std::vector<std::pair<int, int>> pairs(needed.begin(), needed.end());
    UIRows::UpdateGroupView<CardsDetailItemView>(star_up_item_temple, static_cast<int>(pairs.size()),
                                                     [&](int i, CardsDetailItemView* tile) {
        const auto [id, need] = pairs[static_cast<std::size_t>(i)];
        // One short item settles the answer, but the remaining tiles are still filled, so there is
        // no early exit.
        if (!tile->Init(id, need)) itemEnough = false;
        used.push_back(tile);
        if (!starUpItemEffects.count(id)) {
            Engine::GameObject* effect = UIEffects::AddEffect("Effect_Card_Upgrade_01", tile->bg ? tile->bg->transform() : tile->transform(), this);
            PanelParts::SetShown(effect, false);
            starUpItemEffects[id] = effect;
        }
        // `id = id` makes real copies for the handler: structured bindings can't be captured by
        // plain name before C++20, and the handler outlives this fill.
        UIInput::AddOnClickEvent(tile->button, this, [this, id = id, need = need] { OnStarTileClick(id, need); }, true);
    });
    HideExtraTiles(star_up_item_temple, used);
    // OnOneStarUpClick reads this flag instead of checking again, so it reflects items and gold as
    // they were at this fill.
    canStarUp = itemEnough && gold >= money;
    if (auto* image = one_star_up->gameObject()->GetOrAddComponent<Engine::Image>())
        PanelParts::SetAtlasSprite(image, canStarUp ? "Com_btn02" : "Com_btn03");
    PanelParts::SetShown(starUpBtnEfx, canStarUp);
}

void CardsDetailPanel::OnStarTileClick(int itemId, int needNum) {
    const ItemProxy* items = ProxyManager::GetProxy<ItemProxy>();
    auto held = items ? items->GetItemData(itemId) : nullptr;
    // Tapping a tile speaks up when the item is short; with enough in hand the tap does nothing.
    if (!held || held->count() < needNum) MessageBox::Show(kStarTileTitleDoc, kStarTileTextDoc);
}

void CardsDetailPanel::OnOneStarUpClick() {
    if (!data) return;
    if (!canStarUp) {
        MessageTips::Show(kStarShortDoc);
        return;
    }
    // Same order as for the level upgrade: cancel an old resume first, then pause the queue for
    // this request.
    KillResume();
    PausePop(true);
    Engine::Ref<CardsDetailPanel> self(this);
    CommonCardLevel::RequestCardUpgrade(data->id, [self](const RecordPtr& reply) {
        if (CardsDetailPanel* panel = self.Get()) panel->OnReceivedStarUp(reply);
    });
}

void CardsDetailPanel::OnReceivedStarUp(const RecordPtr& reply) {
    const auto* rsp = As<SprotoType::PCardUpgrade::response>(reply);
    if (!rsp || rsp->result() != 0) {
        // The failed request gives the popup queue back straight away, because ScheduleResume at
        // the end is not reached.
        PausePop(false);
        return;
    }
    Play(kStarUpSound);
    UpdateStar(kPageDelay);
    if (rsp->item_op())
        for (const auto& op : *rsp->item_op()) {
            if (!op || !op->data()) continue;
            // The effects come from the map UpdateStar fills, keyed by item id; ids without an
            // entry are passed over.
            auto it = starUpItemEffects.find(op->data()->item_id());
            if (it != starUpItemEffects.end()) Restart(it->second.Get());
        }
    ReadInfo();
    const int count = info ? GetArticleStar(*info) : 0;
    // Before the record's push the count is still the old one; at 0 no slot is animated.
    if (count >= 1 && count <= 3) {
        // The count is also the number of the newest star, so a count of 2 animates stars[1] and,
        // further down, restarts starUpStar_2Efx.
        Star& slot = stars[count - 1];
        Restart(slot.efx_1);
        Restart(slot.efx_2);
        if (slot.star_up_animator) slot.star_up_animator->SetTrigger("star_up");
        if (Cards3dView* view = cardView_.Get()) {
            if (Cards3dItemView* face = view->GetCurrentCard(); face && face->star_up_animator)
                face->star_up_animator->SetTrigger("star_up");
            // The newest star on the 3D card drops to the missing look and takes the reached one
            // again after the view's delay, alongside the trigger on the face.
            view->ReplayTopStar();
        }
    }
    // The effect for the whole card plays on each successful upgrade; the numbered ones follow the
    // star count, so at 0 none of them starts.
    Restart(starUpCardEfx);
    if (count == 1) Restart(starUpStar_1Efx);
    if (count == 2) Restart(starUpStar_2Efx);
    if (count == 3) Restart(starUpStar_3Efx);
    MessageTips::Show(kStarUpDoc);
    ScheduleResume();
}

}  // namespace Norvane
