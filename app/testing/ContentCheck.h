#pragma once
// What makes an end-to-end road fail whatever it checks itself: the shipped content lacks
// something the road needed, the local server had nothing to answer with, or a tap did not reach
// what it named. Found in what the
// road printed and in the log lines the client and the server wrote:
//   - a text of the Doc table that is missing ("Error doc id ...", on screen or in a log line);
//   - a missing table row, template, resource, data file, texture, icon, effect, scene or
//     animator controller (the lines the tables, the resources, the panels, the effect helpers,
//     the scenes and the animators write for one);
//   - a request or HTTP route the local server has no module for.
//
//   std::vector<std::string> problems = ContentProblems(world.Logs(), transcript);
#include "app/testing/ContentNames.h"
#include "engine/Log.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Norvane::App {

// One line per problem (the log line or the line of the transcript that shows it), each once.
std::vector<std::string> ContentProblems(const std::vector<Engine::LogEntry>& logs, std::string_view transcript);

// The names the content of the running world (Engine::Application's content path) lacks, asked
// of the program's own look-ups: the Doc and ErrorCode tables (a row, with words), the atlas
// manager (the atlas list names the sprite and its atlas carries it) or, for a path, the
// resources (a picture, its metadata or an atlas entry), for a texture-icon row's picture an atlas
// sprite or a texture or figure of that name, the Sound table and the sound's clip
// ("Sound/<type>/<resName>"), the resources for scenes, templates and clips, an animator for a
// controller and for the states code plays (in any controller of the content), and for a badge
// holder the open screen, looked up as the badges are (the caller opens it). A name the code adds
// a character's id to stands for one per main character. One line per missing name with the
// places that name it:
//   "missing sound 4518: no row in the Sound table (src/dating/clock/CharacterClockPanel.cpp:171)"
// A name on the reviewed list of exceptions (ContentCheck.cpp, with the reason) is not reported.
std::vector<std::string> MissingContent(const std::vector<ContentName>& names);

// Of the sprites of pictures shown while playing (ShownPictures.h), those the content lacks, each
// with why, by the same look-ups: a resource path is a picture (or its metadata or an atlas
// entry) at that path; a bare name is a sprite the atlas list names and its atlas carries, or a
// texture of the texture folder or a figure of that name (what a texture-icon row may give).
// Names on the list of exceptions are not reported. Each missing sprite with why:
//   {"Main_btn_Fashion", "its atlas \"main\" is missing or does not carry it"}
std::vector<std::pair<std::string, std::string>> MissingPictures(const std::vector<std::string>& sprites);

// The taps of a console command that did not reach what they named: the console's answers
// "error: PATH is covered by PATH", "error: PATH cannot be hit: ...", "error: nothing at 'PATH'"
// and "error: 'PATH' is not shown", each with the command.
std::vector<std::string> TapProblems(std::string_view command, std::string_view answer);

}  // namespace Norvane::App
