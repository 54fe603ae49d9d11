/*
 * Fills one reward cell from the item tables and the icon atlas. Init keeps the id and amount,
 * then writes to the child parts through the accessors, which look their part up by path on each
 * call and hold no pointer. PartOf serves all of them, so each part has a RectTransform before an
 * image or text is put on it.
 */
#include "player/GoalRewardView.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tables/ItemModel.h"
#include "tables/TexIconModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/widgets/UIChildren.h"
#include "ui/panels/PanelParts.h"

#include <string>

namespace Norvane {
namespace {

// A part whose transform is not a RectTransform gets one added, because the cell's parts are laid
// out as UI elements.
Engine::GameObject* PartOf(Engine::GameObject* root, const char* path) {
    Engine::GameObject* go = PanelParts::Get<Engine::GameObject>(root, path);
    if (go && !dynamic_cast<Engine::RectTransform*>(go->transform())) go->AddComponent<Engine::RectTransform>();
    return go;
}

// Puts the atlas picture of an icon id on the image at its native size; false without one.
bool ShowIcon(Engine::Image* image, int iconId) {
    AtlasManager* atlas = AtlasManager::Instance();
    auto sprite = atlas ? atlas->GetIconById(iconId) : nullptr;
    if (!image || !sprite) return false;
    image->SetSprite(sprite->name, sprite->size);
    image->SetNativeSize();
    return true;
}

}  // namespace

void GoalRewardView::RegisterType() {
    // The check makes a repeated registration do nothing, so PlayerFeature::Install can run more
    // than once.
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<GoalRewardView>(kTypeName);
}

Engine::Image* GoalRewardView::bg() const { return PartOf(gameObject(), "bg")->GetOrAddComponent<Engine::Image>(); }
Engine::Image* GoalRewardView::icon() const { return PartOf(gameObject(), "icon")->GetOrAddComponent<Engine::Image>(); }
Engine::Image* GoalRewardView::role() const { return PartOf(gameObject(), "role")->GetOrAddComponent<Engine::Image>(); }
Engine::GameObject* GoalRewardView::countGroup() const { return PartOf(gameObject(), "count"); }
Engine::Text* GoalRewardView::num() const { return PartOf(gameObject(), "count/num")->GetOrAddComponent<Engine::Text>(); }

// With an unknown id the frame and icon stay as they were, the character mark is hidden and the
// amount is still shown.
void GoalRewardView::Init(int id, int amount) {
    itemId = id;
    count = amount;
    const Item* row = ItemModel::Instance().GetItemById(id);
    if (row) {
        if (AtlasManager* atlas = AtlasManager::Instance())
            if (auto frame = atlas->GetIconById(TexIconModel::GetItemBgIdByRare(row->rare)))
                bg()->SetSprite(frame->name, frame->size);
        ShowIcon(icon(), row->icon);
    }
    const int chr = row ? row->chr : 0;
    Engine::Image* mark = role();
    if (chr > 0) ShowIcon(mark, TexIconModel::GetItemChrByChrId(chr));
    mark->gameObject()->SetActive(chr > 0);
    num()->SetText(std::to_string(amount));
    // An amount of 1 hides the group although its text was just set to "1"; 2 or more shows it.
    // The layout is fixed last, once text and visibility are settled.
    countGroup()->SetActive(amount > 1);
    UIChildren::FixLayoutGroup(countGroup());
}

}  // namespace Norvane
