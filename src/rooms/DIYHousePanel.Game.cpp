// The donut game of the DIY shop: the making view, the picks, the plate's drag into the gift box,
// the score and the customer's reaction. See DIYHousePanel.h.
#include "rooms/DIYHousePanel.h"

#include "ui/panels/PanelParts.h"
#include "core/util/IEnumerableExtension.h"
#include "core/util/StringHelper.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "figures/CharacterSkeleton.h"
#include "figures/CharacterSkeletonManager.h"
#include "figures/SPDRoleContentView.h"
#include "items/rewards/RewardExtension.h"
#include "outfits/AvatarSystem.h"
#include "protocol/SprotoType/DIYActivityData.h"
#include "protocol/SprotoType/DIYData.h"
#include "protocol/SprotoType/ItemData.h"
#include "rooms/DIYHouse.h"
#include "rooms/DIYHouseFoodSlot.h"
#include "rooms/DonutMakingModel.h"
#include "rooms/RoomDialogue.h"
#include "tables/CharacterModel.h"
#include "tables/DocModel.h"
#include "ui/dialogs/DialogTables.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/QUIManager.h"
#include "ui/screen/UIEffect.h"
#include "ui/widgets/Dragable.h"
#include "ui/widgets/Dropable.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Norvane {
namespace {

using SprotoType::DIYActivityData;

// Tween ids, as opposed to the positions below. The fade id lets OpenDonutGame kill a main view
// fade that is still running before it starts a new one under the same id.
constexpr const char* kTipsMove = "DIY_TIPS_MOVE";
constexpr const char* kMainViewFade = "DIY_MAINVIEW_FADE";
// Local position the food root is put back to by OpenDonutGame and OnremakeBtnClick, since
// dragging and OnPlateDropped move it away.
constexpr Engine::Vector3 kFoodRootHome{-4.8f, 11.9f, 0};
// Local x of the plate, moved through LocalMoveX. Layers are changed or hidden while the plate
// stands at the out position.
constexpr float kPlateOutX = 360;
constexpr float kPlateInX = -9.7f;
// Anchored x of the slot tray, moved through MoveX. The slots are refilled between an out move and
// the next in move.
constexpr float kBoxInX = -69;
constexpr float kBoxOutX = -425;
constexpr float kGiftboxHiddenX = -600;
constexpr float kGiftboxShownX = -212;
constexpr float kCustomerStartX = 750;

// Sets the anchored x and keeps y. A null rect is skipped, so callers can pass an unbound part
// straight in.
void SetX(Engine::RectTransform* rect, float x) {
    if (!rect) return;
    Engine::Vector2 p = rect->anchoredPosition();
    p.x = x;
    rect->SetAnchoredPosition(p);
}

// The target's y is read when the tween is built, not when it starts, so a y change made in
// between is undone by the move. Unlike SetX it dereferences rect unchecked: test for null first.
Engine::TweenRef MoveX(Engine::RectTransform* rect, float x, float duration) {
    Engine::Vector2 p = rect->anchoredPosition();
    p.x = x;
    return Engine::UiTweens::AnchorPos(rect, p, duration);
}

// Works on the local position, where MoveX works on the anchored one, so the constants of the two
// are not interchangeable. The transform must not be null.
Engine::TweenRef LocalMoveX(Engine::Transform* t, float x, float duration) {
    Engine::Vector3 p = t->localPosition();
    p.x = x;
    return Engine::Tweens::LocalMove(t, p, duration);
}

// Despite the name this writes the anchored y, not the local position.
void SetLocalY(Engine::RectTransform* rect, float y) {
    if (!rect) return;
    Engine::Vector2 p = rect->anchoredPosition();
    p.y = y;
    rect->SetAnchoredPosition(p);
}

// Without a value for blocks the group's raycast blocking stays as it was and just the alpha
// changes.
void SetGroup(Engine::CanvasGroup* group, float alpha, std::optional<bool> blocks = std::nullopt) {
    if (!group) return;
    group->SetAlpha(alpha);
    if (blocks) group->SetBlocksRaycasts(*blocks);
}

// An empty child name means the part itself. A missing object, animator or controller makes this a
// no-op, so the sequences run on with their timing unchanged.
void PlayState(Engine::Component* part, std::string_view child, std::string_view state) {
    if (!part) return;
    Engine::GameObject* go = child.empty() ? part->gameObject() : PanelParts::Find<Engine::GameObject>(part->gameObject(), child);
    Engine::Animator* animator = go ? go->GetComponent<Engine::Animator>() : nullptr;
    if (animator && animator->hasController()) animator->Play(state);
}

// Text for the click log. The replace handler matters: with the default one, dump throws on a
// string that is not valid UTF-8.
std::string RowJson(const DonutMaking& row) {
    nlohmann::json j{{"id", row.id},     {"type", row.type}, {"subType", row.subType},
                     {"name", row.name}, {"icon", row.icon}, {"resource", row.resource}};
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// Anchored emoji position by customer id (chr). OnFinished leaves the emoji where it was created
// when the id has no entry.
const std::map<int, Engine::Vector2> DIYHousePanel::roleEmojiPos{
    {1, {137, 435}}, {2, {143, 335}}, {3, {205, 335}}, {4, {196, 335}}};

// Picks are matched by position: the first against type1, the second against type2, the third
// against type3. With type1 "101;102", type2 "201" and type3 "301", the picks 101, 202, 301 score
// 2. Missing picks earn nothing and picks past the third are ignored, so the result lies between 0
// and 3.
int DIYHousePanel::Score(const DonutQuest& quest, const std::vector<int>& choose) {
    const std::string* accepted[] = {&quest.type1, &quest.type2, &quest.type3};
    int result = 0;
    for (std::size_t k = 0; k < choose.size() && k < 3; ++k) {
        // Whole ids: a list naming 1012 does not accept 101.
        const std::vector<int> ids = StringHelper::String2IdList(*accepted[k], ';');
        if (std::find(ids.begin(), ids.end(), choose[k]) != ids.end()) ++result;
    }
    return result;
}

const char* DIYHousePanel::EmojiOf(int result) {
    switch (result) {
        case 3: return "Effect_Emoji03";
        case 2: return "Effect_Emoji01";
        case 1: return "Effect_Emoji02";
        // Covers 0 as well as any value outside 1 to 3.
        default: return "Effect_Emoji04";
    }
}

// A perfect score has one fixed dialogue id. The lower scores draw at random from a ';' list, so
// two calls with the same arguments may differ. OnFinished therefore calls it once and keeps the
// id.
int DIYHousePanel::DialogueOf(const DonutQuest& quest, int result) {
    if (result == 3) return quest.SPDlgPerfect;
    const std::string& list = result == 2 ? quest.SPDlgGood : result == 1 ? quest.SPDlgBad : quest.SPDlgWorst;
    const std::vector<int> ids = StringHelper::String2IdList(list, ';');
    // -1 tells OnFinished to skip the dialogue and go straight to the rewards.
    if (ids.empty()) return -1;
    return IEnumerableExtension::GetRandomItem(ids);
}

// The index is zero-based. Out of range gives null, just like a slot that was not bound, so
// callers need one check.
DIYHouseFoodSlot* DIYHousePanel::foodSlot(int index) const {
    return index >= 0 && index < 4 ? foodSlots[static_cast<std::size_t>(index)].Get() : nullptr;
}
Dragable* DIYHousePanel::dragablePlate() const { return dragablePlate_.Get(); }
Dropable* DIYHousePanel::dropableGiftbox() const { return dropableGiftbox_.Get(); }
// Zero-based too: index 0 is the child named foodlevel1, the layer of the first pick.
Engine::Image* DIYHousePanel::foodlevel(int index) const {
    return index >= 0 && index < 3 ? foodlevels_[static_cast<std::size_t>(index)].Get() : nullptr;
}
Engine::CanvasGroup* DIYHousePanel::makeView() const { return makeView_.Get(); }
Engine::GameObject* DIYHousePanel::tipsstate1() const { return tipsstate1_ ? tipsstate1_->gameObject() : nullptr; }
Engine::GameObject* DIYHousePanel::tipsstate2() const { return tipsstate2_ ? tipsstate2_->gameObject() : nullptr; }
Engine::Text* DIYHousePanel::tipsdesc() const { return tipsdesc_.Get(); }
Engine::Text* DIYHousePanel::question() const { return question_.Get(); }
Engine::GameObject* DIYHousePanel::npcGo() const { return npcGo_.Get(); }

// The sequences here switch the mask on when they begin, and the making steps switch it off in
// their last callback. A new exit path has to switch it off as well, as OnShowTipsBtnClick does
// when its first tip part is missing.
void DIYHousePanel::SetMask(bool on) {
    if (Engine::GameObject* m = mask_.Get()) m->SetActive(on);
}

// Looks up the making view's parts by path and prepares the drag pair, the effects and the hidden
// stage. makeView_ and mask_ are used here but not looked up, so they have to be bound beforehand.
void DIYHousePanel::BindMakeView() {
    chrAvatar_ = PanelParts::Get<AvatarSystem>(this, "makeView/chrAvatar");
    if (AvatarSystem* avatar = chrAvatar_.Get()) avatar->chrParent = avatar->transform();
    tab_ = PanelParts::Get<Engine::CanvasGroup>(this, "makeView/tab");
    headicon_ = PanelParts::Get<Engine::Image>(this, "makeView/tab/headicon");
    nameicon_ = PanelParts::Get<Engine::Image>(this, "makeView/tab/nameicon");
    question_ = PanelParts::Get<Engine::Text>(this, "makeView/tab/question");
    tips_ = PanelParts::Get<Engine::CanvasGroup>(this, "makeView/tips");
    tipsstate1_ = PanelParts::Get<Engine::RectTransform>(this, "makeView/tips/tipsstate1");
    tipsicon1_ = PanelParts::Get<Engine::Image>(this, "makeView/tips/tipsstate1/tipsicon1");
    tipsleft1_ = PanelParts::Get<Engine::Text>(this, "makeView/tips/tipsstate1/tipsleft1");
    tipsstate2_ = PanelParts::Get<Engine::RectTransform>(this, "makeView/tips/tipsstate2", PanelParts::kHidden);
    tipsicon2_ = PanelParts::Get<Engine::Image>(this, "makeView/tips/tipsstate2/tipsicon2");
    tipsleft2_ = PanelParts::Get<Engine::Text>(this, "makeView/tips/tipsstate2/tipsleft2");
    tipsdesc_ = PanelParts::Get<Engine::Text>(this, "makeView/tips/tipsstate2/tipsdesc");
    showTipsBtn_ = PanelParts::Get<Engine::Button>(this, "makeView/tips/showTipsBtn");
    giftbox_ = PanelParts::Get<Engine::RectTransform>(this, "makeView/giftbox");
    foodroot_ = PanelParts::Get<Engine::RectTransform>(this, "makeView/foodroot");
    foodplate_ = PanelParts::Get<Engine::RectTransform>(this, "makeView/foodroot/foodplate");
    // Child names count from 1, the array from 0.
    for (std::size_t i = 0; i < foodlevels_.size(); ++i)
        foodlevels_[i] = PanelParts::Get<Engine::Image>(
            this, "makeView/foodroot/foodplate/foodlevel" + std::to_string(i + 1), PanelParts::kHidden);
    box_ = PanelParts::Get<Engine::RectTransform>(this, "makeView/box");
    for (std::size_t i = 0; i < foodSlots.size(); ++i) {
        foodSlots[i] = PanelParts::Get<DIYHouseFoodSlot>(this, "makeView/box/foodSlot" + std::to_string(i + 1));
        // The index is captured by value, so the handler of foodSlot3 keeps passing 2 after the
        // loop has moved on.
        if (DIYHouseFoodSlot* slot = foodSlots[i].Get())
            UIInput::AddOnClickEvent(slot->slotBtn(), this, [this, i] { OnFoodSlotClick(static_cast<int>(i)); });
    }
    remakeBtn_ = PanelParts::Get<Engine::Button>(this, "makeView/remakeBtn");
    finalGift_ = PanelParts::Get<Engine::RectTransform>(this, "makeView/finalGift");
    finalGiftImage_ = PanelParts::Get<Engine::Image>(this, "makeView/finalGift");

    // The plate and the box wait switched off until the box is open.
    if (Engine::RectTransform* root = foodroot_.Get()) {
        dragablePlate_ = root->gameObject()->GetOrAddComponent<Dragable>();
        dragablePlate_->SetEnabled(false);
    }
    if (Engine::RectTransform* box = giftbox_.Get()) {
        dropableGiftbox_ = box->gameObject()->GetOrAddComponent<Dropable>();
        Dropable* drop = dropableGiftbox_.Get();
        // A drop point already set is kept. Otherwise the child "dropPoint" is used, and failing
        // that the gift box itself, so the drop point is set in the end.
        if (!drop->dropPoint) {
            Engine::GameObject* point = PanelParts::Find<Engine::GameObject>(box->gameObject(), "dropPoint");
            drop->dropPoint = point ? point->transform() : box;
        }
        // Both switches go together: GiftBoxStage turns them on, OnPlateDropped and
        // OnremakeBtnClick turn them off.
        drop->candrop = false;
        drop->SetEnabled(false);
    }
    if (Engine::CanvasGroup* make = makeView_.Get()) make->gameObject()->GetOrAddComponent<UIEffect>()->Init(this);
    if (Engine::GameObject* m = mask_.Get()) m->GetOrAddComponent<UIEffect>()->Init(this);

    // The stage that gives each character's place and scale (never shown).
    if (auto stage = Engine::Resources::LoadTemplate(std::string(SPDRoleContentView::kTemplatePath))) {
        if (Engine::GameObject* go = Engine::Instantiate(*stage, gameObject())) {
            go->SetName("spdRoleContent");
            // Stays inactive because the code just reads positions and scales from its marks.
            go->SetActive(false);
            spdRoleContent_ = go->GetComponent<SPDRoleContentView>();
        }
    }
    // Not fatal: InitNPC and SetUpCustomer skip the placement when there is no stage.
    if (!spdRoleContent_) Log("no stage template; characters keep their holders' places");
}

// Creates the shop owner's figure once. npcGo_ is set at the very end, so a call that failed
// leaves it null and a later call tries again. Call it after BindMakeView, which loads the stage
// the figure is placed by.
void DIYHousePanel::InitNPC() {
    if (npcGo_) return;
    const Character* row = CharacterModel::Instance().GetCharacterById(kOwnerChr);
    if (!row || row->skeleton.empty()) {
        Log("no figure for the shop owner " + std::to_string(kOwnerChr));
        return;
    }
    CharacterSkeleton* owner = CharacterSkeletonManager::Instance().Create(row->skeleton);
    if (!owner) return;
    owner->Init({});
    owner->SetParent(npcAvatar_.Get());
    if (SPDRoleContentView* stage = spdRoleContent_.Get())
        if (Engine::Transform* mark = stage->GetReference(SPDialogPosition::LEFT, CharEnum::Npc5)) {
            // The position is copied in world space, since the mark and the figure have different
            // parents. It has to follow SetParent. The scale is copied as a local value.
            owner->transform()->SetPosition(mark->position());
            owner->transform()->SetLocalScale(mark->localScale());
        }
    // Figures sit 5 above the panel's sort index, and the drag hint sits 10 above it.
    owner->gameObject()->GetOrAddComponent<UIEffect>()->Init(SortIndex() + 5);
    owner->gameObject()->SetActive(true);
    npcGo_ = owner->gameObject();
}

// Makes an order current. The order and its quest row are replaced together, and just when the row
// exists. On failure both keep their former values, so the pair never comes from two different
// orders.
bool DIYHousePanel::TakeOrder(const std::shared_ptr<DIYActivityData>& order) {
    const DonutQuest* row = order ? DonutQuestModel::Instance().GetDonutQuestById(static_cast<int>(order->donut_quest_id()))
                                  : nullptr;
    if (!row) {
        Log("no DonutQuest row for order " + std::to_string(order ? order->donut_quest_id() : 0));
        return false;
    }
    _CurrentQuestData = order;
    // A copy of the table row, which the click, score and dialogue code reads later.
    _CurrentQuest = *row;
    return true;
}

// Shows the customer of _CurrentQuest, so TakeOrder must have succeeded first.
void DIYHousePanel::SetUpCustomer() {
    AvatarSystem* avatar = chrAvatar_.Get();
    if (!avatar) return;
    // The avatar is reused from order to order: the former customer is released before the next
    // one is set up.
    avatar->UnInit();
    avatar->Init(_CurrentQuest.chr, false, nullptr);
    CharacterSkeleton* figure = avatar->characterSkeleton();
    if (!figure) return;
    figure->gameObject()->GetOrAddComponent<UIEffect>()->Init(SortIndex() + 5);
    if (SPDRoleContentView* stage = spdRoleContent_.Get())
        if (Engine::Transform* mark = stage->GetReference(SPDialogPosition::MIDDLE, static_cast<CharEnum>(_CurrentQuest.chr))) {
            figure->transform()->SetPosition(mark->position());
            figure->transform()->SetLocalScale(mark->localScale());
        }
}

// Counts as 0 tips left while there is no DIY data yet.
std::string DIYHousePanel::TipCountText() const {
    return DocModel::Instance().GetDocFormatById(kTipCountDoc, _DIYData ? _DIYData->prompt() : 0);
}

// Icon 0 stands for at least one tip left, icon 1 for none or for missing data.
const char* DIYHousePanel::TipIcon() const { return tipsiconstr[_DIYData && _DIYData->prompt() >= 1 ? 0 : 1]; }

// Reads _CurrentQuest, so it belongs after TakeOrder.
void DIYHousePanel::FillHeader() {
    PanelParts::SetText(question_.Get(), _CurrentQuest.questDoc);
    // The icon ids are computed from the customer id: for chr 2 the head icon is 2 * 100 + 11001 =
    // 11201 and the name icon 2 + 510 = 512.
    PanelParts::SetAtlasIcon(headicon_.Get(), _CurrentQuest.chr * 100 + 11001);
    PanelParts::SetAtlasIcon(nameicon_.Get(), _CurrentQuest.chr + 510, true);
}

// Offers the choices of one step. The type is the step number, and subType narrows the rows to
// those that go with the previous pick. With three rows, slots 0 to 2 are filled and slot 3 is
// hidden.
void DIYHousePanel::FillSlots(int type, int subType) {
    const std::vector<const DonutMaking*> rows = DonutMakingModel::Instance().GetMakingsByStep(type, subType);
    for (std::size_t i = 0; i < foodSlots.size(); ++i) {
        DIYHouseFoodSlot* slot = foodSlots[i].Get();
        if (!slot) continue;
        // A shorter set leaves the unused slots hidden.
        const bool used = i < rows.size() && rows[i];
        slot->gameObject()->SetActive(used);
        // Hidden slots are not re-initialised and keep the row they had before.
        if (used) slot->Init(*rows[i]);
    }
}

// Resets the step and the choices but not choose_. Callers clear the picks themselves, otherwise
// old ones would shift the positions that Score compares.
void DIYHousePanel::Step1() {
    makeStep_ = 1;
    FillSlots(1, 1);
}

void DIYHousePanel::HideLayers() {
    for (const auto& layer : foodlevels_)
        if (Engine::Image* picture = layer.Get()) picture->gameObject()->SetActive(false);
}

// Starts a new order with the full entrance. State and start positions are set at once, then a
// sequence brings in the figures, the tips and the header. If the order has no quest row the view
// is left as it is. questId is used for the log alone.
void DIYHousePanel::OpenDonutGame(const std::shared_ptr<DIYActivityData>& order, int questId) {
    if (!TakeOrder(order)) return;
    Log("making order " + std::to_string(questId));
    SetMask(true);
    SetUpCustomer();
    AvatarSystem* avatar = chrAvatar_.Get();
    auto* holder = avatar ? dynamic_cast<Engine::RectTransform*>(avatar->transform()) : nullptr;
    // Placed off to the side now, so that the sequence can slide the customer in to x 0.
    SetX(holder, kCustomerStartX);

    // At once: the making view takes over with the first choices.
    for (const auto& slot : foodSlots)
        if (DIYHouseFoodSlot* s = slot.Get())
            if (Engine::Image* icon = s->foodicon()) icon->gameObject()->SetActive(false);
    HideLayers();
    if (Engine::CanvasGroup* main = mainView_.Get()) {
        Engine::Tweens::Kill(kMainViewFade);
        Engine::UiTweens::Fade(main, 0, 0.5f).SetId(kMainViewFade);
        // Taken at once and not after the fade, so the main view does not catch clicks during the
        // half second in which it is still partly visible.
        main->SetBlocksRaycasts(false);
    }
    SetGroup(tab_.Get(), 0);
    SetGroup(tips_.Get(), 0);
    auto* tipsRect = tips_ ? dynamic_cast<Engine::RectTransform*>(tips_->transform()) : nullptr;
    // Start point of the slide: the sequence later moves the tips up from y -204 to 0.
    if (tipsRect) tipsRect->SetAnchoredPosition({0, -204});
    SetGroup(makeView_.Get(), 1, true);
    Step1();
    // The previous game may have left the plate at the gift box's drop point.
    if (Engine::RectTransform* root = foodroot_.Get()) root->SetLocalPosition(kFoodRootHome);
    SetX(giftbox_.Get(), kGiftboxHiddenX);
    SetX(box_.Get(), kBoxInX);
    FillHeader();
    // Score pairs picks by position, so a leftover pick would push the new ones out of place.
    choose_.clear();
    SetLocalY(tipsstate1_.Get(), 0);
    PanelParts::SetShown(tipsstate1_.Get(), true);
    PanelParts::SetText(tipsleft1_.Get(), TipCountText());
    PanelParts::SetAtlasSprite(tipsicon1_.Get(), TipIcon());
    PanelParts::SetShown(tipsstate2_.Get(), false);

    CharacterSkeleton* figure = avatar ? avatar->characterSkeleton() : nullptr;
    // Owner 1 s, customer 1 s, pause 1 s, tips 0.5 s, header 0.5 s: with the parts present the
    // mask is lifted after 4 s.
    Engine::Sequence seq = Engine::Tweens::NewSequence();
    if (Engine::RectTransform* npc = npcAvatar_.Get()) seq.Append(LocalMoveX(npc, kNpcStartX, 1));
    if (holder) {
        seq.Append(LocalMoveX(holder, 0, 1));
        if (figure) {
            figure->SetAlpha(0);
            seq.Join(figure->DOFade(1, 0.5f));
        }
    } else {
        // Stands in for the customer's walk, so the later steps keep their timing.
        seq.AppendInterval(1);
    }
    seq.AppendInterval(1);
    if (Engine::CanvasGroup* t = tips_.Get()) seq.Append(Engine::UiTweens::Fade(t, 1, 0.5f));
    if (Engine::CanvasGroup* t = tab_.Get()) seq.Append(Engine::UiTweens::Fade(t, 1, 0.5f));
    if (tipsRect) seq.Join(Engine::UiTweens::AnchorPos(tipsRect, {0, 0}, 0.5f));
    seq.AppendCallback([this] { SetMask(false); });
    seq.SetTarget(this);
}

// Resumes an order already in progress without the entrance. The first order with state 1 is
// taken. If it has no quest row the result is false and no further order is tried. Picks are not
// restored: the donut starts again at step 1 with choose_ empty.
bool DIYHousePanel::checkHasQuesting() {
    std::shared_ptr<DIYActivityData> inProgress;
    if (_DIYData && _DIYData->activity_data())
        for (const auto& order : *_DIYData->activity_data())
            if (order && order->state() == 1) {
                inProgress = order;
                break;
            }
    if (!inProgress || !TakeOrder(inProgress)) return false;
    Log("resuming order " + std::to_string(_CurrentQuest.id));
    SetUpCustomer();
    Step1();
    HideLayers();
    SetGroup(mainView_.Get(), 0, false);
    SetGroup(makeView_.Get(), 1, true);
    SetGroup(tab_.Get(), 1);
    SetGroup(tips_.Get(), 1);
    FillHeader();
    if (tips_)
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(tips_->transform())) rect->SetAnchoredPosition({0, 0});
    // The tip of this order was already opened, so its text is shown directly, without another
    // RequestShowTips.
    if (_CurrentQuestData->show_prompt() == 1) {
        PanelParts::SetShown(tipsstate1_.Get(), false);
        if (Engine::RectTransform* state2 = tipsstate2_.Get()) state2->SetAnchoredPosition({0, 0});
        PanelParts::SetShown(tipsstate2_.Get(), true);
        PanelParts::SetText(tipsleft2_.Get(), TipCountText());
        PanelParts::SetText(tipsdesc_.Get(), _CurrentQuest.remindDoc);
        PanelParts::SetAtlasSprite(tipsicon2_.Get(), TipIcon());
    } else {
        if (Engine::RectTransform* state1 = tipsstate1_.Get()) state1->SetAnchoredPosition({0, 0});
        PanelParts::SetShown(tipsstate1_.Get(), true);
        PanelParts::SetText(tipsleft1_.Get(), TipCountText());
        PanelParts::SetAtlasSprite(tipsicon1_.Get(), TipIcon());
        PanelParts::SetShown(tipsstate2_.Get(), false);
    }
    choose_.clear();
    return true;
}

// Records a pick and moves the game on. The first pick fills layer 0 and leads to step 2, the
// second fills layer 1 and leads to step 3, the third opens the gift box stage, which fills layer
// 2. At step 4 clicks fall through to the default and change nothing.
void DIYHousePanel::OnFoodSlotClick(int index) {
    DIYHouseFoodSlot* slot = foodSlot(index);
    if (!slot || _CurrentQuest.id == 0) return;
    // A copy, because FillSlots puts other rows into the same slots later.
    const DonutMaking pick = slot->info();
    Log("OnFoodSlotClick : " + std::to_string(index) + " " + RowJson(pick));
    // Id 0 is treated as an empty slot, and must not enter choose_.
    if (pick.id == 0) return;
    switch (makeStep_) {
        case 1:
            choose_.push_back(pick.id);
            StepChange(2, 0, pick);
            break;
        case 2:
            choose_.push_back(pick.id);
            StepChange(3, 1, pick);
            break;
        case 3:
            choose_.push_back(pick.id);
            GiftBoxStage(pick);
            break;
        default:
            break;
    }
}

// Appends the part that StepChange and GiftBoxStage share: plate out, new layer on, plate back,
// tray out. It takes 1.5 + 0.5 + 0.5 + 1.5 + 0.5 = 4.5 s, and a missing part is replaced by a
// pause of equal length. The caller decides what follows, including whether the tray returns.
void DIYHousePanel::AppendPlateMoves(Engine::Sequence& seq, int layer, const std::string& resource) {
    Engine::RectTransform* plate = foodplate_.Get();
    seq.AppendCallback([this] { PlayState(foodplate_.Get(), {}, "foodplate_getout"); });
    seq.AppendInterval(1.5f);
    if (plate) seq.Append(LocalMoveX(plate, kPlateOutX, 0.5f));
    else seq.AppendInterval(0.5f);
    // Runs while the plate is out, so the layer does not pop up in view. The resource is captured
    // by value because the caller's row is gone by then.
    seq.AppendCallback([this, layer, resource] {
        if (Engine::Image* picture = foodlevel(layer)) {
            PanelParts::SetAtlasSprite(picture, resource);
            picture->gameObject()->SetActive(true);
        }
        PlayState(foodplate_.Get(), {}, "foodplate_getin");
    });
    if (plate) seq.Append(LocalMoveX(plate, kPlateInX, 0.5f));
    else seq.AppendInterval(0.5f);
    seq.AppendInterval(1.5f);
    if (Engine::RectTransform* tray = box_.Get()) seq.Append(MoveX(tray, kBoxOutX, 0.5f));
    else seq.AppendInterval(0.5f);
}

// makeStep_ changes right away, while the new choices appear about 4.5 s later. The mask covers
// that gap, in which the slots still hold the old rows.
void DIYHousePanel::StepChange(int step, int layer, const DonutMaking& pick) {
    makeStep_ = step;
    SetMask(true);
    Engine::Sequence seq = Engine::Tweens::NewSequence();
    AppendPlateMoves(seq, layer, pick.resource);
    // pick is a reference to a local of OnFoodSlotClick, so the callback needs its own copy. A
    // pick of subType 2 in step 1 leads to FillSlots(2, 2).
    const int subType = pick.subType;
    seq.AppendCallback([this, step, subType] { FillSlots(step, subType); });
    if (Engine::RectTransform* tray = box_.Get()) seq.Append(MoveX(tray, kBoxInX, 0.5f));
    else seq.AppendInterval(0.5f);
    seq.AppendCallback([this] { SetMask(false); });
    seq.SetTarget(this);
}

// Last stage after the third pick. The tray stays out, the gift box slides in and opens, and the
// plate becomes draggable after 4.5 + 0.5 + 0.8 = 5.8 s. From there OnPlateDropped takes over.
void DIYHousePanel::GiftBoxStage(const DonutMaking& pick) {
    makeStep_ = 4;
    SetMask(true);
    Engine::Sequence seq = Engine::Tweens::NewSequence();
    AppendPlateMoves(seq, 2, pick.resource);
    if (Engine::RectTransform* gift = giftbox_.Get()) seq.Append(MoveX(gift, kGiftboxShownX, 0.5f));
    else seq.AppendInterval(0.5f);
    seq.AppendCallback([this] { PlayState(giftbox_.Get(), "giftbox_lid", "giftbox_lid_open"); });
    seq.AppendInterval(0.8f);
    seq.AppendCallback([this] {
        Engine::RectTransform* root = foodroot_.Get();
        if (Engine::GameObject* hint = UIEffects::AddEffect(kDragHint, root, SortIndex() + 10)) {
            Engine::Vector3 p = hint->transform()->localPosition();
            p.x = -113;
            hint->transform()->SetLocalPosition(p);
        }
        Dragable* drag = dragablePlate_.Get();
        // The target is made ready before the plate can be dragged.
        if (Dropable* drop = dropableGiftbox_.Get()) {
            drop->SetEnabled(true);
            drop->candrop = true;
        }
        if (drag) {
            drag->SetEnabled(true);
            QUIManager* ui = QUIManager::TryInstance();
            // The first callback removes the hint and returns true. The second hands the drop to
            // OnPlateDropped and passes its answer back to the Dragable.
            drag->InitData(
                ui ? ui->mCamera2D() : nullptr,
                [this](Dragable*) {
                    UIEffects::ClearEffect(kDragHint, foodroot_.Get());
                    return true;
                },
                [this](bool dropped, Dragable*, Dropable* target) { return OnPlateDropped(dropped, target); }, nullptr);
        }
        SetMask(false);
    });
    seq.SetTarget(this);
}

// Scores the donut and reports it. It returns false, with nothing changed, for a drop that missed,
// has no target, comes outside step 4 or has no current order.
bool DIYHousePanel::OnPlateDropped(bool dropped, Dropable* target) {
    if (!dropped || !target || makeStep_ != 4 || !_CurrentQuestData) return false;
    const int result = Score(_CurrentQuest, choose_);
    Log("Number of correct answers : " + std::to_string(result));
    // Both ends are switched off before the request goes out, so a second drop cannot report the
    // same donut again while the answer is pending.
    if (Dragable* drag = dragablePlate_.Get()) drag->SetEnabled(false);
    if (Dropable* drop = dropableGiftbox_.Get()) {
        drop->candrop = false;
        drop->SetEnabled(false);
    }
    if (Engine::RectTransform* root = foodroot_.Get()) {
        Engine::Transform* point = target->dropPoint ? target->dropPoint.Get() : target->transform();
        Engine::Tweens::Move(root, point->position(), 0.2f).SetTarget(this);
    }
    if (proxy) {
        // The answer may arrive after the panel is gone. The callbacks hold a plain this, so they
        // must test the token before touching it.
        const Engine::Liveness::Token alive = liveness_.Handle();
        proxy->RequestFinishMake(
            static_cast<int>(_CurrentQuestData->donut_quest_id()), result,
            [this, alive, result](const DIYHouse::Items& items) {
                if (alive.Alive()) OnFinished(result, items);
            },
            [this, alive] {
                // A failed request closes the panel instead of playing the ending.
                if (alive.Alive()) CloseSelf(false);
            });
    }
    return true;
}

// Plays the ending once the finish request has succeeded: lid shut, gift handed over, emoji,
// customer fades out, then dialogue, rewards and EndingCheck. With the intervals this takes 0.8 +
// 0.5 + 2 + 3.5 + 0.2 = 7 s before the dialogue.
void DIYHousePanel::OnFinished(int result, const DIYHouse::Items& items) {
    CheckRedPoint();
    const int dialogue = DialogueOf(_CurrentQuest, result);
    // Captured by value below, so the emoji does not depend on _CurrentQuest still being the same
    // seconds later.
    const int chr = _CurrentQuest.chr;
    std::vector<DialogItem> rewards = RewardExtension::ToDialogItems(items);
    AvatarSystem* avatar = chrAvatar_.Get();
    CharacterSkeleton* figure = avatar ? avatar->characterSkeleton() : nullptr;

    Engine::Sequence seq = Engine::Tweens::NewSequence();
    seq.AppendCallback([this] {
        SetMask(true);
        PlayState(giftbox_.Get(), "giftbox_lid", "giftbox_lid_close");
    });
    seq.AppendInterval(0.8f);
    if (Engine::CanvasGroup* t = tips_.Get()) seq.Append(Engine::UiTweens::Fade(t, 0, 0.5f));
    else seq.AppendInterval(0.5f);
    if (Engine::CanvasGroup* t = tab_.Get()) seq.Join(Engine::UiTweens::Fade(t, 0, 0.5f));
    seq.AppendCallback([this] {
        // The flight below ends at y 218 with alpha 0, so position and alpha are reset before it
        // can be shown again.
        if (Engine::RectTransform* gift = finalGift_.Get()) gift->SetAnchoredPosition({-218, -218});
        if (Engine::Image* picture = finalGiftImage_.Get()) {
            Engine::Color c = picture->color();
            c.a = 1;
            picture->SetColor(c);
        }
    });
    if (Engine::RectTransform* gift = finalGift_.Get()) {
        seq.Append(Engine::UiTweens::AnchorPos(gift, {-160, 0}, 1));
        seq.AppendInterval(0.5f);
        seq.Append(Engine::UiTweens::AnchorPos(gift, {-102, 218}, 0.5f));
        if (Engine::Image* picture = finalGiftImage_.Get()) seq.Join(Engine::UiTweens::Fade(picture, 0, 0.5f));
    } else {
        // Equals the 1 + 0.5 + 0.5 s of the gift's flight.
        seq.AppendInterval(2);
    }
    seq.AppendCallback([this, result, chr] {
        UIEffects::ClearEffect(kEmojiName, transform());
        if (Engine::GameObject* emoji = UIEffects::AddEffect(EmojiOf(result), transform(), SortIndex())) {
            // The effect's own name depends on the score. One common name lets the ClearEffect
            // calls remove it without knowing which emoji it was.
            emoji->SetName(kEmojiName);
            const auto pos = roleEmojiPos.find(chr);
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(emoji->transform()); rect && pos != roleEmojiPos.end())
                rect->SetAnchoredPosition(pos->second);
        }
    });
    seq.AppendInterval(3.5f);
    seq.AppendCallback([this] { UIEffects::ClearEffect(kEmojiName, transform()); });
    if (figure) seq.Append(figure->DOFade(0, 0.2f));
    else seq.AppendInterval(0.2f);
    seq.AppendCallback([this, dialogue, rewards = std::move(rewards)] {
        // Takes its own copy of the rewards and a liveness token, because PlayThen may run it
        // after this callback has returned.
        auto reward = [this, alive = liveness_.Handle(), rewards] {
            if (!alive.Alive()) return;
            // A box with nothing to show never calls back: go straight to the ending check.
            if (!DialogTables::HasVisible(rewards)) {
                EndingCheck();
                return;
            }
            MessageBox::ShowReward("", "", rewards, [this, alive](MsgBoxBtnType) {
                if (alive.Alive()) EndingCheck();
            });
        };
        // No dialogue id to draw from: the reward box without a dialogue.
        if (dialogue < 0) {
            reward();
            return;
        }
        PlayThen(dialogue, reward);
    });
    seq.SetTarget(this);
}

