/*
 * Keeps the player, the bag, the clock and the modules' documents as text under the keys of one
 * store. Load fills a LocalServerState that already holds the sample data; Save later hands over
 * what changed in one commit. In between, `rows_`, `rowAt_`, `lastRow_`, `rowKeys_` and
 * `storedCode_` remember what the file holds, and Save works out from them which rows to write or
 * erase. DiffNamed and DiffBag only compute bag changes; Save takes these into that memory once
 * the commit has succeeded. Load must come before the first Save, or the memory would not match a
 * file that has content.
 */
#include "localserver/LocalServerStore.h"

#include "core/time/ServerCalendar.h"
#include "engine/Log.h"
#include "engine/ProtectedStorage.h"
#include "localserver/ItemEntries.h"
#include "localserver/KeptState.h"
#include "localserver/LocalServerState.h"
#include "localserver/RecordJson.h"
#include "localserver/ServerClock.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PlayerData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Norvane {

namespace {

constexpr const char* kPlayerKey = "player";
// The bag of an older store: one JSON array.
constexpr const char* kBagKey = "bag";
// The bag's rows: kBagRowPrefix + a row number, one JSON object each; kBagLayoutKey says the
// bag is kept so (also when it has no row).
constexpr std::string_view kBagRowPrefix = "bag/";
constexpr const char* kBagLayoutKey = "bag.layout";
constexpr const char* kBagLayoutRows = "rows";
constexpr const char* kClockKey = "clock";
// The authorisation code, sealed under its own key name.
constexpr const char* kAuthCodeKey = "secret/auth_code";

// The prefix keeps a module named "player" or "clock" from colliding with the store's own keys.
std::string DocumentKey(const std::string& module) { return "module/" + module; }

std::string BagRowKey(std::int64_t number) { return std::string(kBagRowPrefix) + std::to_string(number); }

// The number of a bag row's key; 0 for a key that is no row's.
std::int64_t BagRowNumber(std::string_view key) {
    if (!key.starts_with(kBagRowPrefix)) return 0;
    key.remove_prefix(kBagRowPrefix.size());
    std::int64_t number = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole rest of the key must be a positive number: "bag/12" gives 12, while "bag/",
    // "bag/12x" and "bag/0" give 0, which LoadBag skips.
    return ec == std::errc{} && end == key.data() + key.size() && number > 0 ? number : 0;
}

// The player's record as stored: everything but the authorisation code.
std::string PlayerText(const SprotoType::PlayerData& player) {
    if (!player.HasAuth_code()) return RecordJson::Write(player);
    // The code is cleared on a copy, because the live player must go on carrying it; Save seals it
    // under a key of its own.
    SprotoType::PlayerData stored = player;
    stored.clear_auth_code();
    return RecordJson::Write(stored);
}

// The key of a row of a document's member kept by rows (KeptFields::Rows).
std::string RowsPrefix(const std::string& documentKey, const std::string& member) {
    return documentKey + "/" + member + "/";
}

// A look at the text that spares most documents a parse. A match that is no rows member, such as a
// string equal to the mark, costs only the parse, since both callers check each member afterwards.
bool HasRows(const std::string& text) { return text.find(std::string("\"") + KeptFields::kRowsMark + "\"") != std::string::npos; }

// Bytes that are not valid UTF-8 become replacement characters; the default handler would throw
// instead.
std::string Dump(const nlohmann::json& doc) { return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

}  // namespace

// Takes the entries of each rows member out of a document and turns them into writes of their own.
// With key "module/Shop" and a member "bought" holding entry "7", the entry goes to
// "module/Shop/bought/7". `rowKeys` receives each such key, so that Save can tell which rows of
// the last save are gone. JoinRows is the inverse.
std::string LocalServerStore::SplitRows(const std::string& key, const std::string& text,
                                        std::vector<std::pair<std::string, std::string>>& writes,
                                        std::set<std::string>& rowKeys) {
    if (!HasRows(text)) return text;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return text;
    for (auto& [member, value] : doc.items()) {
        if (!value.is_object() || !value.contains(KeptFields::kRowsMark) || !value[KeptFields::kRowsMark].is_object()) continue;
        const std::string prefix = RowsPrefix(key, member);
        for (const auto& [entry, row] : value[KeptFields::kRowsMark].items()) {
            writes.emplace_back(prefix + entry, Dump(row));
            rowKeys.insert(prefix + entry);
        }
        // What stays behind is the mark with `true` in place of the entries; JoinRows finds the
        // member by it, even when there are no rows at all.
        value = nlohmann::json{{KeptFields::kRowsMark, true}};
    }
    return Dump(doc);
}

std::string LocalServerStore::JoinRows(const std::string& key, const std::string& text) {
    if (!HasRows(text)) return text;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return text;
    // The keys found are remembered per document, as Save can erase only rows it knows of.
    std::set<std::string>& held = rowKeys_[key];
    for (auto& [member, value] : doc.items()) {
        // Only a mark of `true` stands for rows stored apart; a member that still carries its
        // entries inline passes through unchanged.
        if (!value.is_object() || value.value(KeptFields::kRowsMark, nlohmann::json()) != true) continue;
        const std::string prefix = RowsPrefix(key, member);
        nlohmann::json entries = nlohmann::json::object();
        for (auto& [rowKey, rowText] : store_.StringsUnder(prefix)) {
            held.insert(rowKey);
            nlohmann::json row = nlohmann::json::parse(rowText, nullptr, false);
            if (row.is_discarded()) {
                // Left out (its row is removed at the next save of the document).
                Engine::Log::Warn("local server: the stored row {} does not read; it is left out", rowKey);
                continue;
            }
            entries[rowKey.substr(prefix.size())] = std::move(row);
        }
        value = nlohmann::json{{KeptFields::kRowsMark, std::move(entries)}};
    }
    return Dump(doc);
}

LocalServerStore::LocalServerStore(std::string path, std::string secretKey)
    : store_(std::move(path)), secretKey_(std::move(secretKey)) {}

// OPENSSL_cleanse is used because the compiler may drop a plain overwrite of memory that is about
// to be freed.
LocalServerStore::~LocalServerStore() { OPENSSL_cleanse(secretKey_.data(), secretKey_.size()); }

// A key of the wrong size only costs the storing of the authorisation code, so it is logged and
// the store still opens. The result depends solely on whether the store can persist; `why` may be
// null.
bool LocalServerStore::Open(std::string* why) {
    if (secretKey_.size() != Engine::ProtectedStore::kKeySize)
        Engine::Log::Warn("local server: no device key for {}; the authorisation code is not stored", path());
    if (store_.persistent()) return true;
    if (why) *why = store_.failure();
    return false;
}

// Copies a text that does not read to a key made of the aside prefix, its old key and the time. A
// name already taken gets "-2", then "-3" and so on, so an earlier copy is not overwritten. On
// false Load stops too, since a later save would otherwise replace the only copy of that text.
bool LocalServerStore::MoveAside(const std::string& key, const std::string& text, std::int64_t now, std::string* why) {
    const DateTime at = ServerCalendar::GetCurrentDateTime(now);
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", at.Year(), at.Month(), at.Day(), at.Hour(),
                                          at.Minute(), at.Second());
    std::string aside = kAsidePrefix + key + "/" + stamp;
    for (int n = 2; store_.HasKey(aside) && n < 1000; ++n) aside = kAsidePrefix + key + "/" + stamp + "-" + std::to_string(n);
    if (!store_.SetString(aside, text)) {
        if (why) *why = "the unreadable " + key + " of " + path() + " cannot be kept aside";
        return false;
    }
    Engine::Log::Warn("local server: the stored {} in {} does not read; it is kept as \"{}\" in that file", key, path(),
                      aside);
    return true;
}

