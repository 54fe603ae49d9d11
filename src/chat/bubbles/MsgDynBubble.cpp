/*
 * Cycles frame sprites on an image: InitBubble stores the frames and shows the first, then
 * FrameRoutine steps through the rest on a timer.
 */
#include "chat/bubbles/MsgDynBubble.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"

namespace Norvane {

void MsgDynBubble::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<MsgDynBubble>(kTypeName);
}

void MsgDynBubble::Awake() { mainImage_ = GetComponent<Engine::Image>(); }

void MsgDynBubble::InitBubble(Frames sprites, float interval) {
    _sprites = std::move(sprites);
    _frameCount = static_cast<int>(_sprites.size());
    _interval = interval;
    // Lets InitBubble work even if Awake has not found the image yet.
    if (!mainImage_) mainImage_ = GetComponent<Engine::Image>();
    if (!mainImage_ || _sprites.empty()) return;
    ShowFrame(0);
    // Two routines would both step the same image.
    if (_co) StopCoroutine(_co);
    _co = {};
    if (_frameCount >= 2) _co = StartCoroutine(FrameRoutine());
}

void MsgDynBubble::ShowFrame(int index) {
    Engine::Image* image = mainImage_.Get();
    if (!image || index < 0 || index >= _frameCount) return;
    const auto& sprite = _sprites[static_cast<std::size_t>(index)];
    // A null entry in the list blanks the image for its turn.
    if (sprite) image->SetSprite(sprite->name, sprite->size);
    else image->SetSprite(std::string());
}

Engine::Routine MsgDynBubble::FrameRoutine() {
    // Frame 0 is already showing. With three frames the order is 1, 2, 0, 1.
    int next = 1;
    for (;;) {
        co_await Engine::WaitSeconds(_interval);
        ShowFrame(next);
        next = (next + 1) % _frameCount;
    }
}

Engine::Image* MsgDynBubble::mainImage() const { return mainImage_.Get(); }

}  // namespace Norvane
