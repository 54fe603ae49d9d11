/*
 * A two-button prompt over a blurred picture: both buttons close it, and the go button opens the
 * task panel first.
 */
#include "festivals/secrets/ActivitySecretsMessagePanel.h"

#include "ui/panels/PanelParts.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "festivals/secrets/ActivitySecretsTaskPanel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(ActivitySecretsMessagePanel)

void ActivitySecretsMessagePanel::InitUI(const UIDataPtr&) {
    cancleBtn_ = PanelParts::Get<Engine::Button>(this, "cancleBtn");
    gotoBtn_ = PanelParts::Get<Engine::Button>(this, "gotoBtn");
    rawImage_ = PanelParts::Get<Engine::RawImage>(this, "rawImage");
}

void ActivitySecretsMessagePanel::InitBlurTexture(std::shared_ptr<Engine::Texture> texture) {
    UIPanel::InitBlurTexture(texture);
    // The picture is handed over by the texture's name, so a null texture must be ruled out before
    // name() is called; the image then keeps what it had.
    if (Engine::RawImage* image = rawImage_.Get(); image && texture) image->SetTexture(texture->name());
}

void ActivitySecretsMessagePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cancleBtn_.Get(), this, [this] { CloseSelf(false); });
    UIInput::AddOnClickEvent(gotoBtn_.Get(), this, [this] {
        UIMgr::OpenPanel<ActivitySecretsTaskPanel>(UILevel::Level2, {}, {}, {}, false, true);
        // Closing comes last in the handler, so nothing runs on this panel once it has been told
        // to close.
        CloseSelf(false);
    });
}

void ActivitySecretsMessagePanel::ClearUIComponents() {
    cancleBtn_.Reset();
    gotoBtn_.Reset();
    rawImage_.Reset();
}

Engine::Button* ActivitySecretsMessagePanel::cancleBtn() const { return cancleBtn_.Get(); }
Engine::Button* ActivitySecretsMessagePanel::gotoBtn() const { return gotoBtn_.Get(); }

}  // namespace Norvane