// Expects the sample data in `state` and the modules' documents already registered with Keep: a
// key that is absent leaves the sample value standing, and only registered documents are read. The
// player is read before the authorisation code, because the code is set on whichever player record
// ends up in use. False means that a text could not be kept aside.
bool LocalServerStore::Load(LocalServerState& state, ServerClock& clock, std::string* why) {
    const std::int64_t now = clock.Now();
    std::string error;
    if (store_.HasKey(kClockKey)) {
        const std::string text = store_.GetString(kClockKey);
        const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        // Both iterators stand at end() when the text is no JSON object, so broken JSON and a
        // missing member take the same way to MoveAside. Time and day are accepted together or not
        // at all.
        const auto time = doc.is_object() ? doc.find("time") : doc.end();
        const auto day = doc.is_object() ? doc.find("day") : doc.end();
        if (time != doc.end() && time->is_number_integer() && day != doc.end() && day->is_number_integer()) {
            // The server's time never runs back to before what was played on this store.
            clock.NotBefore(time->get<std::int64_t>());
            state.day = day->get<std::int64_t>();
        } else if (!MoveAside(kClockKey, text, now, why)) {
            return false;
        }
    }
    if (store_.HasKey(kPlayerKey)) {
        const std::string text = store_.GetString(kPlayerKey);
        auto player = std::make_shared<SprotoType::PlayerData>();
        if (RecordJson::Read(text, *player, &error)) {
            state.player = std::move(player);
        } else {
            Engine::Log::Warn("local server: the stored player does not read ({}); the sample player is used", error);
            if (!MoveAside(kPlayerKey, text, now, why)) return false;
        }
    }
    if (store_.HasKey(kAuthCodeKey)) {
        std::optional<std::string> code = Engine::ProtectedStore::Unseal(secretKey_, kAuthCodeKey, store_.GetString(kAuthCodeKey));
        if (code) {
            state.player->set_auth_code(*code);
            // Remembering the code as stored keeps Save from sealing it again while it is
            // unchanged.
            storedCode_ = std::move(*code);
        } else {
            // The next login hands out a new code.
            Engine::Log::Warn("local server: the stored authorisation code does not decipher with this device key");
        }
    }
    if (!LoadBag(state, now, why)) return false;
    for (const LocalServerState::KeptDocument& document : state.kept()) {
        const std::string key = DocumentKey(document.name);
        if (!store_.HasKey(key)) continue;
        const std::string text = store_.GetString(key);
        // The reader wants whole members, so the rows are joined in first. A returned reason does
        // not undo the parts that did read.
        const std::string unread = document.read(state, JoinRows(key, text));
        if (unread.empty()) continue;
        Engine::Log::Warn("local server: the stored state of {} does not read in full ({}); that part starts from the "
                          "sample data",
                          document.name, unread);
        if (!MoveAside(key, text, now, why)) return false;
    }
    // Reading marked the bag and the feature states as used. Without this the first save would
    // compare and write all of them although nothing had changed.
    state.ClearTouched();
    return true;
}

