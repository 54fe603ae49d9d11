/*
 * Keeps one list of encounter records in CommonProxy and answers lookups from it. The login fetch
 * replaces the whole list, while the record push merges by character and the chapter push merges
 * by chapter id inside a record. Install binds the fetch and both push handlers, so it has to run
 * before the login fetch. Replies look the proxy up again when they arrive, and a failed reply
 * changes nothing. Both push handlers end with the same two events, sent after the merge so that
 * listeners read the new state.
 */
#include "dating/CommonEncounters.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/CommonLoginFetches.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "net/CommonPushes.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "dating/tables/EncounterModel.h"
#include "protocol/SprotoType/EncounterChapterData.h"
#include "protocol/SprotoType/EncounterData.h"
#include "protocol/SprotoType/PFinishEncounterSPDialog.h"
#include "protocol/SprotoType/PGetEncounterData.h"
#include "protocol/SprotoType/PStartEncounter.h"
#include "protocol/SprotoType/PUpdateEncounterChapterData.h"
#include "protocol/SprotoType/PUpdateEncounterData.h"

#include <algorithm>

namespace Norvane {

namespace {

CommonProxy* Common() { return ProxyManager::GetProxy<CommonProxy>(); }

}  // namespace

void CommonEncounters::Install() {
    Ports::ProvideEntry<FetchEncounterData>("dating", [](const FetchEncounterData& f) { RequestEncounterData(f.proxy); });
    BindCommonPush<Protocol::PUpdateEncounterData>(&OnUpdateEncounterData);
    BindCommonPush<Protocol::PUpdateEncounterChapterData>(&OnUpdateEncounterChapterData);
}

void CommonEncounters::RequestEncounterData(CommonProxy& /*proxy*/) {
    // The reply arrives later, so its handler captures nothing and asks ProxyManager for the proxy
    // again instead of keeping the reference passed in.
    NetSender::Send<Protocol::PGetEncounterData>(std::make_shared<SprotoType::PGetEncounterData::request>(),
                                                 [](const RecordPtr& reply) {
                                                     auto rsp = SucceededReply<SprotoType::PGetEncounterData::response>(reply);
                                                     CommonProxy* p = Common();
                                                     if (!rsp || !p) return;
                                                     // A success leaves a list behind even when the reply
                                                     // has no data, and records from before do not
                                                     // survive it. The chapter push needs this list to
                                                     // exist.
                                                     p->encounterDatas.emplace();
                                                     if (rsp->data())
                                                         for (const auto& e : *rsp->data())
                                                             if (e) p->encounterDatas->push_back(e);
                                                     p->encountGuide = rsp->start_guide();
                                                 });
}

void CommonEncounters::RequestStartEncounter(int chrId, std::function<void()> callback) {
    auto req = std::make_shared<SprotoType::PStartEncounter::request>();
    req->set_chr(chrId);
    NetSender::Send<Protocol::PStartEncounter>(req, [callback = std::move(callback)](const RecordPtr& reply) {
        auto rsp = SucceededReply<SprotoType::PStartEncounter::response>(reply);
        CommonProxy* p = Common();
        if (!rsp || !p) return;
        // Set before the callback runs, so the callback already reads the new value.
        p->encountGuide = rsp->start_guide();
        if (callback) callback();
    });
}

void CommonEncounters::RequestFinishEncounterSPDialog(int dialogueId, std::function<void()> callback) {
    auto req = std::make_shared<SprotoType::PFinishEncounterSPDialog::request>();
    req->set_id(dialogueId);
    NetSender::Send<Protocol::PFinishEncounterSPDialog>(req, [callback = std::move(callback)](const RecordPtr& reply) {
        // Nothing is stored here, so no proxy is needed. On failure the callback is simply not
        // run.
        if (SucceededReply<SprotoType::PFinishEncounterSPDialog::response>(reply) && callback) callback();
    });
}

RecordPtr CommonEncounters::OnUpdateEncounterData(CommonProxy& proxy, const RecordPtr& push) {
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdateEncounterData::request>(push);
    if (req && req->data()) {
        // A push that comes before a successful fetch starts the list itself.
        if (!proxy.encounterDatas) proxy.encounterDatas.emplace();
        auto& list = *proxy.encounterDatas;
        for (const auto& record : *req->data()) {
            if (!record) continue;
            // The search covers records appended a moment ago too: if one push holds character 4
            // twice, the first is appended and the second replaces it. Replacing swaps the
            // pointer, so code that still holds the old record does not see the change.
            auto same = std::find_if(list.begin(), list.end(),
                                     [&](const auto& stored) { return stored && stored->chr() == record->chr(); });
            if (same != list.end()) *same = record;
            else list.push_back(record);
        }
    }
    // Sent even when the push held no usable data.
    QEventSystem::SendEvent(GameSystemEvents::OnEncounterDataUpdate);
    QEventSystem::SendEvent(GameSystemEvents::OnPlayerDataUpdate);
    return nullptr;
}

RecordPtr CommonEncounters::OnUpdateEncounterChapterData(CommonProxy& proxy, const RecordPtr& push) {
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdateEncounterChapterData::request>(push);
    // Unlike the record push, this one does not create the list, because a chapter can only be
    // stored inside an existing record.
    if (req && req->data() && proxy.encounterDatas) {
        for (const auto& chapter : *req->data()) {
            if (!chapter) continue;
            // The table row of the chapter id tells whose record the chapter belongs to.
            const Encounter* row = EncounterModel::Instance().GetEncounterById(chapter->id());
            if (!row) continue;
            std::shared_ptr<SprotoType::EncounterData> record;
            for (const auto& e : *proxy.encounterDatas)
                if (e && e->chr() == row->character) {
                    record = e;
                    break;
                }
            // The server sends every character's record at login; a chapter of a character
            // without one has nowhere to go.
            if (!record) continue;
            // The pointer is shared with the record, so the append below changes the record's own
            // list. A missing list has to be attached to the record first, or the chapter would be
            // lost.
            auto chapters = record->chapter_data();
            if (!chapters) {
                chapters = std::make_shared<std::vector<std::shared_ptr<SprotoType::EncounterChapterData>>>();
                record->set_chapter_data(chapters);
            }
            auto same = std::find_if(chapters->begin(), chapters->end(),
                                     [&](const auto& c) { return c && c->id() == chapter->id(); });
            if (same != chapters->end()) *same = chapter;
            else chapters->push_back(chapter);
        }
    }
    QEventSystem::SendEvent(GameSystemEvents::OnEncounterDataUpdate);
    QEventSystem::SendEvent(GameSystemEvents::OnPlayerDataUpdate);
    return nullptr;
}

std::shared_ptr<SprotoType::EncounterChapterData> CommonEncounters::GetEncounterChapterData(int chrId, int chapterId) {
    // A hit returns the stored chapter itself, so a change to it shows in the record. A change to
    // the fallback below is lost, as each miss makes a new one. Callers need no null check either
    // way.
    if (auto record = GetEncounterData(chrId); record && record->chapter_data())
        for (const auto& c : *record->chapter_data())
            if (c && c->id() == chapterId) return c;
    auto locked = std::make_shared<SprotoType::EncounterChapterData>();
    locked->set_id(chapterId);
    locked->set_state(0);
    return locked;
}

std::shared_ptr<SprotoType::EncounterData> CommonEncounters::GetEncounterData(int chrId) {
    CommonProxy* p = Common();
    // Null covers three cases alike: no proxy, no list yet, and no record of that character.
    if (!p || !p->encounterDatas) return nullptr;
    for (const auto& e : *p->encounterDatas)
        if (e && e->chr() == chrId) return e;
    return nullptr;
}

}  // namespace Norvane
