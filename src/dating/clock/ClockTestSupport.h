/*
 * Sets up a world in which the alarm code can run without a device. ClockTest installs a host that
 * records platform calls, writes the ring table and sets a fixed local clock; tests then drive
 * ClockManager and look at the recorded calls, the preferences and the open panel. The clock and
 * the sample alarm share the date 10 March 2027, so a test can reason in times of day alone until
 * it moves the clock.
 */
#pragma once
// Test support of the alarm clock: the dating test world with a recording native host, the
// platform objects, a ring table, a set local clock and an alarm of character 1.
#include "dating/CommonClockRings.h"
#include "dating/DatingTestSupport.h"
#include "dating/clock/ClockManager.h"
#include "dating/clock/RemindPanel.h"
#include "dating/clock/RemindPanelData.h"

#include "core/platform/AndroidMgr.h"
#include "core/platform/NotificationMgr.h"
#include "engine/NativeHost.h"
#include "engine/Preferences.h"
#include "engine/platform/RecordingNativeHost.h"
#include "engine/ui/Text.h"
#include "tables/TableEnvironment.h"
#include "ui/resources/LocalSaveTag.h"

#include <chrono>
#include <ctime>

namespace Norvane::clocktest {

using namespace datetest;

// The time point of a local wall-clock time.
inline std::chrono::system_clock::time_point Local(int y, int mo, int d, int h, int mi, int s = 0) {
    // tm counts years from 1900 and months from 0, so March 2027 becomes 127 and 2. The -1 for
    // daylight saving lets mktime work out whether it applies, which keeps the wall-clock time
    // right in the machine's own zone.
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

class ClockTest : public DatingTest {
protected:
    void SetUp() override {
        DatingTest::SetUp();
        host = new Engine::RecordingNativeHost();
        // Install takes ownership; the raw pointer stays behind for reading the recorded calls and
        // must not be deleted here.
        Engine::NativeHost::Install(std::unique_ptr<Engine::NativeHost>(host));
        Engine::GameObject::Create("AndroidMgr")->AddComponent<AndroidMgr>();
        Engine::GameObject::Create("NotificationMgr")->AddComponent<NotificationMgr>();
        WriteTable("ClockRingTable", rings);
        CopyShipped("Blueprints/UI/RemindPanel.json");
        // Alarm and record are removed so that nothing a previous test saved can ring in this one.
        Engine::Preferences::DeleteKey(LocalSaveTag::CLOCK_SETTING);
        Engine::Preferences::DeleteKey(LocalSaveTag::CLOCK_DAY_RECORD);
        SetNow(2027, 3, 10, 8, 0);
    }
    void TearDown() override {
        TableEnvironment::Reset();
        DatingTest::TearDown();
    }
    void SetNow(int y, int mo, int d, int h, int mi, int s = 0) {
        // The time point is captured by value, so the clock stands still: stepping the world does
        // not move it, and a later time needs another SetNow.
        const auto at = Local(y, mo, d, h, mi, s);
        TableEnvironment::SetLocalNow([at] { return at; });
    }
    static ClockSetting Alarm(int hour, int minute, bool repeat) {
        ClockSetting s;
        s.charId = 1;
        s.type = 1;
        s.sound = 1001;
        s.time = *DateTime::FromCivil(2027, 3, 10, hour, minute);
        s.repeat = repeat;
        return s;
    }
    // -1 stands for no record, which no date or day of the month can equal.
    static int Record() { return Engine::Preferences::GetInt(LocalSaveTag::CLOCK_DAY_RECORD, -1); }
    RemindPanel* Ringing() const { return UIMgr::GetPanel<RemindPanel>(); }
    // Gives the first argument of each recorded call of the method, in call order, with an empty
    // text for a call without arguments. The size is thus the number of calls since SetUp.
    std::vector<std::string> HostCalls(const std::string& method) const {
        std::vector<std::string> out;
        for (const auto& c : host->calls())
            if (c.method == method) out.push_back(c.args.empty() ? "" : c.Text(0));
        return out;
    }

    Engine::RecordingNativeHost* host = nullptr;
    // SetUp writes this row to the table, so a fixture that wants other rings has to change it
    // before SetUp runs. The id 1001 is the one Alarm uses.
    std::string rings = R"({"id":1001,"chr":1,"type":1,"loveMode":false,"name":"早安","resName":"ring_a"})";
};

}  // namespace Norvane::clocktest
