/*
 * Lays out a picture of a dream card for sharing, captures it from the screen and hands it to the
 * sharing chooser. InitUI draws the card face, the player's name and id and, where the channel has
 * one, the QR code. Each OnShow then starts a coroutine that waits for the frame to be drawn,
 * reads the pixels into captured_ and calls the chooser with a callback that closes this panel.
 */
#include "storymodes/dream/DreamCardSharePanel.h"

#include "core/boot/GamePlayManager.h"
#include "core/services/ProxyManager.h"
#include "engine/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/PlayerData.h"
#include "storymodes/dream/DreamCardModel.h"
#include "storymodes/dream/DreamCardShared.h"
#include "storymodes/dream/OpenPictureShare.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(DreamCardSharePanel)

DreamCardSharePanel::DreamCardSharePanel()
    : qrcodePaths_{{ChannelType::Norvane, "Textures/Texture/QR_code_Norvane"},
                   {static_cast<ChannelType>(3), "Textures/Texture/QR_code_Channel3"},
                   {static_cast<ChannelType>(19), "Textures/Texture/QR_code_Channel19"}} {}

void DreamCardSharePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DreamCardSharePanelData>(data);
    if (!mData) mData = std::make_shared<DreamCardSharePanelData>();
    BindPopup();
    Engine::GameObject* root = gameObject();
    DrawDreamCardFace(root, DreamCardModel::Instance().GetDreamCardById(mData->cardId));

    const auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    const SprotoType::PlayerData* info = player ? player->playerInfo.get() : nullptr;
    // A player Ann with uid 42 gives "Ann" and "ID:42" on two lines; without player data the name
    // is empty and the id is 0.
    std::string text = (info ? info->nick_name() : std::string()) + "\nID:" + std::to_string(info ? info->uid() : 0);
    auto* qrcode = PanelParts::Get<Engine::RawImage>(root, "qrcode");
    // Hidden first, so that a channel without a QR picture, or a missing game manager, leaves no
    // code from the prefab in the capture.
    if (qrcode) qrcode->gameObject()->SetActive(false);
    const GamePlayManager* game = GamePlayManager::Instance();
    // Having no game manager and having no entry for the channel both end as end(), so one check
    // below covers the two.
    const auto qr = game ? qrcodePaths_.find(game->channelType) : qrcodePaths_.end();
    if (qr != qrcodePaths_.end()) {
        text += "\n扫描体验游戏";
        if (qrcode) {
            qrcode->SetTexture(qr->second);
            qrcode->gameObject()->SetActive(true);
        }
    }
    if (auto* label = PanelParts::Get<Engine::Text>(root, "info_txt")) label->SetText(text);
}

void DreamCardSharePanel::OnShow(const UIDataPtr& data) {
    DreamPopupPanel::OnShow(data);
    StartCoroutine(CaptureAndShare());
}

Engine::Routine DreamCardSharePanel::CaptureAndShare() {
    // The pixels must be read after the frame is drawn; reading them straight from OnShow could
    // catch a screen without this panel.
    co_await Engine::EndOfFrame();
    const int w = Engine::Screen::width();
    const int h = Engine::Screen::height();
    // A new texture for every showing, so a chooser still holding the previous one does not see
    // its pixels change.
    captured_ = std::make_shared<Engine::Texture2D>(w, h, Engine::TextureFormat::RGB24, false);
    captured_->ReadPixels(Engine::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}, 0, 0);
    captured_->Apply();
    // The callback can come long after this coroutine has ended. It holds a Ref instead of a bare
    // this, so a panel destroyed meanwhile is noticed and not closed.
    Engine::Ref<DreamCardSharePanel> self(this);
    Ports::Call(OpenPictureShare{kShareId, captured_, [self] {
                                     if (auto* p = self.Get()) p->CloseSelf(false);
                                 }});
}

}  // namespace Norvane
