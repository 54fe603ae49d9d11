#pragma once
// The subtitles of a whisper recording: the file "Data/WhisperTxt/" + the WhisperInfo row's
// `lines`, {"whisperLst": [{"begin": 3, "end": 5, "txt": "..."}, ...]}, times in whole seconds from
// the start of the recording. Lines are used in file order; a line is due while the playing time
// t satisfies begin <= t <= end (both ends included), so lines may overlap.
#include "ui/resources/FileUtility.h"

#include <optional>
#include <string>
#include <vector>

namespace Norvane {

struct WhisperTxt {
    int begin = 0;
    int end = 0;
    std::string txt;

    bool IsDue(double t) const { return begin <= t && t <= end; }
};

struct WhisperTxtLst {
    static constexpr const char* Folder = "Data/WhisperTxt/";

    std::vector<WhisperTxt> whisperLst;

    // The indices of the lines due at t, in file order.
    std::vector<int> DueLines(double t) const;

    // The subtitle file of that name through FileUtility::LoadJson (deciphered when asked for);
    // none when it is missing or does not read.
    static std::optional<WhisperTxtLst> Load(const std::string& lines);
};

bool ReadJson(const std::string& text, WhisperTxtLst& out, JsonReadError& error);

}  // namespace Norvane
