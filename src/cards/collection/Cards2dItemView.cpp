/*
 * Fills one face of the 2D tile from the card's table row and, for a people card, from the
 * player's record of it. Init binds the parts, sets picture and name, then the rarity sprites,
 * stars and plates, and last schedules FitToParent. The fit runs later and reads the sizes as they
 * are at that moment, so it depends on the picture set here.
 */
#include "cards/collection/Cards2dItemView.h"

#include "ui/panels/PanelParts.h"
#include "articles/service/ArticleProxy.h"
#include "cards/collection/ArticleAttrExtension.h"
#include "cards/collection/CardProgress.h"
#include "core/services/ProxyManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/ArticleData.h"
#include "tables/ArticleAttrModel.h"

#include <string>

namespace Norvane {
namespace {

// Gives null both when the object is missing and when it lacks the component, which lets Bind try
// a second path for level_num.
template <class T>
T* Optional(Engine::GameObject* root, std::string_view path) {
    Engine::GameObject* go = PanelParts::Find<Engine::GameObject>(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

// A rarity outside the map's keys 1 to 3 leaves the image with the sprite it already has.
void SetSpriteOf(Engine::Image* image, const std::map<int, std::string>& sprites, int rarity) {
    auto it = sprites.find(rarity);
    if (it != sprites.end()) PanelParts::SetAtlasSprite(image, it->second);
}

}  // namespace

const std::map<int, std::string> Cards2dItemView::rares{
    {1, "Cards_txt_ordinary"}, {2, "Cards_txt_valuable"}, {3, "Cards_txt_Rare"}};
const std::map<int, std::string> Cards2dItemView::bgs{
    {1, "Cards_img_ordinary_bg"}, {2, "Cards_img_valuable_bg"}, {3, "Cards_img_Rare_bg"}};
const std::map<int, std::string> Cards2dItemView::masks{
    {1, "Cards_img_ordinary"}, {2, "Cards_img_valuable"}, {3, "Cards_img_Rare"}};
const std::map<int, std::string> Cards2dItemView::bottoms{
    {1, "Cards_img_ordinary_fg"}, {2, "Cards_img_valuable_fg"}, {3, "Cards_img_Rare_fg"}};

void Cards2dItemView::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    card = PanelParts::Get<Engine::Image>(go, "card");
    name = PanelParts::Get<Engine::Text>(go, "name");
    bg = PanelParts::Get<Engine::Image>(go, "bg");
    mask = PanelParts::Get<Engine::Image>(go, "mask");
    bottom = PanelParts::Get<Engine::Image>(go, "bottom");
    rare = PanelParts::Get<Engine::Image>(go, "rare");
    level = PanelParts::Find<Engine::GameObject>(go, "level");
    // Templates place the level number either inside the level plate or directly below the face;
    // the nested path wins.
    level_num = Optional<Engine::Text>(go, "level/level_num");
    if (!level_num) level_num = Optional<Engine::Text>(go, "level_num");
    stars = PanelParts::Find<Engine::GameObject>(go, "stars");
    star_1_bg = PanelParts::Get<Engine::Image>(go, "star_1_bg");
    star_2_bg = PanelParts::Get<Engine::Image>(go, "star_2_bg");
    star_3_bg = PanelParts::Get<Engine::Image>(go, "star_3_bg");
    star_1 = PanelParts::Get<Engine::Image>(go, "star_1");
    star_2 = PanelParts::Get<Engine::Image>(go, "star_2");
    star_3 = PanelParts::Get<Engine::Image>(go, "star_3");
}

void Cards2dItemView::Init(const ArticleAttr* data) {
    Bind();
    if (data) {
        auto picture = ArticleAttrExtension::GetCardIconSprite(*data);
        // Without a picture the sprite is cleared with an empty path and a zero size, so a reused
        // face does not keep the previous card's image.
        if (card) card->SetSprite(picture ? picture->path : std::string(), picture ? picture->size : Engine::Vector2{});
        PanelParts::SetText(name, data->cardName);
        // Modern and ancient cards stop after picture and name; their rarity, star and level parts
        // are left untouched.
        if (data->type == static_cast<int>(ArticleType::PEOPLE)) {
            SetSpriteOf(rare, rares, data->rare);
            SetSpriteOf(bg, bgs, data->rare);
            SetSpriteOf(mask, masks, data->rare);
            SetSpriteOf(bottom, bottoms, data->rare);
            // The places follow the rarity and not the record: rarity 2 shows places 1 and 2 even
            // for a card the player does not hold.
            PanelParts::SetShown(star_1_bg, data->rare >= 1);
            PanelParts::SetShown(star_2_bg, data->rare >= 2);
            PanelParts::SetShown(star_3_bg, data->rare >= 3);
            const ArticleProxy* articles = ProxyManager::GetProxy<ArticleProxy>();
            // A null record, from a missing service or a card not held, is a normal case: level
            // "1", the level plate and no reached star.
            ArticleProxy::Record info = articles ? articles->GetArticleById(data->id) : nullptr;
            PanelParts::SetText(level_num, info ? std::to_string(info->card_lv()) : std::string("1"));
            PanelParts::SetShown(star_1, info && info->star_1() > 0);
            PanelParts::SetShown(star_2, info && info->star_2() > 0);
            PanelParts::SetShown(star_3, info && info->star_3() > 0);
            const int max = CardProgress::TopLevel(data->rare);
            // The two tests leave a gap on purpose of the plates: with a top level of 5, level 4
            // shows the level plate, 5 the star plate and 6 neither. Without a record the level
            // plate stays.
            PanelParts::SetShown(level, !info || info->card_lv() < max);
            PanelParts::SetShown(stars, info && info->card_lv() == max);
        }
    }
    // Unscaled time lets the fit run even while game time is stopped. The lambda holds a raw
    // pointer to the face, so keep Target(this), which names the face to the scheduler.
    Engine::Delay(kFitDelay, [this] { FitToParent(); }, Engine::DelayOptions().Unscaled().Target(this));
}

void Cards2dItemView::FitToParent() {
    Engine::Transform* parent = transform()->parent();
    // The parent may be a plain transform without a rectangle; then there is no width to fit and
    // the scale stays as it is.
    auto* parentRect = parent ? dynamic_cast<Engine::RectTransform*>(parent) : nullptr;
    auto* picture = card ? dynamic_cast<Engine::RectTransform*>(card->transform()) : nullptr;
    if (!parentRect || !picture) return;
    const float width = picture->rect().width;
    // Written as a negated test so that NaN is refused along with zero and negative widths, before
    // the division below.
    if (!(width > 0)) return;  // nothing to fit
    // A parent 300 wide and a picture 600 wide give 0.5. The one factor goes to all axes, so the
    // picture keeps its proportions, and it replaces the old scale instead of multiplying it.
    const float factor = parentRect->rect().width / width;
    transform()->SetLocalScale({factor, factor, factor});
}

}  // namespace Norvane
