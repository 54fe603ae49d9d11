#pragma once
// A row of the task-reward screen: its data is a task (TaskData by shared pointer). It shows the
// quest's name, request and reward texts, the first reward item's icon and count, the progress
// "当前已治愈{success_num}张" for a quest of type 3, and one of `state1` (in progress), `state2`
// (claimable, with `getRewardBtn`) and `state3` (claimed). The claim sends the task and shows the
// granted items in the reward box.
//
// Parts by path: itemicon, itemnumbg, itemnum, questtitle, questdesc, rewarddesc, questprogress,
// state1, state2, state2/getRewardBtn, state3.
#include "engine/Ref.h"
#include "ui/widgets/ItemDataView.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class TaskData;
}

namespace Norvane {

struct CardsQuest;

class CardGameRewardItem : public ItemDataView {
public:
    static constexpr const char* kTypeName = "CardGameRewardItem";

    // Whether the task can be shown: it has a quest row whose reward gives an item.
    static bool CanShow(const SprotoType::TaskData& task);
    // Makes the parts a row template needs.
    static void BuildParts(Engine::GameObject* row);

    void InitItem() override;
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void OnGetRewardBtnClick();
    std::string ComponentName() const override { return kTypeName; }
    void Clear();

    std::shared_ptr<SprotoType::TaskData> _TaskData;
    const CardsQuest* _CardsQuest = nullptr;
    Engine::Ref<Engine::Image> itemicon;
    Engine::Ref<Engine::GameObject> itemnumbg;
    Engine::Ref<Engine::Text> itemnum, questtitle, questdesc, rewarddesc, questprogress;
    Engine::Ref<Engine::GameObject> state1, state2, state3;
    Engine::Ref<Engine::Button> getRewardBtn;

private:
    void Bind();
};

}  // namespace Norvane
