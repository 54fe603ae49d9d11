/*
 * Keeps the player's notebook record inside CommonProxy and answers questions about it. The record
 * arrives whole from the login fetch or is built up by pushes, which merge their data and then
 * raise OnDetectiveDataUpdate; the fetch raises no event. Lookups of a theme or question give a
 * placeholder where nothing is held, so callers can read state() without a null test. The answer
 * and reward requests leave the record alone and only hand the reply to their callback. Install
 * has to run first, since it connects the login fetch, the pushes and DetectiveFacts.
 */
#include "storymodes/detective/CommonDetective.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/CommonLoginFetches.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "net/CommonPushes.h"
#include "net/NetSender.h"
#include "player/DetectiveFacts.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/DetectiveNoteData.h"
#include "protocol/SprotoType/DetectiveNoteItemData.h"
#include "protocol/SprotoType/DetectiveQuestionData.h"
#include "protocol/SprotoType/DetectiveThemeData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PAnswerDetectiveQuestion.h"
#include "protocol/SprotoType/PFinishDetectiveSPDS.h"
#include "protocol/SprotoType/PGetDetectiveThemeReward.h"
#include "protocol/SprotoType/PGetDetetiveData.h"
#include "protocol/SprotoType/PUpdateDetectiveNoteData.h"
#include "protocol/SprotoType/PUpdateDetectiveNoteItemData.h"
#include "protocol/SprotoType/PUpdateDetectiveThemeData.h"
#include "storymodes/detective/DetectiveThemeModel.h"

