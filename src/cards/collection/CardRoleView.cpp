/*
 * Finds the parts of a character's head and sets its icon; Init attaches no click handler.
 */
#include "cards/collection/CardRoleView.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Norvane {

// Ids 3 and 4 are crossed against the icon numbers, so a name cannot be built from the id.
const std::map<int, std::string> CardRoleView::roleIcon{
    {1, "Message_headicon_01"}, {2, "Message_headicon_02"}, {4, "Message_headicon_03"}, {3, "Message_headicon_04"}};

void CardRoleView::Init(int chr) {
    charEnum = chr;
    choose = PanelParts::Get<Engine::GameObject>(this, "choose", PanelParts::kHidden);
    icon = PanelParts::Get<Engine::Image>(this, "icon");
    button = PanelParts::Get<Engine::Button>(this, "button");
    auto it = roleIcon.find(chr);
    // An unlisted character leaves the icon's sprite untouched.
    if (it != roleIcon.end()) PanelParts::SetAtlasSprite(icon, it->second);
}

}  // namespace Norvane
