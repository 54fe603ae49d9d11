#pragma once
// Test support of the dialogue player's tests: documents written from a few node builders, the
// tables and templates the player reads (the shipped screen, stage and effect templates, two test
// figures), the data services on a test server, and the panel opened as an opener would.
//
//   Doc doc;
//   doc.Block(Node(0).Role(0, "你好").To(Ending(1)));
//   doc.Ending(1, 3);
//   Write(5, doc);
//   auto* panel = Open(5);
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "figures/FigureTestContent.h"
#include "figures/FiguresFeature.h"
#include "net/NetActivity.h"
#include "net/ServiceTestSupport.h"
#include "outfits/OutfitsFeature.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PFinishSPDialogs.h"
#include "protocol/SprotoType/PlayerData.h"
#include "story/StoryFeature.h"
#include "story/spd/SPDialogProxy.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "testkit/TempDir.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Norvane::spdtest {

// One link: its target, text and timed replacement.
struct Link {
    int block = -1, extra = -1, ending = -1;
    std::string text;
    bool visible = true;
    float replaceTime = -1;
    int replaceId = -1;

    std::string Json() const {
        return "{\"outBlock\":" + std::to_string(block) + ",\"outExtraBlock\":" + std::to_string(extra) +
               ",\"outEnding\":" + std::to_string(ending) + ",\"text\":\"" + text +
               "\",\"visible\":" + (visible ? "true" : "false") + ",\"replaceTime\":" + std::to_string(replaceTime) +
               ",\"replaceId\":" + std::to_string(replaceId) + "}";
    }
};
inline Link ToBlock(int id, std::string text = "") { return Link{id, -1, -1, std::move(text)}; }
inline Link ToExtra(int id, std::string text = "") { return Link{-1, id, -1, std::move(text)}; }
inline Link ToEnding(int id, std::string text = "") { return Link{-1, -1, id, std::move(text)}; }

// One block node; the fields are the document's, a few set through the named builders.
struct Node {
    int id = 0;
    int type = 3;  // ASIDE
    int position = 1;
    int character = 0;
    int cgShow = -1, addition = -1, bgm = -1, award = -1, otherPic = -1;
    std::string show, sound, action, extraData, otherName;
    bool selectNotReview = false, keyOption = false, noSpeak = false, voiceOver = false;
    std::vector<Link> links;

    explicit Node(int nodeId) : id(nodeId) {}
    Node& Aside(Link l) { type = 3; links = {std::move(l)}; return *this; }
    Node& Role(int chr, int pos, Link l) { type = 1; character = chr; position = pos; links = {std::move(l)}; return *this; }
    Node& Player(std::vector<Link> l) { type = 0; links = std::move(l); return *this; }

    std::string Json() const {
        std::string ls;
        for (const Link& l : links) ls += (ls.empty() ? "" : ",") + l.Json();
        return "{\"ID\":" + std::to_string(id) + ",\"CharacterType\":" + std::to_string(type) +
               ",\"Position\":" + std::to_string(position) + ",\"CharacterId\":" + std::to_string(character) +
               ",\"SelectNotReview\":" + (selectNotReview ? "true" : "false") + ",\"Action\":\"" + action +
               "\",\"Emoji\":\"\",\"SpecialAction\":\"\",\"OtherName\":\"" + otherName +
               "\",\"OtherPic\":" + std::to_string(otherPic) + ",\"Show\":\"" + show + "\",\"Sound\":\"" + sound +
               "\",\"Award\":" + std::to_string(award) + ",\"CGShow\":" + std::to_string(cgShow) +
               ",\"AdditionImage\":" + std::to_string(addition) + ",\"KeyOption\":" + (keyOption ? "true" : "false") +
               ",\"Bgm\":" + std::to_string(bgm) + ",\"NoSpeak\":" + (noSpeak ? "true" : "false") +
               ",\"VoiceOver\":" + (voiceOver ? "true" : "false") +
               ",\"extraData\":\"" + extraData + "\",\"linkPort\":[" + ls + "]}";
    }
};

// A document: "Type" 3 (a story dialogue) unless set, no background unless set.
struct Doc {
    int type = 3;
    std::string bg;
    std::vector<std::string> blocks, extras, endings;

