#pragma once
// The login cat: seven day cells with their rewards (days 1 to 6 from one cell template, day 7 a
// larger cell) and a cat the player taps once per opening to receive the day's reward. Opened by
// the main screen's start-up pop-ups at Level2 with the sign-in cat record, while that record
// says a reward can be received today. An event without exactly seven SevenLogin rows closes the
// pop-up at once; a failed claim closes it as the close button does. With every day received
// there is no current day: the claim marks nothing.
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "sproto/Types.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>

namespace Engine {
class Animator;
class Button;
class Text;
}  // namespace Engine

namespace SprotoType {
class ItemData;
class SignInCatData;
}  // namespace SprotoType

namespace Norvane {

class SevenDaysView;

class SevenDaysLoginPanelData : public UIPanelData {
public:
    std::shared_ptr<SprotoType::SignInCatData> info;
};

class SevenDaysLoginPanel : public UIPanel {
public:
    static constexpr int kCatText = 1531;
    static constexpr int kCatTextLastDay = 1532;
    static constexpr double kCloseAfter = 2.0;

    using Items = sproto::RecordList<SprotoType::ItemData>;

    void Oncat_clickClick();
    void Onclose_clickClick();

    SevenDaysView* curDay() const;
    SevenDaysView* nextDay() const;
    SevenDaysView* day7() const;
    // Cell i of days 1 to 6 (the copies "0" to "5"), day 7 for i = 6.
    SevenDaysView* dayCell(int i) const;
    Engine::Text* cat_dialog_text() const;
    Engine::Button* cat_click() const;
    Engine::Button* close_click() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    bool SetUp();
    void MarkNext(SevenDaysView* cell, const char* appear, const char* stay);
    Engine::Routine ShowCloseLater();
    Engine::Routine ShowClaim(Items items);
    void OnRewardBoxClosed();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<SevenDaysView> curDay_;
    Engine::Ref<SevenDaysView> nextDay_;
    std::shared_ptr<SevenDaysLoginPanelData> mData;
    Engine::Ref<Engine::Button> cover_;
    Engine::Ref<Engine::Text> cat_dialog_text_;
    Engine::Ref<SevenDaysView> day_temple_;
    Engine::Ref<SevenDaysView> day7_;
    Engine::Ref<Engine::Button> cat_click_;
    Engine::Ref<Engine::Button> close_click_;
    bool closing_ = false;
};

}  // namespace Norvane
