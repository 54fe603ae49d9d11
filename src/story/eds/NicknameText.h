#pragma once
// "%name" in a dream-scene line or option stands for the player's nickname (PlayerInfoProxy's
// player record; empty before the record arrives). For a rich-text label the nickname is escaped,
// so a nickname that looks like markup shows as it was typed.
#include <string>
#include <string_view>

namespace Norvane {

std::string WithNickname(std::string_view text, bool richText = true);

}  // namespace Norvane
