/*
 * Lays out the chat row of a character's message as a picture, a voice or a text, and handles the
 * taps on its voice and translate buttons. Each fill runs UpdateContentLayout, which sets the
 * parts, the row height and the click area afresh. What must outlast a reused row, such as read,
 * unfolded and revealed so far, is kept in the message; the taps change it there and then refresh
 * the row. The row itself only remembers the voice it played, so that it can stop it when hidden.
 */
#include "chat/bubbles/CharacterItem.h"
#include "engine/Utf8.h"

#include "chat/tables/EmojiModel.h"
#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/RichText.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "figures/CharacterExtension.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/CharacterModel.h"
#include "tables/TexIconModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/UIChildren.h"
#include "ui/panels/PanelParts.h"

#include <charconv>

namespace Norvane {

// The check lets the chat feature be installed more than once without adding the type twice.
void CharacterItem::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<CharacterItem>(kTypeName);
}

// The nickname is copied once, so a later rename does not reach rows already made. It is escaped
// because message texts are rich text.
void CharacterItem::Awake() {
    ChatBubbleItem::Awake();
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    if (player && player->playerInfo) nick_name = Engine::RichText::Escape(player->playerInfo->nick_name());
}

Engine::GameObject* CharacterItem::lovebg() const { return PanelParts::Find<Engine::GameObject>(gameObject(), "LoveBg"); }

Engine::Image* CharacterItem::VoiceButtonPicture() const {
    Engine::GameObject* img = voiceBtn_ ? PanelParts::Find<Engine::GameObject>(voiceBtn_->gameObject(), "img") : nullptr;
    return img ? img->GetComponent<Engine::Image>() : nullptr;
}

void CharacterItem::FillHead() {
    Engine::Button* head = icon_.Get();
    Engine::Image* image = head ? head->GetComponent<Engine::Image>() : nullptr;
    const Character* row = CharacterModel::Instance().GetCharacterById(msg->chrId);
    if (!image || !row) return;
    // A character without an icon gets an empty sprite, or a reused row would keep the previous
    // face.
    auto sprite = CharacterExtension::GetCharMsgIcon(*row);
    if (sprite) image->SetSprite(sprite->name, sprite->size);
    else image->SetSprite(std::string());
}

// A picture wins over a voice, and a voice over text: a message with sprite "smile" and audio
// "5001" is laid out as a picture. The click area is cleared first so that no size from an earlier
// message remains.
void CharacterItem::UpdateContentLayout() {
    SetClickAreaSize(0, 0);
    if (!msg->content.spriteName.empty()) {
        SetTable(Content::Picture);
        LayoutPicture();
    } else if (!msg->content.audioName.empty()) {
        SetTable(Content::Voice);
        LayoutVoice();
    } else {
        SetTable(Content::Text);
        if (Engine::GameObject* love = lovebg()) love->SetActive(msg->IsLover);
        LayoutText();
    }
}

void CharacterItem::LayoutVoice() {
    SetAtlasSprite(VoiceButtonPicture(), msg->IsLover ? "Lovers_img_chat_npc" : "Message_img_chat_npc");
    Engine::Log::Debug("CharacterItem audioExpand {}", msg->audioExpand);
    // Comes before the height is set, because the unfolded height is read from the box sized here.
    LayoutTranscript(25, 25);
    if (msg->audioExpand) {
        if (msg->audioTranslated) {
            // Counts characters and not bytes: twenty Chinese characters give 20, not 60, and the
            // reveal ends at 22.
            const int length = static_cast<int>(Engine::Utf8::Length(msg->content.text));
            // Starts from the count kept in the message, so a refill in mid-reveal carries on
            // where it was.
            Reveal(msg->audioTranslatedMaxView, length + 2, 0.5f, true);
        }
        // A transcript 100 high makes a box of 125 and so a row of 255.
        SetRowHeight(VoiceMsgBg()->rect().height + 20 + 110);
    } else {
        SetRowHeight(kFoldedVoiceRowHeight);
    }
    Engine::RectTransform* box = VoiceMsgBg();
    if (box) SetClickAreaSize(box->rect().width, box->rect().height);
}