// Takes the values by which a later save recognises a changed entry. The bits in `present` tell an
// absent field from one set to its default: an entry with uid, id and count has 1 + 2 + 4 = 7, and
// clearing a count of 0 gives 3 although the values stay equal. A new field in ItemData stops the
// build here until it is compared as well.
LocalServerStore::ItemSeen LocalServerStore::Seen(const SprotoType::ItemData& item) {
    static_assert(SprotoType::ItemData::max_field_count == 5, "a bag entry's fields are all compared");
    ItemSeen seen;
    seen.values[0] = item.item_uid();
    seen.values[1] = item.item_id();
    seen.values[2] = item.count();
    seen.values[3] = item.got_time();
    seen.values[4] = item.decompose();
    seen.present = (item.HasItem_uid() ? 1u : 0u) | (item.HasItem_id() ? 2u : 0u) | (item.HasCount() ? 4u : 0u) |
                   (item.HasGot_time() ? 8u : 0u) | (item.HasDecompose() ? 16u : 0u);
    return seen;
}

// Reads either layout of the bag and rebuilds the memory of its rows. In the row layout `rows_`
// and the bag come out with the same entries in the same order, which the comparisons in DiffNamed
// and DiffBag rely on.
bool LocalServerStore::LoadBag(LocalServerState& state, std::int64_t now, std::string* why) {
    std::string error;
    rows_.clear();
    rowAt_.clear();
    lastRow_ = 0;
    bagAsRows_ = store_.GetString(kBagLayoutKey) == kBagLayoutRows;
    if (!bagAsRows_) {
        // An older store's bag, or none yet (the sample bag stays).
        if (!store_.HasKey(kBagKey)) return true;
        const std::string text = store_.GetString(kBagKey);
        std::vector<std::shared_ptr<sproto::Record>> read;
        const auto make = [] { return std::shared_ptr<sproto::Record>(std::make_shared<SprotoType::ItemData>()); };
        if (RecordJson::ReadList(text, make, read, &error)) {
            ItemList bag = NewItemList();
            for (auto& item : read) bag->push_back(std::static_pointer_cast<SprotoType::ItemData>(item));
            state.items = std::move(bag);
        } else {
            Engine::Log::Warn("local server: the stored bag does not read ({}); the sample bag is used", error);
            if (!MoveAside(kBagKey, text, now, why)) return false;
        }
        // `bagAsRows_` is still false and `rows_` empty here, so the next Save writes each entry
        // as a new row, sets the layout key and erases the old array.
        return true;
    }
    std::vector<std::pair<std::int64_t, std::string>> stored;
    for (auto& [key, text] : store_.StringsUnder(kBagRowPrefix))
        if (const std::int64_t number = BagRowNumber(key)) stored.emplace_back(number, std::move(text));
    // The row numbers carry the order of the bag. They are compared as numbers because as text
    // "bag/10" would come before "bag/9".
    std::sort(stored.begin(), stored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ItemList bag = NewItemList();
    bag->reserve(stored.size());
    rows_.reserve(stored.size());
    for (const auto& [number, text] : stored) {
        // Counted before the entry is read, so the number of an entry left out is not given to a
        // new one in this run.
        lastRow_ = std::max(lastRow_, number);
        auto item = std::make_shared<SprotoType::ItemData>();
        if (!RecordJson::Read(text, *item, &error)) {
            // One entry that does not read is kept aside and left out; the others stay.
            const std::string key = BagRowKey(number);
            Engine::Log::Warn("local server: the stored bag entry {} does not read ({}); it is left out", key, error);
            if (!MoveAside(key, text, now, why)) return false;
            // Deleted only once the copy is kept. Save could not remove this row later, as it
            // erases only rows listed in `rows_`.
            store_.DeleteKey(key);
            continue;
        }
        // The row shares ownership of the entry, so its address cannot pass to another entry while
        // the row exists; that makes pointers usable as identity. This comes before the next line
        // moves `item` away.
        rows_.push_back(BagRow{item, number, Seen(*item)});
        bag->push_back(std::move(item));
    }
    state.items = std::move(bag);
    IndexRows();
    return true;
}

// Needed whenever `rows_` is replaced as a whole, because the indexes then point at other rows.
// Rows appended by Save are added to the index one at a time.
void LocalServerStore::IndexRows() {
    rowAt_.clear();
    rowAt_.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) rowAt_.emplace(rows_[i].item.get(), i);
}

