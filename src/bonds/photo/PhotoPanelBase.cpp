/*
 * Runs the save, gallery, share and delete actions common to the photo screens, with the picture
 * and its details supplied by the subclass. Three members carry the state between taps: savedPath_
 * says an album file exists, keptForGallery_ that SaveBoth wrote it, and galleryAsked_ that an
 * answer is pending. A gallery save leaves through AndroidMgr and returns later through a route
 * registered in InitUI, which ends in OnPhotoSavedInAndroid.
 */
#include "bonds/photo/PhotoPanelBase.h"

#include "bonds/photo/AlbumPanel.h"
#include "bonds/photo/PhotoFile.h"
#include "bonds/share/SharePanel.h"
#include "core/platform/AndroidMgr.h"
#include "core/platform/NativeCallbacks.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/render/Texture2D.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIMgr.h"

#include <filesystem>

namespace Norvane {

void PhotoPanelBase::InitUI(const UIDataPtr&) {
    // The routes hold a Ref and not a bare this, so a callback that arrives after the screen is
    // gone finds null and does nothing.
    Engine::Ref<PhotoPanelBase> self(this);
    androidRoute_ = NativeCallbacks::AddRoute(PhotoFile::kSavedInAndroid, [self](const std::string& text) {
        if (PhotoPanelBase* p = self.Get()) p->OnPhotoSavedInAndroid(text);
    });
    iosRoute_ = NativeCallbacks::AddRoute(PhotoFile::kSavedInIOS, [self](const std::string& text) {
        if (PhotoPanelBase* p = self.Get()) p->OnPhotoSavedInIOS(text);
    });
}

void PhotoPanelBase::ClearUIComponents() {
    NativeCallbacks::RemoveRoute(androidRoute_);
    NativeCallbacks::RemoveRoute(iosRoute_);
    androidRoute_ = iosRoute_ = 0;
    // Cancels the delayed toast and close that Save may have queued with this screen as target.
    Engine::KillDelayedTarget(this);
}

bool PhotoPanelBase::WriteAlbumPhoto() {
    const auto picture = Picture();
    if (!picture) return false;
    // A failed write leaves savedPath_ empty, so the guards in Save and SaveBoth let the user try
    // again.
    savedPath_ = PhotoFile::SaveNew(picture->EncodeToPNG(), CharIdx(), PhotoTime::Now());
    return !savedPath_.empty();
}

void PhotoPanelBase::Save() {
    if (!savedPath_.empty()) return;  // kept already: one photo per confirmation
    if (!WriteAlbumPhoto()) {
        MessageTips::Show(std::string(kSaveFailed));
        return;
    }
    Engine::Ref<PhotoPanelBase> self(this);
    // The delay is unscaled, so a changed or paused time scale does not stretch it. The screen may
    // have been closed or hidden meanwhile, hence both checks before the toast.
    Engine::Delay(1.0, [self] {
        PhotoPanelBase* p = self.Get();
        if (!p || !p->gameObject()->activeInHierarchy()) return;
        MessageTips::Show(p->SavedText());
        p->CloseSelf(true);
    }, Engine::DelayOptions().Unscaled().Target(this));
}

void PhotoPanelBase::SaveBoth() {
    // Kept by Save (which closes the screen), or waiting for the gallery's answer: nothing more.
    if (galleryAsked_ || (!savedPath_.empty() && !keptForGallery_)) return;
    // Tapping again after a refusal arrives here with savedPath_ set, keptForGallery_ true and
    // galleryAsked_ false: the write is skipped and the same file is sent.
    if (savedPath_.empty()) {
        if (!WriteAlbumPhoto()) {
            MessageTips::Show(std::string(kSaveFailed));
            return;
        }
        keptForGallery_ = true;
    }
    // After a refused gallery save the album's file is offered again, never written twice.
    GallerySave(savedPath_);
}

void PhotoPanelBase::SaveToPhone() {
    if (galleryAsked_) return;
    const auto picture = Picture();
    if (!picture || !PhotoFile::WriteTemp(picture->EncodeToPNG())) {
        MessageTips::Show(std::string(kSaveFailed));
        return;
    }
    // The temporary file has to outlast this call, because the gallery's answer comes later; it is
    // removed on success.
    GallerySave(PhotoFile::TempPath());
}

void PhotoPanelBase::GallerySave(const std::string& path) {
    // Set before the bridge call, so an answer delivered during that call would clear the flag and
    // not be overwritten by it.
    galleryAsked_ = true;
    AndroidMgr::SavePhoto(path, gameObject()->name(), PhotoFile::kSavedInAndroid);
}

void PhotoPanelBase::OnPhotoSavedInAndroid(const std::string& result) {
    // Cleared for either answer; otherwise a refusal would block further gallery saves.
    galleryAsked_ = false;
    if (result == "true") {
        std::error_code ec;
        // After SaveBoth there may be no temporary file. The error_code overload keeps a failed
        // removal from throwing, and the album file is not touched.
        std::filesystem::remove(PhotoFile::TempPath(), ec);
        MessageTips::Show(std::string(kSaved));
        CloseSelf(true);
    } else {
        MessageTips::Show(std::string(kSaveFailed));
    }
}

void PhotoPanelBase::Share() { UIMgr::OpenPanel(SharePanel::NAME, UILevel::Level3); }

void PhotoPanelBase::Delete() {
    Engine::Ref<PhotoPanelBase> self(this);
    MessageBox::ShowWithCancel(std::string(kConfirmDelete), [self](MsgBoxBtnType button) {
        PhotoPanelBase* p = self.Get();
        if (!p || button != MsgBoxBtnType::OK) return;
        const std::string path = p->ShownPath();
        // Only a file of the album is ever deleted here.
        const std::filesystem::path file(path);
        std::error_code ec;
        if (!path.empty() && file.parent_path() == std::filesystem::path(PhotoFile::Folder()))
            std::filesystem::remove(file, ec);
        // Must follow the removal, so that the album reloads from a folder without the file. The
        // album is null when it is not open.
        if (AlbumPanel* album = UIMgr::GetPanel<AlbumPanel>()) album->UpdatePhotos();
        p->CloseSelf(true);
    });
}

}  // namespace Norvane
