#pragma once
// The reward screen: on a blurred, dimmed backdrop the reward cells appear one after the other
// (the first after 1 s, then every 0.25 s; taps are taken once the last would have appeared).
// A tap walks through the screens some rewards lead to, one at a time (each new story card, the
// rewards converted into other items, each dream card), then calls the caller back with OK and
// closes. With no visible reward it closes one frame after opening without calling back; with
// skipReward it shows no cells and goes straight on to the follow-ups.
//
// Parts by path below the panel: cover, content (an animator), content/bg,
// content/effect_Reward_BackSpark_01, content/effect_Reward_BackSpark_02,
// content/awards/award_temple (a RewardItemView), content/oK.
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/dialogs/MsgBoxInfo.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <vector>

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace Engine

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class RewardItemView;

class RewardPanel : public UIPanel {
public:
    static constexpr const char* NAME = "RewardPanel";
    // Seconds of unscaled time: the first cell, the step between cells, the follow-ups' poll.
    static constexpr double FirstReveal = 1.0, RevealStep = 0.25, FollowUpPoll = 0.1;

    void ProcessMsg(int eventId, QMsg* msg) override;

    // The tap on the cover or OK: starts the follow-ups (once; later taps do nothing).
    void OnOKClick();
    Engine::Routine ShowDecompose();
    Engine::Routine DelayClose();

    bool empty = true;
    std::vector<std::shared_ptr<SprotoType::ItemData>> cards;
    std::vector<int> decomposedIds;
    std::vector<std::shared_ptr<SprotoType::ItemData>> decomposeItems;
    std::vector<std::shared_ptr<SprotoType::ItemData>> dreamCards;
    Engine::Ref<Engine::GameObject> backSpark1, backSpark2, showFrame;

    Engine::Button* cover = nullptr;
    Engine::Animator* content = nullptr;
    Engine::Image* bg = nullptr;
    Engine::Transform* effect_Reward_BackSpark_01 = nullptr;
    Engine::Transform* effect_Reward_BackSpark_02 = nullptr;
    RewardItemView* award_temple = nullptr;
    Engine::Button* oK = nullptr;

    bool followUpsStarted() const { return followUpsStarted_; }
    const std::shared_ptr<RewardPanelData>& data() const { return mData; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnHide() override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void Classify(const std::vector<std::shared_ptr<SprotoType::ItemData>>& rewards);
    void SetButtonsInteractable(bool on);
    void DestroyEffects();

    std::shared_ptr<RewardPanelData> mData;
    bool followUpsStarted_ = false;
};

}  // namespace Norvane
