#pragma once
// The outfits of one standing-picture dialogue scene: one entry per character on stage, made from
// the player's record when the character first appears (or read back from a replayed record),
// with the outfits the story forces. Its text form goes into the finish report and replay
// records: the entries' forms joined by ';' ("1,1,10001;2,0,").
#include "outfits/SPDialogCharacterFashionData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvane {

class SPDialogFashionData {
public:
    std::vector<SPDialogCharacterFashionData> data;

    // One entry per non-empty ';' piece, in order; pieces with fewer than two numbers are skipped.
    static SPDialogFashionData FromString(std::string_view str);
    std::string ToString() const;

    // The skin names of the character's first entry; a character without one gets an entry made
    // from the player's record of it first.
    std::vector<std::string> GetSkins(int chr);
    // Forces an outfit on the character's first entry (made as above when missing).
    void AddForceFashion(int chr, int fashion);
    // These act on every entry of the character, and do nothing without one.
    void RemoveForceFashion(int chr, int fashion);
    void ClearForceFashion(int chr);
    void SetUseDefaultHair(int chr, bool val);

private:
    SPDialogCharacterFashionData& EntryOf(int chr);
};

}  // namespace Norvane
