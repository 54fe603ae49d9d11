/*
 * Fills one recycled gallery row from a dialogue record. The list calls InitItem once for a new
 * row and SetItemData whenever the row shows another record; both go through Bind, which looks the
 * parts up only the first time. The record's id leads to the dialogue table row, which supplies
 * title, character and background.
 */
#include "story/gallery/VideoListItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "tables/CharacterModel.h"
#include "tables/SPDialogueModel.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void VideoListItem::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    bgimg = PanelParts::Get<Engine::Image>(go, "bgimg");
    videoName = PanelParts::Get<Engine::Text>(go, "videoName");
    role = PanelParts::Get<Engine::Image>(go, "role");
    rolename = PanelParts::Get<Engine::Text>(go, "role/rolename");
}

void VideoListItem::InitItem() {
    Bind();
    if (!itemBtn) itemBtn = gameObject()->GetComponent<Engine::Button>();
    ItemDataView::InitItem();
}

void VideoListItem::Clear() { bgimg = role = nullptr, videoName = rolename = nullptr; }

void VideoListItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    Bind();
    // The pointer form of any_cast returns null on a foreign type instead of throwing, so such
    // data gives a row without a title.
    const auto* record = std::any_cast<std::shared_ptr<SprotoType::SPDialogData>>(&data);
    _SPData = record ? *record : nullptr;
    _Sp = _SPData ? SPDialogueModel::Instance().GetSPDialogueById(_SPData->id()) : nullptr;
    const int chr = _Sp ? _Sp->chr : 0;
    if (Engine::Image* badge = role.Get()) badge->gameObject()->SetActive(chr < 5);
    if (Engine::Text* name = rolename.Get()) {
        // Emptied first because the row may still carry the name from the record it showed before.
        name->SetText(std::string());
        if (chr <= 4)
            if (const Character* row = CharacterModel::Instance().GetCharacterById(chr)) {
                name->SetText(row->name);
                // The badge is fitted to the name with 6 units to spare: a preferred width of 40
                // gives a badge 46 wide. The name must be set before its width is read.
                if (auto* rect = role ? dynamic_cast<Engine::RectTransform*>(role->transform()) : nullptr)
                    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, name->preferredWidth() + 6);
            }
    }
    if (Engine::Text* title = videoName.Get()) title->SetText(_Sp ? _Sp->name : std::string());
    // Set in both cases, so a recycled row does not keep the lovers' background.
    if (Engine::Image* bg = bgimg.Get()) bg->SetSprite(_Sp && _Sp->loveState >= 1 ? kLoversBg : kListBg);
}

}  // namespace Norvane
