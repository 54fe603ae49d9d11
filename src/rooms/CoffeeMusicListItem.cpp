/*
 * Draws one row of the coffee-house song list. The list hands over a song and the current index
 * through SetItemData, or just a new index through RefreshItemData, and both end in Show, which
 * repaints the whole row from the stored song. Whether the song is unlocked is asked at each
 * repaint and not stored.
 */
#include "rooms/CoffeeMusicListItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rooms/GardenRequests.h"
#include "ui/atlas/ColorHelp.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {
namespace {

// The three row colours, read once.
const std::array<Engine::Color, 3>& Colors() {
    static const std::array<Engine::Color, 3> colors{ColorHelp::HtmlStringToColor(CoffeeMusicListItem::colorSetting[0]),
                                                     ColorHelp::HtmlStringToColor(CoffeeMusicListItem::colorSetting[1]),
                                                     ColorHelp::HtmlStringToColor(CoffeeMusicListItem::colorSetting[2])};
    return colors;
}

}  // namespace

void CoffeeMusicListItem::Bind() {
    // The song name marks the row as bound. Each entry point calls Bind, so their order does not
    // matter, and Clear empties the mark so that a later use looks the parts up again.
    if (songName) return;
    Engine::GameObject* go = gameObject();
    selected = PanelParts::Get<Engine::Image>(go, "selected");
    playStatus = PanelParts::Get<Engine::Image>(go, "playStatus");
    songName = PanelParts::Get<Engine::Text>(go, "songName");
    songTime = PanelParts::Get<Engine::Text>(go, "songTime");
    itemBtn = PanelParts::Get<Engine::Button>(go, "btn");
}

void CoffeeMusicListItem::InitItem() {
    Bind();
    ItemDataView::InitItem();
}

void CoffeeMusicListItem::SetItemData(const std::any& data, int index, int curIdx) {
    Bind();
    ItemDataView::SetItemData(data, index, curIdx);
    // Data of another type leaves the previous song in place.
    if (const auto* row = std::any_cast<CafeBGM>(&data)) song = *row;
    Show(curIdx);
}

void CoffeeMusicListItem::RefreshItemData(int curIdx, const std::any&) {
    Bind();
    Show(curIdx);
}

void CoffeeMusicListItem::Show(int curIdx) {
    const bool current = itemIdx == curIdx;
    songTime->SetText(song.duration);
    selected->gameObject()->SetActive(current);
    // The current row uses colour 0 for both texts; other rows use 1 for the name and 2 for the
    // time.
    songName->SetColor(Colors()[current ? 0 : 1]);
    songTime->SetColor(Colors()[current ? 0 : 2]);
    if (GardenRequests::CheckCoffeeBGM(song.id)) {
        playStatus->SetSprite(playStatusName[current ? 0 : 1]);
        songName->SetText(song.name);
    } else {
        // A locked song shows icon 2 and the locked name even on the current row, though its
        // duration stays visible.
        playStatus->SetSprite(playStatusName[2]);
        songName->SetText(kLockedName);
    }
    // Must follow the choice of sprite, since the size is taken from the picture just set.
    playStatus->SetNativeSize();
}

void CoffeeMusicListItem::Clear() {
    selected = nullptr;
    playStatus = nullptr;
    songName = nullptr;
    songTime = nullptr;
}

}  // namespace Norvane
