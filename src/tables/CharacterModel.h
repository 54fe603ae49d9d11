#pragma once
// The characters: the four romanceable ones (ids 1 to 4) and the others.
#include "ui/resources/TableModel.h"

#include <chrono>
#include <optional>

namespace Norvane {

struct Character {
    int id = 0;
    int type = 0;  // 1: shown on the main screen; 2: further characters who write on the phone
    std::string name;
    std::string sexual;
    std::string descName;
    std::string descAge;
    std::string descArea;
    std::string descHeight;
    std::string descWeight;
    std::string desc;
    int resName = 0;
    int resIcon = 0;
    int resPic = 0;
    int resHead = 0;
    int resHeadInside = 0;
    int resItemMark = 0;
    int initRP = 0;
    int initCourage = 0;
    int initWisdom = 0;
    int initTenacity = 0;
    int initKindness = 0;
    int initTemperance = 0;
    int initTranscendence = 0;
    int initState = 0;
    int dialogueCD = 0;
    int roomEdsCD = 0;
    std::string initFace;
    int initSet = 0;
    std::string initParts;  // the four default model part ids, ";"-separated
    int rewardDaily = 0;
    int rewardCPDaily = 0;
    std::string skeleton;
    int breakDS = 0;
    int can_date = 0;
    int whisper = 0;
    bool clientOnly = false;
};
using CharacterTable = TableOf<Character>;
NORVANE_DECLARE_TABLE(Character);

// The record `CharacterList` of the configuration set (nothing creates or reads it).
struct CharacterList {
    std::vector<Character> characterList;
};

// A character's state in the local default profile.
struct CharacterInfo {
    int id = 0;
    int RP = 0;
    int Courage = 0;
    int Wisdom = 0;
    int Tenacity = 0;
    int Kindness = 0;
    int Temperance = 0;
    int Transcendence = 0;
    std::chrono::system_clock::time_point CD{};
    int LastRP = 0;
    int State = 0;
    int LastReadedArrtId = 0;
};

class CharacterModel : public TableModel<CharacterModel, Character> {
public:
    const Character* GetCharacterById(int id) const { return FindById(id); }
    const std::vector<Character>& GetCharacters() const { return Rows(); }
    // Rows of type 1 or 2 (the characters of the phone).
    std::vector<const Character*> GetMsgChrs() const;
    std::vector<const Character*> GetMainDisplayCharacters() const { return OfType(1); }
    std::vector<const Character*> GetMainCharacters() const { return OfType(1); }
    // One record per row: the initial values, CD now, state 0 for the first two rows, 1 after.
    std::vector<CharacterInfo> GetDefaultCharacterInfo() const;
    // The four default part ids; none (logged) when `initParts` does not give exactly four.
    std::optional<std::vector<int>> GetChrDefaultModelId(int chrId) const;

private:
    std::vector<const Character*> OfType(int type) const;
};

}  // namespace Norvane
