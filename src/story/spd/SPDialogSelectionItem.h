#pragma once
// One choice button of a dialogue: shows the text of one link of the choice node and reports a
// tap with that link and its index. A link whose replaceTime is above 0 counts down while it is
// on screen and then turns into the link replaceId of the same node (fading out and in 0.5 s
// each), which may count down again; a replaceId outside the links changes nothing. At the end of
// every count-down the open standing-picture player is asked to hide its count-down effect.
//
//   item->OnClickItem = [](const LinkPort& link, int index) { ... };
//   item->Init(node.linkPort, 2);
//
// On the button's root; parts by path: "Button" (the button), "Button/Text" (the label). The
// item's alpha group is its own object's (added when missing). Disabling the item stops its
// fades where they are.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "story/spd/SPDialog.h"

#include <functional>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane {

class SPDialogSelectionItem : public Engine::Component {
public:
    static constexpr const char* kTypeName = "SPDialogSelectionItem";
    static constexpr float kFade = 0.5f;

    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    // The links of the choice node (a copy: the document may be replaced while a choice shows).
    std::vector<ArticleDialog::LinkPort> linkPorts;
    int index = 0;
    float timer = 0;  // seconds left of the count-down; 0 or less: none
    std::function<void(const ArticleDialog::LinkPort&, int)> OnClickItem;
    // The key-option decoration the standing-picture player puts under "Button" (none yet).
    Engine::Ref<Engine::GameObject> keyEfx;

    // Shows link `index` (a "%name" is the player's nickname), starts its count-down, full alpha.
    void Init(const std::vector<ArticleDialog::LinkPort>& links, int linkIndex);
    void OnClick();
    bool IsCountDowning() const { return timer > 0; }
    int GetLineCount() const;
    // The end of a count-down: the replacement, then the player's count-down effect.
    void ReplaceContent();
    // The link shown now, or none.
    const ArticleDialog::LinkPort* Current() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    // Finds the parts and wires the button, once.
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
