#pragma once
// The local save of the finished tutorials (save type Tutorial): {"CompleteList": [ids]}.
#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace Norvane {

struct TutorialSaveData {
    std::vector<int> CompleteList;
};

// A missing member keeps the empty list; a member of another shape fails the read.
void to_json(nlohmann::json& j, const TutorialSaveData& data);
void from_json(const nlohmann::json& j, TutorialSaveData& data);

}  // namespace Norvane