// Works out the writes for a bag whose changes were all named, looking only at the named entries
// and those past the known rows. It returns false when the names do not explain the bag, for
// instance when 5 rows have become 7 entries but only one new entry was named; Save then falls
// back to DiffBag.
bool LocalServerStore::DiffNamed(const std::vector<std::shared_ptr<SprotoType::ItemData>>& bag,
                                 const std::vector<std::shared_ptr<SprotoType::ItemData>>& named,
                                 std::vector<std::pair<std::string, std::string>>& writes, BagChanges& changes) const {
    changes = BagChanges{};
    changes.lastRow = lastRow_;
    // A shorter bag has lost entries, which names cannot express. The check also keeps `bag[i]`
    // below in range, as `i` is an index into `rows_`.
    if (bag.size() < rows_.size()) return false;
    std::vector<std::pair<std::string, std::string>> mine;
    std::unordered_set<const SprotoType::ItemData*> seenOnce;
    std::size_t newOnes = 0;
    for (const auto& entry : named) {
        // An entry may be named several times; it must count once, or `newOnes` would be too high
        // and a second write would follow.
        if (!entry || !seenOnce.insert(entry.get()).second) continue;
        const auto at = rowAt_.find(entry.get());
        if (at == rowAt_.end()) {
            ++newOnes;
            continue;
        }
        const std::size_t i = at->second;
        if (bag[i].get() != entry.get()) return false;  // moved: not a change in place
        const ItemSeen seen = Seen(*entry);
        // Named, but with the stored values again (a count raised and lowered back, say): nothing
        // to write.
        if (seen == rows_[i].seen) continue;
        mine.emplace_back(BagRowKey(rows_[i].number), RecordJson::Write(*entry));
        changes.changed.emplace_back(i, seen);
    }
    // Every entry after the rows is a named new one, and every named new one is there.
    if (bag.size() - rows_.size() != newOnes) return false;
    for (std::size_t i = rows_.size(); i < bag.size(); ++i) {
        if (!bag[i] || !seenOnce.count(bag[i].get())) return false;
        changes.added.push_back(BagRow{bag[i], ++changes.lastRow, Seen(*bag[i])});
        mine.emplace_back(BagRowKey(changes.lastRow), RecordJson::Write(*bag[i]));
    }
    changes.written = mine.size();
    // The writes are handed over only on success. After a false result DiffBag fills the same
    // list, and leftovers from here would add rows under numbers it assigns itself.
    for (auto& w : mine) writes.push_back(std::move(w));
    return true;
}

