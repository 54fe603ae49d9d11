#pragma once
// One tip as the notebook screen shows it: its table row and the note's state. `time` is a sort
// key nothing fills (it stays 0).
#include <cstdint>

namespace Norvane {

struct NoteTip;

struct NoteInfo {
    const NoteTip* data = nullptr;
    int state = 0;
    std::int64_t time = 0;
};

}  // namespace Norvane
