#pragma once
// The alarm screen of one character, with three pages: the setting page (hour and minute wheels,
// repeat on or off, the character's unlocked rings by group), the page of this character's own
// alarm (its ring, time and repeat; change or cancel it) and the page shown while another
// character's alarm is set (cancel it). Saving reports the alarm, stores and schedules it
// (ClockManager), closes the screen and opens the confirmation. Ring rows preview their sound.
//
// Parts: cover; head (Image) and headText; below pages: settingPage with hourWheel, minuteWheel, repeatTabs
// (tab0 on, tab1 off), ringTabs (tab0..tab2), ringList/ringTemplate (CharacterClockRingView),
// no_ring, save, cancel; selfRecord with ringName, time, repeat, self_record_rings,
// change_self_clock, cancel_self_clock, quit; otherRecord with other_record_rings,
// cancel_other_record, exit; topRoot for the shared top bar.
#include "dating/clock/ClockSetting.h"
#include "ui/panels/UIPanel.h"

#include "engine/Ref.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class GameObject;
}
namespace SprotoType {
class CharacterData;
}

namespace Norvane {

class CharacterClockPanelData;
class CharacterClockRingView;
class NumberWheel;
class TableGroup;
struct Character;
struct ClockRing;

class CharacterClockPanel : public UIPanel {
public:
    static constexpr int kHeadNewDoc = 6001, kHeadOwnDoc = 6005, kHeadOtherDoc = 6006;
    static constexpr int kSavedDoc = 6004, kCancelledDoc = 6005;
    static constexpr int kWheelSound = 4518;
    static constexpr float kScrollDelay = 0.5f;
    static constexpr const char* kNoRingTips = "还未选择铃声";

    void UpdateInfo();
    void ShowSettingPage(const ClockSetting& setting);
    void OnTimeValueChanged(int val);
    void OnRepeatClick(int index);
    void OnRingTabsClick(int index);
    void OnBack();
    void OnRingsClick();
    void OnCancelRecordClick();
    void OnChangeClockClick();
    void OnsaveClick();

    std::optional<ClockSetting> setting;
    std::map<int, std::vector<const ClockRing*>> rings;
    std::vector<Engine::Ref<CharacterClockRingView>> ringBtns;
    const Character* characterData = nullptr;
    std::shared_ptr<SprotoType::CharacterData> characterInfo;
    std::vector<int> unlockRingIds;
    int playingId = -1;

    const CharacterClockPanelData* data() const { return mData.get(); }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnApplicationPause(bool paused) override;

private:
    void OnRingRowClick(int group, CharacterClockRingView* row, const ClockRing& ring);
    void ShowPage(const char* page);

    std::shared_ptr<CharacterClockPanelData> mData;
    NumberWheel* hourWheel_ = nullptr;
    NumberWheel* minuteWheel_ = nullptr;
    TableGroup* repeatTabs_ = nullptr;
    TableGroup* ringTabs_ = nullptr;
};

}  // namespace Norvane