// Compares the whole bag with the rows of the file. Entries are matched by pointer, not by
// content, so an entry replaced by an equal copy counts as a new one. The result either lists
// changes to `rows_` or, with `replaced` set, holds the complete new list in `next`.
LocalServerStore::BagChanges LocalServerStore::DiffBag(const std::vector<std::shared_ptr<SprotoType::ItemData>>& bag,
                                                      std::vector<std::pair<std::string, std::string>>& writes,
                                                      std::vector<std::string>& erased) const {
    BagChanges changes;
    changes.lastRow = lastRow_;
    auto write = [&](std::int64_t row, const SprotoType::ItemData& item) {
        writes.emplace_back(BagRowKey(row), RecordJson::Write(item));
        ++changes.written;
    };
    // The usual case: the entries the file holds are still the first ones, in order (counts may
    // have changed), and new ones were added at the end.
    bool inPlace = bag.size() >= rows_.size();
    for (std::size_t i = 0; inPlace && i < rows_.size(); ++i) inPlace = bag[i].get() == rows_[i].item.get();
    // A null among the added entries also leaves the quick way, since the loops there dereference
    // each entry.
    for (std::size_t i = rows_.size(); inPlace && i < bag.size(); ++i) inPlace = bag[i] != nullptr;
    if (inPlace) {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const ItemSeen seen = Seen(*bag[i]);
            if (seen == rows_[i].seen) continue;
            write(rows_[i].number, *bag[i]);
            changes.changed.emplace_back(i, seen);
        }
        for (std::size_t i = rows_.size(); i < bag.size(); ++i) {
            changes.added.push_back(BagRow{bag[i], ++changes.lastRow, Seen(*bag[i])});
            write(changes.lastRow, *bag[i]);
        }
        return changes;
    }
    // Entries removed (or the bag replaced, reordered, or given one in the middle): the entries
    // still there in the file's order keep their rows, the others are written as new rows after
    // the last of them; when a new one lies before a kept one, every row is written anew.
    changes.replaced = true;
    // Example: rows 1, 2, 3 hold A, B, C and the bag is now A, C, D. A and C keep rows 1 and 3, D
    // gets row 4, and row 2 is erased.
    std::unordered_map<const SprotoType::ItemData*, std::size_t> held;
    held.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) held.emplace(rows_[i].item.get(), i);
    std::vector<std::size_t> keptFrom;  // per entry of `next`: the row it keeps, or none
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t lastKept = kNone;
    bool sawNew = false, newBefore = false;
    changes.next.reserve(bag.size());
    keptFrom.reserve(bag.size());
    for (const auto& item : bag) {
        if (!item) continue;
        const auto found = held.find(item.get());
        // A row is kept only if it lies after the last one kept, because LoadBag restores the
        // order from the numbers. An entry that moved forward therefore counts as new.
        const bool keeps = found != held.end() && (lastKept == kNone || found->second > lastKept);
        changes.next.push_back(BagRow{item, 0, Seen(*item)});
        keptFrom.push_back(keeps ? found->second : kNone);
        if (!keeps) {
            sawNew = true;
            continue;
        }
        newBefore = newBefore || sawNew;
        lastKept = found->second;
    }
    // New numbers are higher than all the old ones, so a new entry standing before a kept one
    // would load behind it. With A, B, C in rows 1 to 3 reordered to B, A, C, the entries are
    // written as rows 4, 5, 6 and the old three are erased.
    if (newBefore) std::fill(keptFrom.begin(), keptFrom.end(), kNone);
    std::vector<bool> kept(rows_.size(), false);
    for (std::size_t i = 0; i < changes.next.size(); ++i) {
        BagRow& row = changes.next[i];
        if (keptFrom[i] == kNone) {
            row.number = ++changes.lastRow;
            write(row.number, *row.item);
            continue;
        }
        const BagRow& was = rows_[keptFrom[i]];
        kept[keptFrom[i]] = true;
        row.number = was.number;
        // A kept row is written again only when its values differ.
        if (!(row.seen == was.seen)) write(row.number, *row.item);
    }
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (!kept[i]) erased.push_back(BagRowKey(rows_[i].number));
    return changes;
}

