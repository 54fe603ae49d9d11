/*
 * Shows one of three pages depending on the alarm held in mData->record, and edits a separate
 * working copy, `setting`. InitUI collects the unlocked rings and builds the wheels and tabs, then
 * UpdateInfo picks the page. On the setting page the wheel, tab and row callbacks write only to
 * `setting`; the stored alarm changes when OnsaveClick or OnCancelRecordClick calls ClockManager.
 * Sound previews run across these steps, so leaving the screen goes through OnBack, which stops
 * them.
 */
#include "dating/clock/CharacterClockPanel.h"

#include "dating/CommonClockRings.h"
#include "dating/DatingViews.h"
#include "dating/clock/CharacterClockPanelData.h"
#include "dating/clock/CharacterClockRingView.h"
#include "dating/clock/ClockManager.h"
#include "dating/clock/ClockTipsPanel.h"
#include "dating/clock/ClockViews.h"
#include "dating/clock/RingPanel.h"
#include "dating/clock/RingPanelData.h"
#include "dating/tables/ClockRingModel.h"

#include "core/platform/NotificationMgr.h"
#include "core/services/MainRedPointData.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/CharacterData.h"
#include "tables/CharacterModel.h"
#include "tables/DocModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/NumberWheel.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

#include <fmt/format.h>

namespace Norvane {

using DatingViews::SetShown;

namespace {

// ShowPage compares its argument with these paths by text, so a page missing from the list is
// never switched on or off.
constexpr const char* kPages[] = {"pages/settingPage", "pages/selfRecord", "pages/otherRecord"};

}  // namespace

// The order matters: the ring groups, characterInfo, wheels and tabs must be in place before
// UpdateInfo at the end, because with no stored alarm it goes straight to ShowSettingPage, which
// uses them all.
void CharacterClockPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CharacterClockPanelData>(data);
    // Later methods read mData without a check, so missing or foreign data is replaced by an empty
    // object: character 0, no alarm.
    if (!mData) mData = std::make_shared<CharacterClockPanelData>();
    if (NotificationMgr* n = NotificationMgr::instance()) n->InitNotification();
    // The widget callbacks hold this Ref instead of a bare pointer and test it on each call, so
    // one that arrives after the panel is gone does nothing.
    Engine::Ref<CharacterClockPanel> self(this);
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::None,
                                                      [self] {
                                                          if (CharacterClockPanel* p = self.Get()) p->OnBack();
                                                      }),
                                     PanelParts::Get<Engine::GameObject>(gameObject(), "topRoot")->transform());
    UIBlur::GenerateBlurBackground(PanelParts::Get<Engine::Button>(gameObject(), "cover"), false);
    // The common parent of the pages is switched on here because ShowPage only toggles the pages
    // themselves.
    if (Engine::Transform* pages =
            PanelParts::Get<Engine::GameObject>(gameObject(), "pages/settingPage")->transform()->parent())
        pages->gameObject()->SetActive(true);
    hourWheel_ = ClockViews::Wheel(PanelParts::Get<Engine::GameObject>(gameObject(), "pages/settingPage/hourWheel"));
    minuteWheel_ =
        ClockViews::Wheel(PanelParts::Get<Engine::GameObject>(gameObject(), "pages/settingPage/minuteWheel"));
    // Both wheels report to the same handler, which ignores the value passed and reads the two
    // wheels together.
    hourWheel_->Init(0, 23, 0, [self](int v) {
        if (CharacterClockPanel* p = self.Get()) p->OnTimeValueChanged(v);
    });
    minuteWheel_->Init(0, 59, 0, [self](int v) {
        if (CharacterClockPanel* p = self.Get()) p->OnTimeValueChanged(v);
    });
    unlockRingIds = CommonClockRings::GetUnlockRings();
    // Keeps only unlocked rings, grouped by type. A group without an unlocked ring gets no entry
    // in the map, which OnRingTabsClick treats as an empty list.
    for (const ClockRing* ring : ClockRingModel::Instance().GetClockRingByCharacter(mData->character))
        if (std::find(unlockRingIds.begin(), unlockRingIds.end(), ring->id) != unlockRingIds.end())
            rings[ring->type].push_back(ring);
    characterData = CharacterModel::Instance().GetCharacterById(mData->character);
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    // Stays null when there is no player proxy; OnRingTabsClick then treats the character as not
    // being the lover.
    characterInfo = player ? player->GetCharacterInfoById(mData->character) : nullptr;
    ringTabs_ = ClockViews::Tabs(PanelParts::Get<Engine::GameObject>(gameObject(), "pages/settingPage/ringTabs"), 3);
    ringTabs_->InitChild(0, [self](int i) {
        if (CharacterClockPanel* p = self.Get()) p->OnRingTabsClick(i);
    });
    repeatTabs_ =
        ClockViews::Tabs(PanelParts::Get<Engine::GameObject>(gameObject(), "pages/settingPage/repeatTabs"), 2);
    repeatTabs_->InitChild(0, [self](int i) {
        if (CharacterClockPanel* p = self.Get()) p->OnRepeatClick(i);
    });
    if (characterData)
        if (AtlasManager* atlas = AtlasManager::Instance())
            if (auto sprite = atlas->GetIconById(characterData->resHead))
                PanelParts::Get<Engine::Image>(gameObject(), "head")->SetSprite(sprite->name, sprite->size);
    SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), "pages/settingPage/ringList/ringTemplate"), false);
    UpdateInfo();
}

