/*
 * Prepares the data a detective test runs on and reads back what the test caused. The free
 * functions build either protocol records, which SetNotebook stores as the proxy's
 * `detectiveData`, or JSON rows for the tables. SetUp fetches that proxy, so SetNotebook works
 * only after it. A test then acts on a screen, waits for outstanding replies with Settled and
 * inspects the requests the server received through CountOf and Last.
 */
#pragma once
// Test support of the detective tests: the dialogue player's world with the story modes (and the
// chat and mail features their screens open) installed, the shipped screen templates, small detective tables, the notebook
// record put straight into the shared service, one-line dialogues whose line names their id, and
// the toasts on screen.
//
//   SetNotebook(1, {3001}, {Theme(1101, 1, {{2101, 1}})});
//   auto* board = OpenBoard(1001);
#include "story/spd/SPDialogPlayerTestSupport.h"

#include "chat/ChatFeature.h"
#include "core/services/CommonProxy.h"
#include "engine/Time.h"
#include "mail/MailFeature.h"
#include "net/NetSender.h"
#include "protocol/SprotoType/DetectiveNoteData.h"
#include "protocol/SprotoType/DetectiveNoteItemData.h"
#include "protocol/SprotoType/DetectiveQuestionData.h"
#include "protocol/SprotoType/DetectiveThemeData.h"
#include "storymodes/StorymodesFeature.h"
#include "storymodes/detective/CommonDetective.h"
#include "storymodes/detective/DetectiveThemeModel.h"
#include "tables/DocModel.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "ui/dialogs/MessageTips.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Norvane::detectivetest {

using namespace spdtest;

// Each pair is a question id and its state, so {{2101, 1}} gives one record with id 2101 and state
// 1. The question list is set even when no pairs are given, so the record then carries an empty
// list rather than none.
inline std::shared_ptr<SprotoType::DetectiveThemeData> Theme(int id, int state,
                                                             std::vector<std::pair<int, int>> questions = {}) {
    auto t = std::make_shared<SprotoType::DetectiveThemeData>();
    t->set_id(id);
    t->set_state(state);
    auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::DetectiveQuestionData>>>();
    for (const auto& [q, s] : questions) {
        auto r = std::make_shared<SprotoType::DetectiveQuestionData>();
        r->set_id(q);
        r->set_state(s);
        list->push_back(r);
    }
    t->set_question_data(list);
    return t;
}

// Keys each record by its own id, so two themes with the same id leave only the later one. Entries
// must not be null, because the id is read without a check.
inline sproto::RecordMap<SprotoType::DetectiveThemeData> ThemeMap(
    const std::vector<std::shared_ptr<SprotoType::DetectiveThemeData>>& themes) {
    auto map = std::make_shared<std::map<int64_t, std::shared_ptr<SprotoType::DetectiveThemeData>>>();
    for (const auto& t : themes) (*map)[t->id()] = t;
    return map;
}

// Gives every note state 1; {3001} becomes a single entry under key 3001. A repeated id collapses
// into one entry.
inline sproto::RecordMap<SprotoType::DetectiveNoteItemData> NoteMap(const std::vector<int>& ids) {
    auto map = std::make_shared<std::map<int64_t, std::shared_ptr<SprotoType::DetectiveNoteItemData>>>();
    for (int id : ids) {
        auto n = std::make_shared<SprotoType::DetectiveNoteItemData>();
        n->set_id(id);
        n->set_state(1);
        (*map)[id] = n;
    }
    return map;
}