// Starts the donut over within the same order. At step 1 nothing has been picked yet, so the click
// is ignored.
void DIYHousePanel::OnremakeBtnClick() {
    if (!_CurrentQuestData || makeStep_ == 1) return;
    choose_.clear();
    SetMask(true);
    Engine::RectTransform* plate = foodplate_.Get();
    Engine::RectTransform* tray = box_.Get();
    Engine::Sequence seq = Engine::Tweens::NewSequence();
    // Must be read before Step1 sets it back to 1. At step 4 the tray is already out, so the gift
    // box is what has to leave; at steps 2 and 3 it is the tray.
    if (makeStep_ == 4) {
        // The plate may have been dragged away from its home by now.
        if (Engine::RectTransform* root = foodroot_.Get()) root->SetLocalPosition(kFoodRootHome);
        if (Dragable* drag = dragablePlate_.Get()) drag->SetEnabled(false);
        if (Dropable* drop = dropableGiftbox_.Get()) {
            drop->candrop = false;
            drop->SetEnabled(false);
        }
        if (Engine::RectTransform* gift = giftbox_.Get()) seq.Append(MoveX(gift, kGiftboxHiddenX, 0.5f));
        else seq.AppendInterval(0.5f);
        // Puts the lid back to its resting state after the box has slid out.
        seq.AppendCallback([this] { PlayState(giftbox_.Get(), "giftbox_lid", "giftbox_lid_stay01"); });
    } else {
        if (tray) seq.Append(MoveX(tray, kBoxOutX, 0.5f));
        else seq.AppendInterval(0.5f);
    }
    if (plate) seq.Join(LocalMoveX(plate, kPlateOutX, 0.5f));
    // Choices and layers are reset between the out and in moves, so the change happens away from
    // the player's view.
    seq.AppendCallback([this] {
        Step1();
        HideLayers();
    });
    if (tray) seq.Append(MoveX(tray, kBoxInX, 0.5f));
    else seq.AppendInterval(0.5f);
    if (plate) seq.Join(LocalMoveX(plate, kPlateInX, 0.5f));
    seq.AppendCallback([this] { SetMask(false); });
    seq.SetTarget(this);
    // The hint is otherwise removed by the drag callback, so it is still there if the plate was
    // never touched. At the earlier steps it does not exist yet.
    UIEffects::ClearEffect(kDragHint, foodroot_.Get());
}