void CharacterClockPanel::RegisterUIEvent() {
    // Handlers are registered with the panel as their owner and capture `this` directly.
    auto bind = [this](const char* path, std::function<void()> action) {
        UIInput::AddOnClickEvent(PanelParts::Get<Engine::Button>(gameObject(), path), this, std::move(action));
    };
    // The setting page's cancel closes the whole screen too; it does not return to the page of the
    // own alarm, and unsaved edits are dropped.
    for (const char* path : {"cover", "pages/settingPage/cancel", "pages/selfRecord/quit", "pages/otherRecord/exit"})
        bind(path, [this] { OnBack(); });
    bind("pages/settingPage/save", [this] { OnsaveClick(); });
    bind("pages/selfRecord/self_record_rings", [this] { OnRingsClick(); });
    bind("pages/otherRecord/other_record_rings", [this] { OnRingsClick(); });
    bind("pages/selfRecord/cancel_self_clock", [this] { OnCancelRecordClick(); });
    bind("pages/otherRecord/cancel_other_record", [this] { OnCancelRecordClick(); });
    bind("pages/selfRecord/change_self_clock", [this] { OnChangeClockClick(); });
}

void CharacterClockPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    redPointData = MainRedPointData{mData->character, 0, 0};
}

// The flag is ignored, so a preview is stopped on pausing and on resuming alike.
void CharacterClockPanel::OnApplicationPause(bool) { ClockManager::StopClockSound(); }

void CharacterClockPanel::ShowPage(const char* page) {
    for (const char* p : kPages)
        SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), p), std::string_view(p) == page);
}

void CharacterClockPanel::UpdateInfo() {
    const int chr = mData->character;
    // Heading texts are stored per character at chr * 100 + base: for character 2 without an
    // alarm, 2 * 100 + 6001 gives text 6201.
    auto head = [&](int base) {
        PanelParts::Get<Engine::Text>(gameObject(), "headText")->SetText(DocModel::Instance().GetDocContentById(chr * 100 + base));
    };
    const auto& record = mData->record;
    if (!record) {
        head(kHeadNewDoc);
        // A new alarm starts at the current time, without repeat, on the first ring tab. Sound -1
        // means no ring is chosen yet, and OnsaveClick refuses it as long as no ring row has that
        // id.
        ClockSetting fresh;
        fresh.charId = chr;
        fresh.type = 1;
        fresh.sound = -1;
        fresh.time = ClockManager::LocalNow();
        fresh.repeat = false;
        ShowSettingPage(fresh);
        return;
    }
    // The alarm's character decides between the remaining pages; the heading still uses the
    // character whose screen is open, not the alarm's.
    if (record->charId == chr) {
        head(kHeadOwnDoc);
        ShowPage("pages/selfRecord");
        const ClockRing* ring = ClockRingModel::Instance().GetClockRingById(record->sound);
        PanelParts::Get<Engine::Text>(gameObject(), "pages/selfRecord/ringName")->SetText(ring ? ring->name : std::string());
        PanelParts::Get<Engine::Text>(gameObject(), "pages/selfRecord/time")
            ->SetText(fmt::format("{:02}:{:02}", record->time.Hour(), record->time.Minute()));
        PanelParts::Get<Engine::Text>(gameObject(), "pages/selfRecord/repeat")->SetText(record->repeat ? "开启" : "关闭");
        return;
    }
    head(kHeadOtherDoc);
    ShowPage("pages/otherRecord");
}

void CharacterClockPanel::ShowSettingPage(const ClockSetting& edited) {
    // Must come before the wheels and tabs are moved: their callbacks read and write `setting`,
    // and the ring rows mark the chosen ring from it. It is a copy, so editing leaves
    // mData->record alone.
    setting = edited;
    ShowPage("pages/settingPage");
    hourWheel_->SetNum(edited.time.Hour(), kScrollDelay);
    minuteWheel_->SetNum(edited.time.Minute(), kScrollDelay);
    // Tab 0 is repeat on and tab 1 is off, the same mapping OnRepeatClick reads back.
    repeatTabs_->OnTableClick(edited.repeat ? 0 : 1);
    // Groups count from 1 and tabs from 0, so type 3 opens tab 2. The clamp keeps a type outside 1
    // to 3 on an existing tab, for example 0 on tab 0.
    ringTabs_->OnTableClick(std::clamp(edited.type, 1, 3) - 1);
}