// One theme row.
inline std::string ThemeRow(int id, int type, const std::string& subtheme, int sort, const std::string& question = "-1",
                            int spd = -1, int award = 0, int articleId = 0, int dialogue = 0) {
    // `sort` is written twice, as `nameResource` and as `sort`, so a test cannot set them apart
    // through this helper. Id 1101 also yields the name "t1101". Strings go in unescaped, so a
    // quote or backslash in an argument would break the JSON.
    return "{\"id\":" + std::to_string(id) + ",\"name\":\"t" + std::to_string(id) + "\",\"nameResource\":" +
           std::to_string(sort) + ",\"articleId\":" + std::to_string(articleId) + ",\"themeType\":" + std::to_string(type) +
           ",\"subtheme\":\"" + subtheme + "\",\"sort\":" + std::to_string(sort) + ",\"award\":" + std::to_string(award) +
           ",\"dialogue\":" + std::to_string(dialogue) + ",\"question\":\"" + question + "\",\"SPDialogue\":" +
           std::to_string(spd) + "}";
}
// One word row.
inline std::string NodeRow(int id, int theme, int type, const std::string& name, const std::string& process = "-1",
                           int nodeType = 1, const std::string& desc = "", const std::string& tag = "-1",
                           int articleId = 0) {
    // The source text comes from the id, so word 3001 gets "src3001", and SPDialogue is fixed at
    // 0. The row carries no `eventId` or `isCheck`; a test that depends on those columns needs a
    // row of its own.
    return "{\"id\":" + std::to_string(id) + ",\"themeId\":" + std::to_string(theme) + ",\"type\":" + std::to_string(type) +
           ",\"articleId\":" + std::to_string(articleId) + ",\"name\":\"" + name + "\",\"nodeType\":" +
           std::to_string(nodeType) + ",\"nodeDesc\":\"" + desc + "\",\"nodeSource\":\"src" + std::to_string(id) +
           "\",\"tag\":\"" + tag + "\",\"process\":\"" + process + "\",\"SPDialogue\":0}";
}
// `sub` is the ';' list of word ids that DetectiveNodeExtension::GetSubWords expands, for example
// "21;22".
inline std::string ProcessRow(int id, int type, const std::string& sub, int dialogue) {
    return "{\"id\":" + std::to_string(id) + ",\"processType\":" + std::to_string(type) + ",\"processName\":\"p" +
           std::to_string(id) + "\",\"dialogue\":" + std::to_string(dialogue) + ",\"subnodeId\":\"" + sub + "\"}";
}
// The argument order differs from the column order: the answer comes first and the two
// preconditions last. Id 2101 produces the texts "q2101", "a2101" and "c2101", which lets a test
// tell question, answer and clue apart on screen. `answerNode2` is always "-1".
inline std::string MysteryRow(int id, const std::string& answerNode1, const std::string& available = "-1",
                              int correct = 0, const std::string& incorrect = "", const std::string& pre = "-1",
                              const std::string& prenode = "-1") {
    return "{\"id\":" + std::to_string(id) + ",\"precondition\":\"" + pre + "\",\"prenode\":\"" + prenode +
           "\",\"questionDes\":\"q" + std::to_string(id) + "\",\"answerDes\":\"a" + std::to_string(id) +
           "\",\"clueDes\":\"c" + std::to_string(id) + "\",\"availableNode\":\"" + available + "\",\"answerNode1\":\"" +
           answerNode1 + "\",\"answerNode2\":\"-1\",\"correctDialogue\":" + std::to_string(correct) +
           ",\"incorrectDialogue\":\"" + incorrect + "\"}";
}

