/*
 * Reads whisper subtitles from JSON and finds the lines to show at a playing time. The from_json
 * functions fill the records, and ReadJson reaches them through ContentJson.
 */
#include "chat/whisper/WhisperTxtLst.h"

#include "core/util/ContentJson.h"

namespace Norvane {
using ContentJson::Get;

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
    return ContentJson::Read(text, out, error);
}

}  // namespace Norvane
