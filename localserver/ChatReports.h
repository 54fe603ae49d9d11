#pragma once
// What other modules of the local server do when the player finishes a phone chat for the first
// time (the chat module reports it after it has marked the chat read and paid its reward): the
// dating module books the date a pushed chat proposes. Kept in the server's state for the run:
//
//   setup.state().Get<ChatReports>().finished.Listen([](LocalServerCall& call, const PFinishDialogs::request& r) { ... });
//   call.state().Get<ChatReports>().finished.Report(call, req);
#include "localserver/Reports.h"
#include "protocol/SprotoType/PFinishDialogs.h"

namespace Norvane {

struct ChatReports {
    Reports<const SprotoType::PFinishDialogs::request&> finished;
};

}  // namespace Norvane
