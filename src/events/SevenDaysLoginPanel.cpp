/*
 * Shows seven day cells and runs the claim that starts when the cat is tapped. InitUI binds the
 * widgets and lets SetUp fill the cells and choose the current and the next day; if SetUp refuses
 * the event, OnShow closes the panel. A tap starts two independent tracks: a timer that reveals
 * the close button, and a request whose success leads through ShowClaim and the reward box to
 * OnRewardBoxClosed, while its failure closes the panel. Both tracks work on the cells chosen in
 * SetUp. Callbacks from outside hold a Ref and do nothing once the panel is gone.
 */
#include "events/SevenDaysLoginPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "events/SevenDaysView.h"
#include "events/SevenLoginModel.h"
#include "items/rewards/RewardExtension.h"
#include "protocol/SprotoType/SignInCatData.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/screen/UIEffect.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"

#include <algorithm>
#include <exception>

namespace Norvane {

NORVANE_REGISTER_PANEL(SevenDaysLoginPanel)

void SevenDaysLoginPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<SevenDaysLoginPanelData>(data);
    // SetUp reads mData without a check, so it must not be null. An empty record counts as
    // activity 0 with 0 days received.
    if (!mData) mData = std::make_shared<SevenDaysLoginPanelData>();
    using P = PanelParts;
    // The day cells keep their type when the template is copied.
    if (!Engine::ComponentTypes::Has(SevenDaysView::NAME)) Engine::ComponentTypes::Add<SevenDaysView>(SevenDaysView::NAME);
    animator = gameObject()->GetComponent<Engine::Animator>();
    cover_ = P::Get<Engine::Button>(this, "cover");
    cat_dialog_text_ = P::Get<Engine::Text>(this, "cat/cat_dialog_text");
    day_temple_ = P::Get<Engine::GameObject>(this, "days/day_temple")->GetOrAddComponent<SevenDaysView>();
    day7_ = P::Get<Engine::GameObject>(this, "day7")->GetOrAddComponent<SevenDaysView>();
    cat_click_ = P::Get<Engine::Button>(this, "cat/cat_click");
    P::ImageOf(cat_click_.Get());
    close_click_ = P::Get<Engine::Button>(this, "close_click");
    P::ImageOf(close_click_.Get());
    // Comes last because SetUp uses the cells, the text and the close button bound above. The
    // refusal is only remembered here; OnShow acts on it.
    closing_ = !SetUp();
}

void SevenDaysLoginPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    if (closing_) CloseSelf(false);
}

void SevenDaysLoginPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cat_click_.Get(), this, [this] { Oncat_clickClick(); });
    UIInput::AddOnClickEvent(close_click_.Get(), this, [this] { Onclose_clickClick(); });
}

// Emptying curDay_ and nextDay_ matters beyond the widgets: SetUp chooses a cell only while they
// are empty, so an old one would block the choice at the next InitUI.
void SevenDaysLoginPanel::ClearUIComponents() {
    animator.Reset();
    curDay_.Reset();
    nextDay_.Reset();
    cover_.Reset();
    cat_dialog_text_.Reset();
    day_temple_.Reset();
    day7_.Reset();
    cat_click_.Reset();
    close_click_.Reset();
}

// False when the event does not have its seven days.
bool SevenDaysLoginPanel::SetUp() {
    const auto& info = mData->info;
    const int activityId = info ? info->activity_id() : 0;
    const int got = info ? info->got_days() : 0;
    std::vector<SevenLogin> rows = SevenLoginModel::Instance().GetSevenLoginsByActivityId(activityId);
    // Cells take their rows by position, so the order must follow the days; rows with equal days
    // keep the order they came in.
    std::stable_sort(rows.begin(), rows.end(), [](const SevenLogin& a, const SevenLogin& b) { return a.days < b.days; });
    // The indexes 0 to 6 below are used without further checks and rely on this count.
    if (rows.size() != 7) {
        ShowLog("the event does not have seven days");
        return false;
    }
    UIRows::FillGroupView<SevenDaysView>(day_temple_.Get(), 6, [&](int i, SevenDaysView* cell) {
        cell->Init(rows[static_cast<std::size_t>(i)].reward, i + 1, got, this);
        // The first cell that passes wins, so the cells must be visited in ascending order. With 2
        // days received, i = 2 (day 3) becomes the current day and i = 3 (day 4) the next one.
        if (!curDay_ && got < i + 1) curDay_ = cell;
        if (!nextDay_ && got < i) MarkNext(cell, "Effect_SevenLogin_IconS_Appear", "Effect_SevenLogin_IconS_Stay");
    });
    if (SevenDaysView* cell = day7_.Get()) {
        cell->Init(rows[6].reward, 7, got, this);
        if (!curDay_ && got < 7) curDay_ = cell;
        // The same test as in the loop with i = 6. It takes effect at 5 days received, when day 6
        // is current; at 6 day 7 itself is current and there is no next day.
        if (!nextDay_ && got <= 5) MarkNext(cell, "Effect_SevenLogin_IconL_Appear", "Effect_SevenLogin_IconL_Stay");
    }
    // The first check keeps an empty curDay_ from matching an absent day 7. With all seven days
    // received the usual text is shown.
    const bool lastDay = curDay_ && curDay_.Get() == day7_.Get();
    PanelParts::SetText(cat_dialog_text_.Get(), DocModel::Instance().GetDocContentById(lastDay ? kCatTextLastDay : kCatText));
    PanelParts::SetShown(close_click_.Get(), false);
    return true;
}

