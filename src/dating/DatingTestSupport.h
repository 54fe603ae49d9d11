#pragma once
// Test support of the dating tests: the dialogue player's world (tables, templates, services on a
// test server) with the dating feature installed, test date events, refusal bands and place
// names, the date character's values, and the date player opened as the dating screens open it.
//
//   WriteDoc(9, Invitation());
//   auto* panel = OpenDate(9);
//   Choose(1);                      // the hour 14
#include "dating/CommonDateEvents.h"
#include "dating/DatingFeature.h"
#include "dating/date/SweetDatePanel.h"
#include "dating/date/SweetDatePanelData.h"
#include "story/spd/SPDialogPlayerTestSupport.h"

#include "core/services/CommonProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DateEventActived.h"
#include "protocol/SprotoType/PDateEvent.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "story/eds/EDSProxy.h"
#include "story/spd/SPDialogSelectionItem.h"
#include "story/spd/SPDialogViewHelp.h"
#include "engine/Finder.h"

#include <map>

namespace Norvane::datetest {

using namespace spdtest;

// One DateEvent row.
inline std::string Event(int id, int dialogue, int pos, int chr, const std::string& time, int dateType,
                         const std::string& choice, int rp = 0, int like = 0, int sptime = -1, bool aiPush = false,
                         int weight = 10) {
    return "{\"id\":" + std::to_string(id) + ",\"dialogueid\":" + std::to_string(dialogue) +
           ",\"pos\":" + std::to_string(pos) + ",\"chr\":" + std::to_string(chr) + ",\"aiPush\":" +
           (aiPush ? "true" : "false") + ",\"time\":\"" + time + "\",\"dateType\":" + std::to_string(dateType) +
           ",\"choice\":\"" + choice + "\",\"sptime\":" + std::to_string(sptime) + ",\"weight\":" +
           std::to_string(weight) + ",\"rp\":" + std::to_string(rp) + ",\"like\":" + std::to_string(like) + "}";
}

inline std::shared_ptr<SprotoType::DateEventActived> Actived(int id) {
    auto a = std::make_shared<SprotoType::DateEventActived>();
    a->set_id(id);
    return a;
}

class DatingTest : public SPDialogPlayerTest {
protected:
    static constexpr int kChr = 1;

    void InstallFeatures() override { DatingFeature::Install(); }

    void SetUp() override {
        SPDialogPlayerTest::SetUp();
        CopyShipped("Blueprints/UI/SweetDatePanel.json");
        common = ProxyManager::GetProxy<CommonProxy>();
        ASSERT_NE(common, nullptr);
        WritePlaces();
        WriteTable("DateRefuseTable", R"({"id":1,"like":100,"refuse":0})");
        SetLove(0, 0);
        server.SetHandler(Protocol::PDateEvent::Tag, [this](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PDateEvent::response>();
            rsp->set_result(bookingResult);
            return testkit::FakeGameServer::Reply{rsp, bookingResult, {}};
        });
    }

    // The main-map places of `places`.
    void WritePlaces() {
        std::string rows;
        for (const auto& [id, name] : places)
            rows += (rows.empty() ? "" : ",") + std::string("{\"id\":") + std::to_string(id) + ",\"name\":\"" + name + "\"}";
        WriteTable("MainMapTable", rows);
    }
    // The date character's relationship and love values (and the nickname the lines use).
    void SetLove(int rp, int like) {
        auto record = std::make_shared<SprotoType::PlayerData>();
        record->set_nick_name(kNickname);
        auto chr = std::make_shared<SprotoType::CharacterData>();
        chr->set_id(kChr);
        chr->set_rp(rp);
        chr->set_cp_rp(like);
        record->set_characters(std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>(1, chr));
        player->SetPlayerInfo(record);
    }
    // A dialogue record of the character (the special date of that dialogue has been played).
    void AddDialogueRecord(int dialogue) {
        auto r = std::make_shared<SprotoType::SPDialogData>();
        r->set_id(dialogue);
        r->set_chr(kChr);
        ProxyManager::GetProxy<EDSProxy>()->spDatas[kChr].push_back(r);
    }

