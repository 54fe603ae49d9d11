/*
 * Shows one character's page from values gathered in OnShow, which takes today's date, the date
 * records and the character's values. Later steps reuse them: ShowTodayEvent and OnTomorrowClick
 * both work from todayTime, so they need OnShow to have run. The buttons bound in RegisterUIEvent
 * switch parts of the page on and off or lead to other screens; the calendar and the lover videos
 * open from the callback of a request. A date event update refreshes the records, the history and
 * today's text, while the day count stays as OnShow wrote it.
 */
#include "dating/SweetiePanel.h"

#include "dating/CommonDateEvents.h"
#include "dating/DatingFeature.h"
#include "dating/FavouriteDreamCard.h"

#include "dating/DateCalenderPanel.h"
#include "dating/DateCalenderPanelData.h"
#include "dating/DateInvitation.h"
#include "dating/DateMarkHelp.h"
#include "dating/DatingViews.h"
#include "dating/SweetiePanelData.h"

#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "core/time/DateTime.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DateEventData.h"
#include "tables/CharacterModel.h"
#include "tables/DocModel.h"
#include "tables/TexIconModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/OpenDreamMain.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

using DatingViews::SetShown;

// Gives 0 until InitUI has set the data.
int SweetiePanel::chrId() const { return mData ? mData->chrId : 0; }

Engine::Text* SweetiePanel::Text(const std::string& name) const {
    return PanelParts::Get<Engine::Text>(gameObject(), name);
}

void SweetiePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<SweetiePanelData>(data);
    // Missing or different data is replaced by a default object with character 0, so the lines
    // below can use mData without a check.
    if (!mData) mData = std::make_shared<SweetiePanelData>();
    redPointData = mData->chrId;
    history_.Bind(PanelParts::Get<Engine::LoopListView>(gameObject(), "eventLogRoot/eventLogView"));
}

void SweetiePanel::Bind(const std::string& path, std::function<void()> action) {
    UIInput::AddOnClickEvent(PanelParts::Get<Engine::Button>(gameObject(), path), this, std::move(action));
}

void SweetiePanel::RegisterUIEvent() {
    Bind("tomorrowBtn", [this] { OnTomorrowClick(); });
    Bind("calenderBtn", [this] { OnCalenderClick(); });
    Bind("loverVideoBtn", [this] { OnLoverVideoClick(); });
    Bind("videoBtn", [this] { DatingFeature::OpenEncounters(chrId()); });
    Bind("dreamBtn", [this] { Ports::Call(OpenDreamMain{chrId()}); });
    Bind("topRightRoot/historyBtn", [this] { ShowHistory(); });
    Bind("eventLogRoot/closeBtn",
         [this] { SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "eventLogRoot"), false); });
    Bind("expandBtn", [this] { SetMenuShown(true); });
    Bind("expandMaskBtn", [this] { SetMenuShown(false); });
    // Opens the break-up at its first step whatever was left showing: the menu closes and step two
    // is hidden. The two step views are switched so that only one shows at a time.
    Bind("topRightRoot/breakupBtn", [this] {
        SetMenuShown(false);
        SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "breakupStepOne"), true);
        SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "breakupStepTwo"), false);
    });
    Bind("breakupStepOne/stepOneCancelBtn",
         [this] { SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "breakupStepOne"), false); });
    Bind("breakupStepOne/stepOneConfirmBtn", [this] {
        SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "breakupStepOne"), false);
        SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "breakupStepTwo"), true);
    });
    Bind("breakupStepTwo/stepTwoCancelBtn", [this] {
        SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "breakupStepOne"), false);
        SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "breakupStepTwo"), false);
    });
    // The break-up request is sent only here, after both confirmations. The page may be gone when
    // the callback runs, so it holds a Ref and checks it before closing, rather than using the
    // captured this.
    Bind("breakupStepTwo/stepTwoConfirmBtn", [this] {
        auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
        if (!player) return;
        Engine::Ref<SweetiePanel> self(this);
        player->RequestCpBreakup(chrId(), [self] {
            if (SweetiePanel* p = self.Get(); p && !p->IsDestroyed()) p->CloseSelf(true);
        });
    });
    Bind("topRoot/backBtn", [this] { CloseSelf(true); });
    subscriptions_.Listen<&SweetiePanel::OnDateEventUpdate>(GameSystemEvents::OnDateEventUpdate, this);
}

void SweetiePanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    const int chr = chrId();
    eventData = CommonDateEvents::GetDateEventByChrId(chr);
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    // Stays null without the player service, so the uses below each have a fallback.
    characterData = player ? player->GetCharacterInfoById(chr) : nullptr;
    currentTime = todayTime = TimeObj(TimeManager::GetUtcTime());
    // The days count from the first record that has happened; until one has (none yet, or only
    // ones ahead), from today.
    firstTime = todayTime;
    // Takes the first record in list order whose time is not after now, so the result is the
    // earliest one only if the list runs from old to new. A record timed exactly now counts; null
    // entries are skipped.
    const std::int64_t now = TimeManager::CurrentTime();
    for (const auto& record : eventData)
        if (record && record->event_time() <= now) {
            firstTime = TimeObj(TimeManager::GetCurrentDateTime(record->event_time()));
            break;
        }
    // Both dates are cut to the start of their day before subtracting, so the hours don't matter
    // and any fixed zone shift cancels out. A first record on 5 March at 23:00 and today 10 March
    // at 01:00 give 5 days. The text gets days + 1, so the first day itself counts as day 1 and
    // this example shows 6.
    const std::int64_t days =
        (TimeManager::ConvertDateTimeInt(TimeManager::GetDate(todayTime.year, todayTime.month, todayTime.day, 0, 0, 0)) -
         TimeManager::ConvertDateTimeInt(TimeManager::GetDate(firstTime.year, firstTime.month, firstTime.day, 0, 0, 0))) /
        CommonDateEvents::kSecondsPerDay;
    if (auto* t = Text("firsttimetips"))
        t->SetText(DocModel::Instance().GetDocFormatById(kFirstTimeDoc, firstTime.year, firstTime.month, firstTime.day,
                                                         days + 1));
    ShowTodayEvent();
    // The overlays start hidden, whatever state the template gives them.
    SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "eventLogRoot"), false);
    SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "breakupStepOne"), false);
    SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "breakupStepTwo"), false);
    const int cpRp = characterData ? characterData->cp_rp() : 0;
    // The picture moves by its vertical UV offset, which falls in a straight line as the love
    // value rises: 0 gives 0.75, 50 gives 0.375 and 100 gives 0. The value is not clamped here, so
    // one above 100 would give a negative offset.
    if (auto* water = PanelParts::Get<Engine::RawImage>(gameObject(), "water"))
        water->SetUvRect({0, 0.75f - 0.75f * static_cast<float>(cpRp) / 100.f, 1, 1});
    const Character* row = CharacterModel::Instance().GetCharacterById(chr);
    if (auto* t = Text("chrName")) t->SetText(row ? row->name : std::string());
    if (auto* t = Text("yearMonth"))
        t->SetText(fmt::format("{}/{:02}/{:02}", todayTime.year, todayTime.month, todayTime.day));
    // Without a character record the page's own id picks the sprite.
    const int id = characterData ? characterData->id() : chr;
    DatingViews::SetAtlasSprite(PanelParts::Get<Engine::Image>(gameObject(), "loveimg"),
                                id == 1 || id == 2 ? "icon_item_bracelet" : "icon_item_bracelet02");
    // The favourite dream card: its picture over the first background, else the second one.
    auto* dreams = Ports::Get<FavouriteDreamCard>();
    const std::optional<std::string> favourite = dreams ? dreams->Picture(chr) : std::nullopt;
    DatingViews::SetAtlasSprite(PanelParts::Get<Engine::Image>(gameObject(), "likeBtn"),
                                favourite ? "dream_icon_favor" : "dream_icon_dislike");
    SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "bg1"), favourite.has_value());
    SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "bg2"), !favourite);
    // The background is already switched by now; if the texture isn't found, the card keeps the
    // picture it had.
    if (favourite)
        if (auto* card = PanelParts::Get<Engine::RawImage>(gameObject(), "dreamcard"))
            if (auto texture = TexIconModel::Instance().GetTextureByName(*favourite, "DreamCards"))
                card->SetTexture(texture->name());
}

void SweetiePanel::ClearUIComponents() { history_.Clear(); }

// Reads the records anew through CommonDateEvents instead of filtering eventData, but for the day
// held in todayTime. The layout is fixed after the text is set, because the new text may need a
// different height.
void SweetiePanel::ShowTodayEvent() {
    const auto list = CommonDateEvents::GetDateByDay(chrId(), todayTime.year, todayTime.month, todayTime.day);
    if (auto* t = Text("event_desc_sv/event_desc"))
        t->SetText(list.empty() ? DocModel::Instance().GetDocContentById(kNothingTodayDoc)
                                : DateMarkHelp::GetDayDesc(chrId(), list));
    UIChildren::FixLayoutGroup(PanelParts::Find<Engine::GameObject>(gameObject(), "event_desc_sv"));
}

// The list is rebuilt on each opening, after its root has been made visible, and the menu that
// holds the history button is closed.
void SweetiePanel::ShowHistory() {
    SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "eventLogRoot"), true);
    history_.Rebuild(chrId());
    SetMenuShown(false);
}

// Keeps three parts in step: the button's sprite, the menu, and the mask button whose click closes
// the menu again.
void SweetiePanel::SetMenuShown(bool shown) {
    DatingViews::SetAtlasSprite(PanelParts::Get<Engine::Image>(gameObject(), "expandBtn"),
                                shown ? "dream_btn_Expand2" : "dream_btn_Expand");
    SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "expandMaskBtn"), shown);
    SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "topRightRoot"), shown);
}

// The rebuild also runs while the history overlay is hidden.
void SweetiePanel::OnDateEventUpdate(int, const EventArgs&) {
    eventData = CommonDateEvents::GetDateEventByChrId(chrId());
    history_.Rebuild(chrId());
    ShowTodayEvent();
}

// The day is moved through TimeObj, so month and year ends carry over: 31 December 2027 becomes 1
// January 2028.
void SweetiePanel::OnTomorrowClick() {
    // GetDate counts the server calendar's zone in: the time sent is tomorrow's 08:00 there.
    const TimeObj tomorrow(todayTime, 1);
    DateInvitation::Invite(chrId(),
                           TimeManager::ConvertDateTimeInt(TimeManager::GetDate(tomorrow.year, tomorrow.month, tomorrow.day, 0, 0, 0)),
                           tomorrow);
}

void SweetiePanel::OnCalenderClick() {
    const int chr = chrId();
    // The callback captures the id by value and not the page, so it can still run after the page
    // has closed.
    CommonDateEvents::RequestDateEvent(chr, [chr] {
        auto data = std::make_shared<DateCalenderPanelData>();
        data->chrId = chr;
        UIMgr::OpenPanel<DateCalenderPanel>(UILevel::Level1, data);
    });
}

void SweetiePanel::OnLoverVideoClick() {
    // Copied for the same reason as in OnCalenderClick: the callback must not need the page.
    const int chr = chrId();
    CommonDateEvents::RequestActivedEvents(chr, [chr] { DatingFeature::OpenLoverVideos(chr); });
}

NORVANE_REGISTER_PANEL(SweetiePanel)

}  // namespace Norvane
