/*
 * Runs the dial on which a digging time is chosen and, later, its countdown. Init picks the mode.
 * When setting, the wheels' callbacks change hour and minute, and OnTimeChanged turns them into
 * the precision tip. When counting down, Update cuts the frame time into fixed steps, and each
 * step works out the time left and hands it to the wheels, the seconds text and the ring.
 */
#include "cards/lottery/LotteryTimeSetting.h"

#include "cards/lottery/CardLotteryTimeModel.h"
#include "cards/lottery/LotteryNumberWheel.h"

#include "ui/panels/PanelParts.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/UIEffects.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Norvane {

void LotteryTimeSetting::Bind() {
    if (bound_) return;
    bound_ = true;
    hourWheel = PanelParts::Get<Engine::GameObject>(this, "hourWheel")->GetOrAddComponent<LotteryNumberWheel>();
    minuteWheel = PanelParts::Get<Engine::GameObject>(this, "minuteWheel")->GetOrAddComponent<LotteryNumberWheel>();
    second_txt = PanelParts::Get<Engine::Text>(this, "second_txt");
    progressTips = PanelParts::Get<Engine::Text>(this, "progressTips");
    minute_line = PanelParts::Get<Engine::Image>(this, "minute_line");
    dot = PanelParts::Get<Engine::GameObject>(this, "dot");
    hour_up = PanelParts::Get<Engine::GameObject>(this, "hour_up");
    hour_down = PanelParts::Get<Engine::GameObject>(this, "hour_down");
    minute_up = PanelParts::Get<Engine::GameObject>(this, "minute_up");
    minute_down = PanelParts::Get<Engine::GameObject>(this, "minute_down");
}

void LotteryTimeSetting::AddTimer(UIPanel* panel) {
    // The ring references are cleared before the lookup, so a missing effect leaves them null and
    // UpdateProgress passes over them.
    Engine::GameObject* effect = UIEffects::AddEffectIfNotExsit(kTimerEffect, transform(), panel);
    timer_sp1 = nullptr;
    timer_sp2 = nullptr;
    if (!effect) return;
    auto ring = [effect](const char* path) -> Engine::Renderer* {
        Engine::GameObject* go = PanelParts::Find<Engine::GameObject>(effect, path);
        return go ? go->GetComponent<Engine::Renderer>() : nullptr;
    };
    timer_sp1 = ring("Effects/Ring_01");
    timer_sp2 = ring("Effects/Ring_02");
}

void LotteryTimeSetting::SetArrowsAndTips(bool shown) {
    hourWheel->SetScrollable(shown);
    minuteWheel->SetScrollable(shown);
    PanelParts::SetShown(progressTips, shown);
    for (Engine::GameObject* arrow : {hour_up, hour_down, minute_up, minute_down}) PanelParts::SetShown(arrow, shown);
}

void LotteryTimeSetting::Init(std::int64_t startTime, std::int64_t endTime, bool is_countdown, UIPanel* panel) {
    Bind();
    _IsSpeedUpTime = false;
    _IsCountdown = is_countdown;
    pending_ = 0;
    // The effect comes before the first UpdateProgress below, so its rings take the starting value
    // too.
    AddTimer(panel);
    if (!is_countdown) {
        SetArrowsAndTips(true);
        UpdateProgress(1);
        PanelParts::SetText(second_txt, "00");
        hour = static_cast<int>(startTime);
        minute = static_cast<int>(endTime);
        hourWheel->Init(2, 12, hour, [this](int v) { OnHourChanged(v); });
        minuteWheel->Init(0, 59, minute, [this](int v) { OnMinuteChanged(v); });
        // Called directly because hour and minute already hold the wheels' starting values: a
        // callback with the same value returns early and would leave the tip unset.
        OnTimeChanged();
        return;
    }
    _StartTime = startTime;
    _EndTime = endTime;
    duration = _EndTime - _StartTime;
    // Keeps the divisor of the progress above zero when the end is not after the start.
    if (duration <= 0) duration = 1;
    currentTime = TimeManager::CurrentTime();
    // With 3665 s left of 9000 this gives hour 1, minute 1, seconds "05" and a progress of about
    // 0.41.
    const int s = static_cast<std::int32_t>(_EndTime - currentTime);
    hour = s / 3600;
    minute = (s / 60) % 60;
    PanelParts::SetText(second_txt, fmt::format("{:02}", s % 60));
    UpdateProgress(static_cast<float>(static_cast<double>(s) / static_cast<double>(duration)));
    hourWheel->Init(0, 12, -1, [this](int v) { OnHourChanged(v); });
    minuteWheel->Init(0, 59, -1, [this](int v) { OnMinuteChanged(v); });
    SetArrowsAndTips(false);
}

