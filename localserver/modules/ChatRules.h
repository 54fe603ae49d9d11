#pragma once
// The chat module's rules (localserver/modules/Chat.cpp): the phone chats and the whispers; its state and
// one named function per request, so that a test reaches each rule by name.
#include "localserver/ItemEntries.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/DialogData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PFinishDialogs.h"
#include "protocol/SprotoType/PFirstEnterWhisper.h"
#include "protocol/SprotoType/PGetChrRecentDialogs.h"
#include "protocol/SprotoType/PGetChrWhisper.h"
#include "protocol/SprotoType/PGetDialogDataDetail.h"
#include "protocol/SprotoType/PGetDialogs.h"
#include "protocol/SprotoType/PGetStarDialog.h"
#include "protocol/SprotoType/PListenWhisper.h"
#include "protocol/SprotoType/PMaintainWhisper.h"
#include "protocol/SprotoType/PStarDialog.h"
#include "protocol/SprotoType/PViewWhisper.h"
#include "protocol/SprotoType/WhisperData.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Norvane::ChatRules {

// The error answered for a dialogue the player does not have (the error table's "unknown error").
constexpr int kNoSuchDialogue = 1;

struct ChatState {
    sproto::RecordList<SprotoType::DialogData> dialogs;
    std::vector<std::int32_t> stars;
    std::vector<std::int64_t> pushed;
    ItemList rewards;
    sproto::RecordList<SprotoType::WhisperData> whispers;
    std::map<int, std::pair<int, int>> chatWhispers;  // dialogue -> (whisper, its character)
    int listenEnergy = 0;  // what a listen to a whisper costs
};

// The whole chat history: the reply carries as much of it as one frame holds, pushes of
// PUpdateDialogData the rest, in the history's order.
SprotoType::PGetDialogs::response GetChats(const SprotoType::PGetDialogs::request& req, LocalServerCall& call);
// The read chats of characters 1 to 7 (each character's newest, as many of each as one frame
// holds for all seven); then the pushed chats' slots.
SprotoType::PGetChrRecentDialogs::response GetRecentChats(const SprotoType::PGetChrRecentDialogs::request& req, LocalServerCall& call);
SprotoType::PGetDialogDataDetail::response GetChatDetails(const SprotoType::PGetDialogDataDetail::request& req, LocalServerCall& call);
SprotoType::PGetStarDialog::response GetStars(const SprotoType::PGetStarDialog::request& req, LocalServerCall& call);
// A star is set, or taken off when it is there.
SprotoType::PStarDialog::response ToggleStar(const SprotoType::PStarDialog::request& req, LocalServerCall& call);
// The chat is read with its answers; the first finish pays the sample reward, counts a chat,
// brings the whisper the chat brings and tells the modules that follow chats (ChatReports.h).
SprotoType::PFinishDialogs::response FinishChat(const SprotoType::PFinishDialogs::request& req, LocalServerCall& call);
SprotoType::PGetChrWhisper::response GetWhispers(const SprotoType::PGetChrWhisper::request& req, LocalServerCall& call);
// New whispers (state 0) seen in the list become seen (1).
SprotoType::PViewWhisper::response ViewWhispers(const SprotoType::PViewWhisper::request& req, LocalServerCall& call);
// A listen costs the whisper energy ("体力不足" when short) and marks the whisper listened to (2).
SprotoType::PListenWhisper::response ListenWhisper(const SprotoType::PListenWhisper::request& req, LocalServerCall& call);
SprotoType::PMaintainWhisper::response KeepWhisperOn(const SprotoType::PMaintainWhisper::request& req, LocalServerCall& call);
// The first visit of a character's whisper toy: its whisper_state 0 becomes 1, kept and pushed.
SprotoType::PFirstEnterWhisper::response EnterWhispers(const SprotoType::PFirstEnterWhisper::request& req, LocalServerCall& call);

}  // namespace Norvane::ChatRules