    Doc& Block(const Node& n) { blocks.push_back(n.Json()); return *this; }
    // An extra node given by its own members (without ID and links), then its links.
    Doc& Extra(int id, const std::string& members, std::vector<Link> links) {
        std::string ls;
        for (const Link& l : links) ls += (ls.empty() ? "" : ",") + l.Json();
        extras.push_back("{\"ID\":" + std::to_string(id) + (members.empty() ? "" : "," + members) + ",\"SwitchBG\":-1,\"linkPort\":[" + ls + "]}");
        return *this;
    }
    Doc& Ending(int id, int index) {
        endings.push_back("{\"ID\":" + std::to_string(id) + ",\"index\":" + std::to_string(index) + "}");
        return *this;
    }
    std::string Json(int id) const {
        auto join = [](const std::vector<std::string>& v) {
            std::string out;
            for (const auto& s : v) out += (out.empty() ? "" : ",") + s;
            return out;
        };
        return "{\"Id\":" + std::to_string(id) + ",\"Type\":" + std::to_string(type) + ",\"Bg\":\"" + bg +
               "\",\"BlockNodes\":[" + join(blocks) + "],\"ExtraBlockNodes\":[" + join(extras) + "],\"EndingNodes\":[" +
               join(endings) + "]}";
    }
};

// The SPDialogue row of a dialogue.
inline std::string Row(int id, bool isReport = true, bool skipAllowed = true, int showType = 1,
                       const std::string& fashion = "-1", int chr = 1) {
    return "{\"id\":" + std::to_string(id) + ",\"chr\":" + std::to_string(chr) + ",\"type\":3,\"showType\":" +
           std::to_string(showType) + ",\"name\":\"d" + std::to_string(id) + "\",\"skipAllowed\":" +
           (skipAllowed ? "true" : "false") + ",\"fashion\":\"" + fashion + "\",\"isReport\":" +
           (isReport ? "true" : "false") + "}";
}

class SPDialogPlayerTest : public nettest::ServiceTest {
protected:
    static constexpr const char* kNickname = "小雨";

    void SetUp() override {
        ServiceTest::SetUp();
        // Game time waits while a request waits for the test server's reply.
        world.SetPeerBusy(&Norvane::ClientWaitsForPeer);
        PlayerFeature::Install();
        FiguresFeature::Install();
        OutfitsFeature::Install();
        StoryFeature::Install();
        InstallFeatures();
        for (const char* file : {"Blueprints/UI/StandingPicDialogPanel.json", "Blueprints/UI/SayWordsPanel.json",
                                 "Prefabs/UI/StandingPicDialog/SpdRoleContent.prefab.json",
                                 "Blueprints/Effects/Effect_Dialogue_OptionChange.json",
                                 "Blueprints/Effects/Effect_Dialogue_OptionSpecial.json",
                                 "Animations/UI/Effect_Dialogue_OptionChange.json"})
            CopyShipped(file);
        figtest::WriteCharacter(world, "01T");
        figtest::WriteCharacter(world, "02Q");
        WriteTable("CharacterTable", R"({"id":1,"type":1,"name":"沈川","skeleton":"01T","initParts":""},)"
                                     R"({"id":2,"type":1,"name":"林夜","skeleton":"02Q","initParts":""})");
        WriteTable("SoundTable", R"({"id":4511,"type":2,"resName":"end"},{"id":4522,"type":2,"resName":"words"},)"
                                 R"({"id":1006,"type":1,"resName":"before"},{"id":1007,"type":1,"resName":"during"},)"
                                 R"({"id":5001,"type":5,"resName":"voice"})");
        for (const char* clip : {"Sound/2/end", "Sound/2/words", "Sound/1/before", "Sound/1/during"})
            Write(std::string(clip) + ".json", R"({"length": 1.0})");
        Write("Sound/5/voice.json", R"({"length": 2.0})");
        WriteTable("ConstDataTable", R"({"id":94,"type":1,"valueInt":1},{"id":95,"type":1,"valueInt":500})");
        WriteTable("SkeletonActionTable", R"({"id":7,"resName":"main_idle","unskip":true},{"id":8,"resName":"R1","unskip":false})");
        AudioManager::Instance()->Init();
        StartServices();
        ASSERT_TRUE(ConnectNow());
        player = ProxyManager::GetProxy<PlayerInfoProxy>();
        ASSERT_NE(player, nullptr);
        auto record = std::make_shared<SprotoType::PlayerData>();
        record->set_nick_name(kNickname);
        player->SetPlayerInfo(record);
        server.SetHandler(Protocol::PFinishSPDialogs::Tag, [this](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PFinishSPDialogs::response>();
            rsp->set_result(finishResult);
            auto items = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
            for (int id : {1, 2}) {
                auto item = std::make_shared<SprotoType::ItemData>();
                item->set_item_id(id);
                item->set_count(10 * id);
                items->push_back(item);
            }
            rsp->set_items(items);
            return testkit::FakeGameServer::Reply{rsp, finishResult, {}};
        });
    }

