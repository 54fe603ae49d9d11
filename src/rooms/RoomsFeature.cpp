/*
 * Connects the room screens, service and scene components to the rest of the program. Install
 * registers the room service, links the panels, runs the set-up of two further parts, adds the
 * component types by name and puts handlers in the ports through which other features reach the
 * rooms. A request such as OpenBackyardGarden arrives as a small record; its handler builds the
 * panel's data and opens the panel through UIMgr. DreamRoom does the same for the dream scene and
 * also reaches the door object directly. Nothing here keeps room state: doors and panels are
 * looked up at the moment of each call.
 */
#include "rooms/RoomsFeature.h"

#include "core/services/ProxyManager.h"
#include "bonds/BondsFeature.h"
#include "dating/DatingFeature.h"
#include "engine/ComponentTypes.h"
#include "navigation/BackgroundDragUI.h"
#include "navigation/OpenBackyardGarden.h"
#include "rooms/ActionsAction.h"
#include "rooms/BackyardGardenPanel.h"
#include "rooms/BackyardScene.h"
#include "rooms/BlockPanel.h"
#include "rooms/BottleItem.h"
#include "rooms/ChrReadBook.h"
#include "rooms/CoffeeHousePanel.h"
#include "rooms/CoffeeHouseScene.h"
#include "rooms/CoffeeMusicListItem.h"
#include "rooms/CoffeeMusicPanel.h"
#include "rooms/CoffeeHouseVipPanel.h"
#include "rooms/CommonRoomItem.h"
#include "rooms/DIYClickTips.h"
#include "rooms/DIYHouseFoodSlot.h"
#include "figures/SPDRoleContentView.h"
#include "outfits/AvatarSystem.h"
#include "ui/widgets/Dragable.h"
#include "ui/widgets/Dropable.h"
#include "rooms/DIYHelpPanel.h"
#include "rooms/DIYHouse.h"
#include "rooms/DIYHousePanel.h"
#include "rooms/DoodleItem.h"
#include "rooms/FlowerPot.h"
#include "rooms/GardenRequests.h"
#include "rooms/GardenScenePanel.h"
#include "rooms/Indoor_01.h"
#include "rooms/Indoor_02.h"
#include "rooms/Indoor_03.h"
#include "rooms/Indoor_04.h"
#include "rooms/NRoomNotePanel.h"
#include "rooms/NRoomPanel.h"
#include "rooms/PlayerDlgPopInteraction.h"
#include "rooms/Player8ScenePanel.h"
#include "rooms/PlayerDoor.h"
#include "rooms/PlayerRoomPanel.h"
#include "rooms/QuestionAnswer.h"
#include "rooms/QuestionAnswerPanel.h"
#include "rooms/ReadBookPanel.h"
#include "rooms/ReplaceInteractionItem.h"
#include "rooms/RoomEntry.h"
#include "rooms/RoomItem.h"
#include "rooms/RoomProxy.h"
#include "rooms/RoomTest.h"
#include "rooms/RoomPurchases.h"
#include "guide/GuidePorts.h"
#include "chat/ChatFeature.h"
#include "rooms/SceneActions.h"
#include "rooms/SceneInteractionPop.h"
#include "rooms/ShowActions.h"
#include "rooms/ShowImagePanel.h"
#include "rooms/ShowInteractionItem.h"
#include "rooms/ZoomInteractionItem.h"
#include "protocol/SprotoType/GardenData.h"
#include "story/eds/DreamSceneRoom.h"
#include "tables/GardenBGModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/OpenPlayerRoom.h"
#include "items/followups/ItemFollowUps.h"
#include "items/followups/ShowImagePanelData.h"


