#pragma once
// The local server's store of the player: the player record, the bag, the document each module
// keeps of its state (KeptState.h) and the server's clock (its time and the day it last turned),
// as named JSON texts in a SQLite database in the program's data folder (the engine's
// preferences store, engine/Preferences.h). Read once at the start over what the sample data set
// up; written after every handled request, in one transaction, so a stopped program loses
// nothing it answered, and a write the file refuses (a full disk) keeps nothing of that request.
//
// What a request changed is written, not the whole state: the bag is one row per entry
// ("bag/<n>", the rows in the bag's order by n), compared after a request that looked at the bag
// with what was written last, so that a row is written when its entry changed, new, or gone; a
// module's document only after a request that used its state, and a member of it kept by rows
// (KeptFields::Rows: "<document key>/<member>/<entry>", such as the shop's orders) as the rows
// that changed, not whole. A bag of an older store, one text
// under "bag", is read and written as rows at the next save.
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

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <unordered_map>
#include <vector>

namespace SprotoType {
class ItemData;
}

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
    // Writes the player, the clock (`now` and the state's day), the bag's rows that changed
    // (looked at only when the bag was used since the last save) and the kept documents of the
    // feature states used since the last save (every kept document and the whole bag when
    // `all`), then clears the marks of use. Texts that did not change are not written again.
    // False with the reason (logged) when the file refused the write: then nothing of it is
    // kept and the store still holds what the last save wrote.
    bool Save(LocalServerState& state, std::int64_t now, bool all = false, std::string* why = nullptr);

    const std::string& path() const { return store_.path(); }

    // What the last save wrote and removed, for the benchmarks.
    struct SaveCounts {
        std::size_t values = 0;      // texts written (those unchanged are not)
        std::size_t bytes = 0;       // their keys' and values' length
        std::size_t bagWritten = 0;  // bag rows handed to be written (changed or new)
        std::size_t removed = 0;     // keys removed (bag rows gone)
    };
    const SaveCounts& lastSave() const { return lastSave_; }

private:
    // What the store last wrote of a bag entry.
    struct ItemSeen {
        std::int32_t values[5] = {};
        unsigned present = 0;
        bool operator==(const ItemSeen&) const = default;
    };
    struct BagRow {
        std::shared_ptr<const SprotoType::ItemData> item;  // held, so its address stays its own
        std::int64_t number = 0;                           // the row's key is "bag/<number>"
        ItemSeen seen;
    };
    static ItemSeen Seen(const SprotoType::ItemData& item);
    // How the rows change so that the file holds a bag: either `rows_` with some rows seen anew
    // and some added at the end, or (replaced) the rows of `next`.
    struct BagChanges {
        bool replaced = false;
        std::vector<BagRow> next;
        std::vector<std::pair<std::size_t, ItemSeen>> changed;
        std::vector<BagRow> added;
        std::int64_t lastRow = 0;
        std::size_t written = 0;
    };
    // Adds the rows to write to `writes` and those to remove to `erased`.
    BagChanges DiffBag(const std::vector<std::shared_ptr<SprotoType::ItemData>>& bag,
                       std::vector<std::pair<std::string, std::string>>& writes, std::vector<std::string>& erased) const;
    // The same for a bag changed only where TrackedList::Changed named it (entries of the rows
    // changed in place, new ones appended): those entries alone are looked at. False, with
    // nothing added, when the bag is not so (then the whole bag is compared).
    bool DiffNamed(const std::vector<std::shared_ptr<SprotoType::ItemData>>& bag,
                   const std::vector<std::shared_ptr<SprotoType::ItemData>>& named,
                   std::vector<std::pair<std::string, std::string>>& writes, BagChanges& changes) const;
    // rowAt_ made again from rows_.
    void IndexRows();
    bool LoadBag(LocalServerState& state, std::int64_t now, std::string* why);
    // A document's text as the file holds it: each member kept by rows (KeptFields::Rows) leaves
    // it for rows of its own, "<document key>/<member>/<entry key>" (added to `writes`, their
    // keys to `rowKeys`), and holds {"$rows": true} in its place.
    static std::string SplitRows(const std::string& key, const std::string& text,
                                 std::vector<std::pair<std::string, std::string>>& writes, std::set<std::string>& rowKeys);
    // The document's text with its rows read back in (their keys noted in rowKeys_).
    std::string JoinRows(const std::string& key, const std::string& text);
    // Keeps the text of `key` under an aside key; false when that cannot be written.
    bool MoveAside(const std::string& key, const std::string& text, std::int64_t now, std::string* why);

    Engine::PreferencesStore store_;
    std::string secretKey_;
    std::string storedCode_;  // the authorisation code the store holds (sealed)
    std::vector<BagRow> rows_;  // the bag as the file holds it, in order
    std::unordered_map<const SprotoType::ItemData*, std::size_t> rowAt_;  // each entry's place in rows_
    std::int64_t lastRow_ = 0;  // the highest row number handed out
    bool bagAsRows_ = false;    // the file holds the bag as rows (else: the sample bag, or an old text)
    SaveCounts lastSave_;
    std::map<std::string, std::set<std::string>> rowKeys_;  // per document: the rows the file holds
};

}  // namespace Norvane
