/*
 * Draws the day's exploration screen from the server's secrets record and sends the player's
 * explore, collect, claim and share requests. RefreshData is the one place that chooses between
 * the two pages; it runs on showing, after the page-switch animation and on pushed records. The
 * explore and collect handlers lower _nextFresh before sending, so a push that arrives ahead of
 * the answer can't redraw the page early. Success hands over to a coroutine, and failure raises
 * the flag again. Callbacks that reach back to the panel from a clue row or an answer hold a Ref
 * and do nothing once it gives null.
 */
#include "festivals/secrets/ActivitySecretsTodayPanel.h"

#include "ui/panels/PanelParts.h"
#include "bonds/BondsFeature.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "festivals/secrets/ActivitySecretTaskItem.h"
#include "festivals/secrets/ActivitySecretsNewsModel.h"
#include "festivals/secrets/SecretsEvent.h"
#include "items/rewards/RewardExtension.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ActivitySecrets.h"
#include "protocol/SprotoType/AllDayTask.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/SecretsTask.h"
#include "shop/RechargePanel.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UILooks.h"

namespace Norvane {
namespace {

using namespace SprotoType;

constexpr const char* kRedPoint = "RedPoint2";
constexpr const char* kRewardEffect = "Effect_TaskCard_Reward";
constexpr Engine::Color kPriceColor{52 / 255.0f, 60 / 255.0f, 73 / 255.0f, 1};
constexpr Engine::Color kShortColor{1, 0, 0, 1};

// Counts as 0 while the player proxy or its data is missing, so a paid exploration is refused then
// instead of being sent.
long long Diamonds() {
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    return player && player->playerInfo ? player->playerInfo->diamond() : 0;
}

// Finds a clue task by its idx field, not by its position in the list. Null entries are skipped,
// the first match wins, and a missing list or idx gives null, which RefreshData passes on to the
// row.
std::shared_ptr<AllDayTask> DayTask(const ActivitySecrets& d, int idx) {
    if (!d.all_day_task()) return nullptr;
    for (const auto& t : *d.all_day_task())
        if (t && t->idx() == idx) return t;
    return nullptr;
}

}  // namespace

NORVANE_REGISTER_PANEL(ActivitySecretsTodayPanel)

void ActivitySecretsTodayPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ActivitySecretsTodayPanelData>(data);
    if (!mData) mData = std::make_shared<ActivitySecretsTodayPanelData>();
    using P = PanelParts;
    animator_ = gameObject()->GetComponent<Engine::Animator>();
    rawImage_ = P::Get<Engine::RawImage>(this, "rawImage");
    backBtn_ = P::Get<Engine::Button>(this, "backBtn");
    contentView1_ = P::Get<Engine::GameObject>(this, "contentView1");
    bubbleText_ = P::Get<Engine::Text>(this, "contentView1/bubbleText");
    getBtn_ = P::Get<Engine::Button>(this, "contentView1/getBtn");
    P::ImageOf(getBtn_.Get());
    freeImg_ = P::Get<Engine::GameObject>(this, "contentView1/getBtn/freeImg");
    priceText_ = P::Get<Engine::Text>(this, "contentView1/getBtn/priceText", P::kHidden);
    diamondBtn_ = P::Get<Engine::Button>(this, "diamondBtn");
    diamondNum_ = P::Get<Engine::Text>(this, "diamondBtn/diamondNum");
    contentView2_ = P::Get<Engine::GameObject>(this, "contentView2", P::kHidden);
    bubbleInfoText_ = P::Get<Engine::Text>(this, "contentView2/bubbleInfoText");
    incomBtn_ = P::Get<Engine::Button>(this, "contentView2/incomBtn");
    P::ImageOf(incomBtn_.Get());
    taskItem1_ = P::Get<ActivitySecretTaskItem>(this, "contentView2/taskItem1");
    taskItem2_ = P::Get<ActivitySecretTaskItem>(this, "contentView2/taskItem2");
    // The clue rows keep these two callbacks, so they hold a Ref to the panel and not a bare
    // pointer.
    Engine::Ref<ActivitySecretsTodayPanel> self(this);
    auto claim = [self](const std::shared_ptr<AllDayTask>& task) {
        if (auto* p = self.Get()) p->OnTaskClick(task);
    };
    auto share = [self](const std::shared_ptr<AllDayTask>& task) {
        if (auto* p = self.Get()) p->OnShareClick(task);
    };
    for (ActivitySecretTaskItem* row : {taskItem1_.Get(), taskItem2_.Get()})
        if (row) row->Bind(claim, share);
    UIEffects::InitPanelEffect(transform(), LayerSortIndex());
}

