#pragma once
// A stage row of a stage list: its data is a MissionInfo. The row names its object
// "CardGameSelectLevelItem_{level:00}", shows `lockroot` for a locked stage and `unlockroot` for
// an open one, whose difficulty and mode sprites it sets.
//
// Parts by path: unlockroot, unlockroot/levelImg, unlockroot/levelNameImg, lockroot.
#include "battle/data/MissionInfo.h"
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

#include <string>

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Norvane {

class CardGameSelectLevelItem : public ItemDataView {
public:
    static constexpr const char* kTypeName = "CardGameSelectLevelItem";

    void SetItemData(const std::any& data, int index, int curIdx) override;
    std::string ComponentName() const override { return kTypeName; }
    void Clear();

    MissionInfo _info;
    Engine::Ref<Engine::GameObject> unlockroot;
    Engine::Ref<Engine::Image> levelImg;
    Engine::Ref<Engine::Image> levelNameImg;
    Engine::Ref<Engine::GameObject> lockroot;

private:
    void Bind();
};

}  // namespace Norvane