void CharacterItem::LayoutPicture() {
    const Emoji* emoji = EmojiModel::Instance().GetEmoji(msg->content.spriteName);
    // An unknown name leaves the row height as it was but still gives the row a click area.
    if (!emoji) {
        Engine::Log::Error("can not find emoji {0}", msg->content.spriteName);
        SetClickAreaSize(kPictureSize, kPictureSize);
        return;
    }
    if (Engine::GameObject* pic = MsgPic()) pic->SetActive(true);
    if (Engine::Image* small = EmojiImg()) small->gameObject()->SetActive(false);
    Engine::RawImage* picture = MsgTexture();
    if (picture) {
        auto texture = TexIconModel::Instance().GetTextureByName(emoji->resource, kPictureFolder);
        picture->SetTexture(texture ? std::string("Textures/Texture/") + kPictureFolder + "/" + emoji->resource : std::string());
        const float size = emoji->id < EmojiModel::kPictureIds ? kEmojiSize : kPictureSize;
        if (auto* r = dynamic_cast<Engine::RectTransform*>(picture->transform())) r->SetSizeDelta({size, size});
        // Stored as a Ref to Graphic, the exact type a reader has to name in its any_cast.
        ClickData = Engine::Ref<Engine::Graphic>(picture);
    }
    SetRowHeight(emoji->id < EmojiModel::kPictureIds ? kEmojiRowHeight : kPictureRowHeight);
    SetClickAreaSize(kPictureSize, kPictureSize);
}

void CharacterItem::OnVoiceBtnClick() {
    if (!msg) return;
    msg->audioReaded = true;
    int id = 0;
    const std::string& name = msg->content.audioName;
    // The number must reach the end of the name: "5001" gives 5001, while "50x" stops at the x and
    // falls back to 0, leaving _AudioId unchanged.
    if (auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id); ec == std::errc() && end == name.data() + name.size())
        _AudioId = id;
    else
        id = 0;
    RefreshSelf();
    if (AudioManager* audio = AudioManager::Instance()) {
        // The voice may end after the row is gone, so the callback holds a Ref and tests it.
        Engine::Ref<CharacterItem> self(this);
        audio->PlayVoice(id, [self] {
            if (CharacterItem* row = self.Get()) row->StopAudioAnim();
        });
    }
    RaiseClick();
    PlayAudioAnim();
}

void CharacterItem::PlayAudioAnim() {
    Engine::Image* img = VoiceButtonPicture();
    if (!img) return;
    // Clearing first keeps a second tap from stacking effects. The still picture is then switched
    // off until StopAudioAnim restores it.
    UIChildren::ClearChilds(img->transform());
    if (Engine::Transform* effect = UIChildren::AddChild(img->transform(), kPlayingEffect))
        if (auto* r = dynamic_cast<Engine::RectTransform*>(effect)) r->SetAnchoredPosition({0, 0});
    img->SetEnabled(false);
}

void CharacterItem::StopAudioAnim() {
    if (isDestory) return;
    Engine::Image* img = VoiceButtonPicture();
    if (!img) return;
    UIChildren::ClearChilds(img->transform());
    img->SetEnabled(true);
}

void CharacterItem::OnTranslateBtnClick() {
    if (!msg) return;
    msg->audioExpand = true;
    msg->audioTranslated = true;
    RaiseClick();
    RefreshSelf();
    // Moves the list only after the refresh, when the row already has its unfolded height.
    if (Engine::LoopListView* list = List()) list->MovePanelToItemIndex(itemIdx, 0);
}

void CharacterItem::OnDisable() {
    Engine::Log::Debug("OnDisable : {0}", _AudioId);
    if (_AudioId != -1)
        if (AudioManager* audio = ComponentSingletonProperty<AudioManager>::TryInstance()) audio->Stop(_AudioId, false, 1);
    // A row being destroyed is left alone, as its children are going too.
    if (!IsDestroying()) StopAudioAnim();
}

void CharacterItem::OnDestroy() {
    // Set before the base class cleans up, so that a late StopAudioAnim returns at once.
    isDestory = true;
    ChatBubbleItem::OnDestroy();
}

}  // namespace Norvane
