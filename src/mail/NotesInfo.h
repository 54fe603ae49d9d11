#pragma once
// One document as the notebook screen shows it: its row, its tips (kept sorted: greater state
// first), the smallest time of its tips and its tab.
#include "engine/Ref.h"
#include "mail/NoteInfo.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Norvane {

struct NoteDocument;
class NotebookTabView;

struct NotesInfo {
    const NoteDocument* document = nullptr;
    std::vector<NoteInfo> infos;
    std::int64_t time = std::numeric_limits<std::int64_t>::max();
    Engine::Ref<NotebookTabView> view;

    // A key tip of the document has that state.
    bool HasKeyTipOfState(int state) const;
    // Some tip of the document has that state.
    bool HasTipOfState(int state) const;
    // The tab order weight: 100 for an unread key tip, 10 for an unread ordinary one.
    int Weight() const;
};

}  // namespace Norvane
