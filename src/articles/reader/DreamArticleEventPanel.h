#pragma once
// The article event pop-up (Level2): the picture of an image event (revealed through a material
// "_Progress" after the open data's delay), the sound of a sound event, or the choice of a branch
// event, whose buttons continue the reader on the chosen branch. The mask closes it, except while
// a first reveal waits (delay above 0) and for a branch choice.
//
// Template "Blueprints/UI/DreamArticleEventPanel"; parts by path: "maskBtn", "imageObj" (with
// "imageObj/bg" and the picture "imageObj/eventImage"), "soundObj", "branchObj" with
// "branchObj/branchText" and the button template "branchObj/branches/branch_temple" (its label
// "Text").
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <memory>

namespace Engine {
class Button;
class GameObject;
class Image;
class Material;
class Text;
}  // namespace Engine

namespace Norvane {

class DreamArticleEventPanelData;
struct ArticleEvent;

class DreamArticleEventPanel : public UIPanel {
public:
    static constexpr const char* NAME = "DreamArticleEventPanel";
    static constexpr const char* kImagePrefix = "Textures/Image/";
    static constexpr const char* kImageMaterial = "Material/dream/SQ_IMAGE";
    static constexpr const char* kEmptyTheatre = "剧场ID配置为空";

    // Closes with the closing animation of the view shown.
    void CloseView();
    void OnBranchClick(int branchIndex);

    // What dialogue and theatre events do, wherever they run: a standing-picture dialogue Res
    // opens the dialogue player (a Res that is not a number is logged and opens nothing); a
    // theatre Res is only checked.
    static void PlayDialogue(const ArticleEvent& event);
    static void CheckTheatre(const ArticleEvent& event);

    std::shared_ptr<DreamArticleEventPanelData> mData;
    int m_Type = -1;
    std::shared_ptr<Engine::Material> imageMaterial;

    Engine::Ref<Engine::Button> maskBtn;
    Engine::Ref<Engine::GameObject> imageObj, imageBg, soundObj, branchObj, branchTemple;
    Engine::Ref<Engine::Image> eventImage;
    Engine::Ref<Engine::Text> branchText;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void ShowImage(const ArticleEvent& event);
    void ShowSound(const ArticleEvent& event);
    void ShowBranchView(const ArticleEvent& event);
    bool closing_ = false;
};

}  // namespace Norvane
