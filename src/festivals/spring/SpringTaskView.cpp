#include "festivals/spring/SpringTaskView.h"

#include "ui/panels/PanelParts.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "festivals/spring/SpringTaskSignView.h"
#include "ui/widgets/CommonItemView.h"

#include <string>

namespace Norvane {

CommonItemView* SpringTaskView::ItemCell(Engine::GameObject* root, std::string_view path, bool shownWhenMade) {
    Engine::GameObject* cell = PanelParts::Get<Engine::GameObject>(root, path, shownWhenMade);
    if (!cell) return nullptr;
    if (CommonItemView* view = cell->GetComponent<CommonItemView>()) return view;
    return cell->AddComponent<CommonItemView>();
}

void SpringTaskView::RegisterTypes() {
    if (!Engine::ComponentTypes::Has(TypeName)) Engine::ComponentTypes::Add<SpringTaskView>(TypeName);
    if (!Engine::ComponentTypes::Has(SpringTaskSignView::TypeName))
        Engine::ComponentTypes::Add<SpringTaskSignView>(SpringTaskSignView::TypeName);
    if (!Engine::ComponentTypes::Has("CommonItemView")) Engine::ComponentTypes::Add<CommonItemView>("CommonItemView");
}

void SpringTaskView::Awake() {
    Engine::GameObject* root = gameObject();
    time_text = PanelParts::Get<Engine::Text>(root, "time/time_text");
    title = PanelParts::Get<Engine::Text>(root, "title");
    button = PanelParts::Get<Engine::Button>(root, "button");
    exchange = PanelParts::Get<Engine::GameObject>(root, "exchange", PanelParts::kHidden);
    normal = PanelParts::Get<Engine::GameObject>(root, "normal", PanelParts::kHidden);
    received = PanelParts::Get<Engine::GameObject>(root, "received", PanelParts::kHidden);
    locked = PanelParts::Get<Engine::GameObject>(root, "locked", PanelParts::kHidden);
    exchange_source_temple = ItemCell(root, "exchange/exchange_source/exchange_source_temple", PanelParts::kHidden);
    exchange_result = ItemCell(root, "exchange/exchange_result", PanelParts::kShown);
    exchange_button = PanelParts::Get<Engine::Button>(root, "exchange/exchange_button");
    exchange_button_text = PanelParts::Get<Engine::Image>(root, "exchange/exchange_button/exchange_button_text");
    normal_reward = ItemCell(root, "normal/normal_reward", PanelParts::kShown);
    normal_desc = PanelParts::Get<Engine::Text>(root, "normal/normal_desc");
    normal_process = PanelParts::Get<Engine::Text>(root, "normal/normal_process");
    normal_submit = PanelParts::Get<Engine::Button>(root, "normal/normal_submit");
    normal_disable = PanelParts::Get<Engine::Button>(root, "normal/normal_disable");
}

void SpringTaskSignView::Awake() {
    Engine::GameObject* root = gameObject();
    selected = PanelParts::Get<Engine::GameObject>(root, "selected", PanelParts::kHidden);
    locked = PanelParts::Get<Engine::GameObject>(root, "locked", PanelParts::kHidden);
    text = PanelParts::Get<Engine::Text>(root, "text");
    button = PanelParts::Get<Engine::Button>(root, "button");
}

}  // namespace Norvane
