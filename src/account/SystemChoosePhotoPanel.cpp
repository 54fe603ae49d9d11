/*
 * Builds a grid of selectable head pictures from the player record and the icon table, and sends
 * the chosen one to the server. InitUI fills the cells and frames the picture now worn; a tap
 * moves the frame and decides whether confirm is live. The pending choice lives in curIconId,
 * while the record stays the reference it is compared with. Confirming changes nothing locally:
 * the reply handler closes the screen on result 0 and otherwise leaves the choice in place for
 * another try.
 */
#include "account/SystemChoosePhotoPanel.h"

#include "ui/panels/PanelParts.h"
#include "account/PlayerChanges.h"
#include "account/SystemPhotoView.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/PChangeHeadID.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/IconModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(SystemChoosePhotoPanel)

namespace {
// Null when the proxy is absent or holds no profile yet. The pointer is borrowed from the proxy,
// so it is fetched again at each use instead of being kept.
const SprotoType::PlayerData* Record() {
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    return player ? player->playerInfo.get() : nullptr;
}
}  // namespace

// Falls back to 0 without a record, so a tap on a picture with any other id then counts as a
// change.
int SystemChoosePhotoPanel::RecordHeadId() const {
    const SprotoType::PlayerData* record = Record();
    return record ? record->head_id() : 0;
}

void SystemChoosePhotoPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<SystemChoosePhotoPanelData>(data);
    SystemPhotoView::RegisterType();
    rawImage_ = PanelParts::Get<Engine::RawImage>(this, "rawImage");
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    ok_ = PanelParts::Get<Engine::Button>(this, "ok");
    template_ = PanelParts::Get<SystemPhotoView>(this, "photoList/photo_temple");
    template_->Bind();
    UIBlur::GenerateBlurBackground(rawImage_.Get(), false);

    // Must be set before the cells are filled, because each cell compares its row id with it to
    // decide whether it is framed.
    curIconId = RecordHeadId();
    const SprotoType::PlayerData* record = Record();
    std::vector<int> owned;
    // Without an owned list the vector stays empty, and the reserved pictures are then left out.
    if (record && record->head_list()) owned = *record->head_list();
    const std::vector<const Icon*> heads = IconModel::Instance().GetIconsHead(owned);
    photos.clear();
    // The fill callback captures the local heads by reference, so it has to run before InitUI
    // returns. The click handler made inside it lives longer and therefore captures the cell by
    // value, as a Ref.
    UIRows::FillGroupView<SystemPhotoView>(template_.Get(), static_cast<int>(heads.size()),
                                               [&](int i, SystemPhotoView* cell) {
                                                   const Icon* row = heads[static_cast<std::size_t>(i)];
                                                   cell->Bind();
                                                   cell->SetData(row);
                                                   cell->SetSelected(row->id == curIconId);
                                                   cell->SetBadge(ServerRedPoints::CheckRedPoint(RedPointModuleType::Avatar, row->id));
                                                   Engine::Ref<SystemPhotoView> ref(cell);
                                                   UIInput::AddOnClickEvent(cell->button.Get(), this,
                                                                               [this, ref] { OnPhotoClick(ref.Get()); });
                                                   photos.emplace_back(cell);
                                               });
    // The selection is the current picture: nothing to confirm.
    SetConfirm(false);
}

void SystemChoosePhotoPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { OncoverClick(); });
    UIInput::AddOnClickEvent(ok_.Get(), this, [this] { OnokClick(); });
}

// After this ok_ yields null, which SetConfirm tolerates by returning early.
void SystemChoosePhotoPanel::ClearUIComponents() {
    rawImage_.Reset();
    cover_.Reset();
    ok_.Reset();
    template_.Reset();
    photos.clear();
}

// Keeps the button's state and its sprite in step; changing one without the other would make a
// dead button look live.
void SystemChoosePhotoPanel::SetConfirm(bool enabled) {
    Engine::Button* ok = ok_.Get();
    if (!ok) return;
    ok->SetInteractable(enabled);
    PanelParts::SetAtlasSprite(PanelParts::ImageOf(ok), enabled ? kEnabledSprite : kDisabledSprite);
}

void SystemChoosePhotoPanel::OnPhotoClick(SystemPhotoView* photo) {
    if (!photo || !photo->data) return;
    const int id = photo->data->id;
    curIconId = id;
    // The comparison is with the record, not with the previous tap. With picture 1 worn, tapping 3
    // makes confirm live, and tapping 1 again makes it dead.
    SetConfirm(curIconId != RecordHeadId());
    for (auto& cell : photos)
        if (SystemPhotoView* view = cell.Get()) view->SetSelected(view == photo);
    // The tap is reported whether or not the cell showed a badge, and the badge is hidden at once
    // without waiting for the server.
    ServerRedPoints::ClickRedPoint(RedPointModuleType::Avatar, id);
    photo->SetBadge(false);
}

void SystemChoosePhotoPanel::OnokClick() {
    CommonProxy* common = ProxyManager::GetProxy<CommonProxy>();
    if (!common) return;
    // The reply may arrive after the screen is gone, so the callback holds a Ref and does nothing
    // when it no longer resolves.
    Engine::Ref<SystemChoosePhotoPanel> self(this);
    PlayerChanges::RequestChangeHeadID(*common, curIconId, [self](const RecordPtr& reply) {
        if (SystemChoosePhotoPanel* panel = self.Get()) panel->OnReceiveChangeHeadID(reply);
    });
}

void SystemChoosePhotoPanel::OnReceiveChangeHeadID(const RecordPtr& reply) {
    // A null reply or one of another type makes the cast yield null, which is handled like a
    // refusal: the screen stays.
    auto rsp = std::dynamic_pointer_cast<SprotoType::PChangeHeadID::response>(reply);
    // A refusal leaves the screen open; the connection's error box tells why.
    if (rsp && rsp->result() == 0) CloseSelf(false);
}

void SystemChoosePhotoPanel::OncoverClick() { CloseSelf(true); }

Engine::Button* SystemChoosePhotoPanel::ok() const { return ok_.Get(); }
SystemPhotoView* SystemChoosePhotoPanel::photo_temple() const { return template_.Get(); }

}  // namespace Norvane
