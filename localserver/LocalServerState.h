#pragma once
// What the local game server keeps of the player: the player record (with the characters in it),
// the bag, and one state object per feature that needs more. The sample data under the server's
// data folder fills the player and the bag when the server starts; handlers change them as a real
// server would, so a later request sees what an earlier one did. With a store (the program's data
// folder) the player, the bag and what each module keeps of its state (KeptState.h) are written
// after every request and read back at the next start; without one every start begins from the
// sample data.
//
//   struct ShopState { std::map<int, int> bought; };        // in localserver/modules/Shop.cpp
//   ShopState& shop = call.state().Get<ShopState>();         // made empty on first use
//
// Handlers run one at a time with the state locked; outside a handler (a test) use
// LocalGameServer::WithState.
#include "sproto/Types.h"

#include <cstdint>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace SprotoType {
class PlayerData;
class ItemData;
}  // namespace SprotoType

namespace Norvane {

// A shared record list that notes whether it was used since the mark was last cleared, so that
// the store looks at it only after a request that did (the bag of a player who holds thousands
// of things is not compared after every heartbeat). Every way in marks it; Peek does not.
//
// A change made through Peek is named with Changed (an entry changed in place, or appended at the
// end): the store then writes those entries alone. Any other way in may have changed anything, so
// after one the store compares the whole list, and uses() moves on, so that an index kept beside
// the list knows to read it again.
template <class T>
class TrackedList {
public:
    using List = sproto::RecordList<T>;
    using Vector = std::vector<std::shared_ptr<T>>;

    explicit TrackedList(List list) : list_(std::move(list)) {}
    TrackedList(const TrackedList&) = delete;
    TrackedList& operator=(const TrackedList&) = delete;

    // Replaces the list (never null afterwards).
    TrackedList& operator=(List list) {
        MarkUsed();
        list_ = list ? std::move(list) : std::make_shared<Vector>();
        return *this;
    }
    Vector& operator*() {
        MarkUsed();
        return *list_;
    }
    Vector* operator->() {
        MarkUsed();
        return list_.get();
    }
    // The shared list itself (a reply that carries it).
    operator List() {
        MarkUsed();
        return list_;
    }

    // The list without marking it used.
    const List& Peek() const { return list_; }
    bool used() const { return used_; }
    void MarkUsed() {
        used_ = true;
        ++uses_;
    }
    void ClearUsed() {
        used_ = false;
        changed_.clear();
    }
    // How many times a way in that marks the list was taken (never goes back).
    std::uint64_t uses() const { return uses_; }

    // `entry`, of the list, was changed in place or appended at its end through Peek.
    void Changed(const std::shared_ptr<T>& entry) { changed_.push_back(entry); }
    // The entries named by Changed since the mark was last cleared, in the order named (an entry
    // may be named more than once).
    const std::vector<std::shared_ptr<T>>& changed() const { return changed_; }

private:
    List list_;
    bool used_ = false;
    std::uint64_t uses_ = 0;
    std::vector<std::shared_ptr<T>> changed_;
};

class LocalServerState {
public:
    LocalServerState();

    // The player record: never null. Its characters are player->characters().
    std::shared_ptr<SprotoType::PlayerData> player;
    // The bag: never null. A look at it marks it used (TrackedList).
    TrackedList<SprotoType::ItemData> items;
    // The day of the server's zone (ServerCalendar::DayNumber) whose turn the modules last ran; 0 until
    // the server has started.
    std::int64_t day = 0;

    // A feature's own state, default-constructed on first use and kept for the run.
    template <class T>
    T& Get() {
        const std::type_index type(typeid(T));
        touched_.insert(type);
        std::shared_ptr<void>& slot = features_[type];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // The same without marking it used, for a look that changes nothing (a state about to be
    // changed is taken with Get, so that it is stored).
    template <class T>
    T& Peek() {
        std::shared_ptr<void>& slot = features_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // A document of kept state (KeptState.h): the feature state it belongs to, how it is written
    // as JSON text and how such text is read back (the reasons when some of it did not read).
    struct KeptDocument {
        std::string name;
        std::type_index type;
        std::function<std::string(LocalServerState&)> write;
        std::function<std::string(LocalServerState&, std::string_view text)> read;
    };
    // False when a document of that name is kept already.
    bool Keep(KeptDocument document);
    const std::vector<KeptDocument>& kept() const { return kept_; }

    // Whether a feature state was used since the last ClearTouched (a document worth writing).
    bool Touched(std::type_index type) const { return touched_.count(type) > 0; }
    // Also clears the bag's mark of use.
    void ClearTouched() {
        touched_.clear();
        items.ClearUsed();
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> features_;
    std::unordered_set<std::type_index> touched_;
    std::vector<KeptDocument> kept_;
};

}  // namespace Norvane
