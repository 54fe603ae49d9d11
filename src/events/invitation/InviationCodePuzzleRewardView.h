#pragma once
// One piece of the invitation puzzle: the head of its character, its first two reward items,
// the hint that a key for it is held, and the button that opens it. The final piece (lastPuzzle)
// has no row and draws nothing. `id` and `lastPuzzle` are set per piece in the puzzle template.
//
// Template parts: head_bg/head, reward_1 (with its count text reward_1/num), reward_2_bg/reward_2, hint
// (pictures); the piece's own button.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "events/invitation/JigsawRewardModel.h"

#include <map>
#include <optional>
#include <string>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class InviationCodePuzzleRewardView : public Engine::Component {
public:
    static constexpr const char* NAME = "InviationCodePuzzleRewardView";

    int id = 0;
    bool lastPuzzle = false;
    Engine::Ref<Engine::Image> head, reward_1, reward_2, hint;
    Engine::Ref<Engine::Text> reward_1_num;
    Engine::Ref<Engine::Button> button;
    std::optional<JigsawReward> data;
    // The head sprite of each character a piece may show.
    static const std::map<int, std::string>& heads();

    static void RegisterType();
    void Bind();
    void Init();

protected:
    void VisitProperties(Engine::PropertyVisitor& visitor) override;
};

}  // namespace Norvane
