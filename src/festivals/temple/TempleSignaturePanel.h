#pragma once
// The fortune sticks of the temple fair: 21 draw slots with the sticks drawn so far and the
// draws that come with a dialogue (replayable once reached), the verse and pictures of the
// latest stick, the milestone prize, and the draw itself (the server picks the stick, spends a
// draw and may answer a dialogue to play after the prizes). Opened at Level2 by the hub; it
// redraws when opened and after its own draws.
//
// Template parts: cover, help, bucket, sign_bg (buttons); sign_num, reward_label (with
// reward_icon and reward_num), sign_desc (texts); sign, sign_result, sign_6 (images);
// signs/sign_temple (TempleSignTimeView, the slot template).
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class ActivityProxy;
class TempleSignTimeView;

class TempleSignaturePanelData : public UIPanelData {};

class TempleSignaturePanel : public UIPanel {
public:
    using Items = std::shared_ptr<std::vector<std::shared_ptr<SprotoType::ItemData>>>;

    // Framework messages are not handled by the fair's screens: each is logged as an error.
    void ProcessMsg(int eventId, QMsg* msg) override;
    static constexpr int kSlots = 21;
    static constexpr double kCloseSeconds = 0.33;
    static constexpr double kRewardSeconds = 1.0;
    static constexpr float kDimmedAlpha = 0.55f;
    static constexpr const char* kBucketEffect = "Effect_TempleSignature";
    static constexpr const char* kStickEffect = "Effect_sign_temple";
    static constexpr const char* kPrize = "求签<size=36><color=#ff1515>{0}</color></size>次可获得";
    static constexpr const char* kPrizeGot = "\n（已获得）";
    static constexpr const char* kSlotBg = "Temple_img_timebg";
    static constexpr const char* kSlotBgEmpty = "Temple_img_timebg_nothing";

    // Luck grade (1 to 3) to the slot's stick, the latest stick's background and its picture.
    std::map<int, std::string> sign_1_Images, sign_2_Images, sign_3_Images;

    void UpdateInfo();
    void OnbucketClick();
    void OnhelpClick();
    void OncoverClick();

    // The slot of the latest drawn stick, none before the first.
    TempleSignTimeView* last() const { return last_.Get(); }
    TempleSignTimeView* sign_temple() const { return sign_temple_.Get(); }
    // The drawn slots in draw order (slot i stands for draw i + 1).
    std::vector<TempleSignTimeView*> slots() const;
    Engine::Button* bucket() const;
    Engine::Button* sign_bg() const;
    Engine::Button* cover() const;
    Engine::Text* sign_num() const;
    Engine::Text* reward_label() const;
    Engine::Text* reward_num() const;
    Engine::Text* sign_desc() const;
    Engine::Image* reward_icon() const;
    Engine::Image* sign_result() const;
    Engine::Image* sign_6() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void FillSlot(int i, TempleSignTimeView& slot);
    void OnDrawn(const Items& items, int dialogueId);
    void OnCardPressed(const Items& items, int dialogueId);
    void AfterReward(int dialogueId);
    void SetDrawable(bool on);

    ActivityProxy* proxy = nullptr;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Button> cover_, help_, bucket_, sign_bg_;
    Engine::Ref<Engine::Text> sign_num_, reward_label_, reward_num_, sign_desc_;
    Engine::Ref<Engine::Image> reward_icon_, sign_, sign_result_, sign_6_;
    Engine::Ref<TempleSignTimeView> sign_temple_, last_;
};

}  // namespace Norvane