void ActivitySecretsTodayPanel::InitBlurTexture(std::shared_ptr<Engine::Texture> texture) {
    UIPanel::InitBlurTexture(texture);
    if (Engine::RawImage* image = rawImage_.Get(); image && texture) image->SetTexture(texture->name());
}

void ActivitySecretsTodayPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(backBtn_.Get(), this, [this] { CloseSelf(false); });
    UIInput::AddOnClickEvent(getBtn_.Get(), this, [this] { OngetBtnClick(); });
    UIInput::AddOnClickEvent(diamondBtn_.Get(), this, [] { UIMgr::OpenPanel<RechargePanel>(UILevel::Level1, {}, {}, {}, true); });
    UIInput::AddOnClickEvent(incomBtn_.Get(), this, [this] { OnincomBtnClick(); });
    subscriptions_.Listen<&ActivitySecretsTodayPanel::OnSecretsUpdate>(GameSystemEvents::OnActivitySecretsDataUpdate, this);
    subscriptions_.Listen<&ActivitySecretsTodayPanel::OnPlayerUpdate>(GameSystemEvents::OnPlayerDataUpdate, this);
}

void ActivitySecretsTodayPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    RefreshData();
}

void ActivitySecretsTodayPanel::ClearUIComponents() {
    rawImage_.Reset();
    backBtn_.Reset();
    contentView1_.Reset();
    bubbleText_.Reset();
    getBtn_.Reset();
    freeImg_.Reset();
    priceText_.Reset();
    diamondBtn_.Reset();
    diamondNum_.Reset();
    contentView2_.Reset();
    bubbleInfoText_.Reset();
    incomBtn_.Reset();
    taskItem1_.Reset();
    taskItem2_.Reset();
}

// A push is skipped, not queued, while a request is under way. Nothing is lost by that:
// RefreshData reads the event's current record, so the next run picks up whatever the skipped push
// brought. OnShow and switchPage call RefreshData directly and pass by this check.
void ActivitySecretsTodayPanel::OnSecretsUpdate(int, const EventArgs&) {
    if (_nextFresh) RefreshData();
}

// Not held back by _nextFresh, so the diamond count follows the player's data even while a request
// is waiting.
void ActivitySecretsTodayPanel::OnPlayerUpdate(int, const EventArgs&) { RefreshDiamond(); }

void ActivitySecretsTodayPanel::RefreshDiamond() { PanelParts::SetText(diamondNum_.Get(), std::to_string(Diamonds())); }

void ActivitySecretsTodayPanel::ColorPrice() {
    // The price turns red below kPrice: 29 diamonds show red, 30 show the normal colour.
    // OngetBtnClick refuses at the same boundary, so the two must change together.
    if (Engine::Text* price = priceText_.Get()) price->SetColor(Diamonds() < kPrice ? kShortColor : kPriceColor);
}

// Adding and clearing go by the same effect name, kRedPoint, on the button's transform; a
// different name in one of them would leave the badge behind.
void ActivitySecretsTodayPanel::SetGetBadge(bool shown) {
    Engine::Button* get = getBtn_.Get();
    if (!get) return;
    if (shown) UIEffects::AddRedPoint(kRedPoint, get->transform(), {0, 0});
    else UIEffects::ClearEffect(kRedPoint, get->transform());
}

// Switches the look, the clickability and the reward effect together, so the button can't glow
// while it refuses taps.
void ActivitySecretsTodayPanel::SetCollect(bool on) {
    Engine::Button* incom = incomBtn_.Get();
    if (!incom) return;
    UILooks::UpdateBtnState(incom->transform(), on);
    incom->SetInteractable(on);
    UIEffects::SetEffectActive(kRewardEffect, incom->transform(), LayerSortIndex(), on);
}

