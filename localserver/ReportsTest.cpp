// The one kind of report the local server's modules tell each other by: the listeners hear it in
// the order they listened, and one that listens anew during a report does not disturb the walk
// (it hears the next report, not this one).
#include "localserver/Reports.h"

#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerCall.h"
#include "localserver/LocalServerState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvane {
namespace {

TEST(ReportsTest, ListenersHearInOrderAndOneAddedDuringAReportHearsTheNextOnly) {
    LocalGameServer server{LocalGameServer::Options{}};
    LocalServerState state;
    LocalServerCall call(server, state, -1, 0);
    Reports<int> reports;
    std::vector<std::string> heard;
    reports.Listen([&](LocalServerCall& c, int n) {
        EXPECT_EQ(&c, &call);
        heard.push_back("first " + std::to_string(n));
    });
    reports.Listen([&](LocalServerCall&, int n) {
        heard.push_back("second " + std::to_string(n));
        // Enough listeners that the list must grow while it is walked.
        if (n == 1)
            for (int i = 0; i < 32; ++i)
                reports.Listen([&, i](LocalServerCall&, int m) {
                    if (i == 0) heard.push_back("added " + std::to_string(m));
                });
    });
    reports.Listen(nullptr);  // an empty listener is not kept
    reports.Listen([&](LocalServerCall&, int n) { heard.push_back("third " + std::to_string(n)); });

    reports.Report(call, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "third 1"}));
    heard.clear();
    reports.Report(call, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 2", "second 2", "third 2", "added 2"}));
}

}  // namespace
}  // namespace Norvane
