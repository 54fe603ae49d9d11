#pragma once
// The real-name check of the login: a name and an identity-card number are submitted through
// PVerifyIdName, or the player leaves as a guest; either way the login goes on.
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <string>

namespace Engine {
class InputField;
}

namespace Norvane {

class IdentificationPanelData : public UIPanelData {};

class IdentificationPanel : public UIPanel {
public:
    static constexpr const char* NAME = "IdentificationPanel";
    void OnguestClick();
    void OnsubmitClick();
    Engine::InputField* nameField() const { return name_field; }
    Engine::InputField* cardField() const { return card_field; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    Engine::InputField* name_field = nullptr;
    Engine::InputField* card_field = nullptr;
};

}  // namespace Norvane
