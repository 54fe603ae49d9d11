/*
 * Fills one dialogue button from a DialogueInfo: it finds the parts, sets title and backgrounds,
 * then shows the set that fits the state. InitUI can be called again after Clear, since it looks
 * up every part anew.
 */
#include "cards/collection/CardDetatilDialogueBtn.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/ArticleAttrModel.h"
#include "tables/DialogueModel.h"
#include "ui/widgets/UIInput.h"

#include <string>

namespace Norvane {

void CardDetatilDialogueBtn::InitUI(const DialogueInfo& entry, std::function<void(int dialogId)> callback) {
    title = PanelParts::Get<Engine::Text>(this, "title");
    unReadBg = PanelParts::Get<Engine::Image>(this, "unReadBg");
    readedBg = PanelParts::Get<Engine::Image>(this, "readedBg");
    lockBg = PanelParts::Get<Engine::GameObject>(this, "lockBg", PanelParts::kHidden);
    button = gameObject()->GetOrAddComponent<Engine::Button>();
    const Dialogue* row = DialogueModel::Instance().GetDialogueInfo(entry.dialogId);
    PanelParts::SetText(title, row ? row->name : std::to_string(entry.dialogId));
    PanelParts::SetAtlasSprite(unReadBg, "Card_cardinfo_list_02");
    PanelParts::SetAtlasSprite(readedBg, "Card_cardinfo_list_02_fg");
    if (entry.state == 2 || entry.state == 1) {
        PanelParts::SetShown(unReadBg, true);
        PanelParts::SetShown(readedBg, entry.state == 2);
        PanelParts::SetShown(lockBg, false);
        // The id is copied because entry is a reference that may be gone by the time of the click.
        const int id = entry.dialogId;
        UIInput::AddOnClickEvent(button, this, [callback, id] {
            if (callback) callback(id);
        }, true);
    } else {
        PanelParts::SetShown(unReadBg, false);
        PanelParts::SetShown(readedBg, false);
        PanelParts::SetShown(lockBg, true);
        // The title was already set above for every state, so the locked case has to empty it
        // again.
        PanelParts::SetText(title, "");
    }
}

// Only forgets the pointers; the parts themselves stay in the scene.
void CardDetatilDialogueBtn::Clear() {
    title = nullptr;
    unReadBg = readedBg = nullptr;
    lockBg = nullptr;
    button = nullptr;
}

}  // namespace Norvane
