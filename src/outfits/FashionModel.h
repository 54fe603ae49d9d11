#pragma once
// The outfit catalogue: every outfit a character can wear, and how a worn outfit turns into the
// skins of the character's figure.
//
//   auto skins = FashionModel::Instance().GetSkins(chrId);   // what the character wears now
//
// `res` of a part lists outfit resource ids (';', "-1" none). `res` of a suit is two pieces: the
// suit's own resource id, then its own hair and its initial hair (outfit ids of hair rows) joined
// by '&' ("501;11001&11002"). The resource rows (FashionResModel) give the skin names.
//
// Lookups by id take the first row of the id; rows are the table's own and are read-only.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace SprotoType {
class CharacterData;
}

namespace Norvane {

struct Fashion {
    int id = 0;
    int chr = 0;       // the character the outfit belongs to
    int type = 0;      // FashionType; the slot it is worn in
    int rare = 0;      // rarity: frames rare + 90 (suits, detail pane) and rare + 10 (single pieces)
    int priority = 0;  // sort weight on the outfit screen, higher first
    std::string name;
    std::string desc;
    int icon = 0;      // icon of the small picture
    int bigIcon = 0;   // texture icon of the large picture (texture group "Fashion")
    int photoActionID = 0;
    std::string res;
    std::string skipId;  // jump ids of the acquisition buttons, ';'-separated
    std::string eventId;
    int weightBasic = 0;
    int weightExtra = 0;
    bool isAvailable = false;  // listed for its character
    int channel = 0;           // the distribution channel it is listed under; -1 every channel
};
using FashionTable = TableOf<Fashion>;
NORVANE_DECLARE_TABLE(Fashion);

class FashionModel : public TableModel<FashionModel, Fashion> {
public:
    const std::vector<Fashion>& GetAllFashionData() const { return Rows(); }
    // The character's rows that are available and listed under the running channel, in file order.
    std::vector<const Fashion*> GetAllFashionByChr(int chrId) const;
    // The distinct types of all rows, in the order they first appear.
    std::vector<int> GetFashionTypes() const;
    const Fashion* GetFashionById(int id) const { return FindById(id); }
    // The skin names of one outfit; none for an id without a row.
    std::vector<std::string> GetFashionsRes(int id) const;
    // A suit's own hair outfit id, and its initial hair outfit id; -1 when the row is not a suit
    // or does not name one.
    int GetFashionDefaultRes(int id) const;
    int GetFashionExtHairRes(int id) const;
    // The skin names of the outfit the character wears (the player's record of it); none when the
    // player has no record of the character.
    std::vector<std::string> GetSkins(int chrId) const;
    // The skin names of the worn outfit the record describes, the lover skin last.
    std::vector<std::string> GetSkins(const SprotoType::CharacterData& record) const;

    // The resource ids of a part's `res`: its integer pieces other than -1, in order.
    static std::vector<int> PartResIds(const std::string& res);
    // The '&' piece of a suit's `res` split into its integer pieces (-1 kept); none without one.
    static std::vector<int> SuitHairIds(const std::string& res);
    // Resource ids to skin names, in order; ids without a row add nothing.
    static std::vector<std::string> ResIdsToSkins(const std::vector<int>& resIds);
    // The lover skin of a character (text constant 7100 + character id).
    static std::string LoverSkin(int chrId);

    static constexpr int kLoverSkinConstant = 7100;

private:
    std::vector<int> HairOfSuit(int id) const;
};

}  // namespace Norvane
