/*
 * Shows one card row as one of five face objects and dresses that face with textures, star meshes
 * and, for people cards, text plates. Init stores the row and the record, hides the faces, then
 * lets the card type, and for people cards the rarity, pick the builder whose face becomes
 * `active`. ReplayTopStar and GetCurrentCard work from `active`, so they have nothing to offer
 * before an Init. The view holds the record by shared ownership but the row by plain pointer. Star
 * looks are copies of two materials that Bind makes ready.
 */
#include "cards/collection/Cards3dView.h"

#include "ui/panels/PanelParts.h"
#include "cards/collection/ArticleAttrExtension.h"
#include "cards/collection/CardProgress.h"
#include "cards/collection/Cards3dItemView.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/ArticleData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/DocModel.h"
#include "ui/widgets/UIChildren.h"

#include <string>
#include <vector>

namespace Norvane {
namespace {

// A face without this mesh is passed over, and its texture is simply released.
void SetTexture(Engine::MeshRenderer* mesh, const char* slot, std::shared_ptr<Engine::Texture2D> texture) {
    if (mesh) mesh->material()->SetTexture(slot, std::move(texture));
}

}  // namespace

// Awake, Init and SetStar each call this, and whichever comes first does the lookups; the flag
// turns the later calls into no-ops. That lets a caller use Init or SetStar without waiting for
// Awake.
void Cards3dView::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    card_parent = PanelParts::Get<Engine::GameObject>(go, "card_parent")->transform();
    Engine::GameObject* faces = card_parent->gameObject();
    now = PanelParts::Get<Cards3dItemView>(faces, "now");
    ancient = PanelParts::Get<Cards3dItemView>(faces, "ancient");
    people_1 = PanelParts::Get<Cards3dItemView>(faces, "people_1");
    people_2 = PanelParts::Get<Cards3dItemView>(faces, "people_2");
    people_3 = PanelParts::Get<Cards3dItemView>(faces, "people_3");
    camera = PanelParts::Get<Engine::Camera>(go, "Camera");
    light = PanelParts::Get<Engine::Light>(go, "Light");
    // A material put into this public field before the first Bind is kept instead of being
    // replaced.
    if (!star_active) {
        star_active = std::make_shared<Engine::Material>();
        star_active->SetName("star_active");
    }
    if (!star_deactive) {
        star_deactive = std::make_shared<Engine::Material>();
        star_deactive->SetName("star_deactive");
    }
    for (Cards3dItemView* face : {now, ancient, people_1, people_2, people_3})
        if (face) face->Bind();
}

// May be called again on the same view, as the detail panel does when the record changes. The row
// is kept by address, so it has to stay alive for as long as the view uses it.
void Cards3dView::Init(const ArticleAttr& row, std::shared_ptr<SprotoType::ArticleData> record) {
    Bind();
    data = &row;
    info = std::move(record);
    // All faces go dark first, so a second Init with another type or rarity can't leave the
    // earlier face showing beside the new one.
    for (Cards3dItemView* face : {now, ancient, people_1, people_2, people_3}) PanelParts::SetShown(face, false);
    // Null for a type outside the three known ones: no face is shown then and no name is written.
    active = InitCommon();
    if (active) PanelParts::SetText(active->card_name, row.cardName);
}

Cards3dItemView* Cards3dView::InitCommon() {
    switch (static_cast<ArticleType>(data->type)) {
        case ArticleType::NOW: return InitNow();
        case ArticleType::ANCIENT: return InitAncient();
        case ArticleType::PEOPLE: return InitPeople();
        default: return nullptr;
    }
}

Cards3dItemView* Cards3dView::InitNow() {
    PanelParts::SetShown(now, true);
    if (now) SetTexture(now->card_mesh, "_Back", ArticleAttrExtension::GetCardTexture(*data));
    return now;
}

Cards3dItemView* Cards3dView::InitAncient() {
    PanelParts::SetShown(ancient, true);
    if (ancient) {
        SetTexture(ancient->card_mesh, "_Albedo", ArticleAttrExtension::GetCardTexture(*data));
        SetTexture(ancient->card_mesh, "_NormalMap", ArticleAttrExtension::GetCardTextureNormol(*data));
    }
    return ancient;
}

// A star counts as reached when its field is above zero. Without a record, or for a number outside
// 1 to 3, the answer is false.
bool Cards3dView::Reached(int star) const {
    if (!info) return false;
    switch (star) {
        case 1: return info->star_1() > 0;
        case 2: return info->star_2() > 0;
        case 3: return info->star_3() > 0;
        default: return false;
    }
}

// Visibility and material say different things: the shown star meshes tell how many stars the
// rarity has, the material tells which are reached. Here one mesh shows, and with star_1 at 0 it
// wears star_deactive.
Cards3dItemView* Cards3dView::InitPeople_1() {
    PanelParts::SetShown(people_1, true);
    if (!people_1) return nullptr;
    SetTexture(people_1->card_mesh, "_MainTex", ArticleAttrExtension::GetCardTexture(*data));
    PanelParts::SetShown(people_1->star_1, true);
    PanelParts::SetShown(people_1->star_2, false);
    PanelParts::SetShown(people_1->star_3, false);
    SetStar(people_1->star_1, Reached(1));
    return people_1;
}

