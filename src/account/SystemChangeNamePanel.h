#pragma once
// The nickname screen of the settings (Level2, with fade, no data): the current name, a text box
// for the new one and its price (free for the first change, else the price constant). The
// confirm button is live exactly while the box holds text; the current name itself is refused
// with a toast, anything else goes to the server as typed (the server's error codes carry the
// naming rules). A refusal shows its error text under the box and keeps what was typed; success
// closes the screen, and the new name arrives with the server's profile push.
//
// Parts by path: rawImage, cover, name, new_name, name_warning, ok, cost_icon, cost.
#include "engine/Ref.h"
#include "net/RpcHandlers.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <string>

namespace Engine {
class Button;
class Image;
class InputField;
class RawImage;
class Text;
}  // namespace Engine

namespace Norvane {

class SystemChangeNamePanelData : public UIPanelData {};

class SystemChangeNamePanel : public UIPanel {
public:
    static constexpr const char* NAME = "SystemChangeNamePanel";
    static constexpr int kFreeDoc = 157;
    static constexpr const char* kEnabledSprite = "Com_btn02";
    static constexpr const char* kDisabledSprite = "Com_btn03";
    static constexpr const char* kSameNameTip = "与当前昵称相同，请核对输入的新昵称";

    void OnNameChanged(const std::string& text);
    void OnokClick();
    void OncoverClick();
    void OnReceiveChangeNickName(const RecordPtr& reply);

    // ---- parts ----
    Engine::Text* name() const;
    Engine::InputField* new_name() const;
    Engine::Text* name_warning() const;
    Engine::Button* ok() const;
    Engine::Text* cost() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<SystemChangeNamePanelData> mData;
    Engine::Ref<Engine::RawImage> rawImage_;
    Engine::Ref<Engine::Button> cover_, ok_;
    Engine::Ref<Engine::Text> name_, warning_, cost_;
    Engine::Ref<Engine::InputField> newName_;
    Engine::Ref<Engine::Image> costIcon_;
};

}  // namespace Norvane
