#pragma once
// Lists of entries keyed by id in the local server's sample data: a JSON array of objects that
// each carry an integer "id" ([{"id": 110001, ...}, ...]).
#include <nlohmann/json.hpp>

#include <string>

namespace Norvane {

// Hands each entry of `list` with its id to `read` (bool read(int id, const nlohmann::json& entry)).
// False with the reason in `why` when `list` is not an array, when an entry is not an object with
// an integer id ("a <what> without an integer id"), or when `read` refuses an entry (it then says
// why itself).
template <class Read>
bool ReadEntriesById(const nlohmann::json& list, const char* what, std::string& why, Read&& read) {
    if (!list.is_array()) {
        why = "not a JSON array";
        return false;
    }
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer()) {
            why = std::string("a ") + what + " without an integer id";
            return false;
        }
        if (!read(entry["id"].get<int>(), entry)) return false;
    }
    return true;
}

}  // namespace Norvane
