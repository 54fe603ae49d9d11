/*
 * Builds a main screen world in which calls to other features are recorded instead of carried out.
 * SetUp installs the real features, gives the player proxy a small record and then puts stands in
 * place of many entries. A stand either notes its call in opened or asked, or opens or closes a
 * panel by name through UIMgr. A test usually calls Open, then Settle, acts on the panel and
 * compares Opened, Asked, Toasts or Shown. The flag answerRequests decides whether the recorded
 * requests call back, and they do so before the request returns.
 */
#pragma once
// Shared pieces of the main screen's tests: the bundled content copied into the test world (so a
// test may replace a table), the features installed as the program installs them, a player
// record built from a few values, test screens named like the later features' screens, and what
// the toasts and the feature entries were asked.
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "figures/FiguresFeature.h"
#include "mainscreen/MainPanel.h"
#include "mainscreen/EventRecordsStand.h"
#include "mainscreen/MainScreenBanner.h"
#include "mainscreen/MainScreenEntries.h"
#include "mainscreen/MainScreenPorts.h"
#include "mainscreen/RechargeOffers.h"
#include "mainscreen/MainscreenFeature.h"
#include "net/ServiceTestSupport.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/DocModel.h"
#include "testkit/TempDir.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/FetchCardGameInfo.h"
#include "ui/widgets/OpenCommonJump.h"
#include "ui/widgets/OpenFigureShelf.h"
#include "ui/widgets/OpenPlayerRoom.h"
#include "ui/widgets/OpenStore.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Norvane::maintest {

// The id comes first so that a test can write {3} and leave the rest: state 1, fashion_state 100,
// rp 100 and both cp values 0.
struct Chr {
    int id = 0;
    int state = 1;
    int fashion_state = 100;
    int cp_state = 0;
    int cp_rp = 0;
    int rp = 100;
};

// The first character of the list becomes the main one, so {{2}, {5}} gives main character 2 with
// records 2 and 5. An empty list gives main character 0 and an empty, non-null character list.
// Each call builds new records, so changes in one do not show in another.
inline std::shared_ptr<SprotoType::PlayerData> PlayerRecord(const std::vector<Chr>& chars, int level = 2) {
    auto p = std::make_shared<SprotoType::PlayerData>();
    p->set_uid(10001);
    p->set_open_id("guest-open");
    p->set_nick_name("Guest");
    p->set_level(level);
    p->set_main_chr(chars.empty() ? 0 : chars.front().id);
    auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>();
    for (const Chr& c : chars) {
        auto d = std::make_shared<SprotoType::CharacterData>();
        d->set_id(c.id);
        d->set_state(c.state);
        d->set_fashion_state(c.fashion_state);
        d->set_cp_state(c.cp_state);
        d->set_cp_rp(c.cp_rp);
        d->set_rp(c.rp);
        list->push_back(d);
    }
    p->set_characters(list);
    return p;
}

// Stand-ins for the recharge offers and the banner rows, answering from the test's values.
struct RechargeOffersStand final : RechargeOffers {
    // Asked at each call, so a test may change the pack midway; unset means no pack.
    std::function<std::shared_ptr<const SprotoType::TimeLimitPackData>()> pack;
    // Counts how often the pack was reported as seen.
    int seen = 0;
    bool ActivityTabAvailable() override { return false; }
    std::shared_ptr<const SprotoType::TimeLimitPackData> TimeLimitPack() override { return pack ? pack() : nullptr; }
    void TimeLimitPackSeen() override { ++seen; }
};

// Without a row function no banner row exists, and filling the strip does nothing. SetUp registers
// neither this stand nor the one above.
struct BannerStand final : MainScreenBanner {
    std::function<std::optional<Window>(int bannerId)> row;
    std::optional<Window> Row(int bannerId) override { return row ? row(bannerId) : std::nullopt; }
    void Fill(Engine::GameObject*, const std::vector<int>&) override {}
};

