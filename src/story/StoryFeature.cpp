/*
 * Connects the story code to the rest of the program at startup. Install registers data services,
 * component types, panels and timeline handlers, and provides entries through which other features
 * request dialogues without including story classes. At run time a request arrives as a small
 * struct; its handler turns it into panel data or a StandingPicDialog call, and passes the
 * caller's callback along where the request has one. The handlers capture nothing, so all they
 * know comes from the request.
 */
#include "story/StoryFeature.h"

#include "mainscreen/MainScreenEntries.h"
#include "story/eds/DialogueItemView.h"
#include "story/eds/DialogueLoading.h"
#include "story/eds/DialogueScene.h"
#include "story/eds/DialogueStoryPanel.h"
#include "story/eds/DreamSceneRoom.h"
#include "story/eds/EDSCallbackHelp.h"
#include "story/eds/EDSProxy.h"
#include "story/eds/SweetDreamOutfits.h"
#include "story/gallery/CGControl.h"
#include "story/gallery/CGTimeTextControl.h"
#include "story/gallery/CGZYControl.h"
#include "story/gallery/VideoListItem.h"
#include "story/gallery/VideoPanel.h"
#include "story/simple/ChatLogItem.h"
#include "story/simple/ChatMsgItem.h"
#include "story/simple/ChatMsgRecord.h"
#include "story/simple/SimpleDialogPanel.h"
#include "story/simple/SimpleDialogPanelData.h"
#include "story/spd/EmojiPictures.h"
#include "story/spd/SDialogProxy.h"
#include "story/spd/SDDSelectionItem.h"
#include "story/spd/SDPMessageSelectionItemView.h"
#include "story/spd/SPDMessageItemView.h"
#include "story/spd/SPDialogPhoneView.h"
#include "story/spd/SPDialogProxy.h"
#include "story/spd/SPDialogSelectionItem.h"
#include "story/spd/SayWordsPanel.h"
#include "story/spd/SayWordsPanelData.h"
#include "story/spd/ShowArticleBranch.h"
#include "story/spd/StandingPicDialog.h"
#include "story/spd/StandingPicDialogEndingRewardView.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "story/theatre/OperaPageView.h"
#include "story/theatre/TheatreManager.h"
#include "story/theatre/TheatreProxy.h"
#include "story/timeline/DynamicTimelineBinding.h"
#include "story/timeline/TimelineEventHandlers.h"
#include "story/timeline/TimeLineController.h"
#include "story/timeline/TimelineTrackKinds.h"

#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "guide/GuidePorts.h"
#include "mainscreen/MainSceneTimelines.h"
#include "mainscreen/MainScreenPorts.h"
#include "navigation/PlayPlaceDialogue.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

#include <memory>
#include <string>

