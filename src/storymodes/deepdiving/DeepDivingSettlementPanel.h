#pragma once
// The deep diving result page, opened by the reader after a confirmed finish: the chapter's
// title, its collection (endings, branches, events), the character's six attributes before and
// after the reading with a mark per gained attribute, the resonance gained, and in a second part
// the new chat topics, entries and other rewards played in one by one. Its continue button enters
// the character's room (a standing-picture dialogue), or shows the new-topic pop-up, and closes
// the page and the reader.
//
// Parts: main_title (ChineseNumberView), main_title_people, title, part_1, part_2, endings,
// branchs, events (ProcessView) with ending_count, branch_count, event_count; attributes_on,
// attribute_off, head, name, rp_add, next and last (PolygonImage), attr_tip_1 .. attr_tip_6;
// topics/topic_temple, entries/entry_temple (texts "topic"), items/item_temple (CommonItemView);
// btn_next, btn_continue. Its Animator takes the triggers "part_1", "part_1_prefact", "part_2";
// the list entries' Animators "play".
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "storymodes/deepdiving/DeepDivingSettlementPanelData.h"
#include "ui/panels/UIPanel.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Animator;
class Button;
class GameObject;
class RawImage;
class Text;
}  // namespace Engine
namespace SprotoType {
class ArticleData;
}

namespace Norvane {

class ChineseNumberView;
class PolygonImage;
class ProcessView;

class DeepDivingSettlementPanel : public UIPanel {
public:
    static constexpr int kDocRP = 185;
    static constexpr float kButtonDelay = 1.f;
    // Item classes by the item row: type 0 subtype 0 topic, 5 attribute (subtype 1 .. 6), 6
    // resonance, 7 subtype 1 entry.
    static constexpr int kTypeDialogue = 0, kTypeProperty = 5, kTypeRP = 6, kTypeEntry = 7;

    // The classified rewards of the open data.
    struct Rewards {
        std::vector<RewardItem> topics, entries, others;
        std::map<int, long long> gains;  // attribute 1 .. 6 -> gain
        bool hasRP = false;
        long long rp = 0;
    };
    static Rewards Classify(const std::vector<RewardItem>& items);

    void OnNextClick();
    void OnContinueClick();

    const Rewards& rewards() const { return rewards_; }
    Engine::Text* branchCount() const;
    Engine::Button* btnNext() const;
    Engine::Button* btnContinue() const;
    Engine::GameObject* attrTip(int attr) const;  // 1 .. 6
    PolygonImage* next() const;
    PolygonImage* last() const;
    Engine::GameObject* part2() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void FillCollection();
    void FillAttributes();
    std::vector<Engine::Ref<Engine::GameObject>> FillList(const char* area, const char* temple, const std::vector<RewardItem>& items,
                                                          bool rewardCell);
    void ShowAfter(Engine::Button* button, Engine::Button* hidden);
    static Engine::Routine PlayListAnimation(std::vector<Engine::Ref<Engine::GameObject>> list, int delay, int interval);

    std::shared_ptr<DeepDivingSettlementPanelData> mData;
    std::shared_ptr<SprotoType::ArticleData> articleData;
    Rewards rewards_;
    std::vector<Engine::Ref<Engine::GameObject>> topicObjs, entryObjs, itemObjs;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<ChineseNumberView> main_title_;
    Engine::Ref<Engine::GameObject> main_title_people_, part_1_, part_2_, attributes_on_, attribute_off_;
    Engine::Ref<Engine::Text> title_, ending_count_, branch_count_, event_count_, name_, rp_add_;
    Engine::Ref<ProcessView> endings_, branchs_, events_;
    Engine::Ref<Engine::RawImage> head_;
    Engine::Ref<PolygonImage> next_, last_;
    std::array<Engine::Ref<Engine::GameObject>, 6> attrTips_{};
    Engine::Ref<Engine::Button> btn_next_, btn_continue_;
};

}  // namespace Norvane
