#pragma once
// The published rules and rates of one classic-draw pool: the pool's name and rules, and two rate
// lists of the player's level band (LotteryDesc), one row per "key:value" pair. The cover and the
// confirm button close it.
//
// Parts by path: title, content_1, title_1, title_2, sub_title_1, sub_title_2, list_1/detail_1_temple,
// list_2/detail_2_temple, cover, confirm.
#include "ui/panels/UIPanel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Norvane {

class DrawCardPublicDetailView;

class DrawCardPublicPanelData : public UIPanelData {
public:
    int type = 0;
};

class DrawCardPublicPanel : public UIPanel {
public:
    static constexpr const char* NAME = "DrawCardPublicPanel";
    static constexpr int kLevelDoc = 211;

    void ProcessMsg(int eventId, QMsg* msg) override;
    void OnCloseClick();

    Engine::Text* title = nullptr;
    Engine::Text* content_1 = nullptr;
    Engine::Text* title_1 = nullptr;
    Engine::Text* title_2 = nullptr;
    Engine::Text* sub_title_1 = nullptr;
    Engine::Text* sub_title_2 = nullptr;
    DrawCardPublicDetailView* detail_1_temple = nullptr;
    DrawCardPublicDetailView* detail_2_temple = nullptr;
    Engine::Button* cover = nullptr;
    Engine::Button* confirm = nullptr;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;

private:
    void FillList(DrawCardPublicDetailView* templ, int level, int type, int descType);
    std::shared_ptr<DrawCardPublicPanelData> mData;
};

}  // namespace Norvane