void CharacterClockPanel::OnTimeValueChanged(int) {
    if (!setting) return;
    const int hour = hourWheel_->Value(), minute = minuteWheel_->Value();
    // Wheels standing at the time already set, as after ShowSettingPage has scrolled them there,
    // neither play the sound nor replace the time.
    if (hour == setting->time.Hour() && minute == setting->time.Minute()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kWheelSound);
    // Only hour and minute matter to ClockManager::AddClock; today's date merely completes the
    // value. Should the parts not form a valid time, the current time is used.
    const DateTime today = ClockManager::LocalNow();
    setting->time = DateTime::FromCivil(today.Year(), today.Month(), today.Day(), hour, minute, 0).value_or(today);
}

void CharacterClockPanel::OnRepeatClick(int index) {
    ClockViews::PlayClick();
    if (setting) setting->repeat = index == 0;
}

void CharacterClockPanel::OnRingTabsClick(int index) {
    ClockViews::PlayClick();
    const int group = index + 1;
    auto it = rings.find(group);
    const std::vector<const ClockRing*> none;
    const auto& list = it != rings.end() ? it->second : none;
    SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), "pages/settingPage/no_ring"), list.empty());
    // The rows are about to be refilled for another group, so the old references go first;
    // OnRingRowClick clears the chosen mark on exactly the rows listed here.
    ringBtns.clear();
    const bool isLover = characterInfo && characterInfo->cp_state() == 1;
    auto* templ = PanelParts::Get<CharacterClockRingView>(gameObject(), "pages/settingPage/ringList/ringTemplate");
    UIRows::FillGroupView<CharacterClockRingView>(
        templ, static_cast<int>(list.size()), [&](int i, CharacterClockRingView* row) {
            const ClockRing* ring = list[static_cast<std::size_t>(i)];
            // InitUI hid the template, so each row is switched on explicitly.
            row->gameObject()->SetActive(true);
            row->Init(*ring, isLover, setting && setting->sound == ring->id);
            Engine::Ref<CharacterClockPanel> self(this);
            Engine::Ref<CharacterClockRingView> rowRef(row);
            // The click handler keeps the id and looks the ring up again, so it does not depend on
            // the `list` reference or the row index.
            const int ringId = ring->id;
            UIInput::AddOnClickEvent(row->button.Get(), this, [self, rowRef, group, ringId] {
                CharacterClockPanel* p = self.Get();
                const ClockRing* r = ClockRingModel::Instance().GetClockRingById(ringId);
                if (p && rowRef.Get() && r) p->OnRingRowClick(group, rowRef.Get(), *r);
            });
            ringBtns.emplace_back(row);
        });
}

// Choosing a ring also chooses its group, so type and sound in `setting` always change together
// here. Clicking clears the ring's new badge, both on the row and in the red point data.
void CharacterClockPanel::OnRingRowClick(int group, CharacterClockRingView* row, const ClockRing& ring) {
    SetShown(row->hint.Get(), false);
    ServerRedPoints::ClickRedPoint(RedPointModuleType::Clock, ring.id);
    for (auto& r : ringBtns)
        if (CharacterClockRingView* v = r.Get()) SetShown(v->selected.Get(), false);
    SetShown(row->selected.Get(), true);
    if (setting) {
        setting->type = group;
        setting->sound = ring.id;
    }
    // playingId carries the previewed ring between clicks: pressing the same row again stops its
    // sound, another row switches to the new one.
    ClockViews::TogglePreview(playingId, ring);
}

void CharacterClockPanel::OnBack() {
    ClockManager::StopClockSound();
    CloseSelf(false);
}

void CharacterClockPanel::OnRingsClick() {
    auto data = std::make_shared<RingPanelData>();
    data->character = mData->character;
    data->unlocked = unlockRingIds;
    UIMgr::OpenPanel<RingPanel>(UILevel::Level3, data);
}

void CharacterClockPanel::OnCancelRecordClick() {
    ClockManager::Instance().RemoveClock();
    MessageTips::Show(kCancelledDoc);
    // UpdateInfo decides by this record; without the reset it would show the cancelled alarm again
    // instead of the page for a new one.
    mData->record.reset();
    UpdateInfo();
}

void CharacterClockPanel::OnChangeClockClick() {
    if (mData->record) ShowSettingPage(*mData->record);
}

void CharacterClockPanel::OnsaveClick() {
    // Rejects a missing setting and a ring id that no table row has, including the initial -1, and
    // leaves the screen open.
    if (!setting || !ClockRingModel::Instance().GetClockRingById(setting->sound)) {
        MessageTips::Show(std::string(kNoRingTips));
        return;
    }
    const ClockSetting saved = *setting;
    CommonClockRings::RequestSetClockRings(saved);
    ClockManager::Instance().AddClock(saved);
    MessageTips::Show(kSavedDoc);
    // Stops a running preview and closes this screen before the confirmation opens on the same
    // level.
    OnBack();
    UIMgr::OpenPanel<ClockTipsPanel>(UILevel::Level2, nullptr);
}

NORVANE_REGISTER_PANEL(CharacterClockPanel)

}  // namespace Norvane