// Collects writes and removals, commits them together, and only then updates the memory of what
// the file holds. With `all` the whole bag and each kept document are included whatever their
// marks say.
bool LocalServerStore::Save(LocalServerState& state, std::int64_t now, bool all, std::string* why) {
    std::vector<std::pair<std::string, std::string>> documents;
    std::vector<std::string> erased;
    documents.reserve(state.kept().size() + 4);
    documents.emplace_back(kPlayerKey, PlayerText(*state.player));
    documents.emplace_back(kClockKey, nlohmann::json{{"time", now}, {"day", state.day}}.dump());
    // A new code is sealed once (a fresh nonce each time would write it anew every time).
    const std::string& code = state.player->auth_code();
    bool sealedCode = false;
    // Without a key of the right size the code stays out of the file, and `storedCode_` stays as
    // it was.
    if (code != storedCode_ && secretKey_.size() == Engine::ProtectedStore::kKeySize) {
        if (std::optional<std::string> sealed = Engine::ProtectedStore::Seal(secretKey_, kAuthCodeKey, code)) {
            documents.emplace_back(kAuthCodeKey, std::move(*sealed));
            sealedCode = true;
        }
    }
    // The bag: only after a request that looked at it (or until it is kept as rows).
    // After a change named entry by entry (TrackedList::Changed), those entries alone.
    const bool bagNamed = !all && !state.items.used() && bagAsRows_ && !state.items.changed().empty();
    BagChanges bag;
    bool bagLooked = all || state.items.used() || !bagAsRows_;
    if (bagNamed && !DiffNamed(*state.items.Peek(), state.items.changed(), documents, bag)) bagLooked = true;
    if (bagLooked) {
        // The bag is read through Peek so that saving does not move uses(), which would make an
        // index kept beside the list read it again. This result replaces whatever DiffNamed left
        // in `bag`.
        bag = DiffBag(*state.items.Peek(), documents, erased);
        if (!bagAsRows_) {
            // The layout key is written even for an empty bag, and the old array goes in the same
            // commit, so the next start reads the rows.
            documents.emplace_back(kBagLayoutKey, kBagLayoutRows);
            if (store_.HasKey(kBagKey)) erased.emplace_back(kBagKey);
        }
    }
    // A document's members kept by rows are written as rows (those unchanged are not written
    // again); the rows of entries gone are removed.
    std::map<std::string, std::set<std::string>> rowKeys;
    for (const LocalServerState::KeptDocument& document : state.kept()) {
        if (!all && !state.Touched(document.type)) continue;
        const std::string key = DocumentKey(document.name);
        // The set is created even if the document turns out to have no rows; the empty set then
        // replaces the remembered one after the commit.
        std::set<std::string>& rows = rowKeys[key];
        std::string text = SplitRows(key, document.write(state), documents, rows);
        documents.emplace_back(key, std::move(text));
        // Rows known from the load or the last save that the document no longer produces are
        // erased: if entry "7" is gone from "bought", its key is in `held` but not in `rows`.
        if (const auto held = rowKeys_.find(key); held != rowKeys_.end())
            for (const std::string& row : held->second)
                if (!rows.count(row)) erased.push_back(row);
    }
    // This has to follow the loop, because the writers made by KeepAs take their state with Get,
    // which marks it used again.
    state.ClearTouched();

    // Reset first, so that a failed save reports zero counts, not those of the save before.
    lastSave_ = {};
    std::string failed;
    Engine::PreferencesStore::Written written;
    if (!store_.Commit(documents, erased, &failed, &written)) {
        if (why) *why = failed;
        return false;
    }
    lastSave_ = SaveCounts{written.values, written.bytes, bag.written, written.removed};
    if (sealedCode) storedCode_ = code;
    // Only documents written this time are replaced; the others keep the row keys remembered for
    // them.
    for (auto& [key, rows] : rowKeys) rowKeys_[key] = std::move(rows);
    if (bagLooked || bagNamed) {
        bagAsRows_ = true;
        // Carried on even when the newest rows were erased, so numbers do not repeat within a run.
        lastRow_ = bag.lastRow;
        if (bag.replaced) {
            rows_ = std::move(bag.next);
            IndexRows();
        } else {
            for (const auto& [index, seen] : bag.changed) rows_[index].seen = seen;
            for (BagRow& row : bag.added) {
                // The index is taken before the push, when the size equals the place the row is
                // about to get, and before `row` is moved from.
                rowAt_.emplace(row.item.get(), rows_.size());
                rows_.push_back(std::move(row));
            }
        }
    }
    return true;
}

}  // namespace Norvane
