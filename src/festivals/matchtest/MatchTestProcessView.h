#pragma once
// One step mark of the questionnaire maker: undo, undo_line, finish and finish_line pictures;
// the maker shows `finish` when the player reaches the step.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Image;
}

namespace Norvane {

class MatchTestProcessView : public Engine::Component {
public:
    static constexpr const char* NAME = "MatchTestProcessView";

    Engine::Ref<Engine::Image> undo, undo_line, finish, finish_line;

    static void RegisterType();
    void Bind();
    bool Finished() const;
};

}  // namespace Norvane
