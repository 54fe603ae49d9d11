#pragma once
// The couple nickname editor, opened by the chat screen's rename button on Level2 (no fade, no
// blur): a text field limited to the constant 7004 characters with a counter, OK enabled only
// for a non-empty text, and the request PChangeCpNickName. An unchanged nickname sends nothing;
// an accepted one closes the editor (the character record changes through the server's player
// update), a refused one leaves it open with the typed text.
//
// Parts: backBtn, title, promptText, modificationsText, new_name (InputField), cancelBtn, okBtn.
#include "bonds/nickname/ChangeChrNamePanelData.h"
#include "engine/Ref.h"
#include "net/RpcHandlers.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Button;
class InputField;
class Text;
}  // namespace Engine

namespace Norvane {

class PlayerInfoProxy;

class ChangeChrNamePanel : public UIPanel {
public:
    static constexpr int kDocPrompt = 246;

    void OnShow(const UIDataPtr& data) override;
    void OnokClick();
    void OncoverClick();
    void OnReceivedChangeNickName(const RecordPtr& reply);

    int charlimit = 7;
    Engine::InputField* new_name() const;
    Engine::Button* okBtn() const;
    Engine::Text* modificationsText() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void OnTextChanged(const std::string& text);

    std::shared_ptr<ChangeChrNamePanelData> mData;
    PlayerInfoProxy* playerInfo = nullptr;
    Engine::Ref<Engine::Text> promptText_;
    Engine::Ref<Engine::Text> modificationsText_;
    Engine::Ref<Engine::InputField> new_name_;
    Engine::Ref<Engine::Button> cancelBtn_;
    Engine::Ref<Engine::Button> okBtn_;
};

}  // namespace Norvane
