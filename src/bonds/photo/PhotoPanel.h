#pragma once
// The album's viewer of one photo over a blurred backdrop: a square picture in the old frame
// (`old_photo`, `old_date`), any other in the new frame at 72 % of its pixel size (`new_photo`,
// `new_date`); `delete` deletes it after a confirmation, `save_to_photo` saves it to the phone's
// gallery, `share` (when the template has it) opens the share chooser, `cover` and the top bar's
// back close.
//
// Parts: rawImage, cover, new_photo, old_photo (Images), new_date, old_date (Texts), delete,
// save_to_photo, share (Buttons).
#include "bonds/photo/PhotoPanelData.h"
#include "bonds/photo/PhotoPanelBase.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class PhotoPanel : public PhotoPanelBase {
public:
    static constexpr const char* NAME = "PhotoPanel";
    static constexpr int kDocSaveSuccess = 250;
    static constexpr float kNewPhotoScale = 0.72f;

    Engine::Image* newPhoto() const;
    Engine::Image* oldPhoto() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;
    std::shared_ptr<Engine::Texture2D> Picture() const override { return mData->texture; }
    int CharIdx() const override { return mData->charIdx; }
    std::string ShownPath() const override { return mData->path; }
    std::string SavedText() const override;

private:
    std::shared_ptr<PhotoPanelData> mData;
    Engine::Ref<Engine::Image> rawImage_, new_photo_, old_photo_;
    Engine::Ref<Engine::Text> new_date_, old_date_;
    Engine::Ref<Engine::Button> cover_, delete_, save_to_photo_, share_;
};

}  // namespace Norvane