namespace Norvane {
namespace {

// The main 3D scene's timelines are this layer's timeline controllers.
class MainTimelines final : public MainSceneTimelines {
public:
    // A null root gives null, so the caller can ask before its scene exists.
    Engine::Component* Find(Engine::GameObject* root) override {
        return root ? root->GetComponentInChildren<TimeLineController>(true) : nullptr;
    }
    void Play(Engine::Component* controller, const std::string& name, std::function<void()> done) override {
        // The interface deals in plain components, so the cast recovers the real type. For null or
        // a component of another type nothing plays and done is not called.
        if (auto* timeline = dynamic_cast<TimeLineController*>(controller)) timeline->Play(name, std::move(done));
    }
};

// The guide's dialogue and caption steps hand the screen to the dialogue player and the words
// panel.
void InstallGuideSteps() {
    // Entries are keyed by the request's type, here GuideOpenStandingPicDialog, and "story" names
    // the provider. The guide's openers all use Level2.
    Ports::ProvideEntry<GuideOpenStandingPicDialog>("story", [](const GuideOpenStandingPicDialog& a) {
        StandingPicDialog::Start(UILevel::Level2, a.spdId, a.ended);
    });
    Ports::ProvideEntry<GuideOpenSimpleDialog>("story", [](const GuideOpenSimpleDialog& a) {
        // The panel receives its input as one shared data object, so the request's fields are
        // copied into it before opening; the request itself need not outlive this call.
        auto data = std::make_shared<SimpleDialogPanelData>();
        data->spdId = a.spdId;
        data->callback = a.done;
        UIMgr::OpenPanel<SimpleDialogPanel>(UILevel::Level2, data);
    });
    Ports::ProvideEntry<GuideCloseStandingPicDialog>("story", [](const GuideCloseStandingPicDialog&) {
        // The guide may send a close when no dialogue is open, and then this does nothing.
        if (UIMgr::GetPanel<StandingPicDialogPanel>()) UIMgr::ClosePanel<StandingPicDialogPanel>();
    });
    Ports::ProvideEntry<GuideOpenSayWords>("story", [](const GuideOpenSayWords& a) {
        auto data = std::make_shared<SayWordsPanelData>();
        // The panel takes a list of texts; a guide caption is one text, so the list has a single
        // entry.
        data->contents = {a.text};
        data->callback = a.done;
        UIMgr::OpenPanel<SayWordsPanel>(UILevel::Level2, data);
    });
}

// The main screen plays its dialogues (the one before a first encounter) through the entries.
void InstallMainScreen() {
    // Here the caller chooses the level through the request, unlike the guide's steps with their
    // fixed one.
    Ports::ProvideEntry<PlayStandingPicDialog>(
        "story", [](const PlayStandingPicDialog& a) { StandingPicDialog::Start(a.level, a.spdId, a.done); });
}

// A place of the city map plays its entry dialogue.
void InstallEntries() {
    Ports::ProvideEntry<PlayPlaceDialogue>("story", [](const PlayPlaceDialogue& a) {
        auto data = std::make_shared<StandingPicDialogPanelData>();
        // The panel is opened directly, not through StandingPicDialog::Start, because the place
        // also supplies a background, which goes into the panel data. This request sets no
        // callback.
        data->m_SPDialogMsgBody.Id = a.dialogueId;
        data->bg_id = a.bgId;
        UIMgr::OpenPanel<StandingPicDialogPanel>(UILevel::Level1, data);
    });
}

}  // namespace

// Everything below is registration by name or by type, and no panel or scene is opened. It belongs
// before the first use: templates and scenes name their components by string, so an object created
// earlier would ask for types that are not registered yet.
void StoryFeature::Install() {
    // The dialogue player's reach into the reader and the chats' emoji pictures.
    Ports::Use<ShowArticleBranch>("story");
    Ports::Use<EmojiPictures>("story");
    // The dream-scene player's room and the sweet dreams' outfits.
    Ports::Use<DreamSceneRoom>("story");
    Ports::Use<SweetDreamOutfits>("story");
    // The string is the service's key in the ProxyManager and must keep its spelling, as GetProxy
    // can also look a service up by it. StoryFeatureTest checks the slots that these four services
    // take once the manager is initialised.
    ProxyManager::RegisterService<SPDialogProxy>("SPDialogProxy");
    ProxyManager::RegisterService<SDialogProxy>("SDialogProxy");
    ProxyManager::RegisterService<TheatreProxy>("TheatreProxy");
    ProxyManager::RegisterService<EDSProxy>("EDSProxy");
    // TypeName is the name under which content refers to the component, so changing the constant
    // also means changing the templates and scenes that use it.
    Engine::ComponentTypes::Add<TheatreManager>(TheatreManager::TypeName);
    Engine::ComponentTypes::Add<OperaPageView>(OperaPageView::TypeName);
    Engine::ComponentTypes::Add<TimeLineController>(TimeLineController::TypeName);
    // MainTimelines has no state of its own, so one shared object can serve every caller.
    Ports::Provide<MainSceneTimelines>("story", std::make_shared<MainTimelines>());
    Engine::ComponentTypes::Add<DynamicTimelineBinding>(DynamicTimelineBinding::TypeName);
    // The custom track kinds are registered next to the binding component, since the dream scenes'
    // timelines need both.
    TimelineTrackKinds::Register();
    Engine::ComponentTypes::Add<DialogueItemView>(DialogueItemView::TypeName);
    Engine::ComponentTypes::Add<DialogueLoading>(DialogueLoading::TypeName);
    Engine::ComponentTypes::Add<DialogueScene>(DialogueScene::TypeName);
    Engine::ComponentTypes::Add<EDSCallbackHelp>(EDSCallbackHelp::TypeName);
    Engine::ComponentTypes::Add<ChatMsgRecord>(ChatMsgRecord::TypeName);
    Engine::ComponentTypes::Add<ChatMsgItem>(ChatMsgItem::TypeName);
    // Panels use this macro instead of ComponentTypes::Add; the panel can then be found in
    // PanelRegistry under its NAME, which the feature test checks for this one.
    NORVANE_LINK_PANEL(DialogueStoryPanel);
    Engine::ComponentTypes::Add<SPDialogSelectionItem>(SPDialogSelectionItem::kTypeName);
    Engine::ComponentTypes::Add<SPDialogPhoneView>(SPDialogPhoneView::kTypeName);
    Engine::ComponentTypes::Add<SPDMessageItemView>(SPDMessageItemView::kTypeName);
    Engine::ComponentTypes::Add<SDPMessageSelectionItemView>(SDPMessageSelectionItemView::kTypeName);
    Engine::ComponentTypes::Add<ChatLogItem>(ChatLogItem::kTypeName);
    Engine::ComponentTypes::Add<CGControl>(CGControl::TypeName);
    Engine::ComponentTypes::Add<CGZYControl>(CGZYControl::TypeName);
    Engine::ComponentTypes::Add<CGTimeTextControl>(CGTimeTextControl::TypeName);
    Engine::ComponentTypes::Add<VideoListItem>(VideoListItem::kName);
    // What the CG scenes' timelines may call.
    TimelineEventHandlers::Register<CGControl>(CGControl::TypeName, "ShowBlockLayer", &CGControl::ShowBlockLayer);
    // A handler is identified by component type and method name together, so CGControl and
    // CGZYControl can each have their own EndPlay. The strings must match what the timelines call.
    TimelineEventHandlers::Register<CGControl>(CGControl::TypeName, "EndPlay", &CGControl::EndPlay);
    TimelineEventHandlers::Register<CGZYControl>(CGZYControl::TypeName, "EndPlay", &CGZYControl::EndPlay);
    Engine::ComponentTypes::Add<SDDSelectionItem>(SDDSelectionItem::kTypeName);
    Engine::ComponentTypes::Add<StandingPicDialogEndingRewardView>(StandingPicDialogEndingRewardView::kTypeName);
    NORVANE_LINK_PANEL(StandingPicDialogPanel);
    NORVANE_LINK_PANEL(SayWordsPanel);
    NORVANE_LINK_PANEL(SimpleDialogPanel);
    NORVANE_LINK_PANEL(VideoPanel);
    // The request's content is ignored: the gallery opens without any panel data.
    Ports::ProvideEntry<OpenReplayGallery>("story", [](const OpenReplayGallery&) {
        UIMgr::OpenPanel<VideoPanel>(UILevel::Level1, {}, {}, {}, true);
    });
    // These three come last but do not depend on the order, since their handlers run only when a
    // request is made.
    InstallGuideSteps();
    InstallMainScreen();
    InstallEntries();
}

}  // namespace Norvane
