/*
 * Shows the blurred background of a pop-up and closes it on a cover tap; BindPopup has to run
 * before InitBlurTexture, which skips the image while none is bound.
 */
#include "storymodes/dream/DreamPopupPanel.h"

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void DreamPopupPanel::BindPopup() {
    blur_ = PanelParts::Get<Engine::RawImage>(gameObject(), "blur");
    if (auto* blur = blur_.Get()) blur->SetColor({1, 1, 1, 1});
    UIInput::AddOnClickEvent(PanelParts::Get<Engine::Button>(gameObject(), "cover"), this, [this] { CloseSelf(false); }, true);
}

void DreamPopupPanel::InitBlurTexture(std::shared_ptr<Engine::Texture> texture) {
    UIPanel::InitBlurTexture(std::move(texture));
    // The texture was moved into the base call, so its name is read through blurTexture(); no
    // texture gives an empty name.
    if (auto* blur = blur_.Get()) blur->SetTexture(blurTexture() ? blurTexture()->name() : std::string());
}

void DreamPopupPanel::ClearUIComponents() { blur_ = nullptr; }

}  // namespace Norvane
