#pragma once
// What other modules of the local server do when the client reports a finished standing-picture
// dialogue (the dialogue module reports it after it has paid the dialogue's awards): the story
// module records the dialogue as played, a birthday's dialogue task counts as watched. Kept in
// the server's state for the run:
//
//   setup.state().Get<DialogueReports>().finished.Listen([](LocalServerCall& call, const PFinishSPDialogs::request& r) { ... });
//   call.state().Get<DialogueReports>().finished.Report(call, req);
#include "localserver/Reports.h"
#include "protocol/SprotoType/PFinishSPDialogs.h"

namespace Norvane {

struct DialogueReports {
    Reports<const SprotoType::PFinishSPDialogs::request&> finished;
};

}  // namespace Norvane
