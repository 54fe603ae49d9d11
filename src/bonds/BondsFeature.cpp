/*
 * Connects the bonds feature to the rest of the program by registering its panels, component types
 * and services, and the port entries through which other features reach its screens. Install sets
 * up the relationship screens and calls InstallPhotos for photos, figures and sharing. Most of the
 * opening entries work alike: fields of the request are copied into a shared data object, which
 * goes to UIMgr::OpenPanel with a level. OpenCamera and OpenShare take the same path as direct
 * calls. The entries exist only once Install has run.
 */
#include "bonds/BondsFeature.h"

#include "bonds/figures/ModelPhotoConfirmPanel.h"
#include "bonds/figures/ModelPhotoPanel.h"
#include "bonds/effects/CameraIdle.h"
#include "bonds/effects/CropPicture.h"
#include "bonds/effects/ModelShow.h"
#include "bonds/effects/Shield.h"
#include "bonds/effects/SimpleCameraRotator.h"
#include "bonds/figures/ModelCameraAndroidPanel.h"
#include "bonds/figures/ModelCameraController.h"
#include "bonds/figures/ModelCameraIOSPanel.h"
#include "bonds/figures/ModelCameraModelController.h"
#include "bonds/figures/ModelCameraPlaneTemple.h"
#include "bonds/figures/ModelDetailPanel.h"
#include "bonds/figures/ModelItemView.h"
#include "bonds/figures/ModelNameView.h"
#include "bonds/figures/ModelProxy.h"
#include "bonds/figures/ModelView.h"
#include "bonds/figures/ModelsPanel.h"
#include "bonds/nickname/ChangeChrNamePanel.h"
#include "bonds/photo/AlbumPanel.h"
#include "bonds/photo/AlbumPhotoView.h"
#include "bonds/photo/CharactorCameraPanel.h"
#include "ui/widgets/FingerController.h"
#include "bonds/photo/PhotoActionProxy.h"
#include "bonds/photo/PhotoActionView.h"
#include "bonds/photo/PhotoConfirmPanel.h"
#include "bonds/photo/PhotoPanel.h"
#include "bonds/photo/WebCamBackground.h"
#include "bonds/share/ShareManager.h"
#include "bonds/share/SharePanel.h"
#include "bonds/relationship/ChrOpinionItem.h"
#include "bonds/relationship/ChrOpinionPanel.h"
#include "bonds/relationship/CommonDandelion.h"
#include "bonds/relationship/RPRewardItem.h"
#include "bonds/rpitem/RPItemPanel.h"
#include "bonds/relationship/RPRewardPanel.h"

#include "chat/conversation/OpenCharacterRename.h"
#include "core/platform/HostReceivers.h"
#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "mainscreen/EventRecords.h"
#include "mainscreen/MainScreenPorts.h"
#include "navigation/OpenFund.h"
#include "storymodes/dream/OpenPictureShare.h"
#include "bonds/figures/ModelDetailPanel.h"
#include "cards/collection/CloseFigureDetail.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/RewardItem.h"
#include "ui/widgets/OpenFigureShelf.h"
#include "items/followups/ItemFollowUps.h"
#include "items/followups/RPItemPanelData.h"

