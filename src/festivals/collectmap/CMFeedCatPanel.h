#pragma once
// The cat feeding of the collect map: the fish held, the guarantee text, feeding once (1 fish) or
// five times (5 fish). Too few fish ask whether to go to the shop. A feeding shows `mask` until the
// screen closes; a refused feeding only lifts it. On success the cat's effect, animation and words
// play and, 3.5 s of real time later (whatever the time scale), the screen closes and hands the
// piece now holding the reward to the opener's feedCallback.
//
// Parts by path below the screen: backBtn, feed1Btn, feed5Btn, helpTipsBtn (buttons); fishCount,
// rewardTips (texts); talkpop with talkDesc; other (faded as one); fish1, fish2 (effect anchors);
// jixiangwu; mask.
#include "engine/Liveness.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "engine/GameObject.h"

#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <memory>

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace Engine

namespace SprotoType {
class ActivityDrawingData;
}

namespace Norvane {

class GameActivityProxy;

class CMFeedCatPanelData : public UIPanelData {
public:
    std::function<void(int mapId)> feedCallback;
};

class CMFeedCatPanel : public UIPanel {
public:
    static constexpr const char* NAME = "CMFeedCatPanel";
    static constexpr double kCloseSeconds = 3.5;
    static constexpr int kDocGuarantee = 314;
    static constexpr int kDocFewFish = 322;
    static constexpr int kDocToShop = 323;

    void ProcessMsg(int eventId, QMsg* msg) override;

    void OnBackBtnClick();
    void OnFeed1BtnClick();
    void OnFeed5BtnClick();
    void OnHelpBtnClick();
    void OnDrawingMapDataUpdate(int key, const EventArgs& args);

    Engine::Button* feed1Btn() const { return feed1Btn_.Get(); }
    Engine::Button* feed5Btn() const { return feed5Btn_.Get(); }
    Engine::Button* helpTipsBtn() const { return helpTipsBtn_.Get(); }
    Engine::Text* fishCount() const { return fishCount_.Get(); }
    Engine::Text* rewardTips() const { return rewardTips_.Get(); }
    Engine::Text* talkDesc() const { return talkDesc_.Get(); }
    Engine::GameObject* talkpop() const { return talkpop_.Get(); }
    Engine::GameObject* mask() const { return mask_.Get(); }
    Engine::GameObject* effect1() const { return effect1_.Get(); }
    Engine::GameObject* effect2() const { return effect2_.Get(); }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void Feed(int type, int fishNeeded);

    std::shared_ptr<CMFeedCatPanelData> mData;
    GameActivityProxy* activityProxy = nullptr;
    std::shared_ptr<SprotoType::ActivityDrawingData> DrawingMapData;
    Engine::Ref<Engine::Button> backBtn_, feed1Btn_, feed5Btn_, helpTipsBtn_;
    Engine::Ref<Engine::Text> fishCount_, rewardTips_, talkDesc_;
    Engine::Ref<Engine::GameObject> talkpop_, mask_, fish1_, fish2_, effect1_, effect2_;
    Engine::Ref<Engine::CanvasGroup> other_;
    Engine::Liveness liveness_;
};

}  // namespace Norvane