// Redraws everything from the current record. The diamond count comes first because it must be
// right even when there is no record. After that the day's location decides: none found gives page
// one with a text chosen by the counts, status 0 gives page one by the free count alone, and any
// other status gives page two.
void ActivitySecretsTodayPanel::RefreshData() {
    RefreshDiamond();
    SecretsEvent* family = SecretsEvent::Current();
    _ActivitySecrets = family ? family->GetActivityOfSecrets() : nullptr;
    if (!_ActivitySecrets) return;  // nothing fetched: nothing to show
    const ActivitySecrets& d = *_ActivitySecrets;
    std::shared_ptr<SecretsTask> today;
    // Today's location is the entry whose id equals qt_day_id. When no entry has that id, today
    // stays null and the day counts as not yet explored.
    if (d.all_secrets_data())
        for (const auto& place : *d.all_secrets_data())
            if (place && place->id() == d.qt_day_id()) {
                today = place;
                break;
            }
    using P = PanelParts;
    auto docText = [](int id) { return DocModel::Instance().GetDocContentById(id); };
    if (!today) {
        P::SetShown(contentView1_.Get(), true);
        P::SetShown(contentView2_.Get(), false);
        // The order of these checks matters. Nine collected secrets end the event's exploring
        // whatever the counts say. Next, qt_day_buy_num below 1 closes the day even if free
        // explorations are left: qt_day_num 2 with qt_day_buy_num 0 shows the "none left" text and
        // no button. Only then does qt_day_num choose between free and paid.
        if (d.sj_secrets_num() == 9) {
            P::SetShown(freeImg_.Get(), false);
            P::SetShown(priceText_.Get(), false);
            P::SetShown(getBtn_.Get(), false);
            P::SetText(bubbleText_.Get(), docText(kAllCollectedDoc));
            SetGetBadge(false);
        } else if (d.qt_day_buy_num() < 1) {
            P::SetShown(freeImg_.Get(), false);
            P::SetShown(priceText_.Get(), false);
            P::SetText(bubbleText_.Get(), docText(kNoPaidLeftDoc));
            P::SetShown(getBtn_.Get(), false);
            SetGetBadge(false);
        } else if (d.qt_day_num() > 0) {
            SetGetBadge(true);
            P::SetShown(freeImg_.Get(), true);
            P::SetShown(priceText_.Get(), false);
            P::SetShown(getBtn_.Get(), true);
            P::SetText(bubbleText_.Get(), docText(kFreeDoc));
        } else {
            P::SetShown(freeImg_.Get(), false);
            P::SetShown(priceText_.Get(), true);
            P::SetShown(getBtn_.Get(), true);
            P::SetText(bubbleText_.Get(), docText(kPaidDoc));
            SetGetBadge(false);
            ColorPrice();
        }
        return;
    }
    // Here only qt_day_num matters: above 0 the button shows the free mark and the badge,
    // otherwise the price. The button is shown again because an earlier refresh may have hidden
    // it.
    if (today->status() == 0) {
        P::SetShown(contentView1_.Get(), true);
        P::SetShown(contentView2_.Get(), false);
        P::SetShown(getBtn_.Get(), true);
        const bool free = d.qt_day_num() > 0;
        SetGetBadge(free);
        P::SetShown(freeImg_.Get(), free);
        P::SetShown(priceText_.Get(), !free);
        if (!free) ColorPrice();
        return;
    }
    P::SetShown(contentView1_.Get(), false);
    P::SetShown(contentView2_.Get(), true);
    const int place = static_cast<int>(d.qt_day_id());
    // The rows are tied to idx 1 and 2, so the server may list the day's tasks in another order. A
    // null task is passed on as well, which lets the row clear what it showed before.
    if (ActivitySecretTaskItem* row = taskItem1_.Get()) row->InitData(place, DayTask(d, 1));
    if (ActivitySecretTaskItem* row = taskItem2_.Get()) row->InitData(place, DayTask(d, 2));
    // Status 1 fills in the location's description and turns collecting off, and status 2 turns it
    // on. Any other status, such as 3, leaves the button as the last refresh set it.
    if (today->status() == 1) {
        const ActivitySecretsNews* news = ActivitySecretsNewsModel::Instance().GetActivitySecretsNewsById(place);
        P::SetText(bubbleInfoText_.Get(), news ? news->posDesc : std::string());
        SetCollect(false);
    } else if (today->status() == 2) {
        SetCollect(true);
    }
}

void ActivitySecretsTodayPanel::OngetBtnClick() {
    if (!_ActivitySecrets) return;
    int type = SecretsEvent::kFreeExplore;
    // Free explorations are used up first. Without one, kPrice - 1 = 29 diamonds or fewer stop
    // here with a toast and no request, while 30 go on as a paid exploration.
    if (_ActivitySecrets->qt_day_num() < 1) {
        if (Diamonds() <= kPrice - 1) {
            MessageTips::Show(std::string("新元不足"));
            return;
        }
        type = SecretsEvent::kPaidExplore;
    }
    SecretsEvent* family = SecretsEvent::Current();
    if (!family) return;
    // Lowered before sending, because the explored record can be pushed ahead of the answer and
    // would otherwise flip the page before the animation. It comes after the null check on family,
    // since an early return with the flag down would leave pushes ignored.
    _nextFresh = false;
    Engine::Ref<ActivitySecretsTodayPanel> self(this);
    family->RequestGetSecretPos(
        type, [self] {
            if (auto* p = self.Get()) p->StartCoroutine(p->switchPage());
        },
        [self] {
            // Refused: the screen stays on its page and follows the server's records again.
            if (auto* p = self.Get()) p->_nextFresh = true;
        });
}

