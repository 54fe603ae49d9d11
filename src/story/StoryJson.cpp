#include "story/StoryJson.h"

namespace Norvane::StoryJson {

bool ParseObject(const std::string& text, nlohmann::json& doc, JsonReadError& error) {
    doc = nlohmann::json::parse(text, nullptr, false);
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
    return true;
}

}  // namespace Norvane::StoryJson
