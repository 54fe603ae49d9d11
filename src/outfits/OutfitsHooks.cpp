/*
 * Passes the outfits' questions and clicks on to the functions held in the singleton. Each call
 * first tests that its entry is set, since calling an empty std::function throws.
 */
#include "outfits/OutfitsHooks.h"

#include "protocol/SprotoType/CharacterData.h"

namespace Norvane {

std::shared_ptr<SprotoType::CharacterData> OutfitsHooks::CharacterInfo(int chrId) {
    auto& self = Instance();
    std::shared_ptr<SprotoType::CharacterData> record = self.characterInfo ? self.characterInfo(chrId) : nullptr;
    // Callers can read fields without a null check. The new record is not kept, so changes to it
    // are lost; HasCharacterInfo tells it from a real one.
    return record ? record : std::make_shared<SprotoType::CharacterData>();
}

bool OutfitsHooks::HasCharacterInfo(int chrId) {
    auto& self = Instance();
    return self.characterInfo && self.characterInfo(chrId) != nullptr;
}

int OutfitsHooks::CurCharacter() {
    auto& self = Instance();
    return self.curCharacter ? self.curCharacter() : 0;
}

bool OutfitsHooks::CheckRedPoint(int module, int id) {
    auto& self = Instance();
    return self.checkRedPoint && self.checkRedPoint(module, id);
}

void OutfitsHooks::ClickRedPoint(int module, int id) {
    auto& self = Instance();
    if (self.clickRedPoint) self.clickRedPoint(module, id);
}

void OutfitsHooks::DelayClickRedPoint(int module, int id) {
    auto& self = Instance();
    if (self.delayClickRedPoint) self.delayClickRedPoint(module, id);
}

}  // namespace Norvane