// Creates both effects ahead of time but hidden; OnRewardBoxClosed shows them after the claim.
// They sit on the cell's icon, or on the cell itself when it has none.
void SevenDaysLoginPanel::MarkNext(SevenDaysView* cell, const char* appear, const char* stay) {
    nextDay_ = cell;
    cell->Bind();
    Engine::Transform* at = cell->icon ? cell->icon->transform() : cell->transform();
    cell->nextEfx_1 = UIEffects::AddEffect(appear, at, this);
    cell->nextEfx_2 = UIEffects::AddEffect(stay, at, this);
    PanelParts::SetShown(cell->nextEfx_1.Get(), false);
    PanelParts::SetShown(cell->nextEfx_2.Get(), false);
}

void SevenDaysLoginPanel::Oncat_clickClick() {
    // Nothing in this class enables the cat again, so one opening sends at most one claim by
    // tapping.
    if (Engine::Button* cat = cat_click_.Get()) cat->SetInteractable(false);
    // Started before the request, so the close button still appears if the service is absent or no
    // reply comes.
    StartCoroutine(ShowCloseLater());
    ActivityProxy* events = ProxyManager::GetProxy<ActivityProxy>();
    if (!events) return;
    Engine::Ref<SevenDaysLoginPanel> self(this);
    events->RequestGetSignInCatReward([self](bool ok, const Items& items) {
        SevenDaysLoginPanel* panel = self.Get();
        if (!panel) return;
        if (!ok) {
            panel->Onclose_clickClick();
            return;
        }
        panel->StartCoroutine(panel->ShowClaim(items));
    });
}

Engine::Routine SevenDaysLoginPanel::ShowCloseLater() {
    co_await Engine::WaitSeconds(kCloseAfter);
    PanelParts::SetShown(close_click_.Get(), true);
}

// Takes the items by value because the coroutine outlives the callback that passes them; a
// reference would not last over the waits.
Engine::Routine SevenDaysLoginPanel::ShowClaim(Items items) {
    if (Engine::Animator* anim = animator.Get()) anim->SetTrigger("click");
    co_await Engine::WaitSeconds(0.6);
    if (SevenDaysView* cell = curDay_.Get()) PanelParts::SetShown(cell->received.Get(), true);
    // The box opens 1.6 seconds after the reply (0.6 + 1), while the close button appears 2
    // seconds after the tap, so a quick reply brings the box first.
    co_await Engine::WaitSeconds(1);
    Engine::Ref<SevenDaysLoginPanel> self(this);
    MessageBox::ShowReward(std::string(), std::string(), RewardExtension::ToDialogItems(items), [self](MsgBoxBtnType) {
        if (SevenDaysLoginPanel* panel = self.Get()) panel->OnRewardBoxClosed();
    });
}

void SevenDaysLoginPanel::OnRewardBoxClosed() {
    try {
        // Empty from 6 received days on; then only the hide animation is triggered.
        if (SevenDaysView* next = nextDay_.Get()) {
            PanelParts::SetShown(next->nextEfx_1.Get(), true);
            PanelParts::SetShown(next->nextEfx_2.Get(), true);
        }
        if (Engine::Animator* anim = animator.Get()) anim->SetTrigger("hide");
    } catch (const std::exception& e) {
        ShowLog(e.what());
    }
}

// Serves both the close button and a failed claim. The effects are switched off, hidden ones
// included, before the close begins.
void SevenDaysLoginPanel::Onclose_clickClick() {
    for (UIEffect* effect : gameObject()->GetComponentsInChildren<UIEffect>(true)) effect->gameObject()->SetActive(false);
    CloseSelf(true);
}

// The index is one below the day number. Copies are looked up by name beside the template, and a
// missing template, parent or copy gives null.
SevenDaysView* SevenDaysLoginPanel::dayCell(int i) const {
    if (i == 6) return day7_.Get();
    SevenDaysView* templ = day_temple_.Get();
    Engine::GameObject* parent = templ ? templ->gameObject()->parent() : nullptr;
    Engine::GameObject* cell = parent ? PanelParts::Find<Engine::GameObject>(parent, std::to_string(i)) : nullptr;
    return cell ? cell->GetComponent<SevenDaysView>() : nullptr;
}

// Null once all seven days are received, so callers must check it.
SevenDaysView* SevenDaysLoginPanel::curDay() const { return curDay_.Get(); }
SevenDaysView* SevenDaysLoginPanel::nextDay() const { return nextDay_.Get(); }
SevenDaysView* SevenDaysLoginPanel::day7() const { return day7_.Get(); }
Engine::Text* SevenDaysLoginPanel::cat_dialog_text() const { return cat_dialog_text_.Get(); }
Engine::Button* SevenDaysLoginPanel::cat_click() const { return cat_click_.Get(); }
Engine::Button* SevenDaysLoginPanel::close_click() const { return close_click_.Get(); }

}  // namespace Norvane
