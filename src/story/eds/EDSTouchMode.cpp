/*
 * Turns the JSON text of a touch event into an EDSTouchMode. Load passes the name to LoadQteAsset,
 * which fetches the text and parses it through ReadJson.
 */
#include "story/eds/EDSTouchMode.h"

#include "core/util/ContentJson.h"
#include "story/eds/QteAssetLoader.h"

namespace Norvane {

using ContentJson::Get;

void from_json(const nlohmann::json& j, EDSTouchMode& m) {
    // A missing or null list leaves m.touchStructs as it was; a present one replaces it, and
    // get_ref throws if it is not an array.
    if (auto it = j.find("touchStructs"); it != j.end() && !it->is_null()) {
        m.touchStructs.clear();
        for (const auto& t : it->get_ref<const nlohmann::json::array_t&>()) {
            TouchStruct s;
            Get(t, "position", s.position);
            Get(t, "size", s.size);
            m.touchStructs.push_back(s);
        }
    }
    Get(j, "timeout", m.timeout);
    Get(j, "Test", m.Test);
}

bool ReadJson(const std::string& text, EDSTouchMode& out, JsonReadError& error) { return ContentJson::Read(text, out, error); }

std::optional<EDSTouchMode> EDSTouchMode::Load(std::string_view name) { return LoadQteAsset<EDSTouchMode>(name); }

}  // namespace Norvane
