#pragma once
// The sound table ("Data/Table/SoundTable"): which channel plays a sound id and which clip it is.
//
//   if (const Sound* row = SoundModel::Instance().GetSoundById(2001)) ...
//
// The UI layer sits below the table layer, so the accessor is its own, but the file is read like
// every table: FileUtility::LoadJson (deciphered) and the one row-table reader
// (ui/resources/TableReader.h). The accessor lives for the
// process once the file has been read; while the file is missing or unreadable every lookup
// answers none and the next use tries again.
#include <memory>
#include <string>
#include <vector>

namespace Norvane {

struct JsonReadError;

struct Sound {
    int id = 0;
    int type = 0;  // an AudioType value
    std::string resName;
};

struct SoundTable {
    std::vector<Sound> TableData;
};

// {"TableData": [{"id": 1, "type": 1, "resName": "bgm_main"}, ...]}, read by the row-table reader.
bool ReadJson(const std::string& text, SoundTable& out, JsonReadError& error);

class SoundModel {
public:
    static constexpr const char* kTablePath = "Data/Table/SoundTable";

    static SoundModel& Instance();

    // The first row of that id in file order, or nullptr.
    const Sound* GetSoundById(int id) const;
    // Whether the table file was read.
    bool loaded() const { return loaded_; }
    const std::vector<Sound>& rows() const { return table_.TableData; }

private:
    SoundModel() = default;
    void Load();

    SoundTable table_;
    std::vector<std::pair<int, std::size_t>> index_;  // sorted by id; first row of each id
    bool loaded_ = false;
};

}  // namespace Norvane
