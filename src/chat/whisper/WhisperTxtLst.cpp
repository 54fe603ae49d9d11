#include "chat/whisper/WhisperTxtLst.h"

#include <nlohmann/json.hpp>

namespace Norvane {

namespace {

// Absent or null: the field keeps its default; another type throws.
template <class T>
void Get(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    it->get_to(out);
}

}  // namespace

// Found by the JSON library through the records' namespace.
void from_json(const nlohmann::json& j, WhisperTxt& line) {
    Get(j, "begin", line.begin);
    Get(j, "end", line.end);
    Get(j, "txt", line.txt);
}

void from_json(const nlohmann::json& j, WhisperTxtLst& list) { Get(j, "whisperLst", list.whisperLst); }

std::vector<int> WhisperTxtLst::DueLines(double t) const {
    std::vector<int> due;
    for (std::size_t i = 0; i < whisperLst.size(); ++i)
        if (whisperLst[i].IsDue(t)) due.push_back(static_cast<int>(i));
    return due;
}

std::optional<WhisperTxtLst> WhisperTxtLst::Load(const std::string& lines) {
    return FileUtility::LoadJson<WhisperTxtLst>(Folder + lines, true);
}

bool ReadJson(const std::string& text, WhisperTxtLst& out, JsonReadError& error) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error.invalidJson = true;
        error.message = "the text is not JSON";
        return false;
    }
    if (!doc.is_object()) {
        error.invalidJson = false;
        error.message = "the document is not an object";
        return false;
    }
    WhisperTxtLst value;
    try {
        from_json(doc, value);
    } catch (const nlohmann::json::exception& e) {
        error.invalidJson = false;
        error.message = e.what();
        return false;
    }
    out = std::move(value);
    return true;
}

}  // namespace Norvane