class DetectiveTest : public SPDialogPlayerTest {
protected:
    void InstallFeatures() override {
        ChatFeature::Install();
        MailFeature::Install();
        StorymodesFeature::Install();
    }
    void SetUp() override {
        SPDialogPlayerTest::SetUp();
        common = ProxyManager::GetProxy<CommonProxy>();
        // A fatal failure here makes GoogleTest skip the test body, so SetNotebook is not reached
        // with a null proxy.
        ASSERT_NE(common, nullptr);
        for (const char* screen : {"DetectiveSectionPanel", "DetectiveMainPanel", "DetectiveAnswerPanel",
                                   "DetectiveDeductionPanel", "DeepDivingImagePanel"})
            CopyShipped(std::string("Blueprints/UI/") + screen + ".json");
        // Ids 336 to 339, 345 and 346 are the kDoc constants of DetectiveUi.h, so a changed
        // constant needs its row changed here too. The {0} and {1} slots are filled by TipDoc's
        // arguments. Rows 141 to 143 hold the numerals one to three.
        WriteTable("DocTable", R"({"id":141,"content":"一"},{"id":142,"content":"二"},{"id":143,"content":"三"},)"
                               R"({"id":336,"content":"第{0}章解锁"},{"id":337,"content":"读{0}的{1}"},)"
                               R"({"id":338,"content":"无可推理"},{"id":339,"content":"全部推理"},)"
                               R"({"id":345,"content":"先答前题"},{"id":346,"content":"先找线索"})");
        uitest::StandDocTexts([](int id) { return DocModel::Instance().GetDocContentById(id); });
    }

    // Replaces the whole notebook, so whatever an earlier call stored is gone. The function itself
    // sends no request and raises no event; call it before opening the screen that should show the
    // data.
    void SetNotebook(int state, const std::vector<int>& notes,
                     const std::vector<std::shared_ptr<SprotoType::DetectiveThemeData>>& themes) {
        auto note = std::make_shared<SprotoType::DetectiveNoteData>();
        note->set_state(state);
        note->set_note_item_data(NoteMap(notes));
        note->set_theme_data(ThemeMap(themes));
        common->detectiveData = note;
    }
    // A one-line dialogue whose line is "line<id>".
    void WriteLine(int id) { WriteDoc(id, spdtest::Doc().Block(Node(0).Aside(ToEnding(1, "line" + std::to_string(id)))).Ending(1, 1)); }
    // The line of the dialogue on screen ("" when none), played to its end.
    std::string PlayOut() {
        // Gives a dialogue that was just requested two frames to open before its absence is taken
        // to mean there is none.
        world.StepFrames(2);
        if (!Panel()) return {};
        world.StepUntil([&] { return !Panel() || (Panel()->isShowComplete && !Line().empty()); }, 5);
        // Copied before the tapping starts, because the taps run the dialogue on until its panel
        // is gone and the line with it.
        const std::string line = Line();
        world.StepUntil(
            [&] {
                // The panel is checked before each tap, so no tap is made once the dialogue has
                // closed. Returning false keeps the stepping going, and the limit of 10 ends the
                // wait for a dialogue that does not close.
                if (!Panel()) return true;
                Tap();
                return false;
            },
            10);
        world.StepFrames(2);
        return line;
    }
    // The toasts that come up over the next second, in order (each once).
    std::vector<std::string> Toasts() { return ToastsComingUp(); }
    std::size_t CountOf(int tag) const {
        std::size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise: received tags 7, 9, 7 give 2 for tag
        // 7.
        for (const auto& r : server.Received()) n += r.tag == tag;
        return n;
    }
    template <class Req>
    std::shared_ptr<Req> Last(int tag) const {
        // Overwritten by each match, so the newest request wins. The result is null when none was
        // received, or when the newest one with this tag is not a Req.
        std::shared_ptr<Req> out;
        for (const auto& r : server.Received())
            if (r.tag == tag) out = std::dynamic_pointer_cast<Req>(r.record);
        return out;
    }
    // Use it after an action that sends a request and before checking what the reply changed.
    bool Settled() { return PumpUntil([] { return NetSender::PendingCount() == 0; }); }
    // Tests the whole parent chain, so an active object under a hidden parent counts as not shown.
    // This differs from detective::IsShown, which looks at the object's own flag only.
    static bool Shown(Engine::GameObject* object) { return object && object->activeInHierarchy(); }
    template <class C>
    static bool Shown(C* c) {
        return c && c->gameObject()->activeInHierarchy();
    }

    // Borrowed from ProxyManager and null until SetUp has run.
    CommonProxy* common = nullptr;
};

}  // namespace Norvane::detectivetest
