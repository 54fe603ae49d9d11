#pragma once
// The encounters, a family of the shared CommonProxy: each character's encounter record (its
// state, 3 once the two are lovers, and its chapters) and the server's start-guide value, fetched
// at login (PGetEncounterData) and merged from the push 20057; the encounter requests.
//
//   auto record = CommonEncounters::GetEncounterData(chr);   // null when the server sent none
//
// Install binds the family's login request and push into CommonProxy's seams. Main thread only.
#include "net/RpcHandlers.h"

#include <functional>
#include <memory>

namespace SprotoType {
class EncounterData;
class EncounterChapterData;
}

namespace Norvane {

class CommonProxy;

class CommonEncounters {
public:
    static void Install();

    // PGetEncounterData: on success the records and the start-guide value become the reply's.
    static void RequestEncounterData(CommonProxy& proxy);
    // PStartEncounter (-1 when the player declines): on success the start-guide value, then the callback.
    static void RequestStartEncounter(int chrId, std::function<void()> callback = {});
    // PFinishEncounterSPDialog: on success the callback.
    static void RequestFinishEncounterSPDialog(int dialogueId, std::function<void()> callback = {});
    // The push: each record replaces the stored record of its character or is appended; then
    // OnEncounterDataUpdate (2053) and OnPlayerDataUpdate (2000).
    static RecordPtr OnUpdateEncounterData(CommonProxy& proxy, const RecordPtr& push);

    // The chapter push: each chapter whose id names an Encounter row replaces the chapter of that
    // id in its character's record or is appended there (a chapter without a row, or of a
    // character without a record, is skipped); then 2053 and 2000 as above.
    static RecordPtr OnUpdateEncounterChapterData(CommonProxy& proxy, const RecordPtr& push);

    static std::shared_ptr<SprotoType::EncounterData> GetEncounterData(int chrId);
    // The character's record of that chapter; a new locked record (state 0, not stored) when the
    // character has no record or the record lacks the chapter.
    static std::shared_ptr<SprotoType::EncounterChapterData> GetEncounterChapterData(int chrId, int chapterId);
};

}  // namespace Norvane
