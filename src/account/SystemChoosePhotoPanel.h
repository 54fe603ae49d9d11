#pragma once
// The head-picture screen of the settings (Level2, with fade, no data): one cell per picture the
// player may wear (the icon table's head pictures: every row not reserved, and the reserved ones
// the player owns), the current one framed. Choosing another frames it and makes the confirm
// button live; choosing the current one again makes it dead. Tapping a cell marks its server
// badge (Avatar) as seen. Confirm sends the choice; success closes the screen, and the new
// picture arrives with the server's profile push.
//
// Parts by path: rawImage, cover, photoList/photo_temple (the cell template), ok.
#include "engine/Ref.h"
#include "net/RpcHandlers.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <vector>

namespace Engine {
class Button;
class RawImage;
}  // namespace Engine

namespace Norvane {

class SystemPhotoView;

class SystemChoosePhotoPanelData : public UIPanelData {};

class SystemChoosePhotoPanel : public UIPanel {
public:
    static constexpr const char* NAME = "SystemChoosePhotoPanel";
    static constexpr const char* kEnabledSprite = "Com_btn02";
    static constexpr const char* kDisabledSprite = "Com_btn03";

    // ---- state ----
    int curIconId = 0;
    std::vector<Engine::Ref<SystemPhotoView>> photos;

    void OnPhotoClick(SystemPhotoView* photo);
    void OnokClick();
    void OncoverClick();
    void OnReceiveChangeHeadID(const RecordPtr& reply);

    Engine::Button* ok() const;
    SystemPhotoView* photo_temple() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    int RecordHeadId() const;
    void SetConfirm(bool enabled);

    std::shared_ptr<SystemChoosePhotoPanelData> mData;
    Engine::Ref<Engine::RawImage> rawImage_;
    Engine::Ref<Engine::Button> cover_, ok_;
    Engine::Ref<SystemPhotoView> template_;
};

}  // namespace Norvane
