/*
 * Reads a path event's layout from JSON and translates its stored numbers into engine types. Load
 * hands the name to the shared asset loader, and from_json fills in the record member by member.
 * The ease and path kinds stay plain numbers in the record until ease() or path() is called, so an
 * unknown number does not stop a layout from being read.
 */
#include "story/eds/EDSPathMode.h"

#include "core/util/ContentJson.h"
#include "story/eds/QteAssetLoader.h"

#include <iterator>

namespace Norvane {

using ContentJson::Get;

void from_json(const nlohmann::json& j, EDSPathMode& m) {
    Get(j, "position", m.position);
    Get(j, "size", m.size);
    // A missing or null list leaves the waypoints as they are; a present one replaces them all,
    // even when empty.
    if (auto it = j.find("paths"); it != j.end() && !it->is_null()) {
        m.paths.clear();
        // get_ref throws when the value is not an array, so a wrong type is an error and not an
        // empty path.
        for (const auto& p : it->get_ref<const nlohmann::json::array_t&>()) {
            Engine::Vector3 v;
            ContentJson::Convert(p, v);
            m.paths.push_back(v);
        }
    }
    Get(j, "duration", m.duration);
    Get(j, "timeout", m.timeout);
    Get(j, "isLocal", m.isLocal);
    Get(j, "lookAhead", m.lookAhead);
    Get(j, "easeType", m.easeType);
    Get(j, "pathType", m.pathType);
    Get(j, "orientType", m.orientType);
    Get(j, "pathMode", m.pathMode);
    Get(j, "autoPlay", m.autoPlay);
    Get(j, "btn1", m.btn1);
}

bool ReadJson(const std::string& text, EDSPathMode& out, JsonReadError& error) { return ContentJson::Read(text, out, error); }

std::optional<EDSPathMode> EDSPathMode::Load(std::string_view name) {
    return LoadQteAsset<EDSPathMode>(name);
}

Engine::Ease EaseOfStoredKind(int easeType) {
    using E = Engine::Ease;
    // The index is the stored number, so the order must not change: 36 entries, 0 to 35.
    static constexpr E kKinds[] = {
        E::OutQuad,  // 0: unset, the tweens' default
        E::Linear,
        E::InSine,    E::OutSine,    E::InOutSine,    E::InQuad,    E::OutQuad,    E::InOutQuad,
        E::InCubic,   E::OutCubic,   E::InOutCubic,   E::InQuart,   E::OutQuart,   E::InOutQuart,
        E::InQuint,   E::OutQuint,   E::InOutQuint,   E::InExpo,    E::OutExpo,    E::InOutExpo,
        E::InCirc,    E::OutCirc,    E::InOutCirc,    E::InElastic, E::OutElastic, E::InOutElastic,
        E::InBack,    E::OutBack,    E::InOutBack,    E::InBounce,  E::OutBounce,  E::InOutBounce,
        E::Flash,     E::InFlash,    E::OutFlash,     E::InOutFlash,
    };
    // The range check comes first because the number is straight from content: 36 or -1 gives
    // OutQuad, the same as 0.
    if (easeType < 0 || easeType >= static_cast<int>(std::size(kKinds))) return kKinds[0];
    return kKinds[easeType];
}

Engine::Ease EDSPathMode::ease() const { return EaseOfStoredKind(easeType); }

Engine::PathType EDSPathMode::path() const {
    // Any number other than 0 counts as the curve, not just 1.
    return pathType == 0 ? Engine::PathType::Linear : Engine::PathType::CatmullRom;
}

}  // namespace Norvane
