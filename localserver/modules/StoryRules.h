#pragma once
// The story records' rules (localserver/modules/Story.cpp): the dream scenes, the sweet dreams and the
// standing-picture dialogue records; its state and one named function per request and listener.
#include "localserver/ItemEntries.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/DreamData.h"
#include "protocol/SprotoType/EDSData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PFinishDream.h"
#include "protocol/SprotoType/PFinishEDS.h"
#include "protocol/SprotoType/PFinishSPDialogs.h"
#include "protocol/SprotoType/PGetDreams.h"
#include "protocol/SprotoType/PGetEDS.h"
#include "protocol/SprotoType/PGetSPDialogData.h"
#include "protocol/SprotoType/PGetSPDialogs.h"
#include "protocol/SprotoType/PUnclockEDS.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "tables/SPDialogueModel.h"

#include <map>

namespace Norvane::StoryRules {

// The error answered for a record the player does not have (the error table's "unknown error").
constexpr int kNoSuchRecord = 1;

struct StoryState {
    sproto::RecordList<SprotoType::EDSData> scenes;
    sproto::RecordList<SprotoType::DreamData> dreams;
    sproto::RecordList<SprotoType::SPDialogData> dialogues;
    ItemList rewards;
    std::map<int, SPDialogue> rows;     // the client's SPDialogue rows, by id
    std::map<int, int> sceneCharacters;  // the client's Eds rows: scene -> its character
};

SprotoType::PGetEDS::response GetScenes(const SprotoType::PGetEDS::request& req, LocalServerCall& call);
SprotoType::PGetDreams::response GetDreams(const SprotoType::PGetDreams::request& req, LocalServerCall& call);
SprotoType::PGetSPDialogs::response GetDialogues(const SprotoType::PGetSPDialogs::request& req, LocalServerCall& call);
SprotoType::PGetSPDialogData::response GetDialogue(const SprotoType::PGetSPDialogData::request& req, LocalServerCall& call);
// A dream scene of the Eds table the player has no record of gets one (not yet played).
SprotoType::PUnclockEDS::response UnlockScene(const SprotoType::PUnclockEDS::request& req, LocalServerCall& call);
// A finished dream scene or sweet dream is played (state 1), pushed, and paid the first time.
SprotoType::PFinishEDS::response FinishScene(const SprotoType::PFinishEDS::request& req, LocalServerCall& call);
SprotoType::PFinishDream::response FinishDream(const SprotoType::PFinishDream::request& req, LocalServerCall& call);
// A reported standing-picture dialogue is recorded as played (with its choices, outfits and
// background) and pushed.
void RecordDialogue(LocalServerCall& call, const SprotoType::PFinishSPDialogs::request& report);

}  // namespace Norvane::StoryRules
