#pragma once
// The local server's store of the player: the player record, the bag, the document each module
// keeps of its state (KeptState.h) and the server's clock (its time and the day it last turned),
// as named JSON texts in a SQLite database in the program's data folder (the engine's
// preferences store, engine/Preferences.h). Read once at the start over what the sample data set
// up; written after every handled request, in one transaction, so a stopped program loses
// nothing it answered.
//
// The player's authorisation code is not in the record's text: it is sealed as the client seals
// its own secrets (engine/ProtectedStorage.h, AES-256-GCM under the device key) and kept under
// a key of its own. A stored text that does not read is kept under "unreadable/<key>/<time>"
// (logged) before anything replaces it.
//
//   LocalServerStore store(dataFolder / LocalServerStore::kFileName, deviceKey);
//   if (!store.Open(&why)) ...  // a folder or file that cannot be written
//   store.Load(state, clock);   // at the start, after the modules are set up
//   store.Save(state, now);     // after a request: the player, the bag, the modules it used
#include "engine/Preferences.h"

#include <cstdint>
#include <string>

namespace Norvane {

class LocalServerState;
class ServerClock;

class LocalServerStore {
public:
    static constexpr const char* kFileName = "localserver.db";
    // Where a stored text that did not read is kept: kAsidePrefix + its key + "/" + the time.
    static constexpr const char* kAsidePrefix = "unreadable/";

    // `secretKey`: the device key the secrets are sealed with (ProtectedStore::kKeySize bytes);
    // with any other the authorisation code is not stored (the next login hands out a new one).
    LocalServerStore(std::string path, std::string secretKey);
    ~LocalServerStore();

    // Opens the file for writing; false with the reason when it cannot be opened so (a
    // read-only folder or file, a file that is not a database and cannot be moved aside).
    bool Open(std::string* why);

    // Replaces the player and the bag, reads every kept document that is stored and moves the
    // clock to the stored time; a text that does not read is moved aside (logged) and leaves
    // that part as the sample data made it. False with the reason when such a text cannot be
    // moved aside: then nothing may be played on this store.
    bool Load(LocalServerState& state, ServerClock& clock, std::string* why);
    // Writes the player, the bag, the clock (`now` and the state's day) and the kept documents of
    // the feature states used since the last save (every kept document when `all`), then clears
    // the marks of use. Documents that did not change are not written again. False (logged)
    // when the write failed.
    bool Save(LocalServerState& state, std::int64_t now, bool all = false);

    const std::string& path() const { return store_.path(); }

private:
    // Keeps the text of `key` under an aside key; false when that cannot be written.
    bool MoveAside(const std::string& key, const std::string& text, std::int64_t now, std::string* why);

    Engine::PreferencesStore store_;
    std::string secretKey_;
    std::string storedCode_;  // the authorisation code the store holds (sealed)
};

}  // namespace Norvane
