/*
 * Drives the phone shown during a scene: call cards, running voice and video calls, the end of a
 * call, and the message screen. The entries fill one of three screens and reveal it through
 * ShowScreen, which hides the other two. A call card raises the animating flag and starts the show
 * animation; the voice and video coroutines wait for that flag to drop before they change the
 * screen. isCalling goes up with a card and down in EndCall.
 */
#include "story/spd/SPDialogPhoneView.h"

#include "story/spd/SDPMessageSelectionItemView.h"
#include "story/spd/SPDMessageItemView.h"
#include "story/spd/SPDialogViewHelp.h"

#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/media/Animator.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/TexIconModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

using ArticleDialog::ExtraBlockNode;
using spdview::SetShown;

namespace {

constexpr const char* kHeadFolder = "Character/";  // below Textures/Texture/
constexpr const char* kBgFolder = "SpdsBG/";

// Tolerates a missing label, so callers can pass a reference's Get() unchecked.
void SetLabel(Engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// Nearly every entry calls this first, so whichever comes first does the lookups and later calls
// return at once. The paths must match the child names in the phone's object tree.
void SPDialogPhoneView::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* root = gameObject();
    animator = root->GetComponent<Engine::Animator>();
    voice.gameObject = PanelParts::Get<Engine::GameObject>(root, "voice");
    voice.head = PanelParts::Get<Engine::RawImage>(root, "voice/head");
    voice.name = PanelParts::Get<Engine::Text>(root, "voice/name");
    voice.state = PanelParts::Get<Engine::Text>(root, "voice/state");
    voice.disappointment = PanelParts::Get<Engine::Image>(root, "voice/disappointment");
    voice.appointment = PanelParts::Get<Engine::Image>(root, "voice/appointment");
    video.gameObject = PanelParts::Get<Engine::GameObject>(root, "video");
    video.bg = PanelParts::Get<Engine::Image>(root, "video/bg");
    video.role = PanelParts::Get<Engine::RawImage>(root, "video/role");
    video.head = PanelParts::Get<Engine::Image>(root, "video/head");
    video.switchvoice = PanelParts::Get<Engine::Image>(root, "video/switchvoice");
    video.disappointment = PanelParts::Get<Engine::Image>(root, "video/disappointment");
    video.switchcamera = PanelParts::Get<Engine::Image>(root, "video/switchcamera");
    message.gameObject = PanelParts::Get<Engine::GameObject>(root, "message");
    message.name = PanelParts::Get<Engine::Text>(root, "message/name");
    message.messages = PanelParts::Get<Engine::RectTransform>(root, "message/messages");
    // The same object is fetched twice, here as its RectTransform and next as the GameObject.
    message.message_content_rectTransform = PanelParts::Get<Engine::RectTransform>(root, "message/messages/message_content");
    message.message_content = PanelParts::Get<Engine::GameObject>(root, "message/messages/message_content");
    const std::string list = "message/messages/message_content/";
    message.player_message_temple = PanelParts::Get<SPDMessageItemView>(root, list + "player_message_temple");
    message.player_message_photo_temple = PanelParts::Get<SPDMessageItemView>(root, list + "player_message_photo_temple");
    message.character_message_temple = PanelParts::Get<SPDMessageItemView>(root, list + "character_message_temple");
    message.character_message_photo_temple =
        PanelParts::Get<SPDMessageItemView>(root, list + "character_message_photo_temple");
    // The selection template sits in a separate branch beside message_content, so the list prefix
    // above does not apply to it.
    message.selection_temple =
        PanelParts::Get<SDPMessageSelectionItemView>(root, "message/messages/selections/selection_temple");
}

// The animation passes the event as text, so this name must match the one set in the clip; other
// events are ignored.
void SPDialogPhoneView::OnAnimationEvent(std::string_view functionName, const Engine::AnimationEvent&) {
    if (functionName == "OnAnimationEnd") OnAnimationEnd();
}

void SPDialogPhoneView::Trigger(const char* name) {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger(name);
}

// Screens are compared by identity, so the argument must be one of the three bound objects;
// anything else would leave all of them hidden.
void SPDialogPhoneView::ShowScreen(Engine::GameObject* shown) {
    for (Engine::GameObject* screen : {voice.gameObject.Get(), video.gameObject.Get(), message.gameObject.Get()})
        SetShown(screen, screen == shown);
}

// Call and BeCall share this card and differ only in the flag. animating goes up before the
// trigger, so a VoiceCalling or VideoCalling that follows directly already finds it set and waits.
void SPDialogPhoneView::CallCard(const ExtraBlockNode& node, bool incoming) {
    Bind();
    animating = true;
    Trigger("show");
    // Without a table row the head keeps its previous picture. With a row whose texture cannot be
    // found, the name is cleared instead, so no earlier caller stays visible.
    if (const TexIcon* row = TexIconModel::Instance().GetTexIconById(node.PerformPhoto))
        if (Engine::RawImage* head = voice.head.Get()) {
            auto texture = TexIconModel::Instance().GetTextureByName(kHeadFolder + row->picName, false);
            head->SetTexture(texture ? texture->name() : std::string());
            // An outgoing card shows the caller at the picture's own size; an incoming one keeps
            // the template's.
            if (!incoming && texture)
                if (auto* rect = dynamic_cast<Engine::RectTransform*>(head->transform()))
                    rect->SetSizeDelta({static_cast<float>(texture->width()), static_cast<float>(texture->height())});
        }
    // EndCall hides the head, so every new card has to show it again.
    SetShown(voice.head.Get(), true);
    // The background belongs to the video screen, which is not shown yet. InVideo does not set it,
    // so a video call relies on the card having done so here.
    if (const TexIcon* row = TexIconModel::Instance().GetTexIconById(node.PerformCharacterBg))
        spdview::ShowPicture(video.bg.Get(), kBgFolder + row->picName, false);
    SetLabel(voice.name.Get(), node.PerformCharacterName);
    SetLabel(voice.state.Get(), incoming ? kBeCalled : kCalling);
    SetShown(voice.disappointment.Get(), true);
    // An incoming card shows both buttons, an outgoing one only disappointment.
    SetShown(voice.appointment.Get(), incoming);
    ShowScreen(voice.gameObject.Get());
    isCalling = true;
}

void SPDialogPhoneView::Call(const ExtraBlockNode& node) { CallCard(node, false); }

void SPDialogPhoneView::BeCall(const ExtraBlockNode& node) { CallCard(node, true); }

// Returns at once; the screen changes later, in the coroutine. The node is not read, so name and
// head stay as the card set them.
void SPDialogPhoneView::VoiceCalling(const ExtraBlockNode&) {
    Bind();
    StartCoroutine(InCall());
}

void SPDialogPhoneView::VideoCalling(const ExtraBlockNode&) {
    Bind();
    StartCoroutine(InVideo());
}

// Checks the flag once per frame and then adds the connecting delay, so the card's animation
// finishes before the state text changes. As long as animating stays true, the card remains.
Engine::Routine SPDialogPhoneView::InCall() {
    while (animating) co_await Engine::NextFrame();
    co_await Engine::WaitSeconds(kConnectSeconds);
    SetLabel(voice.state.Get(), kInCall);
    SetShown(voice.disappointment.Get(), true);
    SetShown(voice.appointment.Get(), false);
    ShowScreen(voice.gameObject.Get());
}

// Waits in the same way as InCall, then puts the player's own head picture on the video screen.
Engine::Routine SPDialogPhoneView::InVideo() {
    while (animating) co_await Engine::NextFrame();
    co_await Engine::WaitSeconds(kConnectSeconds);
    if (Engine::Image* head = video.head.Get()) {
        auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
        // Without the proxy or its player data the id falls back to 0, and the icon lookup still
        // runs with it.
        const int headId = player && player->playerInfo ? player->playerInfo->head_id() : 0;
        if (AtlasManager* atlas = AtlasManager::Instance())
            if (auto sprite = atlas->GetIconById(headId)) head->SetSprite(sprite->name, sprite->size);
    }
    // Outside the block above, so the switch to video happens even when the head image or its
    // sprite is absent.
    ShowScreen(video.gameObject.Get());
}

// Changes to the voice screen even after a video call, because the state label that announces the
// end is there. The hide animation is triggered first and plays while the card shows its final
// text.
void SPDialogPhoneView::EndCall(const ExtraBlockNode& node) {
    Bind();
    Trigger("hide");
    SetShown(voice.head.Get(), false);
    SetLabel(voice.name.Get(), node.PerformCharacterName);
    SetLabel(voice.state.Get(), kCallEnding);
    SetShown(voice.disappointment.Get(), false);
    SetShown(voice.appointment.Get(), false);
    ShowScreen(voice.gameObject.Get());
    isCalling = false;
}

// Leaves animating and isCalling alone, since only calls use them.
void SPDialogPhoneView::MessageOn(const ExtraBlockNode& node) {
    Bind();
    Trigger("show");
    SetLabel(message.name.Get(), node.PerformMessageTitle);
    // The templates lie inside the visible list and would otherwise appear there as bubbles of
    // their own.
    for (SPDMessageItemView* t : {message.player_message_temple.Get(), message.player_message_photo_temple.Get(),
                                  message.character_message_temple.Get(), message.character_message_photo_temple.Get()})
        SetShown(t, false);
    ShowScreen(message.gameObject.Get());
}

// Does not bind by itself: it relies on an earlier entry having found the animator, and without
// one Trigger does nothing.
void SPDialogPhoneView::MessageOff() { Trigger("hide"); }

}  // namespace Norvane