// The test world with the bundled content, the features installed and the data services made,
// connected to a fake game server.
class MainScreenTest : public nettest::ServiceTest {
protected:
    void SetUp() override {
        CopyContent("");
        ServiceTest::SetUp();
        PlayerFeature::Install();
        FiguresFeature::Install();
        MainscreenFeature::Install();
        uitest::StandDocTexts([](int id) { return DocModel::Instance().GetDocContentById(id); });
        StartServices();
        if (AtlasManager* atlas = AtlasManager::Instance()) atlas->Init();
        player = ProxyManager::GetProxy<PlayerInfoProxy>();
        // A fatal assertion leaves SetUp at once, so the lines below can use player without a
        // check, and the test body does not run.
        ASSERT_NE(player, nullptr);
        // Level 2 with characters 1 to 4, of which 1 is the main one.
        player->playerInfo = PlayerRecord({{1}, {2}, {3}, {4}});
        // What the entries were asked, under the names the tests read.
        Ports::StandEntry<OpenRelationshipPage>([this](const OpenRelationshipPage& a) { opened.emplace_back("RPRewardPanel", Chr(a.chrId)); });
        // The record is kept as the same shared pointer, so a test can check which object was
        // handed over and not just the character id.
        Ports::StandEntry<OpenOutfits>([this](const OpenOutfits& a) {
            Seen seen = Chr(a.chrId);
            seen.record = a.record;
            opened.emplace_back("FashionPanel", seen);
        });
        Ports::StandEntry<OpenPlayerRoom>([this](const OpenPlayerRoom& a) {
            Seen seen = Chr(a.chrId);
            seen.mapId = a.mapSceneId;
            opened.emplace_back("PlayerRoomPanel", seen);
        });
        // The opening is noted before closed runs, so whatever the callback opens comes after it
        // in the list.
        Ports::StandEntry<OpenSignInCat>([this](const OpenSignInCat& a) {
            opened.emplace_back("SevenDaysLoginPanel", Seen{});
            if (a.closed) a.closed();  // nothing stays open
        });
        // The stand for OpenSignInCat opens no panel, so this matters for a test screen opened
        // under that name.
        Ports::StandEntry<CloseSignInCat>([](const CloseSignInCat&) { UIMgr::ClosePanel("SevenDaysLoginPanel", false); });
        Ports::StandEntry<CloseTopUpOffers>([](const CloseTopUpOffers&) {
            for (const char* name : {"FirstRechargePanel", "TimePackageSinglePanel", "TimePackageMultiplePanel"})
                UIMgr::ClosePanel(name, false);
        });
        Ports::StandEntry<OpenUnfinishedArticle>([this](const OpenUnfinishedArticle& a) {
            Seen seen;
            seen.id = a.articleId;
            seen.flag = a.scanBuff;
            opened.emplace_back("DreamArticlePanel", seen);
        });
        Ports::StandEntry<OpenFigureShelf>([this](const OpenFigureShelf& a) {
            Seen seen;
            seen.mapId = a.mapSceneId;
            opened.emplace_back("ModelsPanel", seen);
        });
        // The screens the buttons open without data: the test screens of those names.
        auto openNamed = [](const char* name, UILevel level) { return [name, level](const auto&) { UIMgr::OpenPanel(name, level); }; };
        // The handler made by openNamed ignores its argument, so one helper serves entries of
        // different types. These screens go through UIMgr and are not added to opened; look for
        // them there, not in Opened().
        Ports::StandEntry<OpenMail>(openNamed("MailPanel", UILevel::Level1));
        Ports::StandEntry<OpenBag>(openNamed("BagPanel", UILevel::Level1));
        Ports::StandEntry<OpenStore>(openNamed("StorePanel", UILevel::Level1));
        Ports::StandEntry<OpenEventList>(openNamed("ActivityPanel", UILevel::Level1));
        Ports::StandEntry<OpenTimePacks>([](const OpenTimePacks& a) {
            UIMgr::OpenPanel(a.single ? "TimePackageSinglePanel" : "TimePackageMultiplePanel", UILevel::Level2);
        });
        Ports::StandEntry<OpenCommonJump>([this](const OpenCommonJump& a) {
            Seen seen;
            seen.id = a.skipId;
            opened.emplace_back("CommonJumpPanel", seen);
        });
        Ports::StandEntry<OpenEncounterPanel>([this](const OpenEncounterPanel& a) { opened.emplace_back("EncounterPanel", Chr(a.chrId)); });
        Ports::StandEntry<OpenSweetiePanel>([this](const OpenSweetiePanel& a) { opened.emplace_back("SweetiePanel", Chr(a.chrId)); });
        // The request is noted even when it gets no answer. With answerRequests false, started is
        // not called, as after a failed reply.
        Ports::StandEntry<StartEncounter>([this](const StartEncounter& a) {
            asked.emplace_back("RequestStartEncounter", Chr(a.chrId));
            if (answerRequests && a.started) a.started();
        });
        Ports::StandEntry<FetchDateEvents>([this](const FetchDateEvents& a) {
            asked.emplace_back("RequestDateEvent", Chr(a.chrId));
            if (answerRequests && a.fetched) a.fetched();
        });
        // Shared by the four fetch stands below, each holding its own copy. The copies keep the
        // pointer to this test, so they must not be called once the test object is gone.
        auto fetch = [this](const char* name, Seen seen, const std::function<void()>& fetched) {
            asked.emplace_back(name, seen);
            if (answerRequests && fetched) fetched();
        };
        Ports::StandEntry<FetchMainMap>([fetch](const FetchMainMap& a) { fetch("RequestMainMapData", {}, a.fetched); });
        Ports::StandEntry<FetchCardGameInfo>(
            [fetch](const FetchCardGameInfo& a) { fetch("RequestGetCardGameInfo", {}, a.fetched); });
        Ports::StandEntry<FetchSevenDays>([fetch](const FetchSevenDays& a) {
            Seen seen;
            seen.flag = a.force;
            fetch("RequestSeventData", seen, a.fetched);
        });
        Ports::StandEntry<FetchSecrets>([fetch](const FetchSecrets& a) { fetch("RequestActivityOfSecrets", {}, a.fetched); });
    }