    // The features above the story that a test plays with, before the services register.
    virtual void InstallFeatures() {}

    void Write(const std::string& relative, const std::string& text) { WriteContent(relative, text); }
    void CopyShipped(const std::string& relative) { CopyContent(relative); }
    // The document and, when rows are given, the SPDialogue table.
    void WriteDoc(int id, const Doc& doc) { Write("Data/SPDialog/" + std::to_string(id) + ".json", doc.Json(id)); }

    StandingPicDialogPanel* Open(std::shared_ptr<StandingPicDialogPanelData> data) {
        return UIMgr::OpenPanel<StandingPicDialogPanel>(UILevel::Level2, std::move(data), false);
    }
    // A live play of the dialogue; the ending index lands in `ending`.
    StandingPicDialogPanel* Play(int id) {
        auto data = std::make_shared<StandingPicDialogPanelData>();
        data->m_SPDialogMsgBody.Id = id;
        data->EndingCallback = [this](int e) { endings.push_back(e); };
        return Open(data);
    }
    StandingPicDialogPanel* Panel() const { return UIMgr::GetPanel<StandingPicDialogPanel>(); }
    std::string Line() const {
        StandingPicDialogPanel* p = Panel();
        return p && p->contentText() ? p->contentText()->visibleText() : std::string();
    }
    // Plays until the line on screen is `text` (tapping complete lines), within a few seconds.
    bool PlayTo(const std::string& text) {
        return world.StepUntil(
                   [&] {
                       if (!Panel()) return false;
                       if (Line() == text && Panel()->isShowComplete) return true;
                       // A tap once the line on screen is complete (no line waits to type).
                       if (Panel()->isShowComplete && Panel()->canStart && !Panel()->typingRoutine())
                           Panel()->OnNextTipsClick();
                       return false;
                   },
                   10) ||
               (ADD_FAILURE() << "line \"" << Line() << "\" complete " << (Panel() && Panel()->isShowComplete) << "\n"
                              << LogText(),
                false);
    }
    // The live copies of a row template: the rows below the template's parent, in order.
    template <class Row>
    static std::vector<Row*> LiveRows(Engine::GameObject* list) {
        std::vector<Row*> out;
        for (Row* r : list->GetComponentsInChildren<Row>(false))
            if (!r->IsDestroying()) out.push_back(r);
        return out;
    }
    using ServiceTest::Tap;
    // Taps the box (the content button), then lets a frame pass.
    void Tap() {
        if (StandingPicDialogPanel* p = Panel()) p->OnContentBtnClick();
        world.StepFrames(1);
    }
    // The finish reports the server received.
    std::vector<std::shared_ptr<SprotoType::PFinishSPDialogs::request>> Reports() const {
        std::vector<std::shared_ptr<SprotoType::PFinishSPDialogs::request>> out;
        for (const auto& r : server.Received())
            if (r.tag == Protocol::PFinishSPDialogs::Tag)
                out.push_back(std::dynamic_pointer_cast<SprotoType::PFinishSPDialogs::request>(r.record));
        return out;
    }
    // The captured log, a line each (for failure messages).
    std::string LogText() const {
        std::string out;
        for (const auto& e : world.Logs()) out += e.text + "\n";
        return out;
    }
    SPDialogProxy* Spd() const { return ProxyManager::GetProxy<SPDialogProxy>(); }

    PlayerInfoProxy* player = nullptr;
    std::vector<int> endings;
    int finishResult = 0;
};

}  // namespace Norvane::spdtest
