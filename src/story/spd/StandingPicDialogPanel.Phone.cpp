// The phone performances of the player: the call cards, the call going on and its end, and the
// message screen on which block nodes post their bubbles and reply buttons.
#include "story/spd/StandingPicDialogPanel.h"

#include "story/spd/SDPMessageSelectionItemView.h"
#include "story/spd/SPDMessageItemView.h"
#include "story/spd/SPDialogPhoneView.h"
#include "story/spd/SPDialogViewHelp.h"

#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/CharacterModel.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"

namespace Norvane {

using ArticleDialog::BlockNode;
using ArticleDialog::ExtraBlockNode;
using ArticleDialog::LinkPort;
using spdview::SetShown;

namespace {

// Replies picked on the phone stand in the backlog under this first-person word, not under the
// player's nickname.
constexpr const char* kPlayerLogName = "我";

// These values are compared directly with PerformType in the node data, so the numbers must not be
// changed.
enum PerformType { kNone = 0, kVideoCall = 1, kVoiceCall = 2, kMessages = 3 };

// Moves a rectangle up or down and keeps its x. The tween is tied to the owner, which lets
// UpdatePerform stop such moves through the phone view when the message screen closes.
void MoveY(Engine::RectTransform* rect, float y, float seconds, const Engine::Object* owner) {
    if (!rect) return;
    Engine::Vector2 to = rect->anchoredPosition();
    to.y = y;
    Engine::UiTweens::AnchorPos(rect, to, seconds).SetTarget(owner);
}

}  // namespace

void StandingPicDialogPanel::UpdatePerform(const ExtraBlockNode& node) {
    SPDialogPhoneView* view = phone.Get();
    if (!view) return;
    Engine::RawImage* stage = roles_.Get();
    // Messages and calls read different state fields: PerformMessageState is used for messages and
    // PerformState for both kinds of call. A state number that is not listed changes nothing.
    switch (node.PerformType) {
        case kMessages:
            if (node.PerformMessageState == 1) {
                // UpdatePhoneMessage does nothing unless this flag is set, so it has to be on
                // before block nodes can post bubbles.
                messageMode = true;
                SetShown(stage, false);
                view->MessageOn(node);
            } else if (node.PerformMessageState == 2) {
                messageMode = false;
                // The characters are parked before the stage picture returns, so nobody left from
                // earlier shows up with it.
                HideAllSkeleton();
                SetShown(stage, true);
                view->MessageOff();
                // Slides of the message list may still be running, and they carry the view as
                // their target.
                Engine::Tweens::KillTarget(view);
            }
            break;
        case kVoiceCall:
        case kVideoCall:
            switch (node.PerformState) {
                case 1:
                    // The stage picture is hidden while a call card is up, for outgoing and
                    // incoming calls alike.
                    SetShown(stage, false);
                    view->Call(node);
                    break;
                case 2:
                    SetShown(stage, false);
                    view->BeCall(node);
                    break;
                case 3:
                    // A voice call has no picture to prepare. This break leaves the inner switch
                    // before the video set-up.
                    if (node.PerformType == kVoiceCall) {
                        view->VoiceCalling(node);
                        break;
                    }
                    // The video frame shows the rendered stage at the stage picture's size.
                    if (Engine::RawImage* frame = view->video.role.Get()) {
                        auto* from = stage ? dynamic_cast<Engine::RectTransform*>(stage->transform()) : nullptr;
                        auto* to = dynamic_cast<Engine::RectTransform*>(frame->transform());
                        if (from && to) {
                            // The size is set axis by axis so that it comes out the same whatever
                            // anchors the frame has.
                            const Engine::Vector2 size = from->size();
                            to->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, size.x);
                            to->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, size.y);
                        }
                        // The frame takes the texture of the stage picture, so the characters
                        // drawn on the stage appear in the call even while roles_ itself is
                        // hidden.
                        if (stage) frame->SetTexture(stage->texture());
                    }
                    view->VideoCalling(node);
                    break;
                case 4:
                    // The stage is cleared before and after EndCall, so it is empty when its
                    // picture is shown again, whatever EndCall does in between.
                    if (node.PerformType == kVideoCall) HideAllSkeleton();
                    view->EndCall(node);
                    if (node.PerformType == kVideoCall) HideAllSkeleton();
                    SetShown(stage, true);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

int StandingPicDialogPanel::GetMessageHeadId(const BlockNode& node) const {
    // The player's head comes from the player data. For others a picture set in the node goes
    // before the one of the character row, and anything missing gives 0.
    if (node.CharType() == SPDialogCharType::PLAYER) {
        auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
        return player && player->playerInfo ? player->playerInfo->head_id() : 0;
    }
    if (node.OtherPic >= 1) return node.OtherPic;
    // The node's character id is one lower than the table id: 6 leads to row 7.
    const Character* row = CharacterModel::Instance().GetCharacterById(node.CharacterId + 1);
    return row ? row->resHeadInside : 0;
}

SPDMessageItemView* StandingPicDialogPanel::AddMessage(SPDMessageItemView* templ) {
    if (!templ) return nullptr;
    // The copy goes under the template's own parent, so bubbles line up in the same list and the
    // template remains for further copies.
    Engine::Transform* parent = templ->transform()->parent();
    Engine::GameObject* copy = Engine::Instantiate(*templ->gameObject(), parent ? parent->gameObject() : nullptr);
    if (!copy) return nullptr;
    // Turn, place and scale are reset so that the copy does not depend on how the template was
    // left.
    copy->transform()->SetLocalRotation(Engine::Quaternion::identity());
    copy->transform()->SetLocalPosition(Engine::Vector3::zero());
    copy->transform()->SetLocalScale(Engine::Vector3::one());
    // A copy of a hidden template would start hidden.
    copy->SetActive(true);
    SPDMessageItemView* bubble = copy->GetComponent<SPDMessageItemView>();
    // Bind comes before the caller's Set. The result is null if the template carries no such
    // component.
    if (bubble) bubble->Bind();
    return bubble;
}

void StandingPicDialogPanel::UpdatePhoneMessage(const BlockNode& node) {
    if (!messageMode) return;
    SPDialogPhoneView* view = phone.Get();
    if (!node.VoiceOver && view) {
        auto& screen = view->message;
        // The number of links decides the form: one makes a bubble, several make reply buttons,
        // and none leaves both out.
        if (node.linkPort.size() == 1) {
            // An addition picture of 1 or more makes it a photo message: the bubble then gets the
            // picture id in place of the text.
            const bool photo = node.AdditionImage >= 1;
            // A speaker who is neither the player nor a character leaves this null. AddMessage
            // then returns null and no bubble is posted.
            SPDMessageItemView* templ = nullptr;
            if (node.CharType() == SPDialogCharType::PLAYER)
                templ = photo ? screen.player_message_photo_temple.Get() : screen.player_message_temple.Get();
            else if (node.CharType() == SPDialogCharType::ROLE)
                templ = photo ? screen.character_message_photo_temple.Get() : screen.character_message_temple.Get();
            if (SPDMessageItemView* bubble = AddMessage(templ)) {
                const int head = GetMessageHeadId(node);
                if (photo) bubble->Set(head, node.AdditionImage);
                else bubble->Set(head, m_curLinkPort ? m_curLinkPort->text : std::string());
            }
        } else if (node.linkPort.size() > 1) {
            Engine::Ref<StandingPicDialogPanel> self(this);
            const int head = GetMessageHeadId(node);
            const std::vector<LinkPort> links = node.linkPort;
            UIRows::FillGroupView<SDPMessageSelectionItemView>(
                screen.selection_temple.Get(), static_cast<int>(links.size()),
                [self, links, head, view](int i, SDPMessageSelectionItemView* entry) {
                    entry->Bind();
                    const std::string text = links[static_cast<std::size_t>(i)].text;
                    if (Engine::Text* label = entry->text.Get()) {
                        label->SetText(text);
                        // The height is computed after the text is set, because the line count
                        // depends on it. Two lines at font size 28 give 2 * 28 + 30 = 86.
                        if (Engine::RectTransform* rect = entry->rectTransform.Get())
                            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical,
                                                            static_cast<float>(label->lineCount() * label->fontSize() + 30));
                    }
                    // The tap may come after the phone view is gone, so the handler holds a
                    // checked reference and not the plain pointer.
                    Engine::Ref<SPDialogPhoneView> phoneRef(view);
                    UIInput::AddOnClickEvent(entry->button.Get(), entry, [self, phoneRef, text, head] {
                        StandingPicDialogPanel* p = self.Get();
                        SPDialogPhoneView* v = phoneRef.Get();
                        if (!p || !v) return;
                        // A tap posts the reply as the player's bubble, slides the list back,
                        // shows contentBtn_ again and logs the text without a voice. The handler
                        // does not itself move to the next node.
                        if (SPDMessageItemView* bubble = p->AddMessage(v->message.player_message_temple.Get()))
                            bubble->Set(head, text);
                        MoveY(v->message.messages.Get(), 0, kPhoneMove, v);
                        SetShown(p->contentBtn_.Get(), true);
                        p->AddLogs(kPlayerLogName, text, false, true, -1);
                    }, true);
                });
            // The list slides to kRepliesY while replies are offered. contentBtn_ stays hidden
            // until one is tapped.
            MoveY(screen.messages.Get(), kRepliesY, kPhoneMove, view);
            SetShown(contentBtn_.Get(), false);
        }
        MoveY(screen.message_content_rectTransform.Get(), 0, kPhoneMove, view);
    }
    // A voice-over line in message mode uses the normal text area and posts nothing. For phone
    // messages that area is hidden.
    SetShown(content_.Get(), node.VoiceOver);
}

}  // namespace Norvane
