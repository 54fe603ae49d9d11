#pragma once
// The content folder of a test world: files and data tables written into it, and files of the
// shipped content (the checkout's content/) copied into it as the program's content folder holds
// them.
//
//   testkit::WriteTable(world, "ItemTable", R"({"id":501,"name":"book"})");
//   testkit::CopyContent(world, "Blueprints/UI/MailPanel.json");
#include "testkit/TestWorld.h"

#include <string>
#include <string_view>

namespace testkit {

// Writes a file of the world's content (folders made first).
void WriteContent(const TestWorld& world, const std::string& relative, std::string_view text);
// Writes Data/Table/<container>.json with these rows (JSON objects, comma-separated).
void WriteTable(const TestWorld& world, const std::string& container, std::string_view rows);
// Copies a file or a whole folder of the shipped content into the world's content ("" copies all).
void CopyContent(const TestWorld& world, const std::string& relative);

}  // namespace testkit