namespace Norvane {
namespace {

// The dream-scene player's room: the door object and the room screen.
class DreamRoom final : public DreamSceneRoom {
public:
    void InitAvatar(int chrId, const std::vector<int>& parts) override {
        // Instance may be null, and then the call does nothing; the parts are not kept for a door
        // that appears later.
        if (PlayerDoor* door = PlayerDoor::Instance()) door->InitAvatarSystem(chrId, parts);
    }
    void ClearPops() override {
        if (PlayerDoor* door = PlayerDoor::Instance()) door->ClearRoomPop();
    }
    void Open(std::shared_ptr<SprotoType::CharacterData> characterInfo, int whereIsFrom) override {
        auto data = std::make_shared<PlayerRoomPanelData>();
        // Takes over the caller's pointer; after this line the parameter is empty and must not be
        // read.
        data->characterInfo = std::move(characterInfo);
        data->WhereIsFrom = whereIsFrom;
        UIMgr::OpenPanel<PlayerRoomPanel>(UILevel::Level1, data);
    }
};

}  // namespace

void RoomsFeature::Install() {
    // Has to come before the services are started: the rooms' test fixture calls Install, then
    // StartServices, and only then asks for RoomProxy.
    ProxyManager::RegisterService<RoomProxy>("RoomProxy");

    NORVANE_LINK_PANEL(PlayerRoomPanel);
    NORVANE_LINK_PANEL(NRoomPanel);
    NORVANE_LINK_PANEL(NRoomNotePanel);
    NORVANE_LINK_PANEL(QuestionAnswerPanel);
    NORVANE_LINK_PANEL(ReadBookPanel);
    NORVANE_LINK_PANEL(ShowImagePanel);
    // The picture an item of the bag shows.
    Ports::ProvideEntry<OpenItemPicture>("rooms", [](const OpenItemPicture& a) {
        // Opens on Level2, while the room and garden screens opened in this file go on Level1. The
        // request's data is handed on as it came.
        UIMgr::OpenPanel<ShowImagePanel>(UILevel::Level2, a.data, false);
    });
    NORVANE_LINK_PANEL(BlockPanel);
    NORVANE_LINK_PANEL(BackyardGardenPanel);
    NORVANE_LINK_PANEL(DIYHousePanel);
    NORVANE_LINK_PANEL(DIYHelpPanel);
    NORVANE_LINK_PANEL(CoffeeHousePanel);
    NORVANE_LINK_PANEL(CoffeeMusicPanel);
    NORVANE_LINK_PANEL(CoffeeHouseVipPanel);
    // GardenRequests and DIYHouse do their own set-up, so changes to it belong in those classes.
    GardenRequests::Install();
    DIYHouse::Install();

    // Each type is entered under its TypeName text, for example "Norvane.RoomTest", so changing
    // that constant changes the name it is found by. AddIfMissing suits repeated calls: the rooms'
    // test fixture runs Install in each SetUp.
    Engine::ComponentTypes::AddIfMissing<CommonRoomItem>(CommonRoomItem::TypeName);
    Engine::ComponentTypes::AddIfMissing<BottleItem>(BottleItem::TypeName);
    Engine::ComponentTypes::AddIfMissing<ReplaceInteractionItem>(ReplaceInteractionItem::TypeName);
    Engine::ComponentTypes::AddIfMissing<ShowInteractionItem>(ShowInteractionItem::TypeName);
    Engine::ComponentTypes::AddIfMissing<FlowerPot>(FlowerPot::TypeName);
    Engine::ComponentTypes::AddIfMissing<ZoomInteractionItem>(ZoomInteractionItem::TypeName);
    Engine::ComponentTypes::AddIfMissing<SceneInteractionPop>(SceneInteractionPop::TypeName);
    Engine::ComponentTypes::AddIfMissing<PlayerDlgPopInteraction>(PlayerDlgPopInteraction::TypeName);
    Engine::ComponentTypes::AddIfMissing<PlayerDoor>(PlayerDoor::TypeName);
    Engine::ComponentTypes::AddIfMissing<Indoor_01>(Indoor_01::TypeName);
    Engine::ComponentTypes::AddIfMissing<Indoor_02>(Indoor_02::TypeName);
    Engine::ComponentTypes::AddIfMissing<Indoor_03>(Indoor_03::TypeName);
    Engine::ComponentTypes::AddIfMissing<Indoor_04>(Indoor_04::TypeName);
    Engine::ComponentTypes::AddIfMissing<DoodleItem>(DoodleItem::TypeName);
    Engine::ComponentTypes::AddIfMissing<RoomTest>(RoomTest::TypeName);
    Engine::ComponentTypes::AddIfMissing<GardenScenePanel>(GardenScenePanel::TypeName);
    Engine::ComponentTypes::AddIfMissing<Player8ScenePanel>(Player8ScenePanel::TypeName);
    Engine::ComponentTypes::AddIfMissing<BackyardScene>(BackyardScene::TypeName);
    Engine::ComponentTypes::AddIfMissing<CoffeeHouseScene>(CoffeeHouseScene::TypeName);
    Engine::ComponentTypes::AddIfMissing<CoffeeMusicListItem>(CoffeeMusicListItem::TypeName);
    // Brings its own RegisterType, as do SPDRoleContentView and AvatarSystem below, so its name is
    // not given here.
    BackgroundDragUI::RegisterType();
    Engine::ComponentTypes::AddIfMissing<RoomItem>(RoomItem::TypeName);
    Engine::ComponentTypes::AddIfMissing<QuestionAnswer>(QuestionAnswer::TypeName);
    Engine::ComponentTypes::AddIfMissing<ChrReadBook>(ChrReadBook::TypeName);
    Engine::ComponentTypes::AddIfMissing<DIYClickTips>(DIYClickTips::TypeName);
    Engine::ComponentTypes::AddIfMissing<DIYHouseFoodSlot>(DIYHouseFoodSlot::TypeName);
    // These two are entered under plain literals rather than a TypeName constant, so the text here
    // is the name itself and has to match what asks for them.
    Engine::ComponentTypes::AddIfMissing<Dragable>("Dragable");
    Engine::ComponentTypes::AddIfMissing<Dropable>("Dropable");
    SPDRoleContentView::RegisterType();
    AvatarSystem::RegisterType();
    Engine::ComponentTypes::AddIfMissing<ActionsAction>(ActionsAction::TypeName);
    Engine::ComponentTypes::AddIfMissing<ActiveAction>(ActiveAction::TypeName);
    Engine::ComponentTypes::AddIfMissing<AnimationAction>(AnimationAction::TypeName);
    Engine::ComponentTypes::AddIfMissing<BlockAction>(BlockAction::TypeName);
    Engine::ComponentTypes::AddIfMissing<FadeAction>(FadeAction::TypeName);
    Engine::ComponentTypes::AddIfMissing<ClosePanelAction>(ClosePanelAction::TypeName);
    Engine::ComponentTypes::AddIfMissing<PlayAudioAction>(PlayAudioAction::TypeName);
    Engine::ComponentTypes::AddIfMissing<DebugAction>(DebugAction::TypeName);
    Engine::ComponentTypes::AddIfMissing<ShowTipsAction>(ShowTipsAction::TypeName);
    Engine::ComponentTypes::AddIfMissing<WaitSecondAction>(WaitSecondAction::TypeName);
    Engine::ComponentTypes::AddIfMissing<ShowImageAction>(ShowImageAction::TypeName);
    Engine::ComponentTypes::AddIfMissing<ShowMasktipsAction>(ShowMasktipsAction::TypeName);
    Engine::ComponentTypes::AddIfMissing<SpecialEffectAction>(SpecialEffectAction::TypeName);
    Engine::ComponentTypes::AddIfMissing<CameraEffectAction>(CameraEffectAction::TypeName);

    // A guide's dialogue that ends in -2 leaves the room through its back action.
    Ports::ProvideEntry<GuideRoomBack>("rooms", [](const GuideRoomBack&) {
        // GetPanel gives null when the room screen is not open, and the request is then dropped.
        // Going through OnBackBtnClick makes the guide leave by the same path as the back button.
        if (PlayerRoomPanel* room = UIMgr::GetPanel<PlayerRoomPanel>()) room->OnBackBtnClick();
    });
    // The coffee house's card is sold by the shop.
    Ports::Use<RoomPurchases>("rooms");

    // One DreamRoom serves all callers. It has no fields and looks up the door when called, so it
    // can be installed before any door or room screen exists.
    Ports::Provide<DreamSceneRoom>("rooms", std::make_shared<DreamRoom>());

    // The garden entry's screen: the garden record and its background row.
    Ports::ProvideEntry<OpenBackyardGarden>("rooms", [](const OpenBackyardGarden& a) {
        auto data = std::make_shared<BackyardGardenPanelData>();
        data->mapSceneId = a.mapSceneId;
        data->gardenData = a.garden;
        // An unknown bgId leaves gardenBGData unset, and the panel opens all the same. A row that
        // is found is copied, so the panel's data owns its row and does not point into the table.
        if (const GardenBG* row = GardenBGModel::Instance().GetGardenBGById(a.bgId))
            data->gardenBGData = std::make_shared<const GardenBG>(*row);
        UIMgr::OpenPanel<BackyardGardenPanel>(UILevel::Level1, data);
    });
    Ports::ProvideEntry<OpenPlayerRoom>("rooms", [](const OpenPlayerRoom& a) {
        // The request carries only the two ids; the entering itself is RoomEntry's work.
        RoomEntry::HandleEnterRoom(a.chrId, a.mapSceneId);
    });
}

}  // namespace Norvane
