#pragma once
// Open data of the outfit screen: the character's record (the screen reads it afresh from the
// player service whenever it refreshes).
#include "ui/panels/UIPanelData.h"

#include <memory>

namespace SprotoType {
class CharacterData;
}

namespace Norvane {

class FashionPanelData : public UIPanelData {
public:
    std::shared_ptr<SprotoType::CharacterData> characterInfo;
};

}  // namespace Norvane
