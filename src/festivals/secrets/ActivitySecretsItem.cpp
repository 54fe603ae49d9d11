/*
 * Fills one location tile of the hub from a server record. InitData calls Bind first, so a tile
 * can be filled whether or not it was bound before; it then stores the record and the click action
 * and derives what is shown from the record's status. Both buttons lead to OnClick, which hands
 * the stored record back to the action given last.
 */
#include "festivals/secrets/ActivitySecretsItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "festivals/secrets/ActivitySecretsNewsModel.h"
#include "protocol/SprotoType/SecretsTask.h"
#include "ui/widgets/UIInput.h"

#include <map>

namespace Norvane {

std::string ActivitySecretsItem::TitleSprite(int locationId) {
    static const std::map<int, std::string> kTitles{
        {1001, "ActivitySecrets_txt_garden"},      {1002, "ActivitySecrets_txt_sandybeach"},
        {1003, "ActivitySecrets_txt_closedforest"}, {1004, "ActivitySecrets_txt_cinema"},
        {1005, "ActivitySecrets_txt_gamescity"},   {1006, "ActivitySecrets_txt_gym"},
        {1007, "ActivitySecrets_txt_library"},     {1008, "ActivitySecrets_txt_centralstreet"},
        {1009, "ActivitySecrets_txt_restaurant"},
    };
    // find leaves the shared map untouched and lets an id outside the table, such as 1010, end in
    // an empty string.
    const auto it = kTitles.find(locationId);
    return it == kTitles.end() ? std::string() : it->second;
}

void ActivitySecretsItem::Bind() {
    // The hub and InitData both call this; without the guard a second call would register the
    // click handlers again.
    if (bound_) return;
    bound_ = true;
    using P = PanelParts;
    itemBtn_ = P::Get<Engine::Button>(this, "itemBtn");
    P::ImageOf(itemBtn_.Get());
    notitle_ = P::Get<Engine::Image>(this, "notitle");
    content_ = P::Get<Engine::Button>(this, "content", P::kHidden);
    P::ImageOf(content_.Get());
    // A canvas with overridden sorting lets InitData lift the news above other layers whatever its
    // place in the hierarchy.
    if (Engine::Button* c = content_.Get()) c->gameObject()->GetOrAddComponent<Engine::Canvas>()->SetOverrideSorting(true);
    titleText_ = P::Get<Engine::Image>(this, "content/titleText");
    contentText_ = P::Get<Engine::Text>(this, "content/contentText");
    colletced_ = P::Get<Engine::GameObject>(this, "colletced", P::kHidden);
    UIInput::AddOnClickEvent(itemBtn_.Get(), this, [this] { OnClick(); });
    UIInput::AddOnClickEvent(content_.Get(), this, [this] { OnClick(); });
}

void ActivitySecretsItem::InitData(std::shared_ptr<SprotoType::SecretsTask> secretsTask, Click itemClick, int sortIndex) {
    Bind();
    _secretsTask = std::move(secretsTask);
    _itemClick = std::move(itemClick);
    // Tiles are reused by each refresh, so a record must also switch on a tile that a null one had
    // hidden.
    gameObject()->SetActive(_secretsTask != nullptr);
    if (!_secretsTask) return;
    // Status 3 and 4 show the news and lower ones the question mark; only 4 adds the collected
    // mark.
    const int s = static_cast<int>(_secretsTask->status());
    PanelParts::SetShown(notitle_.Get(), s < 3);
    PanelParts::SetShown(content_.Get(), s > 2);
    // A revealed secret's content lies over the item and takes its taps for it.
    if (Engine::Button* button = itemBtn_.Get()) button->SetInteractable(s <= 2);
    PanelParts::SetShown(colletced_.Get(), s == 4);
    const int id = static_cast<int>(_secretsTask->id());
    PanelParts::SetAtlasSprite(titleText_.Get(), TitleSprite(id));
    if (Engine::Image* title = titleText_.Get()) title->SetNativeSize();
    const ActivitySecretsNews* news = ActivitySecretsNewsModel::Instance().GetActivitySecretsNewsById(id);
    PanelParts::SetText(contentText_.Get(), news ? news->newsDesc : std::string());
    if (Engine::Button* c = content_.Get())
        if (auto* canvas = c->gameObject()->GetComponent<Engine::Canvas>()) canvas->SetSortingOrder(sortIndex + (s == 3 ? 5 : 1));
}

// Reads the record held at the time of the tap, so the handlers made once in Bind stay right after
// every InitData.
void ActivitySecretsItem::OnClick() {
    if (_itemClick && _secretsTask) _itemClick(_secretsTask);
}

Engine::GameObject* ActivitySecretsItem::notitle() const { return notitle_ ? notitle_->gameObject() : nullptr; }

void ActivitySecretsItem::Clear() {
    colletced_.Reset();
    notitle_.Reset();
    content_.Reset();
    titleText_.Reset();
    contentText_.Reset();
}

Engine::Button* ActivitySecretsItem::itemBtn() const { return itemBtn_.Get(); }
Engine::Button* ActivitySecretsItem::content() const { return content_.Get(); }
Engine::Image* ActivitySecretsItem::titleText() const { return titleText_.Get(); }
Engine::Text* ActivitySecretsItem::contentText() const { return contentText_.Get(); }
Engine::GameObject* ActivitySecretsItem::colletced() const { return colletced_.Get(); }

}  // namespace Norvane
