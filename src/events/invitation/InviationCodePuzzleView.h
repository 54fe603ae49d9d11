#pragma once
// The invitation puzzle: seven pieces in order (the seventh, at index 6, is the final piece) and
// the two hints over the final piece (open the six first; the seventh can be opened). Loaded from
// its template under the event screen and the own-code pop-up.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Norvane {

class InviationCodePuzzleRewardView;

class InviationCodePuzzleView : public Engine::Component {
public:
    static constexpr const char* NAME = "InviationCodePuzzleView";
    static constexpr const char* kTemplate = "Prefabs/UI/InviationCode/InviationCodePuzzleView";
    static constexpr int kPieces = 7;
    static constexpr int kFinalPiece = 6;

    Engine::Ref<Engine::GameObject> puzzle_7_tips, puzzle_7_reward_tips;
    std::vector<Engine::Ref<InviationCodePuzzleRewardView>> puzzles;

    static void RegisterType();
    // Loads the puzzle under `parent`; null (logged) when the template is missing.
    static InviationCodePuzzleView* Load(Engine::Transform* parent);
    void Bind();
};

}  // namespace Norvane
