#pragma once
// The lottery's time dial. In setting mode the player picks the digging time on an hour wheel
// (2 to 12) and a minute wheel (0 to 59; 12 hours force 0 minutes) and sees the precision of that
// time ("挖掘精度{0}%"). In countdown mode the wheels (not turnable) show the time left until the
// dig's end, `second_txt` the seconds, and the ring the part left of the whole dig; after
// SpeedUpTime the shown remainder runs out within about ten seconds.
//
// The countdown runs on a fixed step of kFixedStep seconds of game time, taken from the frame
// time (several steps in a long frame), so its pace does not depend on the frame rate.
//
// Parts by path: hourWheel, minuteWheel (LotteryNumberWheel), second_txt, progressTips,
// minute_line (a radial fill), dot, hour_up, hour_down, minute_up, minute_down.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>
#include <memory>

namespace Engine {
class GameObject;
class Image;
class Renderer;
class Text;
}  // namespace Engine

namespace Norvane {

class LotteryNumberWheel;
class UIPanel;

class LotteryTimeSetting : public Engine::Component {
public:
    static constexpr const char* TypeName = "LotteryTimeSetting";
    static constexpr const char* kTimerEffect = "Effect_CardLottery_Timer";
    static constexpr double kFixedStep = 0.02;

    // Setting mode: startTime and endTime carry the default hour and minute. Countdown mode:
    // the dig's start and end (server seconds).
    void Init(std::int64_t startTime, std::int64_t endTime, bool is_countdown, UIPanel* panel);
    // hour × 3600 + minute × 60.
    int GetDuration() const { return hour * 3600 + minute * 60; }
    void SpeedUpTime();
    void UpdateProgress(float progress);
    void OnHourChanged(int value);
    void OnMinuteChanged(int value);
    void OnTimeChanged();

    bool IsCountdown() const { return _IsCountdown; }

    int hour = 0;
    int minute = 0;
    int leftTime = 0;
    float speedUpTime = 0;

    LotteryNumberWheel* hourWheel = nullptr;
    LotteryNumberWheel* minuteWheel = nullptr;
    Engine::Text* second_txt = nullptr;
    Engine::Text* progressTips = nullptr;
    Engine::Image* minute_line = nullptr;
    Engine::GameObject* dot = nullptr;
    Engine::GameObject* hour_up = nullptr;
    Engine::GameObject* hour_down = nullptr;
    Engine::GameObject* minute_up = nullptr;
    Engine::GameObject* minute_down = nullptr;

    void Bind();

protected:
    void Awake() override { Bind(); }
    void Update() override;

private:
    void AddTimer(UIPanel* panel);
    void FixedStep(double step);
    void SetArrowsAndTips(bool shown);

    std::int64_t _StartTime = 0;
    std::int64_t _EndTime = 0;
    std::int64_t currentTime = 0;
    std::int64_t duration = 1;
    bool _IsCountdown = false;
    bool _IsSpeedUpTime = false;
    double pending_ = 0;  // frame time not yet run as fixed steps
    // The timer effect's two ring renderers, whose materials carry the ring's mask offset.
    Engine::Ref<Engine::Renderer> timer_sp1;
    Engine::Ref<Engine::Renderer> timer_sp2;
    bool bound_ = false;
};

}  // namespace Norvane
