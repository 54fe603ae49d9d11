/*
 * Filters the outfit table and turns outfit ids into skin names. GetFashionsRes starts from one
 * row and GetSkins from the worn ids of a character record; both gather resource ids and pass them
 * to ResIdsToSkins. The two hair getters share HairOfSuit, which reads the '&' piece of a suit.
 * Nothing is cached, so the strings are parsed again on each call, and ids without a row are
 * skipped rather than reported.
 */
#include "outfits/FashionModel.h"

#include "core/boot/GamePlayManager.h"
#include "core/util/JsonHelper.h"
#include "core/util/StringHelper.h"
#include "core/util/StringHelper2.h"
#include "engine/Log.h"
#include "outfits/FashionResModel.h"
#include "outfits/FashionType.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "tables/ConstDataModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Norvane {

NORVANE_TABLE_SCHEMA(Fashion, FashionTable, id, chr, type, rare, priority, name, desc, icon, bigIcon, photoActionID,
                     res, skipId, eventId, weightBasic, weightExtra, isAvailable, channel)

namespace {

constexpr int kSuit = static_cast<int>(FashionType::Suit);

int RunningChannel() {
    const GamePlayManager* gpm = GamePlayManager::Instance();
    // Without the manager a fixed channel is assumed, so the filter still has a value to compare
    // with.
    return static_cast<int>(gpm ? gpm->channelType : ChannelType::Norvane);
}

template <class T>
void LogAsJson(const std::vector<T>& list) {
    Engine::Log::Debug("{}", JsonHelper::Dump(nlohmann::json(list), Formatting::Indented));
}

}  // namespace

// The last argument is the value to drop: "12;-1;14" gives 12 and 14.
std::vector<int> FashionModel::PartResIds(const std::string& res) { return StringHelper::String2IdList(res, ';', -1); }

std::vector<int> FashionModel::SuitHairIds(const std::string& res) {
    const std::vector<std::string> pieces = StringHelper::String2StringList(res, ';');
    // "501" has no second piece and gives an empty list; "501;11001&11002" gives 11001 and 11002.
    if (pieces.size() < 2) return {};
    return StringHelper::String2IdList(pieces[1], '&');
}

std::vector<std::string> FashionModel::ResIdsToSkins(const std::vector<int>& resIds) {
    std::vector<std::string> skins;
    const FashionResModel& resources = FashionResModel::Instance();
    for (int id : resIds)
        if (const FashionRes* row = resources.GetFashionResById(id)) skins.push_back(row->respath);
    return skins;
}

std::string FashionModel::LoverSkin(int chrId) {
    return ConstDataModel::Instance().GetStringById(kLoverSkinConstant + chrId);
}

std::vector<const Fashion*> FashionModel::GetAllFashionByChr(int chrId) const {
    const int channel = RunningChannel();
    std::vector<const Fashion*> out;
    for (const Fashion& f : Rows())
        if (f.chr == chrId && f.isAvailable && (f.channel == -1 || f.channel == channel)) out.push_back(&f);
    return out;
}

std::vector<int> FashionModel::GetFashionTypes() const {
    std::vector<int> types;
    for (const Fashion& f : Rows())
        if (std::find(types.begin(), types.end(), f.type) == types.end()) types.push_back(f.type);
    return types;
}

std::vector<std::string> FashionModel::GetFashionsRes(int id) const {
    const Fashion* row = GetFashionById(id);
    if (!row) return {};
    // A suit keeps every integer piece (its '&' piece never reads as one); a part drops -1.
    const std::vector<int> resIds = row->type == kSuit ? StringHelper::String2IdList(row->res, ';') : PartResIds(row->res);
    return ResIdsToSkins(resIds);
}

std::vector<int> FashionModel::HairOfSuit(int id) const {
    const Fashion* row = GetFashionById(id);
    if (!row || row->type != kSuit) return {};
    std::vector<int> hair = SuitHairIds(row->res);
    // The -1 placeholders go before the positions are counted.
    hair.erase(std::remove(hair.begin(), hair.end(), -1), hair.end());
    return hair;
}

int FashionModel::GetFashionDefaultRes(int id) const {
    // Positions are counted after -1 is removed: for "501;-1&11002" the list is just 11002, so
    // this returns 11002 and GetFashionExtHairRes returns -1.
    const std::vector<int> hair = HairOfSuit(id);
    return hair.empty() ? -1 : hair[0];
}

int FashionModel::GetFashionExtHairRes(int id) const {
    const std::vector<int> hair = HairOfSuit(id);
    return hair.size() < 2 ? -1 : hair[1];
}

std::vector<std::string> FashionModel::GetSkins(int chrId) const {
    const auto record = PlayerInfoProxy::FindCharacter(chrId);
    return record ? GetSkins(*record) : std::vector<std::string>{};
}

std::vector<std::string> FashionModel::GetSkins(const SprotoType::CharacterData& record) const {
    // Keeps the order of the record, which becomes the order of the parts' skins.
    std::vector<const Fashion*> worn;
    for (int id : StringHelper::String2IdList(record.fashion(), ','))
        if (const Fashion* row = GetFashionById(id)) worn.push_back(row);
    // The first suit in the record decides; appendParts skips suits, so a second one adds nothing.
    const auto suit = std::find_if(worn.begin(), worn.end(), [](const Fashion* f) { return f->type == kSuit; });

    std::vector<int> resIds;
    // Tells whether a part is worn, even one whose `res` yields no id, because that alone decides
    // if the suit's own hair is needed.
    auto appendParts = [&] {
        bool any = false;
        for (const Fashion* f : worn) {
            if (f->type == kSuit) continue;
            any = true;
            for (int id : PartResIds(f->res)) resIds.push_back(id);
        }
        return any;
    };
    if (suit == worn.end()) {
        appendParts();
    } else {
        const std::vector<std::string> pieces = StringHelper::String2StringList((*suit)->res, ';');
        // The suit's base goes ahead of the parts. A missing or unreadable piece becomes 0, which
        // adds a skin only if a resource row has that id.
        resIds.push_back(pieces.empty() ? 0 : StringHelper2::ToInt(pieces[0], 0));
        if (!appendParts()) {
            // Worn alone: the suit's own hair, the first integer of its '&' piece (-1 included).
            const std::vector<int> hair = SuitHairIds((*suit)->res);
            // A suit "501;11001&11002" worn alone gives 501 and then the resources of outfit
            // 11001; with a part worn, 11001 isn't used. A first value of -1 is looked up like any
            // id, and the second value is not tried instead.
            if (!hair.empty())
                if (const Fashion* hairRow = GetFashionById(hair[0]))
                    for (int id : PartResIds(hairRow->res)) resIds.push_back(id);
        }
    }
    LogAsJson(resIds);

    std::vector<std::string> skins = ResIdsToSkins(resIds);
    // Added after the lookup because it is already a skin name and not a resource id. Character 3
    // reads text constant 7103.
    if (record.cp_state() == 1) skins.push_back(LoverSkin(record.id()));
    LogAsJson(skins);
    return skins;
}

}  // namespace Norvane