namespace Norvane {

namespace {

using SprotoType::DetectiveNoteData;
using SprotoType::DetectiveNoteItemData;
using SprotoType::DetectiveThemeData;

CommonProxy* Common() { return ProxyManager::GetProxy<CommonProxy>(); }

// Null when there is no proxy or no record yet. The pointer is borrowed from the proxy's
// shared_ptr, so it must not be held until a later fetch reply, which swaps the record.
const DetectiveNoteData* Kept() {
    CommonProxy* p = Common();
    return p ? p->detectiveData.get() : nullptr;
}

// The kept record, made empty and closed when none has arrived yet.
DetectiveNoteData& KeptOrEmpty(CommonProxy& proxy) {
    if (!proxy.detectiveData) {
        proxy.detectiveData = std::make_shared<DetectiveNoteData>();
        // State 0 is closed, so themes merged before the login reply cannot open a case by
        // themselves.
        proxy.detectiveData->set_state(0);
    }
    return *proxy.detectiveData;
}

// Makes the map on first use, so that a merge can write into a record that came without one.
std::map<int64_t, std::shared_ptr<DetectiveThemeData>>& Themes(DetectiveNoteData& note) {
    if (!note.theme_data()) note.set_theme_data(std::make_shared<std::map<int64_t, std::shared_ptr<DetectiveThemeData>>>());
    return *note.theme_data();
}

std::map<int64_t, std::shared_ptr<DetectiveNoteItemData>>& Items(DetectiveNoteData& note) {
    if (!note.note_item_data())
        note.set_note_item_data(std::make_shared<std::map<int64_t, std::shared_ptr<DetectiveNoteItemData>>>());
    return *note.note_item_data();
}

// Overwrites by key and shares the pushed objects: a theme is replaced whole, its question list
// included. With 11 and 12 held, a push of 12 leaves 11 as it was. A null map or a null entry
// changes nothing.
void StoreThemes(DetectiveNoteData& note, const sproto::RecordMap<DetectiveThemeData>& themes) {
    if (!themes) return;
    auto& kept = Themes(note);
    for (const auto& [key, theme] : *themes)
        if (theme) kept[key] = theme;
}

// Common end of the three push handlers. It must run after the merge, because listeners query the
// record while the event is being sent.
RecordPtr Updated() {
    QEventSystem::SendEvent(GameSystemEvents::OnDetectiveDataUpdate);
    return nullptr;
}

// Holds no state: each answer is worked out from the tables and the kept record at the time of the
// call.
class CaseFacts final : public DetectiveFacts {
public:
    // Returns the raw chapter lists, one string per row such as "11;12"; splitting them is left to
    // the caller.
    std::vector<std::string> Subthemes(int themeType) override {
        std::vector<std::string> out;
        for (const DetectiveTheme* theme : DetectiveThemeModel::Instance().GetDetectiveThemesByType(themeType))
            out.push_back(theme->subtheme);
        return out;
    }
    int ThemeState(int themeId) override { return CommonDetective::GetDetectiveThemeData(themeId)->state(); }
    bool IsFinished(int themeId) override { return CommonDetective::IsDetectiveFinish(themeId); }
};

}  // namespace

void CommonDetective::Install() {
    Ports::ProvideEntry<FetchDetectiveData>("storymodes",
                                            [](const FetchDetectiveData& f) { RequestDetectiveData(f.proxy); });
    BindCommonPush<Protocol::PUpdateDetectiveNoteData>(&OnUpdateDetectiveNoteData);
    BindCommonPush<Protocol::PUpdateDetectiveNoteItemData>(&OnUpdateDetectiveNoteItemData);
    BindCommonPush<Protocol::PUpdateDetectiveThemeData>(&OnUpdateDetectiveThemeData);

    // The player layer's badges and the story cards' unlock test read the cases from here.
    Ports::Provide<DetectiveFacts>("storymodes", std::make_shared<CaseFacts>());
}

// The argument is not captured. The reply looks the proxy up again, so it holds no reference that
// could outlive the proxy.
void CommonDetective::RequestDetectiveData(CommonProxy& /*proxy*/) {
    NetSender::Send<Protocol::PGetDetetiveData>(std::make_shared<SprotoType::PGetDetetiveData::request>(),
                                                [](const RecordPtr& reply) {
                                                    auto rsp = SucceededReply<SprotoType::PGetDetetiveData::response>(reply);
                                                    CommonProxy* p = Common();
                                                    if (!rsp || !p) return;
                                                    // Replaces everything, including what earlier pushes
                                                    // merged. Null data leaves no record, and the
                                                    // queries then answer as for a closed notebook.
                                                    p->detectiveData = rsp->data();
                                                });
}

void CommonDetective::RequestAnswerDetectiveQuestion(int themeId, int questionId, const std::vector<int>& noteIds,
                                                     std::function<void(bool right)> callback) {
    auto req = std::make_shared<SprotoType::PAnswerDetectiveQuestion::request>();
    req->set_theme_id(themeId);
    req->set_question_id(questionId);
    // The ids go out in the caller's order; the answer panel passes them in the order its slots
    // fill.
    req->set_note_item_ids(std::make_shared<std::vector<int32_t>>(noteIds.begin(), noteIds.end()));
    NetSender::Send<Protocol::PAnswerDetectiveQuestion>(req, [callback = std::move(callback)](const RecordPtr& reply) {
        auto rsp = SucceededReply<SprotoType::PAnswerDetectiveQuestion::response>(reply);
        // Just 1 counts as right, so 0 and 2 both report false.
        if (rsp && callback) callback(rsp->right_or_wrong() == 1);
    });
}

void CommonDetective::RequestFinishDetectiveSPDS(int spdId) {
    auto req = std::make_shared<SprotoType::PFinishDetectiveSPDS::request>();
    req->set_id(spdId);
    NetSender::Send<Protocol::PFinishDetectiveSPDS>(req, [](const RecordPtr&) {});
}

void CommonDetective::RequestGetDetectiveThemeReward(
    int themeId, std::function<void(const sproto::RecordList<SprotoType::ItemData>&)> callback) {
    auto req = std::make_shared<SprotoType::PGetDetectiveThemeReward::request>();
    req->set_theme_id(themeId);
    NetSender::Send<Protocol::PGetDetectiveThemeReward>(req, [callback = std::move(callback)](const RecordPtr& reply) {
        auto rsp = SucceededReply<SprotoType::PGetDetectiveThemeReward::response>(reply);
        // The list is passed on unchecked, so the callback has to test it for null.
        if (rsp && callback) callback(rsp->items());
    });
}

RecordPtr CommonDetective::OnUpdateDetectiveNoteData(CommonProxy& proxy, const RecordPtr& push) {
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdateDetectiveNoteData::request>(push);
    // Made before the payload is tested, so a push without data still leaves a closed record
    // behind and still raises the event.
    DetectiveNoteData& kept = KeptOrEmpty(proxy);
    if (req && req->data()) {
        // The note items change only through their own push.
        kept.set_state(req->data()->state());
        StoreThemes(kept, req->data()->theme_data());
    }
    return Updated();
}

RecordPtr CommonDetective::OnUpdateDetectiveNoteItemData(CommonProxy& proxy, const RecordPtr& push) {
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdateDetectiveNoteItemData::request>(push);
    DetectiveNoteData& kept = KeptOrEmpty(proxy);
    if (req && req->data()) {
        // Entries are added or overwritten here, so an unlocked word stays unlocked until a login
        // reply replaces the record.
        auto& items = Items(kept);
        for (const auto& [key, item] : *req->data())
            if (item) items[key] = item;
    }
    return Updated();
}

RecordPtr CommonDetective::OnUpdateDetectiveThemeData(CommonProxy& proxy, const RecordPtr& push) {
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdateDetectiveThemeData::request>(push);
    DetectiveNoteData& kept = KeptOrEmpty(proxy);
    if (req) StoreThemes(kept, req->data());
    return Updated();
}

// A key that holds a null pointer counts as missing and gets the placeholder too.
std::shared_ptr<DetectiveThemeData> CommonDetective::GetDetectiveThemeData(int id) {
    if (const DetectiveNoteData* note = Kept(); note && note->theme_data()) {
        auto it = note->theme_data()->find(static_cast<int64_t>(id));
        if (it != note->theme_data()->end() && it->second) return it->second;
    }
    // A new object on each call, so writing to it changes nothing in the notebook. Its -1 lies
    // below kUnlocked and fails both the unlock and the finish test.
    auto placeholder = std::make_shared<DetectiveThemeData>();
    placeholder->set_id(id);
    placeholder->set_state(kNoRecord);
    return placeholder;
}

int CommonDetective::NotebookState() {
    const DetectiveNoteData* note = Kept();
    return note ? note->state() : 0;
}

// One chapter is enough. For the list "11;12" with 11 at state 0 the test 0 >= 0 opens the case,
// while a chapter without a record gives -1 and the search goes on.
bool CommonDetective::IsDetectiveUnlock(int caseId) {
    if (NotebookState() == 0) return false;
    const DetectiveTheme* row = DetectiveThemeModel::Instance().GetDetectiveThemeById(caseId);
    if (!row) return false;
    for (int chapter : StringHelper::String2IdList(row->subtheme, ';'))
        if (GetDetectiveThemeData(chapter)->state() >= kUnlocked) return true;
    return false;
}

// States 2 and 3 pass; 1, 0 and the placeholder's -1 do not. The reward need not have been
// claimed.
bool CommonDetective::IsDetectiveFinish(int themeId) { return GetDetectiveThemeData(themeId)->state() > kInProgress; }

// The key's presence is the unlock; the item's content is not read.
bool CommonDetective::IsDetectiveNoteItemUnlock(int id) {
    const DetectiveNoteData* note = Kept();
    return note && note->note_item_data() && note->note_item_data()->count(static_cast<int64_t>(id)) > 0;
}

// Questions are a list without keys, so they are searched in order and the first id match wins. A
// hit is the held object itself, so changes to it reach the notebook.
std::shared_ptr<SprotoType::DetectiveQuestionData> CommonDetective::GetDetectiveQuestionData(int themeId, int questionId) {
    if (const DetectiveNoteData* note = Kept(); note && note->theme_data()) {
        auto it = note->theme_data()->find(static_cast<int64_t>(themeId));
        if (it != note->theme_data()->end() && it->second && it->second->question_data())
            for (const auto& q : *it->second->question_data())
                if (q && q->id() == questionId) return q;
    }
    auto placeholder = std::make_shared<SprotoType::DetectiveQuestionData>();
    placeholder->set_id(questionId);
    placeholder->set_state(kQuestionLocked);
    return placeholder;
}

}  // namespace Norvane