    // What one entry was handed.
    struct Seen {
        // Stays -1 for entries without a character. In a StartEncounter call -1 has a meaning of
        // its own: the player declined.
        int chrId = -1;
        // The mapSceneId of the player room or the figure shelf.
        int mapId = 0;
        // The article id for the reader, the skipId for the common jump.
        int id = 0;
        bool flag = false;  // the scan buff, the forced fetch
        // Set for OpenOutfits only.
        std::shared_ptr<SprotoType::CharacterData> record;
    };

    // Inside the class this function hides the struct Chr of the namespace; write maintest::Chr
    // there to name the struct.
    static Seen Chr(int chrId) {
        Seen seen;
        seen.chrId = chrId;
        return seen;
    }

    // Returns the panel UIMgr holds after opening. Call Settle before looking at the figures,
    // which are not built yet.
    MainPanel* Open() {
        UIMgr::OpenPanel<MainPanel>(UILevel::Level1);
        return UIMgr::GetPanel<MainPanel>();
    }
    // Runs frames until the carousel's figures are built and the jump to the main character is over.
    void Settle(double seconds = 0.2) { world.Step(seconds); }

    // The texts of the toasts asked for so far (waiting in the pop-up queue or shown).
    std::vector<std::string> Toasts() {
        // Starts with toastsSeen and adds the waiting toasts in queue order, skipping other
        // windows. With "a" in toastsSeen and "b" waiting the result is a, b. Nothing is taken
        // from the queue, so a second call returns waiting toasts again.
        std::vector<std::string> out = toastsSeen;
        if (PopWndManager* queue = PopWndManager::Instance())
            for (const auto& entry : queue->waiting())
                if (entry.wndName == MessageTips::NAME)
                    if (auto data = std::dynamic_pointer_cast<MessageTipsPanelData>(entry.uiPanelData))
                        out.push_back(data->content);
        return out;
    }
    // Names of the screens opened through the entries, in order.
    std::vector<std::string> Opened() const {
        std::vector<std::string> out;
        for (const auto& o : opened) out.push_back(o.first);
        return out;
    }
    // Request names in call order with repeats kept: two map fetches give RequestMainMapData
    // twice.
    std::vector<std::string> Asked() const {
        std::vector<std::string> out;
        for (const auto& a : asked) out.push_back(a.first);
        return out;
    }
    // False also when the path finds nothing. Only the object's own active flag counts, so a child
    // under a hidden parent can still be reported as shown.
    bool Shown(MainPanel* main, const char* path) {
        Engine::GameObject* go = PanelParts::Find<Engine::GameObject>(main, path);
        return go && go->activeSelf();
    }

    PlayerInfoProxy* player = nullptr;
    std::vector<std::pair<std::string, Seen>> opened;
    std::vector<std::pair<std::string, Seen>> asked;
    std::vector<std::string> toastsSeen;
    // Set to false before the action under test to see what happens without a successful reply.
    // The closed callback of OpenSignInCat does not depend on it.
    bool answerRequests = true;
};

}  // namespace Norvane::maintest
