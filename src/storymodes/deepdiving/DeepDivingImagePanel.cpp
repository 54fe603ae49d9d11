/*
 * Shows the one sprite named in the open data and closes on a tap, with the cover object serving
 * as both backdrop and close button.
 */
#include "storymodes/deepdiving/DeepDivingImagePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void DeepDivingImagePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DeepDivingImagePanelData>(data);
    Engine::GameObject* root = gameObject();
    // One object carries both components: the button takes the tap and the raw image shows the
    // blur.
    cover_ = PanelParts::Get<Engine::Button>(root, "cover");
    coverImage_ = PanelParts::Get<Engine::RawImage>(root, "cover");
    image_ = PanelParts::Get<Engine::Image>(root, "image");
    if (Engine::Image* picture = image_.Get()) picture->SetSprite(mData->source);
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { CloseSelf(false); });
}

// The cover can take the texture only once InitUI has stored coverImage_; with an empty reference
// just the base class part runs.
void DeepDivingImagePanel::InitBlurTexture(std::shared_ptr<Engine::Texture> texture) {
    // Runs first because the next line reads the texture back through blurTexture(), not from the
    // argument.
    UIPanel::InitBlurTexture(texture);
    if (Engine::RawImage* raw = coverImage_.Get()) raw->SetTexture(blurTexture() ? blurTexture()->name() : std::string());
}

void DeepDivingImagePanel::ClearUIComponents() {
    cover_ = nullptr;
    coverImage_ = nullptr;
    image_ = nullptr;
}

Engine::Image* DeepDivingImagePanel::image() const { return image_.Get(); }
Engine::Button* DeepDivingImagePanel::cover() const { return cover_.Get(); }

NORVANE_REGISTER_PANEL(DeepDivingImagePanel)

}  // namespace Norvane