Engine::Routine ActivitySecretsTodayPanel::switchPage() {
    // Raised as soon as the answer is in, so a push during the wait may redraw at once. The
    // RefreshData after the wait draws the new page even if no further push comes.
    _nextFresh = true;
    if (Engine::Animator* anim = animator_.Get()) anim->Play("ActivitySecretsToday_Switch");
    // The page is changed kSwitchSeconds (0.18 s) into the switch animation.
    co_await Engine::WaitSeconds(kSwitchSeconds);
    RefreshData();
}

void ActivitySecretsTodayPanel::OnincomBtnClick() {
    SecretsEvent* family = SecretsEvent::Current();
    if (!family) return;
    // Stays down after a success, because PlayIncomAnim closes the panel and a push in between
    // would redraw it during the animation. Only a refusal raises it again.
    _nextFresh = false;
    Engine::Ref<ActivitySecretsTodayPanel> self(this);
    family->RequestGetIncom(
        [self] {
            if (auto* p = self.Get()) p->StartCoroutine(p->PlayIncomAnim());
        },
        [self] {
            if (auto* p = self.Get()) p->_nextFresh = true;
        });
}

Engine::Routine ActivitySecretsTodayPanel::PlayIncomAnim() {
    if (Engine::Animator* anim = animator_.Get()) anim->Play("ActivitySecretsToday_Collection");
    // Closing waits kCollectSeconds (0.4 s) so that the collection animation can be seen.
    co_await Engine::WaitSeconds(kCollectSeconds);
    CloseSelf(false);
}

void ActivitySecretsTodayPanel::OnTaskClick(const std::shared_ptr<AllDayTask>& task) {
    SecretsEvent* family = SecretsEvent::Current();
    if (!family || !task) return;
    // Captures nothing from the panel, so the toast doesn't depend on the panel still being open.
    // An answer without items shows no toast, and the rows change with the next refresh, not here.
    family->RequestGetSecretTask(static_cast<int>(task->id()), [](const SecretsEvent::Items& items) {
        const auto toasts = RewardExtension::ToDialogItems(items);
        if (!toasts.empty()) MessageTips::ShowReward(toasts);
    });
}

// The task is not used: every clue task shares under the same kShareId.
void ActivitySecretsTodayPanel::OnShareClick(const std::shared_ptr<AllDayTask>&) {
    // The chooser's action runs once a target is picked and the picture handed over.
    BondsFeature::OpenShare(
        kShareId, -1,
        [] {
            // The event is looked up when the share succeeds, not when the chooser opens, since it
            // may have ended in between; the share then goes unreported.
            if (SecretsEvent* family = SecretsEvent::Current())
                family->RequestShareGame(kShareId, [] { MessageTips::Show(kShareDoc); });
        },
        UILevel::Level3);
}

Engine::Button* ActivitySecretsTodayPanel::backBtn() const { return backBtn_.Get(); }
Engine::GameObject* ActivitySecretsTodayPanel::contentView1() const { return contentView1_.Get(); }
Engine::Text* ActivitySecretsTodayPanel::bubbleText() const { return bubbleText_.Get(); }
Engine::Button* ActivitySecretsTodayPanel::getBtn() const { return getBtn_.Get(); }
Engine::GameObject* ActivitySecretsTodayPanel::freeImg() const { return freeImg_.Get(); }
Engine::Text* ActivitySecretsTodayPanel::priceText() const { return priceText_.Get(); }
Engine::Button* ActivitySecretsTodayPanel::diamondBtn() const { return diamondBtn_.Get(); }
Engine::Text* ActivitySecretsTodayPanel::diamondNum() const { return diamondNum_.Get(); }
Engine::GameObject* ActivitySecretsTodayPanel::contentView2() const { return contentView2_.Get(); }
Engine::Text* ActivitySecretsTodayPanel::bubbleInfoText() const { return bubbleInfoText_.Get(); }
Engine::Button* ActivitySecretsTodayPanel::incomBtn() const { return incomBtn_.Get(); }
ActivitySecretTaskItem* ActivitySecretsTodayPanel::taskItem1() const { return taskItem1_.Get(); }
ActivitySecretTaskItem* ActivitySecretsTodayPanel::taskItem2() const { return taskItem2_.Get(); }

}  // namespace Norvane
