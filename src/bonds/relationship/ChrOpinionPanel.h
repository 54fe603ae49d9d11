#pragma once
// The opinion history of a character: every opinion voiced before the current one as
// alternating speech bubbles (oldest first, starting on the right), the current one apart, and
// the character's head icon and drawing. A tap on the mask closes it. Opened by the
// relationship page on Level2:
//
//   auto data = std::make_shared<ChrOpinionPanelData>();
//   data->chrId = 1;
//   data->history = CharacterDocModel::Instance().GetPlayerOpinionHistory(1, rp, isLover);
//   UIMgr::OpenPanel<ChrOpinionPanel>(UILevel::Level2, data, {}, {}, false, true);
//
// Parts: mask (button), chrIcon, chrBigIcon (raw image), nowTips, loopListView (LoopListView
// with the row template "OpinionItem"). An empty history shows no bubbles and an empty text.
#include "bonds/relationship/ChrOpinionPanelData.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <array>

namespace Engine {
class Button;
class Image;
class LoopListView;
class LoopListViewItem;
class RawImage;
class Text;
}  // namespace Engine

namespace Norvane {

class ChrOpinionPanel : public UIPanel {
public:
    static constexpr const char* kRow = "OpinionItem";
    // The drawings of characters 1 to 4 in the folder "Character".
    static constexpr std::array<const char*, 4> chrBigIconCfg{"encounter_img_drawing01", "encounter_img_drawing02",
                                                              "encounter_img_drawing03", "encounter_img_drawing04"};

    void OnShow(const UIDataPtr& data) override;
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* view, int index);
    void OnBackBtnClick();

    Engine::Text* nowTips() const;
    Engine::LoopListView* loopListView() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<ChrOpinionPanelData> mData;
    Engine::Ref<Engine::Button> mask_;
    Engine::Ref<Engine::Image> chrIcon_;
    Engine::Ref<Engine::RawImage> chrBigIcon_;
    Engine::Ref<Engine::Text> nowTips_;
    Engine::Ref<Engine::LoopListView> list_;
};

}  // namespace Norvane
