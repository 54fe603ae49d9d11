#pragma once
// A button of a screen template that sends the player, on the one distribution channel whose
// game store has a forum page for the game (channel 3), to that page in the system's browser.
// On every other channel the button is hidden. The page's address is the component's
// `forumUrl` (a template value); an empty address opens nothing.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Button;
}

namespace Norvane {

class ForumPageButton : public Engine::Component {
public:
    static constexpr int kForumChannel = 3;

    std::string forumUrl;

    void OnClick();
    Engine::Button* button() const;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    Engine::Ref<Engine::Button> _Btn;
};

}  // namespace Norvane
