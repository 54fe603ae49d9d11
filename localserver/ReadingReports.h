#pragma once
// What other modules of the local server do when the player finishes reading a story card (the
// articles module reports it after it has completed the card and paid what its first finish
// pays): the detective module finds the words that the card's story reveals. Kept in the server's
// state for the run:
//
//   setup.state().Get<ReadingReports>().finished.Listen([](LocalServerCall& call, int card) { ... });
//   call.state().Get<ReadingReports>().finished.Report(call, card->id());
#include "localserver/Reports.h"

namespace Norvane {

struct ReadingReports {
    Reports<int> finished;  // the card's id
};

}  // namespace Norvane
