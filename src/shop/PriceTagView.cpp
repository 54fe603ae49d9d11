/*
 * Fills a price tag with icon, amount, colour and struck old price. The store form works out its
 * two amounts and passes them to the basic form, while the event form picks its currency source
 * itself. Both set the texts first and refit the layout last, because the layout depends on the
 * text widths.
 */
#include "shop/PriceTagView.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/GoodsData.h"
#include "shop/GoodsModel.h"
#include "shop/EventCurrencies.h"
#include "tables/DocModel.h"
#include "ui/widgets/UIChildren.h"

#include <string>

namespace Norvane {
namespace {

// Without a player record the balance is 0, so any price above 0 turns red.
int Balance(int priceType) {
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    return player ? player->GetAccount(priceType) : 0;
}

}  // namespace

// Returns null only for a null parent; a missing template leads to a bare object carrying just the
// component.
PriceTagView* PriceTagView::Create(Engine::Transform* parent) {
    if (!parent) return nullptr;
    Engine::Transform* made = UIChildren::AddChild(parent, kTemplate);
    Engine::GameObject* go = made ? made->gameObject() : nullptr;
    if (!go) {
        go = Engine::GameObject::Create("PriceTagView", parent->gameObject());
        go->GetOrAddComponent<Engine::RectTransform>();
    }
    auto* tag = go->GetOrAddComponent<PriceTagView>();
    // Awake binds too, but bound_ makes the later call do nothing, so the parts are looked up once
    // whichever comes first.
    tag->Bind();
    return tag;
}

// The kill goes by id alone, so it also reaches tweens with this id that were started elsewhere.
void PriceTagView::OnDestroy() { Engine::Tweens::Kill(kFixLayoutTween); }

void PriceTagView::Bind() {
    if (bound_) return;
    bound_ = true;
    icon = PanelParts::Get<Engine::Image>(this, "icon");
    price = PanelParts::Get<Engine::Text>(this, "price");
    org_price = PanelParts::Get<Engine::Text>(this, "org_price");
}

void PriceTagView::SetIcon(const std::string& sprite) {
    if (!icon) return;
    // A currency without an icon shows none.
    if (sprite.empty()) icon->SetSprite(std::string());
    else PanelParts::SetAtlasSprite(icon, sprite);
}

void PriceTagView::SetPrice(int amount, int balance, Engine::Color normalColor) {
    if (!price) return;
    price->SetText(amount == 0 ? DocModel::Instance().GetDocContentById(kFreeText) : std::to_string(amount));
    price->SetColor(balance < amount ? RED_COLOR : normalColor);
}

// Works from the inside out, so the tag is laid out around a price that already has its new size.
void PriceTagView::FitPrice() {
    if (price) UIChildren::FixLayoutGroup(price->gameObject());
    UIChildren::FixLayoutGroup(gameObject());
}

void PriceTagView::Init(int priceType, int priceBefore, int priceNow, Engine::Color normalColor) {
    Bind();
    // A type without an entry in iconRes gives an empty name, which clears the icon left by an
    // earlier Init.
    const auto it = iconRes.find(priceType);
    SetIcon(it != iconRes.end() ? it->second : std::string());
    SetPrice(priceNow, Balance(priceType), normalColor);
    if (priceBefore < 1) {
        PanelParts::SetShown(org_price, false);
    } else {
        PanelParts::SetText(org_price, std::to_string(priceBefore));
        PanelParts::SetShown(org_price, true);
        if (org_price) UIChildren::FixLayoutGroup(org_price->gameObject());
    }
    FitPrice();
}

// Works out both amounts for num pieces. With priceNow 100, priceBefore 120 and num 2 it pays 200
// and strikes 240; a running discount at 80 pays 160 and strikes 200. A negative priceOnsale means
// no sale price, so the first pair stands. A null argument leaves the tag as it was.
void PriceTagView::Init(const SprotoType::GoodsData* info, const Goods* data, int num, Engine::Color normalColor) {
    if (!info || !data) return;
    int pay = num * data->priceNow;
    int old = num * data->priceBefore;
    if ((info->on_sale() == 1 || info->on_sale() == 2) && data->priceOnsale >= 0) {
        pay = num * data->priceOnsale;
        old = num * data->priceNow;
    }
    Init(data->priceType, old, pay, normalColor);
}

void PriceTagView::InitForActivity(int activityId, int priceType, int priceNum, Engine::Color normalColor) {
    Bind();
    int balance = 0;
    if (priceType < 10) {
        const auto it = iconRes.find(priceType);
        SetIcon(it != iconRes.end() ? it->second : std::string());
        balance = Balance(priceType);
    } else {
        // Without the port the icon is cleared and the balance is 0, so an event price above 0
        // shows red.
        auto* events = Ports::Get<EventCurrencies>();
        SetIcon(events ? events->Icon(activityId, priceType) : std::string());
        balance = events ? events->Count(activityId, priceType) : 0;
    }
    SetPrice(priceNum, balance, normalColor);
    PanelParts::SetShown(org_price, false);
    FitPrice();
}

}  // namespace Norvane