    SweetDatePanel* OpenDate(int dialogue, std::vector<std::shared_ptr<SprotoType::DateEventActived>> actived = {}) {
        auto data = std::make_shared<SweetDatePanelData>();
        data->m_SPDialogMsgBody.Id = dialogue;
        data->chrId = kChr;
        data->timeObj = TimeObj(2027, 1, 5, 0, 0, 0);
        data->activedLst = std::move(actived);
        data->EndingCallback = [this](int e) { endings.push_back(e); };
        return UIMgr::OpenPanel<SweetDatePanel>(UILevel::Level2, data, false);
    }
    SweetDatePanel* Date() const { return UIMgr::GetPanel<SweetDatePanel>(); }
    std::string DateLine() const {
        SweetDatePanel* p = Date();
        return p && p->contentText() ? p->contentText()->visibleText() : std::string();
    }
    // Plays on (tapping complete lines) until the choice buttons show, the play ends or the time
    // runs out.
    bool PlayToChoice() {
        return world.StepUntil(
            [&] {
                SweetDatePanel* p = Date();
                if (!p) return true;
                if (Engine::GameObject* v = p->playerSeleteView().Get(); v && v->activeSelf()) return true;
                if (p->isShowComplete && p->canStart && !p->typingRoutine()) p->OnNextTipsClick();
                return false;
            },
            20);
    }
    // Plays on until the panel has closed and the ending has been heard.
    bool PlayToEnd() {
        return world.StepUntil(
            [&] {
                SweetDatePanel* p = Date();
                if (!p) return !endings.empty();
                if (p->isShowComplete && p->canStart && !p->typingRoutine()) p->OnNextTipsClick();
                return false;
            },
            20);
    }
    // Plays on until the line on screen is `text` and complete.
    bool PlayTo(const std::string& text) {
        return world.StepUntil(
            [&] {
                SweetDatePanel* p = Date();
                if (!p) return false;
                if (DateLine() == text && p->isShowComplete) return true;
                if (p->isShowComplete && p->canStart && !p->typingRoutine()) p->OnNextTipsClick();
                return false;
            },
            20) || (ADD_FAILURE() << "line \"" << DateLine() << "\"\n" << LogText(), false);
    }
    // The texts of the shown choice buttons, in button order.
    std::vector<std::string> Options() const {
        std::vector<std::string> out;
        if (SweetDatePanel* p = Date())
            for (const auto& item : p->m_PlayerSelecteItems)
                if (item && spdview::Shown(item.Get())) out.push_back(item->m_Text ? item->m_Text->text() : "");
        return out;
    }
    // The paid marks of the first n buttons (a hidden button shows none).
    std::vector<bool> Marks(std::size_t n) const {
        std::vector<bool> out;
        SweetDatePanel* p = Date();
        for (std::size_t i = 0; p && i < n && i < p->m_PlayerSelecteItems.size(); ++i) {
            Engine::GameObject* mark = Engine::FindChild(p->m_PlayerSelecteItems[i]->gameObject(), "eventmark");
            out.push_back(mark && mark->activeInHierarchy());
        }
        return out;
    }
    // Taps choice button i.
    void Choose(std::size_t i) {
        SweetDatePanel* p = Date();
        ASSERT_TRUE(p);
        ASSERT_LT(i, p->m_PlayerSelecteItems.size());
        p->m_PlayerSelecteItems[i]->OnClick();
        world.StepFrames(1);
    }
    std::vector<std::shared_ptr<SprotoType::PDateEvent::request>> Bookings() const {
        std::vector<std::shared_ptr<SprotoType::PDateEvent::request>> out;
        for (const auto& r : server.Received())
            if (r.tag == Protocol::PDateEvent::Tag)
                out.push_back(std::dynamic_pointer_cast<SprotoType::PDateEvent::request>(r.record));
        return out;
    }

    CommonProxy* common = nullptr;
    std::map<int, std::string> places{{11, "公园"}, {12, "书店"}, {13, "咖啡店"}, {14, "商业街"}};
    int bookingResult = 0;
};

}  // namespace Norvane::datetest
