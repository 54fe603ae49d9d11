#pragma once
// An animated bubble background: shows a list of frame sprites one after the other on the image
// of its own object, `interval` seconds each, for ever (frame i at i x interval, the cycle again
// after count x interval). The player's message rows put it on their bubble with the frames of
// the skin in use.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>
#include <vector>

namespace Engine {
class Image;
struct Sprite;
}  // namespace Engine

namespace Norvane {

class MsgDynBubble : public Engine::Component {
public:
    static constexpr const char* kTypeName = "MsgDynBubble";
    using Frames = std::vector<std::shared_ptr<const Engine::Sprite>>;

    static void RegisterType();

    // Keeps the frames and shows frame 0 at once; with two or more a new frame routine replaces
    // the running one, with fewer none runs. Nothing happens without an image or frames.
    void InitBubble(Frames sprites, float interval);

    Engine::Image* mainImage() const;
    float interval() const { return _interval; }
    int frameCount() const { return _frameCount; }
    bool animating() const { return static_cast<bool>(_co); }

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    void ShowFrame(int index);
    Engine::Routine FrameRoutine();

    Engine::Ref<Engine::Image> mainImage_;
    float _interval = 0;
    int _frameCount = 0;
    Frames _sprites;
    Engine::RoutineHandle _co;
};

}  // namespace Norvane
