/*
 * Shows a card that was just obtained and lets the player share it. InitUI finds the card by the
 * id in the panel data, adds the effects and draws the face through DrawDreamCardFace, which the
 * share picture uses too. Sharing passes on just the card id and leaves this pop-up open, while
 * Close runs the end callback at most once.
 */
#include "storymodes/dream/DreamCardReceivedPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mail/AtlasIcon.h"
#include "storymodes/dream/DreamCardModel.h"
#include "storymodes/dream/DreamCardShared.h"
#include "storymodes/dream/DreamCardSharePanel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(DreamCardReceivedPanel)

void DrawDreamCardFace(Engine::GameObject* root, const DreamCard* card) {
    // Without a card the parts keep whatever the prefab shows.
    if (!card) return;
    if (auto* image = PanelParts::Get<Engine::Image>(root, "card")) image->SetSprite("Textures/Texture/DreamCards/" + card->staticCG);
    if (auto* name = PanelParts::Get<Engine::Text>(root, "name")) name->SetText(card->name);
    if (auto* role = PanelParts::Get<Engine::Image>(root, "role")) {
        SetAtlasIcon(role, "dream_img_name0" + std::to_string(card->character));
        // Comes after the icon is set, because the native size is that of the current sprite.
        // Character 1, for example, uses "dream_img_name01".
        role->SetNativeSize();
    }
}

void DreamCardReceivedPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DreamCardReceivedPanelData>(data);
    if (!mData) mData = std::make_shared<DreamCardReceivedPanelData>();
    BindPopup();
    const DreamCard* card = DreamCardModel::Instance().GetDreamCardById(mData->cardId);
    // An unknown id is logged but does not stop the build: the share button must still work and
    // Close must still run the end callback.
    if (!card) ShowLog("no dream card " + std::to_string(mData->cardId));
    for (const char* effect : {"Effect_Dream_CardReceived", "Effect_Dream_CardStay"})
        UIEffects::AddEffect(effect, transform(), this);
    DrawDreamCardFace(PanelParts::Get<Engine::GameObject>(gameObject(), "card_content"), card);
    UIInput::AddOnClickEvent(PanelParts::Get<Engine::Button>(gameObject(), "share"), this, [this] { OnShareClick(); }, true);
}

void DreamCardReceivedPanel::OnShareClick() {
    auto data = std::make_shared<DreamCardSharePanelData>();
    data->cardId = mData ? mData->cardId : 0;
    UIMgr::OpenPanel<DreamCardSharePanel>(UILevel::Level2, data, {}, {}, false, true);
}

void DreamCardReceivedPanel::Close(bool destroyed) {
    UIPanel::Close(destroyed);
    // Close may be called more than once, or before InitUI has set mData; neither may run the
    // callback.
    if (ended_ || !mData) return;
    // Set before the callback runs, so a callback that leads back into Close does not start it
    // again.
    ended_ = true;
    // Moved into a local, which keeps the callable alive while it runs and releases it afterwards.
    // An empty callback is skipped.
    if (auto callback = std::move(mData->endCallback)) callback();
}

}  // namespace Norvane