namespace Norvane {

// Ports::Use declares what this feature calls in others, while ProvideEntry and Provide declare
// what it answers itself. All of them carry the same owner name, "bonds".
void BondsFeature::Install() {
    Ports::Use<OpenFund>("bonds");  // the relationship page's fund button
    Ports::Use<EventRecords>("bonds");  // whether the fund event is held
    // A card's detail opened from the figure detail closes it.
    Ports::ProvideEntry<CloseFigureDetail>("bonds", [](const CloseFigureDetail&) {
        // The request only serves as a signal: nothing is read from it.
        UIMgr::ClosePanel<ModelDetailPanel>(false);
    });
    CommonDandelion::Install();
    CommonTopBarInfo::RegisterType();
    NORVANE_LINK_PANEL(RPRewardPanel);
    NORVANE_LINK_PANEL(ChrOpinionPanel);
    // Registered under its TypeName string, so changing that string changes the name by which the
    // component is known.
    Engine::ComponentTypes::AddIfMissing<ChrOpinionItem>(ChrOpinionItem::TypeName);
    Engine::ComponentTypes::AddIfMissing<RPRewardItem>(RPRewardItem::TypeName);
    NORVANE_LINK_PANEL(ChangeChrNamePanel);
    NORVANE_LINK_PANEL(RPItemPanel);
    // The bag's gift: the character's relationship points.
    Ports::ProvideEntry<OpenGiftPoints>("bonds", [](const OpenGiftPoints& a) {
        // The request already carries the panel's data, so it is handed on as it is; the entries
        // below build theirs from single fields.
        UIMgr::OpenPanel<RPItemPanel>(UILevel::Level2, a.data, true);
    });
    // The share panel and the receiver of share results are registered in there too, not only the
    // photo screens.
    InstallPhotos();
    // The chat screen's rename button.
    Ports::ProvideEntry<OpenCharacterRename>("bonds", [](const OpenCharacterRename& a) {
        // Shared ownership lets the data outlive this call for as long as the panel holds on to
        // it.
        auto data = std::make_shared<ChangeChrNamePanelData>();
        data->chrId = a.chrId;
        UIMgr::OpenPanel<ChangeChrNamePanel>(UILevel::Level2, data);
    });
    // The main screen's name plate opens the page of the character it shows.
    Ports::ProvideEntry<OpenRelationshipPage>("bonds", [](const OpenRelationshipPage& a) {
        auto data = std::make_shared<RPRewardPanelData>();
        data->chrId = a.chrId;
        // The page opens on Level1, like the character camera and the figure shelf, while the gift
        // and rename panels use Level2. The two empty arguments only fill the places before the
        // flags.
        UIMgr::OpenPanel<RPRewardPanel>(UILevel::Level1, data, {}, {}, false, true);
    });
}

// Install calls this, so it needs no call of its own. It covers the photo screens, the figure
// shelf and its cameras, the display effects and sharing.
void BondsFeature::InstallPhotos() {
    // Services are registered under the name constant of their proxy, which is spelled NAME in
    // this class and Name in the next.
    ProxyManager::RegisterService<PhotoActionProxy>(PhotoActionProxy::NAME);
    ProxyManager::RegisterService<ModelProxy>(ModelProxy::Name);
    FingerController::RegisterType();
    Engine::ComponentTypes::AddIfMissing<WebCamBackground>(WebCamBackground::TypeName);
    Engine::ComponentTypes::AddIfMissing<PhotoActionView>(PhotoActionView::TypeName);
    Engine::ComponentTypes::AddIfMissing<AlbumPhotoView>(AlbumPhotoView::TypeName);
    NORVANE_LINK_PANEL(CharactorCameraPanel);
    NORVANE_LINK_PANEL(PhotoConfirmPanel);
    NORVANE_LINK_PANEL(PhotoPanel);
    NORVANE_LINK_PANEL(AlbumPanel);
    NORVANE_LINK_PANEL(ModelPhotoConfirmPanel);
    NORVANE_LINK_PANEL(ModelPhotoPanel);
    // The figure shelf: its scene parts and its opener (the main screen's figure button and jumps).
    Engine::ComponentTypes::AddIfMissing<ModelView>(ModelView::TypeName);
    Engine::ComponentTypes::AddIfMissing<ModelItemView>(ModelItemView::TypeName);
    Engine::ComponentTypes::AddIfMissing<ModelNameView>(ModelNameView::TypeName);
    NORVANE_LINK_PANEL(ModelsPanel);
    NORVANE_LINK_PANEL(ModelDetailPanel);
    Engine::ComponentTypes::AddIfMissing<ModelCameraController>(ModelCameraController::TypeName);
    // The figure camera: its surface and the mark of a placed figure.
    Engine::ComponentTypes::AddIfMissing<ModelCameraPlaneTemple>(ModelCameraPlaneTemple::TypeName);
    Engine::ComponentTypes::AddIfMissing<ModelCameraModelController>(ModelCameraModelController::TypeName);
    NORVANE_LINK_PANEL(ModelCameraAndroidPanel);
    // The camera over detected planes: no screen opens it (the viewer opens the camera above on
    // every platform); it is there for whoever opens it by name.
    NORVANE_LINK_PANEL(ModelCameraIOSPanel);
    // Camera and display effects that scenes and templates carry.
    Engine::ComponentTypes::AddIfMissing<CameraIdle>(CameraIdle::TypeName);
    Engine::ComponentTypes::AddIfMissing<SimpleCameraRotator>(SimpleCameraRotator::TypeName);
    Engine::ComponentTypes::AddIfMissing<ModelShow>(ModelShow::TypeName);
    Engine::ComponentTypes::AddIfMissing<CropPicture>(CropPicture::TypeName);
    Engine::ComponentTypes::AddIfMissing<Shield>(Shield::TypeName);
    Ports::ProvideEntry<OpenFigureShelf>("bonds", [](const OpenFigureShelf& a) {
        // The scene id is all that passes from the request to the shelf; everything else in the
        // panel's data keeps its default.
        auto data = std::make_shared<ModelsPanelData>();
        data->mapSceneId = a.mapSceneId;
        UIMgr::OpenPanel<ModelsPanel>(UILevel::Level1, data, {}, {}, true);
    });
    NORVANE_LINK_PANEL(SharePanel);  // also opened by name, without data, by other features
    // Passes the host's share outcome on to ShareManager. It keeps no state and asks for the
    // manager on each call, so one object serves every share.
    struct ShareResults final : HostShareReceiver {
        void Success() override { ShareManager::Instance().ShareSuccess(); }
        void Failure() override { ShareManager::Instance().ShareFailure(); }
    };
    // Provided as an object and not as an entry, because the host reports through two methods. The
    // port gets shared ownership, so the receiver can live on after this method returns, although
    // its type is local.
    Ports::Provide<HostShareReceiver>("bonds", std::make_shared<ShareResults>());
    // The dream-card share picture hands its screenshot to the chooser.
    Ports::ProvideEntry<OpenPictureShare>("bonds", [](const OpenPictureShare& a) {
        // Unlike OpenShare below, this passes a ready picture and leaves tipId at its default.
        auto data = std::make_shared<SharePanelData>();
        data->shareId = a.shareId;
        data->texture = a.texture;
        // The callback travels with the panel's data and may run long after this entry returns, so
        // whatever it captures must stay valid until then.
        data->successCallback = a.success;
        UIMgr::OpenPanel<SharePanel>(UILevel::Level3, data);
    });
}

// Opens the character camera directly, without a port. The id goes on as charEnum and is not
// tested here, so the caller must pass an existing character.
void BondsFeature::OpenCamera(int chrId) {
    auto data = std::make_shared<CharactorCameraPanelData>();
    data->charEnum = chrId;
    UIMgr::OpenPanel<CharactorCameraPanel>(UILevel::Level1, data);
}

// Opens the share chooser for a share row, with a tip and without a picture of its own: texture
// keeps its default. The level is a parameter so that each caller can place the chooser to suit
// its own screen, where the picture entry above always uses Level3.
void BondsFeature::OpenShare(int shareId, int tipId, std::function<void()> shared, UILevel level) {
    auto data = std::make_shared<SharePanelData>();
    data->shareId = shareId;
    data->tipId = tipId;
    // The parameter is this method's own copy and is not used again, so it is moved to spare
    // copying what it captures.
    data->successCallback = std::move(shared);
    UIMgr::OpenPanel<SharePanel>(level, data);
}

}  // namespace Norvane
