/*
 * Presents a finished chapter in two animated parts and then leads the player onward. InitUI binds
 * the parts, has Classify sort the reward items into rewards_, and builds the lists and attribute
 * charts from that result. OnContinueClick reads rewards_ again to choose where to go. Both
 * buttons start hidden and come back through ShowAfter: btn_next when part two has something to
 * list, otherwise btn_continue. OnNextClick plays the entries FillList made and brings
 * btn_continue after its own delay. Parts are held as Refs and tested before use, so one that was
 * not found is passed over.
 */
#include "storymodes/deepdiving/DeepDivingSettlementPanel.h"

#include "storymodes/deepdiving/DeepDivingSettlementTopicView.h"

#include "articles/service/ArticleProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "engine/media/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/store/ItemExtension.h"
#include "mainscreen/MainPanel.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/CharacterData.h"
#include "storymodes/deepdiving/DeepDivingChapterPanel.h"
#include "storymodes/deepdiving/DeepDivingNewTopicPanel.h"
#include "tables/ArticleAttrModel.h"
#include "tables/CharacterModel.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "tables/SPDialogueModel.h"
#include "tables/TexIconModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/screen/PolygonImage.h"
#include "ui/widgets/ChineseNumberView.h"
#include "ui/widgets/CommonItemView.h"
#include "ui/widgets/ProcessView.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

#include <cmath>

