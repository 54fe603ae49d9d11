#pragma once
// One character's row on the questionnaire screen: the rank number, the match line, the grade
// (plain, or as a button that plays the character's comment), and the share button offered
// while the character has not answered.
//
// Template parts: no (picture), match_grade, finish (texts), finish_with_dialog (button) with
// finish_with_dialog/finish_with_dialog_text (text), share (button).
#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class ChrQuestionnaireDetail;
}

namespace Norvane {

class MatchTestListView : public Engine::Component {
public:
    static constexpr const char* NAME = "MatchTestListView";

    int chr = 0;
    int value = 0;
    int state = 0;
    Engine::Ref<Engine::Image> no;
    Engine::Ref<Engine::Text> match_grade, finish, finish_with_dialog_text;
    Engine::Ref<Engine::Button> finish_with_dialog, share;

    static void RegisterType();
    void Bind();
    // Fills the row from the character's entry; `onShare` runs on a tap of share.
    void Init(const SprotoType::ChrQuestionnaireDetail& entry, std::function<void(int chr)> onShare);
    // Answered rows first, then rows being answered, then the others; higher percentage first,
    // then the lower character id.
    long long GetSoft() const;
};

}  // namespace Norvane
