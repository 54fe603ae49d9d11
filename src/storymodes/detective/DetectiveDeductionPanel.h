#pragma once
// Where the player works out the deduction steps of a case chapter's main words. It lists the
// unlocked main words that still hide sub-words; a tapped word moves into the deduction area,
// which shows its description or picture, the sub-words found so far at random slots around it
// and one button per step (check, discuss, ask). An open step plays its dialogue (the progress
// comes back as pushes, on which the open word is redrawn); a done step is grey with the names
// of the words it revealed. Opened by the case board at Level2, without fade, with blur; sends no
// request of its own.
#include "engine/Ref.h"
#include "storymodes/detective/DetectiveDeductionPanelData.h"
#include "ui/panels/UIPanel.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace Engine

namespace Norvane {

class DetectiveDeductionWordView;

class DetectiveDeductionPanel : public UIPanel {
public:
    static constexpr float kMoveTime = 13.0f / 60.0f;

    void UpdateInfo();
    void UpdateDeductInfo(DetectiveDeductionWordView* view);
    void ShowDeduct(DetectiveDeductionWordView* view);
    void ShowDeductAnimation(DetectiveDeductionWordView* view);
    void OnendClick();
    void InitBlurTexture(std::shared_ptr<Engine::Texture> texture) override;

    const std::vector<Engine::Ref<DetectiveDeductionWordView>>& mainWordViews() const { return mainWordViews_; }
    DetectiveDeductionWordView* curDeductWordViews() const;
    Engine::Button* deduct_cover() const;
    Engine::GameObject* arrow() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnHide() override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void OnDetectiveDataUpdate(int key, const EventArgs& args);
    void CloseDeduct();

    std::shared_ptr<DetectiveDeductionPanelData> mData;
    std::vector<Engine::Ref<DetectiveDeductionWordView>> mainWordViews_;
    Engine::Ref<DetectiveDeductionWordView> curDeductWordViews_;
    std::map<int, std::string> icons_;

    Engine::Ref<Engine::RawImage> cover_;
    Engine::Ref<Engine::ScrollRect> word_list_;
    Engine::Ref<DetectiveDeductionWordView> word_temple_;
    Engine::Ref<Engine::GameObject> arrow_, deduct_, deduct_cover_label_, photoParent_;
    Engine::Ref<Engine::Transform> detail_reference_;
    Engine::Ref<Engine::Button> deduct_cover_, end_;
    Engine::Ref<Engine::CanvasGroup> detail_;
    Engine::Ref<Engine::Text> detail_title_, detail_text_;
    Engine::Ref<Engine::Image> detail_photo_;
};

}  // namespace Norvane