void LotteryTimeSetting::SpeedUpTime() {
    _IsSpeedUpTime = true;
    speedUpTime = 0;
}

void LotteryTimeSetting::Update() {
    if (!_IsCountdown) return;
    pending_ += Engine::Time::deltaTime();
    // The small tolerance keeps rounding from holding back a step that is due: a 0.1 s frame
    // should give five steps, though the remainder after four may come out slightly under 0.02.
    // What is left over waits for the next frame.
    while (pending_ + 1e-9 >= kFixedStep) {
        pending_ -= kFixedStep;
        FixedStep(kFixedStep);
    }
}

void LotteryTimeSetting::FixedStep(double step) {
    currentTime = TimeManager::CurrentTime();
    if (_IsSpeedUpTime) {
        // Each step adds 0.002, so the factor reaches zero after 500 steps, or ten seconds. It is
        // applied to the already shortened remainder, so the fall compounds: 3665 becomes 3657,
        // then 3642. The end time no longer matters here.
        speedUpTime += static_cast<float>(0.1 * step);
        const float t = std::clamp(speedUpTime, 0.0f, 1.0f);
        leftTime = static_cast<int>(static_cast<float>(leftTime) * (1.0f - t));
    } else {
        leftTime = static_cast<int>(_EndTime - currentTime);
    }
    UpdateProgress(static_cast<float>(static_cast<double>(leftTime) / static_cast<double>(duration)));
    if (leftTime < 0) leftTime = 0;
    const int s = leftTime;
    hourWheel->SetNum(s / 3600, 0.5f);
    minuteWheel->SetNum((s / 60) % 60, 0.5f);
    PanelParts::SetText(second_txt, fmt::format("{:02}", std::clamp(s - 60 * (s / 60), 0, 59)));
}

void LotteryTimeSetting::UpdateProgress(float progress) {
    // A quarter left gives a fill of 0.25, the dot at -90 degrees and a mask offset of 0.25; the
    // offset runs from -0.5 when full to 0.5 when empty.
    const float c = std::clamp(progress, 0.0f, 1.0f);
    if (minute_line) minute_line->SetFillAmount(c);
    if (dot) dot->transform()->SetLocalEulerAngles({0, 0, -360 * c});
    for (Engine::Renderer* ring : {timer_sp1.Get(), timer_sp2.Get()})
        if (Engine::Material* material = ring ? ring->material() : nullptr) material->SetVector("_Mask_Tex_ST", {1, 1, 0.5f - c, 0});
}

void LotteryTimeSetting::OnHourChanged(int value) {
    if (value == hour) return;
    hour = value;
    if (_IsCountdown) return;
    if (hour == 12) {
        minute = 0;
        minuteWheel->SetNum(0, 0.1f);
    }
    OnTimeChanged();
}

void LotteryTimeSetting::OnMinuteChanged(int value) {
    // At twelve hours the minutes stay at 0. The wheel is turned back only from another value, so
    // a report of 0 does not set it again.
    if (!_IsCountdown && hour == 12) {
        if (value != 0) minuteWheel->SetNumImmediate(0);
        minute = 0;
        return;
    }
    if (value == minute) return;
    minute = value;
    OnTimeChanged();
}

void LotteryTimeSetting::OnTimeChanged() {
    if (_IsCountdown) return;
    const int precision = CardLotteryTimeModel::Instance().GetPrecision(GetDuration());
    PanelParts::SetText(progressTips, fmt::format("挖掘精度{0}%", precision / 10));
}

}  // namespace Norvane
