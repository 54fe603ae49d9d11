#pragma once
// What makes an end-to-end road fail whatever it checks itself: the shipped content lacks
// something the road needed, the local server had nothing to answer with, or a tap did not reach
// what it named. Found in what the
// road printed and in the log lines the client and the server wrote:
//   - a text of the Doc table that is missing ("Error doc id ...", on screen or in a log line);
//   - a missing table row, template, resource, data file, texture, icon or effect (the lines
//     the tables, the resources, the panels and the effect helpers write for one);
//   - a request or HTTP route the local server has no module for.
//
//   std::vector<std::string> problems = ContentProblems(world.Logs(), transcript);
#include "engine/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace norvane {

// One line per problem (the log line or the line of the transcript that shows it), each once.
std::vector<std::string> ContentProblems(const std::vector<Engine::LogEntry>& logs, std::string_view transcript);

// The taps of a console command that did not reach what they named: the console's answers
// "error: PATH is covered by PATH", "error: PATH cannot be hit: ...", "error: nothing at 'PATH'"
// and "error: 'PATH' is not shown", each with the command.
std::vector<std::string> TapProblems(std::string_view command, std::string_view answer);

}  // namespace norvane
