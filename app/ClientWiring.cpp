/*
 * Joins the layers of the client at start-up, so that lower ones can ask questions answered by the
 * tables, the UI or the features without including them. Small adapter classes turn table rows
 * into the plain types the asking layer knows and are handed to Ports as shared objects.
 * InstallAllBut runs the steps in a fixed order: adapters, managers and download settings, then
 * the ports each lower layer uses, then the connection layer and the feature folders. ResetAll
 * takes the registered managers, the patch key, the services and the ports away again.
 */
#include "app/ClientWiring.h"

#include "articles/ArticlesFeature.h"
#include "battle/BattleFeature.h"
#include "storymodes/StorymodesFeature.h"
#include "bonds/BondsFeature.h"
#include "cards/CardsFeature.h"
#include "chat/ChatFeature.h"
#include "dating/DatingFeature.h"
#include "core/boot/GamePlaySettings.h"
#include "core/boot/ManagerRegistry.h"
#include "core/boot/NetRestart.h"
#include "core/boot/UiRestart.h"
#include "core/hotupdate/DownloaderManager.h"
#include "core/ports/Ports.h"
#include "core/services/CommonBadges.h"
#include "core/services/CommonLoginFetches.h"
#include "core/services/PropChangeTips.h"
#include "core/services/ServerErrorCheck.h"
#include "core/services/ServerNoticeScreen.h"
#include "ui/dialogs/OpenFunctionUnlock.h"
#include "ui/dialogs/OpenRewardBox.h"
#include "ui/panels/GuideDefaultAction.h"
#include "ui/panels/EnterMainScreen.h"
#include "ui/panels/MainScreenOpener.h"
#include "ui/panels/HiddenObjects.h"
#include "ui/widgets/GuideRunning.h"
#include "core/services/ProxyManager.h"
#include "engine/Application.h"
#include "engine/HotPatch.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "account/AccountFeature.h"
#include "devtools/DevtoolsFeature.h"
#include "events/EventsFeature.h"
#include "festivals/FestivalsFeature.h"
#include "figures/FiguresFeature.h"
#include "guide/GuideFeature.h"
#include "items/ItemsFeature.h"
#include "mainscreen/MainscreenFeature.h"
#include "outfits/OutfitsFeature.h"
#include "navigation/NavigationFeature.h"
#include "net/ErrorCodeRows.h"
#include "net/NetLayer.h"
#include "tables/ArticleAttrModel.h"
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "tables/ErrorCodeModel.h"
#include "tables/IconModel.h"
#include "tables/ItemBadges.h"
#include "tables/ItemModel.h"
#include "tables/LoadingModel.h"
#include "tables/RPdiagramModel.h"
#include "tables/RewardModel.h"
#include "tables/TexIconModel.h"
#include "net/login/LoginTables.h"
#include "core/boot/DevicePlayer.h"
#include "core/boot/PanelOnTop.h"
#include "core/platform/HostReceivers.h"
#include "mail/MailFeature.h"
#include "player/PlayerFeature.h"
#include "rooms/RoomsFeature.h"
#include "shop/ShopFeature.h"
#include "story/StoryFeature.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/atlas/EmojiNames.h"
#include "ui/atlas/TexIconNames.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/SoundComponents.h"
#include "ui/dialogs/DialogTables.h"
#include "ui/dialogs/LoadingPanel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/NetWaitMaskView.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/UIServices.h"
#include "ui/resources/PathHelper.h"
#include "core/util/DocTexts.h"
#include "core/util/TimeFrames.h"
#include "tables/ConstDataInts.h"
#include "tables/DailyTimeFrames.h"
#include "ui/widgets/InfoBarFacts.h"
#include "ui/widgets/ArticleFinish.h"
#include "ui/widgets/FetchCardGameInfo.h"
#include "ui/widgets/FetchCardLottery.h"
#include "ui/widgets/FigureCollectionLock.h"
#include "ui/widgets/JumpNames.h"
#include "ui/widgets/LoadingScreen.h"
#include "ui/widgets/OpenCardGameMain.h"
#include "ui/widgets/OpenCommonJump.h"
#include "ui/widgets/OpenDeepDivingSection.h"
#include "ui/widgets/OpenDreamMain.h"
#include "ui/widgets/OpenEnergyRecovery.h"
#include "ui/widgets/OpenFigureShelf.h"
#include "ui/widgets/OpenGoalBoard.h"
#include "ui/widgets/OpenLotteryScreen.h"
#include "ui/widgets/OpenNewCardUnlock.h"
#include "ui/widgets/OpenPlayerRoom.h"
#include "ui/widgets/OpenSettings.h"
#include "ui/widgets/RefetchGuideData.h"
#include "ui/widgets/RewardDisplay.h"
#include "ui/widgets/TopUpScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace Norvane {
namespace {

// The connection layer's wait masks, shown on the UI's mask panel.
std::optional<std::string> PicNameOf(int texIconId) {
    // An unknown id gives nullopt, which a caller can tell apart from a row whose picture name is
    // empty.
    if (const TexIcon* row = TexIconModel::Instance().GetTexIconById(texIconId)) return row->picName;
    return std::nullopt;
}

// Looks in the persistent data folder before the content folder, and the first regular file found
// is used whole. A settings file in the persistent folder thus hides the one shipped with the
// content; the two are not merged.
std::optional<std::string> ReadSettingsFile() {
    const std::string_view name = GamePlaySettings::FileName;
    for (const std::string* root : {&Engine::Application::persistentDataPath(), &Engine::Application::contentPath()}) {
        // An empty root would turn the path into a bare file name, looked up in the working
        // directory.
        if (root->empty()) continue;
        const std::filesystem::path p = std::filesystem::path(*root) / std::string(name);
        std::error_code ec;
        // The error_code overload reports a missing or unreadable path as false instead of
        // throwing, so the loop goes on to the next folder.
        if (std::filesystem::is_regular_file(p, ec)) return Engine::Resources::ReadFile(p.string());
    }
    return std::nullopt;
}

// The error-code table as the connection reads it.
class ErrorCodeTable final : public ErrorCodeRows {
public:
    // Passes on just the two columns the connection needs, the text and the reload flag, so that
    // the connection layer does not depend on the table's row type.
    std::optional<ErrorCodeRow> Row(int code) override {
        if (const auto* row = ErrorCodeModel::Instance().GetErrorCodeById(code))
            return ErrorCodeRow{row->cnDesc, row->client_need_reload};
        return std::nullopt;
    }
};

void InstallNetViews() { Ports::Provide<ErrorCodeRows>("tables", std::make_shared<ErrorCodeTable>()); }

// The constants and the daily time frames that the core reads of the tables.
void InstallCoreTables() {
    Ports::Provide<ConstantInts>("tables", std::make_shared<ConstDataInts>());
    Ports::Provide<TimeFrames>("tables", std::make_shared<DailyTimeFrames>());
}

void InstallManagers() {
    AudioManager::RegisterManager();
    AtlasManager::RegisterManager();
    // The lambdas look the manager up when they are called and capture nothing, so registering is
    // possible before a PopWndManager exists, and both calls do nothing if there is none by then.
    ManagerRegistry::Register(
        ManagerId::PopWndManager,
        [] {
            if (PopWndManager* m = PopWndManager::Instance()) m->Init();
        },
        [] {
            if (PopWndManager* m = PopWndManager::Instance()) m->UnInit();
        });
    // The missing-word recorder and the UI's answer to "is this panel on top".
    RegisterUiServices();
}

void InstallDownloadAndPatch() {
    auto& d = DownloaderManager::settings();
    d.downloadPath = PathHelper::AppRemoteDocPath();
    // The remote address is replaced only when PathHelper has one; otherwise the downloader keeps
    // the value already in its settings.
    if (!PathHelper::AppRemoteUrl().empty()) d.remoteUrl = PathHelper::AppRemoteUrl();
    // Assigned even when the result is empty, so a key left from an earlier install does not
    // outlive a settings file that no longer names one.
    Engine::HotPatch::settings().publicKey = ClientWiring::PatchPublicKeyFromSettings();
    if (Engine::HotPatch::settings().publicKey.empty())
        Engine::Log::Info("no patch signing key configured: hot patches will be refused");
}

// What the shared dialogs read of the tables.
class DialogTableRows final : public DialogTables {
public:
    std::optional<std::string> ErrorText(int errorId) override {
        if (const auto* row = ErrorCodeModel::Instance().GetErrorCodeById(errorId)) return row->cnDesc;
        return std::nullopt;
    }
    std::optional<int> ConstInt(int id) override {
        // The row is checked first so that a missing constant comes back as nullopt and is not
        // confused with one whose value happens to be 0.
        if (!ConstDataModel::Instance().GetConstDataById(id)) return std::nullopt;
        return ConstDataModel::Instance().GetIntById(id);
    }
    std::optional<DialogItemRow> ItemRow(int itemId) override {
        if (const Item* row = ItemModel::Instance().GetItemByIdFast(itemId)) return DialogItemRow{row->name, row->visible};
        return std::nullopt;
    }
    bool RewardsVisible(const std::vector<DialogReward>& rewards) override {
        // The item table checks its own Reward type, so each dialog reward is rebuilt as one, with
        // the id and item list carried over in the same order. An empty list is passed on as an
        // empty list.
        std::vector<Reward> rows;
        rows.reserve(rewards.size());
        for (const auto& r : rewards) rows.push_back(Reward{r.id, r.itemList});
        return ItemModel::Instance().CheckHasVisible(rows);
    }
    std::optional<DialogRoadNode> RoadNode(int id) override {
        // The road node's type and icon are all the dialogs get of the row; an id without a row
        // gives nullopt.
        if (const RPdiagram* row = RPdiagramModel::Instance().GetRPdiagramById(id)) return DialogRoadNode{row->Type, row->Icon};
        return std::nullopt;
    }
};

void InstallDialogLookups() { Ports::Provide<DialogTables>("app", std::make_shared<DialogTableRows>()); }

void InstallWidgetLookups() {
    // The emoji look-up is the chat's (ChatFeature::Install provides it).
    struct TexIcons final : TexIconNames {
        // Local structs suffice here because callers reach them through the TexIconNames and
        // DocTexts interfaces, and the shared pointer given to Ports keeps each object alive after
        // this function returns.
        std::optional<std::string> PicName(int texIconId) override { return PicNameOf(texIconId); }
    };
    Ports::Provide<TexIconNames>("app", std::make_shared<TexIcons>());

    // The Doc texts of the UI layer's labels and bars.
    struct Docs final : DocTexts {
        // This interface returns a plain string, so unlike the look-ups that give nullopt it
        // cannot tell its caller that an id has no row; the result is whatever DocModel gives.
        std::string Text(int docId) override { return DocModel::Instance().GetDocContentById(docId); }
    };
    Ports::Provide<DocTexts>("app", std::make_shared<Docs>());
}

}  // namespace

