#pragma once
// The prayer lottery of the temple fair: drifting wishes to pick from, the guaranteed prize and
// its counter, the prayers made against their maximum, and the prayer itself (free when the
// record says so, else paid in diamonds; the server draws). A prayer needs a picked wish; its
// reply shows the prizes, the wish's sentence, and releases the wishes. The prize display lists
// what the lottery can give. Opened at Level2 by the hub.
//
// Template parts: cover, help, show_reward, pray, pray_free (buttons); reward_label (text) with
// reward_icon (image) and reward_num (text); pray_cost, pray_count, show_reward_tips (texts);
// fg (image, where the effect goes); wishes (TempleWishesView).
#include "core/events/EventArgs.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <string>

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class ActivityProxy;
class TempleWishesView;

class TempleLaternPanelData : public UIPanelData {};

class TempleLaternPanel : public UIPanel {
public:
    // Framework messages are not handled by the fair's screens: each is logged as an error.
    void ProcessMsg(int eventId, QMsg* msg) override;
    static constexpr int kTooFewDiamondsDoc = 324;
    static constexpr int kNoWishDoc = 1758;
    static constexpr double kCloseSeconds = 0.4;
    static constexpr const char* kEffect = "Effect_TempleLatern";
    static constexpr const char* kGuaranteeGot = "已获得保底奖励：";
    static constexpr const char* kGuaranteeLeft = "再祈福<size=36><color=#fff88b>{0}</color></size>次可获得";
    static constexpr const char* kPrayCount = "总次数：{0}/{1}";

    bool selected = false;
    std::string selectedWord;

    void UpdateInfo();
    void OnprayClick();
    void Onshow_rewardClick();
    void OnhelpClick();
    void OncoverClick();

    TempleWishesView* wishes() const;
    Engine::Button* pray() const;
    Engine::Button* pray_free() const;
    Engine::Button* show_reward() const;
    Engine::Button* cover() const;
    Engine::Text* reward_label() const;
    Engine::Text* reward_num() const;
    Engine::Text* pray_cost() const;
    Engine::Text* pray_count() const;
    Engine::Text* show_reward_tips() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void OnTempleDataUpdate(int key, const EventArgs& args);

    ActivityProxy* proxy = nullptr;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Button> cover_, help_, show_reward_, pray_, pray_free_;
    Engine::Ref<Engine::Text> reward_label_, reward_num_, pray_cost_, pray_count_, show_reward_tips_;
    Engine::Ref<Engine::Image> reward_icon_, fg_;
    Engine::Ref<TempleWishesView> wishes_;
};

}  // namespace Norvane
