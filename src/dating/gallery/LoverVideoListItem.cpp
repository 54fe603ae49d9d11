/*
 * Fills one gallery entry from a DateEvent row and shows either its description or a lock plate,
 * depending on whether CommonDateEvents reports the scene as unlocked. Awake, InitItem and
 * SetItemData all go through Bind first, so the part pointers are set whichever runs first. Clear
 * drops them, and the next of these calls looks them up again.
 */
#include "dating/gallery/LoverVideoListItem.h"

#include "dating/CommonDateEvents.h"
#include "dating/DatingViews.h"
#include "dating/tables/DateEventTipsModel.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tables/SPDialogueModel.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>

namespace Norvane {

using DatingViews::SetShown;

void LoverVideoListItem::Bind() {
    // videoName doubles as the mark that binding is done, so it must be among the pointers Clear
    // resets.
    if (videoName) return;
    Engine::GameObject* go = gameObject();
    videoName = PanelParts::Get<Engine::Text>(go, "videoName");
    videoDesc = PanelParts::Get<Engine::Text>(go, "videoDesc");
    itemRare = PanelParts::Get<Engine::GameObject>(go, "itemRare");
    Engine::GameObject* plate = PanelParts::Get<Engine::GameObject>(go, "itemlock");
    itemlock = dynamic_cast<Engine::RectTransform*>(plate->transform());
    // The plate needs a RectTransform because SetItemData sets its width.
    if (!itemlock) itemlock = plate->AddComponent<Engine::RectTransform>();
    itemlockicon = PanelParts::Get<Engine::GameObject>(go, "itemlock/itemlockicon");
    itemgetway = PanelParts::Get<Engine::Text>(go, "itemlock/itemgetway");
    itemBtn = PanelParts::Get<Engine::Button>(go, "btn");
}

void LoverVideoListItem::InitItem() {
    Bind();
    ItemDataView::InitItem();
}

void LoverVideoListItem::SetItemData(const std::any& data, int index, int curIdx) {
    Bind();
    ItemDataView::SetItemData(data, index, curIdx);
    const auto* row = std::any_cast<DateEvent>(&data);
    // Data of another type leaves the entry's own texts and lock plate as they were.
    if (!row) return;
    _DateEvent = *row;
    _spDlg = SPDialogueModel::Instance().GetSPDialogueById(row->dialogueid);
    videoName->SetText(_spDlg ? _spDlg->name : std::string());
    videoDesc->SetText(row->desc);
    SetShown(itemRare, row->rare == 1);
    const bool unlocked = CommonDateEvents::CheckLoverVideoState(row->chr, row->dialogueid);
    SetShown(videoDesc->gameObject(), unlocked);
    SetShown(itemlock->gameObject(), !unlocked);
    SetShown(itemlockicon, !unlocked);
    if (unlocked) return;
    const DateEventTips* tips = DateEventTipsModel::Instance().GetDateEventTipsById(row->dialogueid);
    // The tips text needs both an activated event and a tips row; otherwise the prefix and the
    // row's gain text are shown.
    itemgetway->SetText(CommonDateEvents::CheckActivedDateEvents(row->id) && tips ? tips->tips
                                                                                  : std::string(kGainPrefix) + row->gain);
    // Measured after the text is set: a text 100 wide gives 180, raised to 245, while 200 gives
    // 280.
    itemlock->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                        std::max(kPlateMinWidth, itemgetway->preferredWidth() + kPlatePadding));
}

void LoverVideoListItem::Clear() {
    videoName = videoDesc = itemgetway = nullptr;
    itemRare = itemlockicon = nullptr;
    itemlock = nullptr;
}

}  // namespace Norvane
