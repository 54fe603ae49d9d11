#pragma once
// The fireworks pop-up: the recovery countdown towards the record's `fireworks_cd` (or the
// "full" mark at the cap), the price and yield of one purchase, the purchases left today, and
// the purchase itself. The numbers follow the festival record's pushes.
//
// Parts by path below the screen: cover, title, countdown_text, countdown_finish,
// countdown_num, consume_num, reward_num, last_time, cancel, confirm.
#include "engine/Ref.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "festivals/spring/SpringConstData.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <cstdint>
#include <string>

namespace Norvane {

class SpringCrackerPanelData : public UIPanelData {};

class SpringCrackerPanel : public UIPanel {
public:
    static constexpr const char* NAME = "SpringCrackerPanel";
    static constexpr const char* kLeftPrefix = "今日剩余购买次数：";

    void ProcessMsg(int eventId, QMsg* msg) override;
    void OnconfirmClick();
    // The countdown line for `seconds` left: hours of the day, minutes and seconds, none below 0.
    static std::string CountdownLine(std::int64_t seconds);

    Engine::Text* title() const { return title_.Get(); }
    Engine::Text* countdown_text() const { return countdown_text_.Get(); }
    Engine::GameObject* countdown_finish() const { return countdown_finish_.Get(); }
    Engine::Text* countdown_num() const { return countdown_num_.Get(); }
    Engine::Text* consume_num() const { return consume_num_.Get(); }
    Engine::Text* reward_num() const { return reward_num_.Get(); }
    Engine::Text* last_time() const { return last_time_.Get(); }
    Engine::Button* cover() const { return cover_.Get(); }
    Engine::Button* cancel() const { return cancel_.Get(); }
    Engine::Button* confirm() const { return confirm_.Get(); }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void Refresh();
    void StartCountdown(std::int64_t target);
    void StopCountdown();
    void Tick(unsigned generation);
    void OnDataUpdate(int key, const EventArgs& args);
    void OnActivitiesUpdate(int key, const EventArgs& args);

    std::shared_ptr<SpringCrackerPanelData> mData;
    SpringConstData constData;
    // The running countdown: its target (server seconds) and its generation; a step of an older
    // generation does nothing.
    std::int64_t target_ = 0;
    unsigned timer = 0;
    bool running_ = false;
    Engine::Ref<Engine::Button> cover_, cancel_, confirm_;
    Engine::Ref<Engine::Text> title_, countdown_text_, countdown_num_, consume_num_, reward_num_, last_time_;
    Engine::Ref<Engine::GameObject> countdown_finish_;
};

}  // namespace Norvane
