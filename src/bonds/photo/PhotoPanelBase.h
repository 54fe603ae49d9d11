#pragma once
// What the single-photo screens share: keeping the picture in the album (Save: toast and close
// after one real-time second; SaveBoth: then into the phone's gallery), saving the picture alone
// to the gallery through the temporary file (SaveToPhone), opening the share chooser, and
// deleting the shown file after a confirmation (an open album reloads). A screen keeps its
// picture once: repeated taps write no second album file, and no gallery save is asked while
// one waits for its answer (after a refusal SaveBoth offers the same album file again).
//
// Gallery saves go to the bridge with this screen's object name and the callback
// "OnPhotoSavedInAndroid" ("OnPhotoSavedInIOS" alike): "true" deletes the temporary file, toasts
// "保存成功" and closes; anything else toasts "保存失败" and the screen stays.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <string>

namespace Engine {
class Texture2D;
}

namespace Norvane {

class PhotoPanelBase : public UIPanel {
public:
    static constexpr const char* kSaved = "保存成功";
    static constexpr const char* kSaveFailed = "保存失败";
    static constexpr const char* kConfirmDelete = "确认删除图片吗？";

    void Save();
    void SaveBoth();
    void SaveToPhone();
    void Share();
    void Delete();
    void OnPhotoSavedInAndroid(const std::string& result);
    void OnPhotoSavedInIOS(const std::string& result) { OnPhotoSavedInAndroid(result); }

    // The album file written by the last Save / SaveBoth (empty before).
    const std::string& savedPath() const { return savedPath_; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void ClearUIComponents() override;

    virtual std::shared_ptr<Engine::Texture2D> Picture() const = 0;
    virtual int CharIdx() const = 0;
    virtual std::string ShownPath() const = 0;
    // The toast of a successful Save.
    virtual std::string SavedText() const { return kSaved; }
    void Back() { CloseSelf(true); }

private:
    // Encodes the picture and writes it as a new album photo; false when nothing was written.
    bool WriteAlbumPhoto();
    void GallerySave(const std::string& path);

    std::string savedPath_;
    bool keptForGallery_ = false;  // savedPath_ was written by SaveBoth
    bool galleryAsked_ = false;    // a gallery save waits for its answer
    int androidRoute_ = 0;
    int iosRoute_ = 0;
};

}  // namespace Norvane
