/*
 * Turns one character's dialogue outfit into the skin names of the figure and converts it to and
 * from its text form. GetSkins picks between two rules: the worn ids taken as they stand, or, once
 * the forced list holds anything, a merge by slot. Both rules look ids up in the FashionModel
 * catalogue and pass over unknown ones. The merge also reads the player's record, so its result
 * can change while the entry itself stays the same.
 */
#include "outfits/SPDialogCharacterFashionData.h"

#include "core/util/StringHelper.h"
#include "engine/Log.h"
#include "outfits/FashionModel.h"
#include "outfits/FashionType.h"
#include "outfits/SPDialogFashionUtil.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"

#include <algorithm>
#include <map>

namespace Norvane {
namespace {

constexpr int kSuit = static_cast<int>(FashionType::Suit);
constexpr int kFirstPart = static_cast<int>(FashionType::Hair);
constexpr int kLastPart = static_cast<int>(FashionType::Earrings);

}  // namespace

std::optional<SPDialogCharacterFashionData> SPDialogCharacterFashionData::FromString(std::string_view str) {
    const std::vector<int> numbers = StringHelper::String2IdList(str, ',');
    if (numbers.size() < 2) {
        Engine::Log::Warn("dialogue outfit entry \"{}\" has fewer than two numbers; skipped", str);
        return std::nullopt;
    }
    SPDialogCharacterFashionData entry;
    entry.chr = numbers[0];
    // Any positive number counts as true and is written back as 1, so "4,2,40001" comes out of
    // ToString as "4,1,40001".
    entry.lover = numbers[1] > 0;
    entry.fashions.assign(numbers.begin() + 2, numbers.end());
    return entry;
}

std::string SPDialogCharacterFashionData::ToString() const {
    return std::to_string(chr) + "," + (lover ? "1" : "0") + "," + StringHelper::IdList2String(fashions, ',');
}

void SPDialogCharacterFashionData::AddForceFashion(int fashion) {
    // Duplicates are kept, so an outfit forced twice is still forced after one removal.
    if (!forceFashions) forceFashions.emplace();
    forceFashions->push_back(fashion);
}

void SPDialogCharacterFashionData::RemoveForceFashion(int fashion) {
    if (!forceFashions) return;
    auto it = std::find(forceFashions->begin(), forceFashions->end(), fashion);
    if (it != forceFashions->end()) forceFashions->erase(it);
}

void SPDialogCharacterFashionData::ClearForceFashion() {
    // The list stays present but empty; GetSkins checks for both states, so the worn rule applies
    // again.
    if (forceFashions) forceFashions->clear();
    useDefaultHair = false;
}

std::vector<std::string> SPDialogCharacterFashionData::GetSkins() const {
    return forceFashions && !forceFashions->empty() ? ForcedSkins() : WornSkins();
}

std::vector<std::string> SPDialogCharacterFashionData::WornSkins() const {
    const FashionModel& catalogue = FashionModel::Instance();
    bool otherType = false;
    int suit = -1;
    bool hasSuit = false;
    // An id without a catalogue row sets neither flag, so a suit beside an unknown id still counts
    // as alone. With several suits the last one decides the hair.
    for (int id : fashions) {
        const Fashion* row = catalogue.GetFashionById(id);
        if (!row) continue;
        if (row->type == kSuit) {
            suit = row->id;
            hasSuit = true;
        } else {
            otherType = true;
        }
    }
    std::vector<std::string> skins = SPDialogFashionUtil::Ids2Skins(fashions);
    // Any part beside the suit, not just a hair, keeps the suit's own hair from being added.
    if (hasSuit && !otherType) {
        if (const Fashion* hair = catalogue.GetFashionById(catalogue.GetFashionDefaultRes(suit)))
            for (std::string& s : FashionModel::ResIdsToSkins(StringHelper::String2IdList(hair->res, ';')))
                skins.push_back(std::move(s));
    }
    return skins;
}

// Needs forceFashions to hold a list, because it is dereferenced unchecked; GetSkins makes sure of
// that before calling.
std::vector<std::string> SPDialogCharacterFashionData::ForcedSkins() const {
    const FashionModel& catalogue = FashionModel::Instance();
    // Slot -> outfit id; the first outfit of a slot wins.
    std::map<int, int> worn, forced;
    bool wornSuit = false;
    for (int id : fashions) {
        const Fashion* row = catalogue.GetFashionById(id);
        if (!row) continue;
        worn.emplace(row->type, row->id);
        wornSuit = wornSuit || row->type == kSuit;
    }
    for (int id : *forceFashions) {
        const Fashion* row = catalogue.GetFashionById(id);
        // Another character's outfit is dropped here, yet it has already switched GetSkins to this
        // rule: a worn suit then gives way to base pieces in every slot.
        if (!row || row->chr != chr) continue;
        forced.emplace(row->type, row->id);
    }

    std::vector<int> ids;
    if (auto suit = forced.find(kSuit); suit != forced.end()) {
        // A forced suit brings only itself and one hair; worn parts and other forced parts are
        // left out.
        ids.push_back(suit->second);
        ids.push_back(useDefaultHair ? catalogue.GetFashionExtHairRes(suit->second)
                                     : catalogue.GetFashionDefaultRes(suit->second));
    } else if (wornSuit) {
        // The forced parts over the character's base pieces: the worn suit is taken off.
        for (int slot = kFirstPart; slot <= kLastPart; ++slot) {
            auto f = forced.find(slot);
            // Base piece ids are computed, not looked up: character 1, slot 2 gives 1 * 10000 + 2
            // * 1000 = 12000.
            ids.push_back(f != forced.end() ? f->second : chr * 10000 + slot * 1000);
        }
    } else {
        for (int slot = kFirstPart; slot <= kLastPart; ++slot) {
            // A slot that is neither forced nor worn adds nothing. Worn 11001 and 13001 with 12001
            // forced give 11001, 12001, 13001.
            if (auto f = forced.find(slot); f != forced.end()) ids.push_back(f->second);
            else if (auto w = worn.find(slot); w != worn.end()) ids.push_back(w->second);
        }
    }
    std::vector<std::string> skins = SPDialogFashionUtil::Ids2Skins(ids);
    // Decided by the player's current record, not by the entry's lover flag.
    if (const auto record = PlayerInfoProxy::FindCharacter(chr); record && record->cp_state() == 1)
        skins.push_back(FashionModel::LoverSkin(chr));
    return skins;
}

}  // namespace Norvane
