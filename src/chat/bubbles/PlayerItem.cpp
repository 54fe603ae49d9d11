/*
 * Fills the player's own rows: head picture and skin from PlayerInfoProxy, then the part that fits
 * the message. The two button handlers change flags in the shared message and then refresh, so the
 * visible change comes from UpdateContentLayout running again, not from the handlers. RaiseClick
 * passes the click on to the list.
 */
#include "chat/bubbles/PlayerItem.h"

#include "chat/bubbles/MsgDynBubble.h"
#include "chat/tables/EmojiModel.h"
#include "chat/tables/MessageSkinModel.h"
#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/RichText.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/IconModel.h"
#include "tables/TexIconModel.h"
#include "ui/audio/AudioManager.h"

#include <algorithm>

namespace Norvane {

namespace {

const PlayerInfoProxy* Player() { return ProxyManager::GetProxy<PlayerInfoProxy>(); }

}  // namespace

void PlayerItem::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<PlayerItem>(kTypeName);
}

std::string PlayerItem::Nickname() const {
    const PlayerInfoProxy* player = Player();
    // Escaped because the label reads rich text, where tags in a nickname would take effect.
    // Without player data "%name" is replaced by nothing.
    return player && player->playerInfo ? Engine::RichText::Escape(player->playerInfo->nick_name()) : std::string();
}

void PlayerItem::FillHead() {
    const PlayerInfoProxy* player = Player();
    Engine::Button* head = icon_.Get();
    Engine::Image* image = head ? head->GetComponent<Engine::Image>() : nullptr;
    if (!image || !player || !player->playerInfo) return;
    // Two lookups: head id to Icon row, then its texlconId to the atlas picture. A missing Icon
    // row leaves the head as it is; a missing TexIcon clears it.
    const Icon* row = IconModel::Instance().GetIconById(player->playerInfo->head_id());
    if (!row) return;
    const TexIcon* pic = TexIconModel::Instance().GetTexIconById(row->texlconId);
    SetAtlasSprite(image, pic ? pic->picName : std::string());
}

void PlayerItem::FillSkin() {
    const PlayerInfoProxy* player = Player();
    if (!player || player->msgSkinId == -1) return;
    Engine::Image* bubbleImage = bubble();
    if (!bubbleImage) return;
    // A refilled row finds the component it added earlier, and InitBubble restarts it with the
    // current skin's frames.
    auto* skin = bubbleImage->gameObject()->GetOrAddComponent<MsgDynBubble>();
    skin->InitBubble(MessageSkinModel::Instance().GetSkinSprite(player->msgSkinId), kSkinFrameSeconds);
}

void PlayerItem::UpdateContentLayout() {
    if (!msg->content.spriteName.empty()) {
        SetTable(Content::Picture);
        LayoutPicture();
    } else if (!msg->content.audioName.empty()) {
        SetTable(Content::Voice);
        LayoutVoice();
    } else {
        SetTable(Content::Text);
        LayoutText();
    }
}

void PlayerItem::LayoutVoice() {
    LayoutTranscript(25 + 40, 25 + 25);
    if (msg->audioExpand) {
        if (msg->audioTranslated) {
            // The count is taken after LayoutTranscript has set the text. 100 characters take 0.05
            // x 100 = 5 s; 6 would take 0.3 s and are raised to 0.5 s.
            const int count = VoiceTranslate() ? VoiceTranslate()->characterCount() : 0;
            Reveal(0, count + 1, std::max(0.5f, 0.05f * static_cast<float>(count)), false);
        }
        // Uses the box size LayoutTranscript has just set: a box 100 high gives a row of 230.
        SetRowHeight(VoiceMsgBg()->rect().height + 20 + 110);
    }
    Engine::RectTransform* box = VoiceMsgBg();
    if (box) SetClickAreaSize(box->rect().width, box->rect().height);
}

void PlayerItem::LayoutPicture() {
    const Emoji* emoji = EmojiModel::Instance().GetEmoji(msg->content.spriteName);
    if (emoji) {
        const bool small = emoji->id < EmojiModel::kPictureIds;
        if (Engine::GameObject* pic = MsgPic()) pic->SetActive(emoji->id > EmojiModel::kPictureIds);
        if (Engine::Image* e = EmojiImg()) e->gameObject()->SetActive(small);
        if (small) {
            SetAtlasSprite(EmojiImg(), emoji->resource);
            // ClickData follows the graphic in use, so a click hands over the picture that is
            // shown.
            ClickData = Engine::Ref<Engine::Graphic>(EmojiImg());
        } else if (Engine::RawImage* picture = MsgTexture()) {
            auto texture = TexIconModel::Instance().GetTextureByName(msg->content.spriteName, true);
            picture->SetTexture(texture ? "Textures/Texture/" + msg->content.spriteName : std::string());
            ClickData = Engine::Ref<Engine::Graphic>(picture);
        }
        SetRowHeight(small ? kEmojiRowHeight : kPictureRowHeight);
    }
    SetClickAreaSize(kPictureClickSize, kPictureClickSize);
}

void PlayerItem::RefreshShown() {
    Engine::LoopListView* list = List();
    if (list) list->RefreshAllShownItem();
    else RefreshSelf();
}

void PlayerItem::OnVoiceBtnClick() {
    if (!msg) return;
    // Set before the refresh, since LayoutTranscript reads it to hide the unread dot.
    msg->audioReaded = true;
    RefreshShown();
    if (AudioManager* audio = AudioManager::Instance()) {
        // The row can be destroyed while the sound plays; the Ref then gives null and no click is
        // raised.
        Engine::Ref<PlayerItem> self(this);
        audio->Play(
            kVoiceSound,
            [self] {
                if (PlayerItem* row = self.Get()) row->RaiseClick();
            },
            false, false, 1.0f, false);
    }
}

void PlayerItem::OnTranslateBtnClick() {
    if (!msg) return;
    // Both flags must be set before RefreshShown: audioExpand opens the box and audioTranslated
    // starts the reveal in LayoutVoice.
    msg->audioExpand = true;
    msg->audioTranslated = true;
    RaiseClick();
    RefreshShown();
}

}  // namespace Norvane
