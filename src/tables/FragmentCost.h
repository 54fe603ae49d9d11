#pragma once
// The fragment count of a dream card's or chapter's cost text (the consume column of the DreamCard
// and DreamChapter tables: the cost item's id and the count joined by '&'). The dream pages show
// and check it and the local server charges it, both by this rule.
//
//   const int cost = FragmentCost::Parse(card->consume);   // "19101&10" -> 10
#include <string_view>

namespace Norvane::FragmentCost {

// The count after the one '&'; 0 for a text without exactly one '&' or whose count is no whole
// number (a sign and spaces around it allowed).
int Parse(std::string_view consume);

}  // namespace Norvane::FragmentCost