// Returns an empty string whenever there is no usable key: no settings file, text that is not a
// JSON object, no such member, or a member of another type. InstallDownloadAndPatch takes empty as
// no key configured and logs that hot patches will be refused.
std::string ClientWiring::PatchPublicKeyFromSettings() {
    const std::optional<std::string> text = ReadSettingsFile();
    if (!text) return {};
    // With exceptions turned off, broken JSON yields a discarded value, which is not an object and
    // so ends in the next check instead of throwing during start-up.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) return {};  // the settings loader reports a broken file
    const auto it = doc.find(std::string(kPatchKeyMember));
    if (it == doc.end()) return {};
    // Converting a non-string value to a string would throw. A member holding the number 12 is
    // therefore warned about and treated as absent, while a member that is really missing passes
    // silently.
    if (!it->is_string()) {
        Engine::Log::Warn("settings: {} is not a string; ignored", kPatchKeyMember);
        return {};
    }
    return it->get<std::string>();
}

// The login screens' table answers: texts, the background picture, the constants reload and the
// loading row of entering the game.
class LoginTableRows final : public LoginTables {
public:
    void ReloadConstants() override { ConstDataModel::Instance().SetTable(); }
    // The row is picked at random, so two calls may give different pictures and texts; a caller
    // that needs them to match must keep the first result. Null means that no loading row fitted.
    std::shared_ptr<LoadingRow> EnteringRow() override {
        const Loading* row = LoadingModel::Instance().GetRandomLoading(2, -1, -1, -1, -1);
        if (!row) return nullptr;
        // Only the picture and the text are carried over, in a new object that the caller shares
        // ownership of.
        return std::make_shared<LoadingRow>(LoadingRow{row->res, row->content});
    }
};

