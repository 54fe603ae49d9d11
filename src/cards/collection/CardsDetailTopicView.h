#pragma once
// One chat topic of a card on the detail screen: "???" until the player has the dialogue, its
// name once started (grey, a tap says it is not finished) or finished (dark, with the finished
// mark; a tap replays the chat).
//
// Parts by path below the row: bg, button, finish_bg, topic.
#include "engine/Component.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane {

class CardsDetailTopicView : public Engine::Component {
public:
    static constexpr const char* TypeName = "CardsDetailTopicView";
    static constexpr int kNotYetDoc = 205;       // the topic is not had yet
    static constexpr int kNotFinishedDoc = 163;  // the topic is not complete

    void Init(int dialogueId);

    Engine::GameObject* bg = nullptr;
    Engine::Button* button = nullptr;
    Engine::GameObject* finish_bg = nullptr;
    Engine::Text* topic = nullptr;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