namespace Norvane {

namespace {

// A null object is ignored, so callers can pass a part without checking that it was found.
void SetShown(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// A record list that was never set counts as 0, the same as an empty one.
int Count(const sproto::List<std::int32_t>& list) { return list ? static_cast<int>(list->size()) : 0; }

// Rebuilds the layout at once instead of waiting for the engine's own pass, so sizes are right as
// soon as the entries have been added.
void Relayout(Engine::GameObject* area) {
    if (!area) return;
    if (auto* rect = area->GetComponent<Engine::RectTransform>()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace

// Puts an item into at most one group, going by its table row and not by the item itself. The
// tests run from the special classes to the general one, so their order matters: an attribute item
// with subtype 7 stops in the attribute branch and is dropped, even if its row is visible. Counts
// are stored, not summed, so of two items for the same attribute the last one stands.
DeepDivingSettlementPanel::Rewards DeepDivingSettlementPanel::Classify(const std::vector<RewardItem>& items) {
    Rewards out;
    for (const RewardItem& item : items) {
        const Item* row = ItemModel::Instance().GetItemById(item.item_id);
        // Without a table row the class is unknown, so the item is left out. This also means that
        // the items in the groups have a row.
        if (!row) continue;
        // A dialogue item with another subtype is no topic; it goes on to the visible test and
        // lands in others if its row allows it.
        if (row->type == kTypeDialogue && row->subtype == 0)
            out.topics.push_back(item);
        else if (row->type == kTypeProperty) {
            // An attribute item names one of the six attributes; any other is left out.
            if (row->subtype >= 1 && row->subtype <= 6) out.gains[row->subtype] = item.count;
        } else if (row->type == kTypeRP) {
            // Kept apart from the amount, so the page can tell a resonance item with count 0 from
            // no resonance item.
            out.hasRP = true;
            out.rp = item.count;
        } else if (row->type == kTypeEntry && row->subtype == 1)
            out.entries.push_back(item);
        else if (row->visible)
            out.others.push_back(item);
    }
    return out;
}

// The order of steps matters here: parts are bound first, rewards_ is classified before the lists,
// attributes and button choice read it, and the lists exist before part_2 is laid out.
void DeepDivingSettlementPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DeepDivingSettlementPanelData>(data);
    if (!mData) mData = std::make_shared<DeepDivingSettlementPanelData>();
    Engine::GameObject* root = gameObject();
    animator = root->GetComponent<Engine::Animator>();
    main_title_ = PanelParts::Get<ChineseNumberView>(root, "main_title");
    main_title_people_ = PanelParts::Find<Engine::GameObject>(root, "main_title_people");
    title_ = PanelParts::Get<Engine::Text>(root, "title");
    part_1_ = PanelParts::Find<Engine::GameObject>(root, "part_1");
    part_2_ = PanelParts::Find<Engine::GameObject>(root, "part_2");
    endings_ = PanelParts::Get<ProcessView>(root, "part_1/endings");
    branchs_ = PanelParts::Get<ProcessView>(root, "part_1/branchs");
    events_ = PanelParts::Get<ProcessView>(root, "part_1/events");
    ending_count_ = PanelParts::Get<Engine::Text>(root, "part_1/ending_count");
    branch_count_ = PanelParts::Get<Engine::Text>(root, "part_1/branch_count");
    event_count_ = PanelParts::Get<Engine::Text>(root, "part_1/event_count");
    attributes_on_ = PanelParts::Find<Engine::GameObject>(root, "part_1/attributes_on");
    attribute_off_ = PanelParts::Find<Engine::GameObject>(root, "part_1/attribute_off");
    head_ = PanelParts::Get<Engine::RawImage>(root, "part_1/attributes_on/head");
    name_ = PanelParts::Get<Engine::Text>(root, "part_1/attributes_on/name");
    rp_add_ = PanelParts::Get<Engine::Text>(root, "part_1/attributes_on/rp_add");
    next_ = PanelParts::Get<PolygonImage>(root, "part_1/attributes_on/next");
    last_ = PanelParts::Get<PolygonImage>(root, "part_1/attributes_on/last");
    // Part names count from 1 and the array from 0: attr_tip_1 sits in slot 0, attr_tip_6 in slot
    // 5.
    for (int i = 0; i < 6; ++i)
        attrTips_[static_cast<std::size_t>(i)] = PanelParts::Find<Engine::GameObject>(root, fmt::format("part_1/attributes_on/attr_tip_{}", i + 1));
    btn_next_ = PanelParts::Get<Engine::Button>(root, "btn_next");
    btn_continue_ = PanelParts::Get<Engine::Button>(root, "btn_continue");

    // Effects below the page stay above its layer.
    if (auto* own = root->GetComponent<Engine::Canvas>()) {
        // Child orders are taken as offsets from the page's own: with the page at 100, a child at
        // 2 ends at 102. The page's canvas is skipped, or it would be doubled. The shift is added
        // to the current value, so running it twice on the same objects would raise them twice.
        const int order = own->sortingOrder();
        for (auto* canvas : root->GetComponentsInChildren<Engine::Canvas>())
            if (canvas != own) canvas->SetSortingOrder(canvas->sortingOrder() + order);
        for (auto* renderer : root->GetComponentsInChildren<Engine::Renderer>())
            renderer->SetSortingOrder(renderer->sortingOrder() + order);
    }

    const ArticleAttr* row = mData->articleAttr;
    ArticleProxy* articles = ProxyManager::GetProxy<ArticleProxy>();
    // Stays null without a chapter row, proxy or record. FillCollection then shows zeros and the
    // trigger for full progress is not set.
    articleData = row && articles ? articles->GetArticleById(row->id) : nullptr;
    SetShown(part_1_.Get(), true);
    SetShown(part_2_.Get(), true);
    // A PEOPLE chapter shows main_title_people in place of the chapter number, so the two are
    // never on together. Without a row the chapter counts as an ordinary one, but no number is
    // set.
    const bool people = row && row->type == static_cast<int>(ArticleType::PEOPLE);
    if (ChineseNumberView* number = main_title_.Get()) {
        number->gameObject()->SetActive(!people);
        if (!people && row) number->SetNum(row->chp);
    }
    SetShown(main_title_people_.Get(), people);
    if (Engine::Text* t = title_.Get()) t->SetText(row ? row->cardName : std::string());
    FillCollection();
    // Must come before FillList, FillAttributes and the button choice below, which work from this
    // result.
    rewards_ = Classify(mData->items);
    topicObjs = FillList("part_2/topics", "topic_temple", rewards_.topics, false);
    entryObjs = FillList("part_2/entries", "entry_temple", rewards_.entries, false);
    itemObjs = FillList("part_2/items", "item_temple", rewards_.others, true);
    FillAttributes();
    // FillList has laid out each list by itself; the part around them is rebuilt last because its
    // size can depend on theirs.
    Relayout(part_2_.Get());
    if (Engine::Animator* a = animator.Get()) {
        a->SetTrigger("part_1");
        // Set in addition to "part_1", not in its place: a progress of 99 does not set it, 100
        // does.
        if (articleData && articleData->progress() > 99) a->SetTrigger("part_1_prefact");
    }
    // Both buttons are switched off whatever state they were loaded in, so that ShowAfter alone
    // decides when one appears.
    if (Engine::Button* b = btn_next_.Get()) b->gameObject()->SetActive(false);
    if (Engine::Button* b = btn_continue_.Get()) b->gameObject()->SetActive(false);
    // Resonance and attribute gains belong to part one and do not count here. A reward of only 5
    // resonance leaves this false, and the player gets btn_continue straight away instead of an
    // empty second part.
    const bool more = !rewards_.topics.empty() || !rewards_.entries.empty() || !rewards_.others.empty();
    ShowAfter(more ? btn_next_.Get() : btn_continue_.Get(), nullptr);
}

// Switches hidden off at once and button on after kButtonDelay seconds. Either may be null;
// without a button nothing is scheduled.
void DeepDivingSettlementPanel::ShowAfter(Engine::Button* button, Engine::Button* hidden) {
    if (hidden) hidden->gameObject()->SetActive(false);
    if (!button) return;
    // The callback runs later, when the button may be gone, so it keeps a Ref and tests it again
    // instead of holding the raw pointer.
    Engine::Ref<Engine::Button> ref(button);
    // Unscaled time keeps the wait at one second even while the game's time scale is slowed or
    // zero.
    Engine::Delay(kButtonDelay, [ref] {
        if (Engine::Button* b = ref.Get()) b->gameObject()->SetActive(true);
    }, Engine::DelayOptions().Unscaled().Target(this));
}

// Endings and events are given to their bars as count and maximum, branches as a share from 0 to
// 1. Without a record the counts and maxima are 0, giving "0/0" and "0%".
void DeepDivingSettlementPanel::FillCollection() {
    const auto& r = articleData;
    const int reached = r ? Count(r->endings()) : 0, endingMax = r ? r->ending_count() : 0;
    const int read = r ? Count(r->blocks()) : 0, blockMax = r ? r->block_count() : 0;
    const int events = r ? Count(r->events()) : 0, eventMax = r ? r->event_count() : 0;
    // A chapter without blocks has no share: 0 %, never 0 / 0.
    const float share = blockMax > 0 ? static_cast<float>(read) / static_cast<float>(blockMax) : 0.f;
    if (ProcessView* v = endings_.Get()) v->Init("结局", reached, endingMax);
    if (ProcessView* v = branchs_.Get()) v->Init("分支", share);
    if (ProcessView* v = events_.Get()) v->Init("事件", events, eventMax);
    if (Engine::Text* t = ending_count_.Get()) t->SetText(fmt::format("{}/{}", reached, endingMax));
    // Rounded down so that 100% is not claimed early: 199 of 200 blocks is 99.5 and reads 99%. The
    // small addition makes up for float error, so a product of 28.99999 still reads 29.
    if (Engine::Text* t = branch_count_.Get()) t->SetText(fmt::format("{}%", static_cast<int>(std::floor(share * 100.f + 1e-4f))));
    if (Engine::Text* t = event_count_.Get()) t->SetText(fmt::format("{}/{}", events, eventMax));
}

// Clones the template named temple once per item inside the area and returns the clones in item
// order, which is the order PlayListAnimation plays them in. An empty list hides the area and
// returns nothing. rewardCell chooses between a CommonItemView filled here and a topic view that
// fills itself.
std::vector<Engine::Ref<Engine::GameObject>> DeepDivingSettlementPanel::FillList(const char* area, const char* temple,
                                                                                const std::vector<RewardItem>& items,
                                                                                bool rewardCell) {
    std::vector<Engine::Ref<Engine::GameObject>> made;
    Engine::GameObject* holder = PanelParts::Find<Engine::GameObject>(gameObject(), area);
    if (!holder) return made;
    holder->SetActive(!items.empty());
    Engine::GameObject* model = PanelParts::Find<Engine::GameObject>(holder, temple);
    if (!model || items.empty()) return made;
    for (const RewardItem& item : items) {
        const Item* row = ItemModel::Instance().GetItemById(item.item_id);
        Engine::GameObject* copy = Engine::Instantiate(*model, holder);
        copy->SetName(std::to_string(item.item_id));
        copy->SetActive(true);
        if (rewardCell) {
            auto* cell = copy->GetComponent<CommonItemView>();
            if (cell && row) {
                if (auto bg = ItemExtension::GetItemBg(*row); bg && cell->bg) cell->bg->SetSprite(bg->name, bg->size);
                if (auto icon = ItemExtension::GetItemIcon(*row); icon && cell->icon) {
                    cell->icon->SetSprite(icon->name, icon->size);
                    // Has to follow SetSprite, since the native size is that of the sprite now
                    // set.
                    cell->icon->SetNativeSize();
                }
                if (Engine::Image* role = cell->role.Get()) {
                    // The character mark shows only for items tied to a character; chr 0 hides it.
                    role->gameObject()->SetActive(row->chr > 0);
                    if (auto badge = row->chr > 0 ? ItemExtension::GetItemCharacterIcon(*row) : nullptr) {
                        role->SetSprite(badge->name, badge->size);
                        role->SetNativeSize();
                    }
                }
                if (Engine::Text* num = cell->num.Get()) {
                    // A count of 1 is not written out, and the frame around the number goes with
                    // it. If the number sits directly on the cell, its parent is the cell itself,
                    // which must stay visible, hence the comparison with copy.
                    Engine::Transform* frame = num->transform()->parent();
                    const bool many = item.count > 1;
                    num->gameObject()->SetActive(many);
                    if (frame && frame->gameObject() != copy) frame->gameObject()->SetActive(many);
                    num->SetText(std::to_string(item.count));
                }
                if (Engine::Text* name = cell->name.Get()) name->SetText(row->name);
            }
        } else {
            // The template needs no topic view of its own; one is added to the copy when it is
            // absent.
            copy->GetOrAddComponent<DeepDivingSettlementTopicView>()->Init(item);
        }
        made.emplace_back(copy);
    }
    // Switched off only after the copies are made and before the layout is rebuilt, so the
    // template takes up no room among them.
    model->SetActive(false);
    Relayout(holder);
    return made;
}

// The player's record is taken to hold the values after the reading, so next_ gets them as they
// are and last_ gets them less the gain. Head, name, resonance and marks are set before the record
// is looked up, and so appear without one.
void DeepDivingSettlementPanel::FillAttributes() {
    const ArticleAttr* row = mData->articleAttr;
    // Resonance alone is enough to show the attribute area, even when no attribute rose.
    const bool on = rewards_.hasRP || !rewards_.gains.empty();
    SetShown(attributes_on_.Get(), on);
    SetShown(attribute_off_.Get(), !on);
    const int chr = row ? row->chr : 0;
    if (Engine::RawImage* head = head_.Get()) {
        // The picture "Textures/Texture/Character/img_spdicon_role0<chr>": the texture folder is the model's own.
        auto texture = TexIconModel::Instance().GetTextureByName(fmt::format("img_spdicon_role0{}", chr), "Character");
        head->SetTexture(texture ? texture->name() : std::string());
    }
    if (Engine::Text* t = name_.Get())
        if (const Character* c = CharacterModel::Instance().GetCharacterById(chr)) t->SetText(c->name);
    if (Engine::Text* t = rp_add_.Get()) {
        t->gameObject()->SetActive(rewards_.hasRP);
        if (rewards_.hasRP) t->SetText(DocModel::Instance().GetDocContentById(kDocRP) + "+" + std::to_string(rewards_.rp));
    }
    for (auto& tip : attrTips_) SetShown(tip.Get(), false);
    // The marks were all switched off just before, so only gained attributes keep one. Classify
    // lets in keys 1 to 6 only, which keeps attr - 1 inside the array of six.
    for (const auto& [attr, gain] : rewards_.gains) SetShown(attrTips_[static_cast<std::size_t>(attr - 1)].Get(), true);
    PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    const auto record = player ? player->GetCharacterInfoById(chr) : nullptr;
    if (!record) return;
    // The order is the attribute numbering: position 0 is attribute 1, courage. The loop uses i
    // for the chart and i + 1 for the gains, so reordering this list would pair values with the
    // wrong gains.
    const int values[] = {record->courage(), record->wisdom(), record->tenacity(),
                          record->kindness(), record->temperance(), record->transcendence()};
    for (int i = 0; i < 6; ++i) {
        const auto gain = rewards_.gains.find(i + 1);
        const float now = static_cast<float>(values[i]);
        if (PolygonImage* p = next_.Get()) p->SetValue(i, now);
        // Courage at 10 with a gain of 2 gives 8 here and 10 on next_. An attribute without a gain
        // has the same value on both charts.
        if (PolygonImage* p = last_.Get()) p->SetValue(i, now - (gain != rewards_.gains.end() ? static_cast<float>(gain->second) : 0.f));
    }
}

void DeepDivingSettlementPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(btn_next_.Get(), this, [this] { OnNextClick(); });
    UIInput::AddOnClickEvent(btn_continue_.Get(), this, [this] { OnContinueClick(); });
}

void DeepDivingSettlementPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    if (AudioManager* audio = AudioManager::Instance()) audio->StopBgm(false);
}

// The button is hidden first, so a second click cannot start the list animations again. The three
// routines run side by side, and btn_continue appears after its own delay without waiting for
// them.
void DeepDivingSettlementPanel::OnNextClick() {
    if (Engine::Button* b = btn_next_.Get()) b->gameObject()->SetActive(false);
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("part_2");
    // The numbers are frames: topics play at 32, 34, 36, entries at 36, 41, 46 and items at 49,
    // 66, 83. A long list can still be playing when btn_continue appears.
    StartCoroutine(PlayListAnimation(topicObjs, 32, 2));
    StartCoroutine(PlayListAnimation(entryObjs, 36, 5));
    StartCoroutine(PlayListAnimation(itemObjs, 49, 17));
    ShowAfter(btn_continue_.Get(), nullptr);
}

// The list is passed by value on purpose: the coroutine keeps its own copy between frames, so
// ClearUIComponents can empty the member lists while it runs.
Engine::Routine DeepDivingSettlementPanel::PlayListAnimation(std::vector<Engine::Ref<Engine::GameObject>> list, int delay, int interval) {
    for (int i = 0; i < delay; ++i) co_await Engine::NextFrame{};
    for (const auto& entry : list) {
        // An entry may vanish between two frames, so each is tested when its turn comes. The
        // interval is waited out either way, which keeps the rhythm of the rest.
        if (Engine::GameObject* go = entry.Get())
            if (auto* a = go->GetComponent<Engine::Animator>()) a->SetTrigger("play");
        for (int i = 0; i < interval; ++i) co_await Engine::NextFrame{};
    }
}

void DeepDivingSettlementPanel::OnContinueClick() {
    const ArticleAttr* row = mData->articleAttr;
    MainPanel* main = UIMgr::GetPanel<MainPanel>();
    // A standing-picture dialogue goes before new topics: with spId above 0 the pop-up is skipped,
    // even if the dialogue row or the main panel is not found and no room is entered.
    if (mData->spId > 0) {
        const SPDialogue* dialogue = SPDialogueModel::Instance().GetSPDialogueById(mData->spId);
        if (dialogue && dialogue->chr > 0 && main) {
            UIMgr::ClosePanel("DeepDivingChapterPanel", false);
            main->EnterPlayerRoom(dialogue->chr);
        }
    } else if (!rewards_.topics.empty()) {
        if (main) main->noPopup(true);
        auto data = std::make_shared<DeepDivingNewTopicPanelData>();
        data->roleId = row ? row->chr : 0;
        data->topics = rewards_.topics;
        UIMgr::OpenPanel<DeepDivingNewTopicPanel>(UILevel::Level2, data, false);
    }
    // The page closes itself first, so that the last panel on Level1 is then the one beneath it.
    // The pop-up was opened on Level2 and is not touched by this.
    CloseSelf(false);
    UIMgr::CloseLastPanel(UILevel::Level1, false);
}

void DeepDivingSettlementPanel::ClearUIComponents() {
    topicObjs.clear();
    entryObjs.clear();
    itemObjs.clear();
    animator = nullptr;
    main_title_ = nullptr;
    btn_next_ = nullptr;
    btn_continue_ = nullptr;
}

Engine::Text* DeepDivingSettlementPanel::branchCount() const { return branch_count_.Get(); }
Engine::Button* DeepDivingSettlementPanel::btnNext() const { return btn_next_.Get(); }
Engine::Button* DeepDivingSettlementPanel::btnContinue() const { return btn_continue_.Get(); }
// Takes the attribute number, not the array index: 1 gives slot 0, and anything outside 1 to 6
// gives null.
Engine::GameObject* DeepDivingSettlementPanel::attrTip(int attr) const {
    return attr >= 1 && attr <= 6 ? attrTips_[static_cast<std::size_t>(attr - 1)].Get() : nullptr;
}
PolygonImage* DeepDivingSettlementPanel::next() const { return next_.Get(); }
PolygonImage* DeepDivingSettlementPanel::last() const { return last_.Get(); }
Engine::GameObject* DeepDivingSettlementPanel::part2() const { return part_2_.Get(); }

NORVANE_REGISTER_PANEL(DeepDivingSettlementPanel)

}  // namespace Norvane