static void InstallLoginLookups() { Ports::Provide<LoginTables>("tables", std::make_shared<LoginTableRows>()); }

// The empty name equals none of the folder names below, so nothing is left out.
void ClientWiring::InstallAll() { InstallAllBut({}); }

// Installs everything except the one folder named. With "shop", for example, ShopFeature::Install
// is skipped while the other folders and all lower-layer steps still run. A name that matches no
// folder, such as a misspelt one, leaves nothing out and is not reported.
void ClientWiring::InstallAllBut(std::string_view leftOut) {
    // Takes plain function pointers, so a feature's Install has to be a static function without
    // arguments. The name passed beside it is what leftOut is compared with, so renaming a folder
    // here changes what callers must pass.
    auto install = [leftOut](std::string_view folder, void (*featureInstall)()) {
        if (folder != leftOut) featureInstall();
    };
    InstallNetViews();
    InstallCoreTables();
    InstallManagers();
    InstallDownloadAndPatch();
    InstallDialogLookups();
    InstallWidgetLookups();
    InstallLoginLookups();
    // The ports of the layers below the features, which have no Install of their own: the
    // shared service hands the server's kick to the connection's error-code check.
    Ports::Use<ServerErrorCheck>("core");
    // The constants and time frames of the tables; what a restart asks of the connection and
    // the UI layer.
    Ports::Use<ConstantInts>("core");
    // Use names the layer that asks and Provide the one that answers: TimeFrames is provided as
    // "tables" by InstallCoreTables and used here by "core". The two meet in Ports, so neither
    // layer has to include the other.
    Ports::Use<TimeFrames>("core");
    Ports::Use<NetRestart>("core");
    Ports::Use<UiRestart>("core");
    // The shared service's login fetches, badges, notice screen and property tips.
    Ports::Use<FetchAllRedPoints>("core");
    Ports::Use<FetchClockRings>("core");
    Ports::Use<SendDelayedRedPoints>("core");
    Ports::Use<FetchDandelionData>("core");
    Ports::Use<FetchDreamData>("core");
    Ports::Use<FetchEncounterData>("core");
    Ports::Use<FetchDetectiveData>("core");
    Ports::Use<FetchCharacterDateEvents>("core");
    Ports::Use<FetchCafeData>("core");
    Ports::Use<FetchCardLotteryData>("core");
    Ports::Use<CommonBadges>("core");
    Ports::Use<ServerNoticeScreen>("core");
    Ports::Use<PropChangeTips>("core");
    // The start-up object asks which screen is on top (the feedback badge) and who plays (the
    // device report).
    Ports::Use<PanelOnTop>("core");
    Ports::Use<DevicePlayer>("core");
    // The platform bridge hands the host's callbacks to their receivers.
    Ports::Use<HostLoginReceiver>("core");
    Ports::Use<HostPurchaseReceiver>("core");
    Ports::Use<HostShareReceiver>("core");
    Ports::Use<HostNotificationReceiver>("core");
    // UGUIHelper's feature entries and the scene's jump button, for the screens of every feature.
    Ports::Use<FetchCardLottery>("ui");
    // A new port that the UI layer asks for needs its own line in this block, under the name "ui";
    // its answer is provided elsewhere, by a feature or by one of the adapters above.
    Ports::Use<OpenLotteryScreen>("ui");
    Ports::Use<OpenNewCardUnlock>("ui");
    Ports::Use<OpenFigureShelf>("ui");
    Ports::Use<OpenDreamMain>("ui");
    Ports::Use<FetchCardGameInfo>("ui");
    Ports::Use<OpenCardGameMain>("ui");
    Ports::Use<OpenPlayerRoom>("ui");
    Ports::Use<OpenDeepDivingSection>("ui");
    Ports::Use<OpenCommonJump>("ui");
    Ports::Use<GuideRunning>("ui");
    Ports::Use<GuideDefaultAction>("ui");
    Ports::Use<HiddenObjects>("ui");
    Ports::Use<LoadingScreen>("ui");
    Ports::Use<FigureCollectionLock>("ui");
    Ports::Use<RewardDisplay>("ui");
    Ports::Use<OpenRewardBox>("ui");         // the pop-up queue's reward box
    Ports::Use<OpenFunctionUnlock>("ui");    // and its new-function announcement
    Ports::Use<ArticleFinish>("ui");
    Ports::Use<RefetchGuideData>("ui");
    Ports::Use<JumpNames>("ui");
    Ports::Use<InfoBarFacts>("ui");
    Ports::Use<DocTexts>("ui");
    Ports::Use<DialogTables>("ui");
    // The same port may serve several layers: DocTexts is also used by "ui" above, and the single
    // Docs adapter is provided for both.
    Ports::Use<DocTexts>("core");  // StringHelper's Chinese numerals
    Ports::Use<TexIconNames>("ui");
    Ports::Use<EmojiNames>("ui");
    // The catalogues' reads of the player (item badges, story-card progress).
    Ports::Use<ItemBadges>("tables");
    // Here the tables are the asking side, although they answer for ConstantInts and TimeFrames:
    // the progress belongs to the player, which the catalogues do not hold themselves.
    Ports::Use<ArticleProgress>("tables");
    // The screens of the features above that the UI layer opens.
    Ports::Use<EnterMainScreen>("ui");
    Ports::Use<MainScreenOpener>("ui");  // QUIManager::BackToMain
    Ports::Use<OpenSettings>("ui");
    Ports::Use<OpenGoalBoard>("ui");
    Ports::Use<OpenEnergyRecovery>("ui");
    Ports::Use<TopUpScreen>("ui");
    // The connection layer goes through the same helper as the features, so "net" can be left out
    // too. The adapters provided at the top, such as the error-code rows, stay in place even then.
    install("net", &NetLayer::Install);
    // The feature folders, in their layer order, after the lower layers' own answers.
    install("player", &PlayerFeature::Install);
    // The order of these lines is the order in which the features install, so a new feature
    // belongs at the place of its layer and not simply at the end.
    install("figures", &FiguresFeature::Install);
    install("mainscreen", &MainscreenFeature::Install);
    install("navigation", &NavigationFeature::Install);
    install("mail", &MailFeature::Install);
    install("guide", &GuideFeature::Install);
    install("account", &AccountFeature::Install);
    install("items", &ItemsFeature::Install);
    install("outfits", &OutfitsFeature::Install);
    install("story", &StoryFeature::Install);
    install("articles", &ArticlesFeature::Install);
    install("chat", &ChatFeature::Install);
    install("dating", &DatingFeature::Install);
    install("cards", &CardsFeature::Install);
    install("battle", &BattleFeature::Install);
    install("storymodes", &StorymodesFeature::Install);
    install("bonds", &BondsFeature::Install);
    install("rooms", &RoomsFeature::Install);
    install("shop", &ShopFeature::Install);
    install("events", &EventsFeature::Install);
    install("festivals", &FestivalsFeature::Install);
    install("devtools", &DevtoolsFeature::Install);
}

// Undoes the parts of the wiring that would carry over into a next run in the same process. The
// downloader's path and address are not touched here; InstallDownloadAndPatch sets the path again
// on the next install.
void ClientWiring::ResetAll() {
    // These ids have to match what InstallManagers registers, so a manager added there needs its
    // id in this list as well.
    for (ManagerId id : {ManagerId::AudioManager, ManagerId::AtlasManager, ManagerId::PopWndManager,
                         ManagerId::SaveMissingWord})
        ManagerRegistry::Unregister(id);
    // Clearing the key returns hot patching to the state of having none configured until the
    // settings are read again.
    Engine::HotPatch::settings().publicKey.clear();
    ProxyManager::ResetServices();  // the features' services give way to the placeholders
    // Drops the ports used and the answers provided, so InstallAll or InstallAllBut has to run
    // again before a layer can count on them.
    Ports::Reset();
}

}  // namespace Norvane
