#pragma once
// The local server's store of the player: the player record, the bag and the document each module
// keeps of its state (KeptState.h), as named JSON texts in a SQLite database in the program's data
// folder (the engine's preferences store, engine/Preferences.h). Read once at the start over what
// the sample data set up; written after every handled request, in one transaction, so a stopped
// program loses nothing it answered.
//
//   LocalServerStore store(dataFolder / LocalServerStore::kFileName);
//   store.Load(state);          // at the start, after the modules are set up
//   store.Save(state);          // after a request: the player, the bag, the modules it used
#include "engine/Preferences.h"

#include <string>

namespace Norvane {

class LocalServerState;

class LocalServerStore {
public:
    static constexpr const char* kFileName = "localserver.db";

    explicit LocalServerStore(std::string path);

    // Replaces the player and the bag and reads every kept document that is stored; a document
    // that does not read is logged and leaves that part as the sample data made it.
    void Load(LocalServerState& state);
    // Writes the player, the bag and the kept documents of the feature states used since the
    // last save (every kept document when `all`), then clears the marks of use. Documents that
    // did not change are not written again. False (logged) when the write failed.
    bool Save(LocalServerState& state, bool all = false);

    const std::string& path() const { return store_.path(); }

private:
    Engine::PreferencesStore store_;
};

}  // namespace Norvane
