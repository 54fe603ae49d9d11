#pragma once
// One character's outfit in a standing-picture dialogue: what it wears (from the player's record
// or a replayed record) and what the story forces on it.
//
// Text form: "chr,lover,id,id,..." with lover 1 or 0 ("3,0,30001,31002"; "3,0," wears nothing).
// The forced outfits and the hair choice are not written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane {

class SPDialogCharacterFashionData {
public:
    int chr = 0;
    bool lover = false;
    std::vector<int> fashions;
    std::optional<std::vector<int>> forceFashions;  // none until the first forced outfit
    // A forced suit goes with its initial hair instead of its own hair.
    bool useDefaultHair = false;

    // The entry of a text form; the whole numbers between ',' are read, other pieces skipped.
    // None (logged) when the text holds fewer than two numbers.
    static std::optional<SPDialogCharacterFashionData> FromString(std::string_view str);
    std::string ToString() const;

    void AddForceFashion(int fashion);
    // Removes the first occurrence, if any.
    void RemoveForceFashion(int fashion);
    void ClearForceFashion();
    void SetUseDefaultHair(bool val) { useDefaultHair = val; }

    // The skin names of the figure: the worn outfits (a lone suit with its own hair), or, with
    // forced outfits, the forced ones over the worn ones slot by slot (the lover skin last).
    std::vector<std::string> GetSkins() const;

private:
    std::vector<std::string> WornSkins() const;
    std::vector<std::string> ForcedSkins() const;
};

}  // namespace Norvane
