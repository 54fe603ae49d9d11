/*
 * Lays out one character's ancestors on a fixed set of scene entries and picks the materials that
 * tell open rows from locked ones. VisitProperties takes in paths and material names, Awake turns
 * the paths into references and collects the entries, and Init relies on both. Within Init the
 * rows and their open flags are parallel lists: one index names a row, its flag and the entry it
 * is shown on.
 */
#include "articles/ancestors/AncestorView.h"

#include "articles/ancestors/AncestorEntryView.h"
#include "articles/service/ArticleProxy.h"
#include "articles/tables/AncestorsModel.h"
#include "core/services/ProxyManager.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/ArticleData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/CharacterModel.h"

#include <algorithm>
#include <cstdlib>

namespace Norvane {

namespace {

// Makes a new material on each call, so renaming or tinting one entry's material does not touch
// another's. A null renderer is skipped, which lets Init pass optional parts unchecked.
void Dress(Engine::Renderer* r, const std::string& material) {
    if (!r) return;
    auto m = std::make_shared<Engine::Material>();
    m->SetName(material);
    r->SetSharedMaterial(m);
}

void Shown(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void AncestorView::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<AncestorView>(kTypeName);
}

void AncestorView::VisitProperties(Engine::PropertyVisitor& v) {
    // The three paths go into private strings, not into the references of the same name; Awake
    // resolves them, so they must be filled in by then.
    v.Field("model_camera", cameraPath_);
    v.Field("org_name", namePath_);
    v.Field("content", contentPath_);
    v.Field("locked_icon_material", locked_icon_material);
    v.Field("unlocked_icon_material", unlocked_icon_material);
    v.Field("locked_line_material", locked_line_material);
    v.Field("next_line_material", next_line_material);
    v.Field("jump_line_material", jump_line_material);
    v.Field("key_texture", key_texture);
}

void AncestorView::Awake() {
    auto find = [this](const std::string& path) -> Engine::Transform* { return path.empty() ? nullptr : transform()->Find(path); };
    if (auto* t = find(cameraPath_)) model_camera = t->gameObject()->GetComponent<Engine::Camera>();
    if (auto* t = find(namePath_)) org_name = t->gameObject()->GetComponent<Engine::Text>();
    if (auto* t = find(contentPath_)) content = t;
    entries.clear();
    if (content)
        for (AncestorEntryView* e : content->gameObject()->GetComponentsInChildren<AncestorEntryView>(true)) entries.emplace_back(e);
}

bool AncestorView::IsOpen(const Ancestors& row) {
    if (row.type == 2) return true;
    const auto* cards = ArticleAttrModel::Instance().GetArticleAttrByAncestorId(row.id);
    const ArticleProxy* proxy = ProxyManager::GetProxy<ArticleProxy>();
    if (!cards || !proxy) return false;
    for (const ArticleAttr* card : *cards)
        if (card)
            if (auto record = proxy->GetArticleById(card->id); record && record->state() >= 0) return true;
    return false;
}

std::string AncestorView::LineMaterial(bool open, bool otherOpen, int generation, int otherGeneration) const {
    // The order of the two rows does not matter, so the line out of one entry and the line into
    // the next get the same material. With both open, generations 5 and 4 give the next-line
    // material; 5 and 3, or 4 and 4, give the jump-line one.
    if (!open || !otherOpen) return locked_line_material;
    return std::abs(generation - otherGeneration) == 1 ? next_line_material : jump_line_material;
}

void AncestorView::Init(int character) {
    if (Engine::Text* name = org_name.Get())
        if (const Character* c = CharacterModel::Instance().GetCharacterById(character)) name->SetText(c->name);
    std::vector<const Ancestors*> rows = AncestorsModel::Instance().GetAncestorsByCharacterId(character);
    std::stable_sort(rows.begin(), rows.end(), [](const Ancestors* a, const Ancestors* b) { return a->generation > b->generation; });
    const Ancestors* root = nullptr;
    // Walking backwards keeps the indices still to be visited valid while rows are erased. If
    // several rows have type 1, the last one met, which has the highest generation, stays as root.
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i)
        if (rows[static_cast<std::size_t>(i)]->type == 1) {
            root = rows[static_cast<std::size_t>(i)];
            rows.erase(rows.begin() + i);
        }
    std::vector<bool> open;
    // Taken after the type 1 rows are gone, so that open[i] belongs to rows[i].
    for (const Ancestors* row : rows) open.push_back(IsOpen(*row));

    for (std::size_t i = 0; i < entries.size(); ++i) {
        AncestorEntryView* entry = entries[i].Get();
        if (!entry) continue;
        // With 3 rows and 5 entries, entries 3 and 4 are hidden; at entry 3 the holder of entry
        // 2's outgoing line is switched off too.
        if (i >= rows.size()) {
            entry->gameObject()->SetActive(false);
            if (i > 0)
                if (AncestorEntryView* prev = entries[i - 1].Get(); prev && prev->line_out)
                    if (Engine::Transform* holder = prev->line_out->transform()->parent()) holder->gameObject()->SetActive(false);
            continue;
        }
        const Ancestors& row = *rows[i];
        entry->gameObject()->SetActive(true);
        entry->id = row.id;
        Dress(entry->icon.Get(), open[i] ? unlocked_icon_material : locked_icon_material);
        Shown(entry->role.Get(), open[i]);
        entry->Hide();
        if (entry->role_name) entry->role_name->SetText(row.name);
        if (entry->role_job) entry->role_job->SetText(row.status);
        if (entry->detail_text) entry->detail_text->SetText(row.desc);
        if (row.type == 2 && entry->icon) {
            Dress(entry->icon.Get(), unlocked_icon_material);
            // The key picture is named on the material; the tint is the key entry's.
            if (Engine::Material* m = entry->icon->material()) {
                m->SetName(unlocked_icon_material + "+" + key_texture);
                m->SetColorProperty({1, 0.25f, 0, 0.71f});
            }
            Shown(entry->role.Get(), true);
        }
        if (i > 0) Dress(entry->line_in.Get(), LineMaterial(open[i], open[i - 1], row.generation, rows[i - 1]->generation));
        if (i + 1 < rows.size()) Dress(entry->line_out.Get(), LineMaterial(open[i], open[i + 1], row.generation, rows[i + 1]->generation));
    }
    // The first entry has no row before it, so its incoming line is judged against the root. With
    // rows[0] open at generation 4, a root at 5 gives the next-line material; a root further away,
    // or none, gives the jump-line one.
    if (!rows.empty() && !entries.empty() && entries[0])
        Dress(entries[0]->line_in.Get(),
              !open[0] ? locked_line_material
                       : (root && std::abs(rows[0]->generation - root->generation) == 1 ? next_line_material : jump_line_material));
}

}  // namespace Norvane