// Two star meshes show for this rarity. With star_1 at 1 and star_2 at 0, the first wears
// star_active and the second star_deactive.
Cards3dItemView* Cards3dView::InitPeople_2() {
    PanelParts::SetShown(people_2, true);
    if (!people_2) return nullptr;
    SetTexture(people_2->card_mesh, "_MainTex", ArticleAttrExtension::GetCardTexture(*data));
    PanelParts::SetShown(people_2->star_1, true);
    PanelParts::SetShown(people_2->star_2, true);
    PanelParts::SetShown(people_2->star_3, false);
    SetStar(people_2->star_1, Reached(1));
    SetStar(people_2->star_2, Reached(2));
    return people_2;
}

// This rarity hangs a content object below the card_refernce anchor instead of setting a texture
// on card_mesh.
Cards3dItemView* Cards3dView::InitPeople_3() {
    PanelParts::SetShown(people_3, true);
    if (!people_3) return nullptr;
    if (Engine::GameObject* anchor = people_3->card_refernce) {
        // Taken off the anchor at once, so the new content is the anchor's only child.
        Engine::Transform* at = anchor->transform();
        // The detach lowers childCount, so the end of this loop doesn't depend on when Destroy
        // really removes the object.
        while (at->childCount() > 0) {
            Engine::GameObject* old = at->GetChild(at->childCount() - 1)->gameObject();
            old->transform()->SetParent(nullptr);
            Engine::Destroy(old);
        }
        if (Engine::GameObject* content = ArticleAttrExtension::GetCardContent(*data))
            UIChildren::SetParent(content->transform(), anchor->transform());
    }
    for (Engine::MeshRenderer* mesh : {people_3->star_1, people_3->star_2, people_3->star_3})
        PanelParts::SetShown(mesh, true);
    SetStar(people_3->star_1, Reached(1));
    SetStar(people_3->star_2, Reached(2));
    SetStar(people_3->star_3, Reached(3));
    return people_3;
}

// The rarity picks the face, then the back text, level and star plates are filled the same way for
// whichever face came back.
Cards3dItemView* Cards3dView::InitPeople() {
    Cards3dItemView* face = nullptr;
    switch (data->rare) {
        case 1: face = InitPeople_1(); break;
        case 2: face = InitPeople_2(); break;
        case 3: face = InitPeople_3(); break;
        default: face = people_1; break;  // neither shown nor textured
    }
    if (!face) return nullptr;
    std::string back;
    // The back text needs both the flip flag and an existing document. Otherwise the empty string
    // is written, which clears what an earlier Init left there.
    if (info && info->can_flip() > 0)
        if (const Doc* doc = DocModel::Instance().GetDocById(info->ending_doc_id())) back = doc->content;
    PanelParts::SetText(face->back_text, back);
    const int max = CardProgress::TopLevel(data->rare);
    if (info) {
        PanelParts::SetText(face->level_num, std::to_string(info->card_lv()));
        // With a top level of 10, a card at level 9 shows the level plate, and at level 10 the
        // stars plate takes its place.
        PanelParts::SetShown(face->level, info->card_lv() < max);
        PanelParts::SetShown(face->stars, info->card_lv() == max);
    } else {
        PanelParts::SetText(face->level_num, "1");
        PanelParts::SetShown(face->level, true);
        PanelParts::SetShown(face->stars, false);
    }
    return face;
}

// Public, so it may run before Init; the Bind call makes sure both materials exist before one is
// dereferenced.
void Cards3dView::SetStar(Engine::MeshRenderer* mesh, bool reached) {
    if (!mesh) return;
    Bind();
    // Each mesh gets its own copy, so changing the material of one star doesn't touch the others
    // or the two originals.
    mesh->SetMaterial(std::make_shared<Engine::Material>(reached ? *star_active : *star_deactive));
}

// Walks from the third star down and replays the first that is present, switched on and reached,
// then stops. With star fields 1, 1, 0 the third is skipped and the second is replayed.
void Cards3dView::ReplayTopStar() {
    if (!info || !active) return;
    Engine::MeshRenderer* meshes[] = {active->star_1, active->star_2, active->star_3};
    for (int n = 3; n >= 1; --n) {
        Engine::MeshRenderer* mesh = meshes[n - 1];
        const int field = n == 1 ? info->star_1() : n == 2 ? info->star_2() : info->star_3();
        if (!mesh || !mesh->gameObject()->activeSelf() || field < 1) continue;
        SetStar(mesh, false);
        // The mesh may be destroyed while the delay runs, so the callback asks the Ref again
        // instead of keeping the bare pointer.
        Engine::Ref<Engine::MeshRenderer> held(mesh);
        Engine::Delay(
            kStarReplayDelay,
            [this, held] {
                if (Engine::MeshRenderer* m = held.Get()) SetStar(m, true);
            },
            Engine::DelayOptions().Unscaled().Target(this));
        return;
    }
}

// Either child may be absent and is then skipped. Nothing in this class switches them on again.
void Cards3dView::LotteryHideSomething() {
    for (const char* name : {"Camera", "TX"}) {
        if (Engine::GameObject* child = PanelParts::Find<Engine::GameObject>(gameObject(), name)) child->SetActive(false);
    }
}

}  // namespace Norvane
