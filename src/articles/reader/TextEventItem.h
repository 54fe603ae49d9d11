#pragma once
// The marker laid over the words of a found text event (one per line piece of the words). It
// takes the event kind's icon and material, fades or dissolves in when a scan makes it, runs the
// event once and replays it when tapped.
//
//   item->Init(eventId, false);   // a scan: appear and run the event
//   item->Init(eventId, true);    // a found event laid again: placed only
//
// The object carries an Image and a Button (added when missing).
#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>

namespace Engine {
class Button;
class Image;
class Material;
}  // namespace Engine

namespace Norvane {

struct ArticleEvent;

class TextEventItem : public Engine::Component {
public:
    static constexpr const char* kTypeName = "TextEventItem";
    static void RegisterType();

    void Init(int id, bool record);
    // Runs the event; record: a replay by a tap.
    void ShowEventItem(bool record);

    int id = 0;
    const ArticleEvent* articleEvent = nullptr;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> image;
    std::shared_ptr<Engine::Material> material;

protected:
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
