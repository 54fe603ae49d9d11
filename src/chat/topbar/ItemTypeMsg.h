#pragma once
// One announcement bar of the new-message top bar: its picture ("image", on the bar itself: the
// moving part and the tap area), an optional small picture ("icon"), the text ("desc") and the
// head picture ("head"). A bar slides from 400 (out of sight above the top edge) to -50 in 0.5 s,
// stays 3 s and slides back in 0.5 s; it takes taps from its arrival until it is hidden again.
// A tap opens the contact list and dismisses the bar, an upward swipe dismisses it. The finish
// callback of an announcement runs exactly once: at its end, or when the bar is dismissed,
// stopped or shown again.
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "ui/panels/UIElement.h"

#include <functional>
#include <string>

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class ItemTypeMsg : public UIComponent {
public:
    static constexpr float kHiddenY = 400, kShownY = -50;
    static constexpr float kSlideSeconds = 0.5f, kStaySeconds = 3.0f;
    static constexpr const char* kSingleMessage = "发来了新的消息";
    static constexpr const char* kSingleTopic = "有新话题可以发起";
    static constexpr const char* kManyMessages = "有多条未读消息";
    static constexpr const char* kManyTopics = "可以和多个角色发起聊天";
    enum Kind { Topic = 0, Message = 1 };

    void Init();
    // Shows an announcement: a single one of the dialogue (dlgid), or a summary (-1).
    void ShowBar(ItemTypeMsg* other, int dlgid, int kind, std::function<void()> callback);
    void OnHideItem(float distance);
    void OnClick();
    void StopBar();
    void Clear();

    bool running() const { return sequence.IsActive(); }
    bool takesTaps() const;
    float y() const;
    Engine::Text* desc() const;
    Engine::Image* head() const;
    Engine::Image* icon() const;

protected:
    void OnBeforeDestroy() override;

private:
    void Bind();
    void SetWhole(bool shown);
    void SetY(float value);
    void SetTaps(bool on);
    // Ends the running animation at once, its finish callback run once.
    void Finish();

    Engine::Sequence sequence;
    std::function<void()> _callback;
    Engine::Ref<Engine::Image> image_, icon_, head_;
    Engine::Ref<Engine::Text> desc_;
    Engine::Ref<Engine::CanvasGroup> group_;
};

}  // namespace Norvane
