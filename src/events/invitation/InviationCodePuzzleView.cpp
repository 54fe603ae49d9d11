/*
 * Creates the puzzle from its template and gathers its parts. Load registers the component types,
 * adds the template under the parent and then binds it, so a caller gets a view whose `puzzles`
 * list is already filled.
 */
#include "events/invitation/InviationCodePuzzleView.h"

#include "ui/panels/PanelParts.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "events/invitation/InviationCodePuzzleRewardView.h"
#include "ui/widgets/UIChildren.h"

#include <string>

namespace Norvane {

void InviationCodePuzzleView::RegisterType() {
    if (!Engine::ComponentTypes::Has(NAME)) Engine::ComponentTypes::Add<InviationCodePuzzleView>(NAME);
    InviationCodePuzzleRewardView::RegisterType();
}

InviationCodePuzzleView* InviationCodePuzzleView::Load(Engine::Transform* parent) {
    // Done before the template is added, so both types are known by then; the Has checks let Load
    // run repeatedly.
    RegisterType();
    Engine::Transform* root = UIChildren::AddChild(parent, kTemplate);
    if (!root) {
        Engine::Log::Error("the invitation puzzle template {} is missing", kTemplate);
        return nullptr;
    }
    auto* view = root->gameObject()->GetOrAddComponent<InviationCodePuzzleView>();
    view->Bind();
    return view;
}

void InviationCodePuzzleView::Bind() {
    puzzle_7_tips = PanelParts::Get<Engine::GameObject>(this, "puzzle_7_tips");
    puzzle_7_reward_tips = PanelParts::Get<Engine::GameObject>(this, "puzzle_7_reward_tips");
    puzzles.clear();
    for (int i = 1; i <= kPieces; ++i) {
        auto* piece = PanelParts::Get<InviationCodePuzzleRewardView>(this, "puzzles/puzzle_" + std::to_string(i));
        // Names count from 1 and the list from 0: puzzle_7 is marked here and lands at index 6,
        // kFinalPiece.
        if (i == kPieces) piece->lastPuzzle = true;
        piece->Bind();
        puzzles.emplace_back(piece);
    }
}

}  // namespace Norvane