// Spends a tip. With none left it shows a message and sends nothing. Otherwise the request goes
// first, and its success callback swaps the closed tip for the open one.
void DIYHousePanel::OnShowTipsBtnClick() {
    if (!_DIYData || _DIYData->prompt() < 1) {
        MessageTips::Show(kNoTipsLeftDoc);
        return;
    }
    if (!_CurrentQuestData || !proxy) return;
    const Engine::Liveness::Token alive = liveness_.Handle();
    proxy->RequestShowTips(_CurrentQuest.id, [this, alive] {
        if (!alive.Alive()) return;
        SetMask(true);
        Engine::RectTransform* state1 = tipsstate1_.Get();
        // Without the first part there is no tween to complete, so the mask has to be lifted here.
        if (!state1) {
            SetMask(false);
            return;
        }
        Engine::Vector2 up = state1->anchoredPosition();
        up.y = 128;
        // The two parts swap one after the other: the first slides up to y 128 and is hidden, then
        // the second comes down from y 271 to 0.
        Engine::UiTweens::AnchorPos(state1, up, 0.5f).SetTarget(this).OnComplete([this] {
            SetMask(false);
            PanelParts::SetShown(tipsstate1_.Get(), false);
            if (Engine::RectTransform* state2 = tipsstate2_.Get()) {
                PanelParts::SetShown(state2, true);
                SetLocalY(state2, 271);
                Engine::Vector2 home = state2->anchoredPosition();
                home.y = 0;
                Engine::UiTweens::AnchorPos(state2, home, 0.5f).SetId(kTipsMove);
            }
            // Count and icon are read now, after the answer, rather than at the click.
            PanelParts::SetText(tipsleft2_.Get(), TipCountText());
            PanelParts::SetText(tipsdesc_.Get(), _CurrentQuest.remindDoc);
            PanelParts::SetAtlasSprite(tipsicon2_.Get(), TipIcon());
        });
    });
}

}  // namespace Norvane
