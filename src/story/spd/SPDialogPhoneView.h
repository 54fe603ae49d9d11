#pragma once
// The phone of a standing-picture dialogue: an outgoing or incoming call card (voice screen), the
// call going on (voice, or the video screen that shows the rendered stage), the end of a call,
// and a message screen whose bubbles (SPDMessageItemView) and reply buttons
// (SDPMessageSelectionItemView) the player fills. The animator's triggers "show" and "hide" move
// the phone in and out; the show animation's end event calls OnAnimationEnd, which releases the
// call routines (without that event they wait).
//
// On the phone's root, beside its Animator. Parts by path: voice/{head,name,state,disappointment,
// appointment}, video/{bg,role,head,switchvoice,disappointment,switchcamera},
// message/{name,messages,messages/message_content,...}; the four bubble templates are children
// of message_content, the reply template "selection_temple" a child of messages/selections.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/media/AnimationClip.h"
#include "story/spd/SPDialog.h"

namespace Engine {
class Animator;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

class SDPMessageSelectionItemView;
class SPDMessageItemView;

class SPDialogPhoneView : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    static constexpr const char* kTypeName = "SPDialogPhoneView";
    static constexpr const char* kCalling = "正在呼叫...";
    static constexpr const char* kBeCalled = "发来通话请求";
    static constexpr const char* kInCall = "通话中...";
    static constexpr const char* kCallEnding = "通话即将结束";
    static constexpr float kConnectSeconds = 1.0f;

    struct Voice {
        Engine::Ref<Engine::GameObject> gameObject;
        Engine::Ref<Engine::RawImage> head;
        Engine::Ref<Engine::Text> name, state;
        Engine::Ref<Engine::Image> disappointment, appointment;
    };
    struct Video {
        Engine::Ref<Engine::GameObject> gameObject;
        Engine::Ref<Engine::Image> bg, head, switchvoice, disappointment, switchcamera;
        Engine::Ref<Engine::RawImage> role;
    };
    struct Message {
        Engine::Ref<Engine::GameObject> gameObject;
        Engine::Ref<Engine::Text> name;
        Engine::Ref<Engine::RectTransform> messages, message_content_rectTransform;
        Engine::Ref<Engine::GameObject> message_content;
        Engine::Ref<SPDMessageItemView> player_message_temple, player_message_photo_temple, character_message_temple,
            character_message_photo_temple;
        Engine::Ref<SDPMessageSelectionItemView> selection_temple;
    };

    Voice voice;
    Video video;
    Message message;
    Engine::Ref<Engine::Animator> animator;
    bool isCalling = false;
    bool animating = false;

    void Call(const ArticleDialog::ExtraBlockNode& node);
    void BeCall(const ArticleDialog::ExtraBlockNode& node);
    void VoiceCalling(const ArticleDialog::ExtraBlockNode& node);
    void VideoCalling(const ArticleDialog::ExtraBlockNode& node);
    void EndCall(const ArticleDialog::ExtraBlockNode& node);
    void MessageOn(const ArticleDialog::ExtraBlockNode& node);
    void MessageOff();
    void OnAnimationEnd() { animating = false; }

    void Bind();
    void OnAnimationEvent(std::string_view functionName, const Engine::AnimationEvent& event) override;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void CallCard(const ArticleDialog::ExtraBlockNode& node, bool incoming);
    void Trigger(const char* name);
    void ShowScreen(Engine::GameObject* shown);
    Engine::Routine InCall();
    Engine::Routine InVideo();
    bool bound_ = false;
};

}  // namespace Norvane
