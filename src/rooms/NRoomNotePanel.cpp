/*
 * Shows one TexIcon picture and closes on the back button. InitUI stores the data and finds the
 * parts; RegisterUIEvent and OnShow use what it stored, so it has to run first.
 */
#include "rooms/NRoomNotePanel.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tables/TexIconModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void NRoomNotePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<NRoomNotePanelData>(data);
    backBtn = PanelParts::Get<Engine::Button>(gameObject(), "backBtn");
    content_ = PanelParts::Get<Engine::RawImage>(gameObject(), "content");
}

void NRoomNotePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(backBtn.Get(), this, [this] { OnBackBtnClick(); });
}

void NRoomNotePanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    Engine::RawImage* picture = content_.Get();
    if (!picture) return;
    auto texture = TexIconModel::Instance().GetTextureById(mData->iconId, "");
    picture->SetTexture(texture ? texture->name() : std::string());
    // A 300 by 200 texture gives a size of 300 by 200. Without a texture the name is emptied and
    // the previous size stays.
    if (texture)
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(picture->transform()))
            rect->SetSizeDelta({static_cast<float>(texture->width()), static_cast<float>(texture->height())});
}

Engine::RawImage* NRoomNotePanel::content() const { return content_.Get(); }

void NRoomNotePanel::OnBackBtnClick() {
    // Copied to a local first, so the call after CloseSelf does not depend on mData still being
    // there.
    auto callback = mData ? mData->callback : nullptr;
    CloseSelf(false);
    if (callback) callback();
}

void NRoomNotePanel::ClearUIComponents() {
    backBtn = nullptr;
    content_ = nullptr;
}

NORVANE_REGISTER_PANEL(NRoomNotePanel)

}  // namespace Norvane
