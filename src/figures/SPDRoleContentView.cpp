/*
 * Resolves the stage objects named by the template's paths and answers which transform a character
 * should stand at. VisitProperties has to deliver the paths before Awake looks them up below this
 * object. GetReference then picks an anchor list by position and an entry in it by the character's
 * index.
 */
#include "figures/SPDRoleContentView.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/render/Camera.h"

namespace Norvane {

void SPDRoleContentView::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<SPDRoleContentView>(kTypeName);
}

void SPDRoleContentView::VisitProperties(Engine::PropertyVisitor& v) {
    // The pairs travel as one flat list: 7, 0, 9, 1 means character 7 at index 0 and character 9
    // at index 1.
    std::vector<int> pairs;
    for (const auto& p : char2idx) {
        pairs.push_back(p.id);
        pairs.push_back(p.idx);
    }
    v.Field("char2idx", pairs);
    v.Field("camera", cameraPath_);
    v.Field("content", contentPath_);
    v.Field("hide", hidePath_);
    v.Field("none", nonePath_);
    v.Field("left", leftPaths_);
    v.Field("middle", middlePaths_);
    v.Field("right", rightPaths_);
    v.Field("front", frontPaths_);
    // When writing, the list built above is the result; only reading replaces char2idx.
    if (!v.reading()) return;
    if (pairs.size() % 2 != 0) Engine::Log::Warn("SPDRoleContentView: char2idx ends with half a pair; it is dropped");
    char2idx.clear();
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) char2idx.push_back({pairs[i], pairs[i + 1]});
}

void SPDRoleContentView::Awake() {
    auto find = [this](const std::string& path) -> Engine::Transform* {
        if (path.empty()) return nullptr;
        Engine::Transform* t = transform()->Find(path);
        if (!t) Engine::Log::Warn("SPDRoleContentView: no stage object {}", path);
        return t;
    };
    auto anchors = [&](const std::vector<std::string>& paths, std::vector<Engine::Ref<Engine::Transform>>& out) {
        if (!out.empty()) return;
        // A path that finds nothing still adds a null entry, so the anchors after it keep their
        // indices.
        for (const auto& p : paths) out.emplace_back(find(p));
    };
    // References that are already set are kept; the paths fill only the gaps.
    if (!camera)
        if (Engine::Transform* t = find(cameraPath_)) camera = t->gameObject()->GetComponent<Engine::Camera>();
    if (!content) content = find(contentPath_);
    if (!hide) hide = find(hidePath_);
    if (!none) none = find(nonePath_);
    anchors(leftPaths_, left);
    anchors(middlePaths_, middle);
    anchors(rightPaths_, right);
    anchors(frontPaths_, front);
}

Engine::Transform* SPDRoleContentView::GetReference(SPDialogPosition position, CharEnum charEnum) {
    if (!charIdxDic) {
        charIdxDic.emplace();
        for (const auto& p : char2idx) (*charIdxDic)[static_cast<CharEnum>(p.id)] = p.idx;
    }
    static const std::vector<Engine::Ref<Engine::Transform>> kNoAnchors;
    const std::vector<Engine::Ref<Engine::Transform>>* list = &kNoAnchors;
    switch (position) {
        case SPDialogPosition::NONE: return none.Get();
        case SPDialogPosition::LEFT: list = &left; break;
        case SPDialogPosition::MIDDLE: list = &middle; break;
        case SPDialogPosition::RIGHT: list = &right; break;
        case SPDialogPosition::FRONT: list = &front; break;
    }
    auto it = charIdxDic->find(charEnum);
    // With two anchors, indices 0 and 1 pass, while -1 and 2 fall through to `content`. A null
    // anchor inside the range is returned as null.
    if (it != charIdxDic->end() && it->second >= 0 && static_cast<std::size_t>(it->second) < list->size())
        return (*list)[static_cast<std::size_t>(it->second)].Get();
    return content.Get();
}

}  // namespace Norvane
