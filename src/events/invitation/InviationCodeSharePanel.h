#pragma once
// The pop-up with the player's own invitation code over the puzzle picture: the pieces still
// closed cover the picture, the opened ones let it show through; copy puts the code on the
// clipboard.
//
// Template parts: cover (button), puzzle_content (where the puzzle goes), inviation_code (text),
// copy (button).
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace SprotoType {
class EnterInvitationActivateData;
}

namespace Norvane {

class CommonInfoView;
class InviationCodePuzzleView;

class InviationCodeSharePanelData : public UIPanelData {};

class InviationCodeSharePanel : public UIPanel {
public:
    static constexpr const char* NAME = "InviationCodeSharePanel";
    static constexpr int kCodeCopied = 281;

    std::shared_ptr<SprotoType::EnterInvitationActivateData> invitationCodeData;

    void OnCopy();
    InviationCodePuzzleView* puzzleView() const;
    Engine::Text* code() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<InviationCodeSharePanelData> mData;
    Engine::Ref<Engine::Button> cover_, copy_;
    Engine::Ref<Engine::Text> inviation_code_;
    Engine::Ref<InviationCodePuzzleView> puzzleView_;
    Engine::Ref<CommonInfoView> commonInfo_;
};

}  // namespace Norvane
