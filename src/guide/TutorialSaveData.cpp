/*
 * Converts the save to and from JSON; a null list counts as missing, and a wrong shape throws.
 */
#include "guide/TutorialSaveData.h"

#include <nlohmann/json.hpp>

namespace Norvane {

void to_json(nlohmann::json& j, const TutorialSaveData& data) { j = nlohmann::json{{"CompleteList", data.CompleteList}}; }

void from_json(const nlohmann::json& j, TutorialSaveData& data) {
    if (auto it = j.find("CompleteList"); it != j.end() && !it->is_null()) it->get_to(data.CompleteList);
}

}  // namespace Norvane
