/*
 * Keeps a scene's outfit entries and passes each request on to the entries of the character
 * concerned. GetSkins and AddForceFashion go through EntryOf, which creates a missing entry from
 * the player's record; the other changes only touch entries that exist. Since entries are appended
 * on first use, their order in the text form is the order in which characters were first asked
 * for.
 */
#include "outfits/SPDialogFashionData.h"

#include "core/util/StringHelper.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"

namespace Norvane {

SPDialogFashionData SPDialogFashionData::FromString(std::string_view str) {
    SPDialogFashionData set;
    for (const std::string& piece : StringHelper::String2StringList(str, ';')) {
        // Skipped before parsing, so a doubled or trailing ';' logs no warning.
        if (piece.empty()) continue;
        if (auto entry = SPDialogCharacterFashionData::FromString(piece)) set.data.push_back(std::move(*entry));
    }
    return set;
}

std::string SPDialogFashionData::ToString() const {
    std::string out;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (i > 0) out += ';';
        out += data[i].ToString();
    }
    return out;
}

SPDialogCharacterFashionData& SPDialogFashionData::EntryOf(int chr) {
    for (auto& entry : data)
        if (entry.chr == chr) return entry;
    // The record is read only when the entry is made; later changes to its outfits do not reach an
    // existing entry.
    const auto record = PlayerInfoProxy::FindCharacter(chr);
    SPDialogCharacterFashionData entry;
    entry.chr = chr;
    entry.lover = record && record->cp_state() == 1;
    entry.fashions = StringHelper::String2IdList(record ? record->fashion() : std::string(), ',');
    data.push_back(std::move(entry));
    // The reference points into the vector, so it holds only until the next entry is added.
    return data.back();
}

// Asking for skins can add an entry: character 7 without a record then shows up in ToString as
// "7,0,".
std::vector<std::string> SPDialogFashionData::GetSkins(int chr) { return EntryOf(chr).GetSkins(); }

void SPDialogFashionData::AddForceFashion(int chr, int fashion) { EntryOf(chr).AddForceFashion(fashion); }

void SPDialogFashionData::RemoveForceFashion(int chr, int fashion) {
    for (auto& entry : data)
        if (entry.chr == chr) entry.RemoveForceFashion(fashion);
}

void SPDialogFashionData::ClearForceFashion(int chr) {
    for (auto& entry : data)
        if (entry.chr == chr) entry.ClearForceFashion();
}

void SPDialogFashionData::SetUseDefaultHair(int chr, bool val) {
    for (auto& entry : data)
        if (entry.chr == chr) entry.SetUseDefaultHair(val);
}

}  // namespace Norvane
