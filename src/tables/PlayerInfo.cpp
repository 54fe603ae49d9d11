/*
 * Fills a default profile from fixed values, the constants table and the default character
 * records.
 */
#include "tables/PlayerInfo.h"
#include "tables/ConstantRows.h"

#include "tables/ConstDataModel.h"

namespace Norvane {

namespace {
}

void PlayerInfo::LoadDefault() {
    UserId = 1000001;
    Name = "默认玩家";
    Diamond = 100;
    Gold = 100;
    Dust = 0;
    CurCharacter = 1;
    curHP = ConstDataModel::Instance().GetIntById(ConstantRows::kStartingEnergy);
    // Copies the energy just read, so it must follow that line.
    maxHP = curHP;
    Characters = CharacterModel::Instance().GetDefaultCharacterInfo();
}

}  // namespace Norvane
