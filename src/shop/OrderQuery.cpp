/*
 * Keeps an account's unconfirmed channel orders in a vector and writes the whole set as JSON after
 * each change. Create reads the stored set first and then merges in the orders of the device
 * preference, so that duplicates can be recognised. Update and Remove follow an order's progress,
 * while CloseUnpaid drops orders that waited too long. Records are handed out as shared pointers,
 * so a change made through one is stored only at the next Save.
 */
#include "shop/OrderQuery.h"

#include "engine/Log.h"
#include "engine/Preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>

namespace Norvane {
namespace {

using Json = nlohmann::ordered_json;

// An absent text is written as null, not as an empty string, so that the two remain distinct after
// a reload.
Json Text(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

// A text member: absent or null is none, a string is the text; any other value spoils the set.
bool ReadText(const Json& object, const char* name, std::optional<std::string>& out) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) {
        // Clears what `out` held before, so the result depends on the member alone.
        out.reset();
        return true;
    }
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

OrderQuery::OrderQuery(std::int64_t uid) : records_(ORDER_QUERY_RECORDS, uid) {}

std::unique_ptr<OrderQuery> OrderQuery::Create(std::int64_t uid) {
    auto set = std::make_unique<OrderQuery>(uid);
    Infos read;
    set->records_.Load([&read](const std::string& text) {
        // FromJson appends, so anything an earlier call of this reader collected is dropped first.
        read.clear();
        return text.empty() || FromJson(text, read);
    });
    for (InfoPtr& info : read) {
        info->callback = DefaultRewardCallback();
        set->infos_.push_back(std::move(info));
    }
    // Runs after the stored records are in place, because it looks them up to skip orders the
    // account already holds.
    set->TakeOverDeviceOrders();
    return set;
}

void OrderQuery::TakeOverDeviceOrders() {
    if (!Engine::Preferences::HasKey(ORDER_QUERY_RECORDS)) return;
    const std::string text = Engine::Preferences::GetString(ORDER_QUERY_RECORDS);
    Infos device;
    // An empty preference counts as a set without orders; unreadable text returns before the key
    // is deleted and so stays there.
    if (!text.empty() && !FromJson(text, device)) {
        Engine::Log::Error("OrderQuery: the device's pending orders cannot be read; they are left in the preference");
        return;
    }
    for (InfoPtr& info : device) {
        // Orders without a transaction id are kept without a lookup, since Find would match any
        // other record that has none. Because Find searches the growing `infos_`, a T7 listed
        // twice in the device's text is also taken only once.
        if (info->tran_id && Find(info->tran_id)) continue;
        info->callback = DefaultRewardCallback();
        infos_.push_back(std::move(info));
    }
    Save();
    Engine::Preferences::DeleteKey(ORDER_QUERY_RECORDS);
    Engine::Log::Info("OrderQuery: {} pending orders of the device taken over by account {}", device.size(), uid());
}

// Does not look for a record of the same transaction id; Update does that before it adds.
void OrderQuery::Add(InfoPtr info) {
    if (!info) return;
    infos_.push_back(std::move(info));
    Save();
}

void OrderQuery::Remove(const InfoPtr& info) {
    auto it = std::find(infos_.begin(), infos_.end(), info);
    if (it == infos_.end()) return;
    infos_.erase(it);
    Save();
}

void OrderQuery::Save() {
    if (!records_.Save(ToJson())) Engine::Log::Error("OrderQuery: the pending orders of account {} are not saved", uid());
}

// With the limit of 7200 seconds, an order placed at 1000 is kept at 8199 and closed at 8200. Paid
// and decided orders are not touched, however old they are.
std::size_t OrderQuery::CloseUnpaid(std::int64_t now) {
    bool changed = false;
    const std::size_t before = infos_.size();
    std::erase_if(infos_, [&](const InfoPtr& info) {
        if (!info || info->state != OrderQueryInfo::STATE_WAIT_FOR_PAY) return false;
        // A record without a time starts its full waiting period now. `changed` notes this, as the
        // size of the set does not show it and the time must be saved for the wait to count across
        // restarts.
        if (!info->placed) {
            info->placed = now;
            changed = true;
            return false;
        }
        return now - *info->placed >= OrderQueryInfo::kUnpaidSeconds;
    });
    const std::size_t closed = before - infos_.size();
    if (closed > 0) Engine::Log::Info("OrderQuery: {} orders unpaid for too long closed", closed);
    if (changed || closed > 0) Save();
    return closed;
}

// An absent id equals an absent id here, so searching for none gives the first record without a
// transaction id.
OrderQuery::InfoPtr OrderQuery::Find(const std::optional<std::string>& tran_id) const {
    for (const InfoPtr& info : infos_)
        if (info && info->tran_id == tran_id) return info;
    return nullptr;
}

// The texts are overwritten even with absent ones, so a caller must pass on the trade id and
// verification data it wants kept. `placed` is left alone: a known order keeps its time, and a new
// one has none until CloseUnpaid gives it one if it is waiting for payment.
OrderQuery::InfoPtr OrderQuery::Update(const std::optional<std::string>& tran_id,
                                       const std::optional<std::string>& trade_id,
                                       const std::optional<std::string>& ext_info, int state) {
    if (InfoPtr info = Find(tran_id)) {
        info->trade_id = trade_id;
        info->ext_info = ext_info;
        info->state = state;
        Save();
        return info;
    }
    auto info = std::make_shared<OrderQueryInfo>();
    info->tran_id = tran_id;
    info->trade_id = trade_id;
    info->ext_info = ext_info;
    info->state = state;
    info->callback = DefaultRewardCallback();
    Add(info);
    return info;
}

std::string OrderQuery::ToJson() const {
    Json list = Json::array();
    for (const InfoPtr& info : infos_) {
        if (!info) continue;
        Json entry = Json::object();
        entry["id"] = Text(info->id);
        entry["tran_id"] = Text(info->tran_id);
        entry["trade_id"] = Text(info->trade_id);
        entry["ext_info"] = Text(info->ext_info);
        entry["state"] = info->state;
        // Left out when unknown, which reads back as no time.
        if (info->placed) entry["placed"] = *info->placed;
        list.push_back(std::move(entry));
    }
    Json doc = Json::object();
    doc["OrderQueryInfos"] = std::move(list);
    return doc.dump();
}

bool OrderQuery::FromJson(const std::string& text, Infos& out) {
    // With exceptions off, broken text parses to a discarded value, which is not an object and is
    // refused below.
    const Json doc = Json::parse(text, nullptr, false);
    if (!doc.is_object()) return false;
    auto list = doc.find("OrderQueryInfos");
    if (list == doc.end() || list->is_null()) return true;  // a set without records
    if (!list->is_array()) return false;
    // Collected apart, so one bad entry refuses the whole text and leaves `out` untouched.
    Infos read;
    for (const Json& entry : *list) {
        if (!entry.is_object()) return false;
        auto info = std::make_shared<OrderQueryInfo>();
        if (!ReadText(entry, "id", info->id) || !ReadText(entry, "tran_id", info->tran_id) ||
            !ReadText(entry, "trade_id", info->trade_id) || !ReadText(entry, "ext_info", info->ext_info))
            return false;
        // A missing state keeps the record's default, STATE_FAILURE, whereas a null one refuses
        // the set.
        if (auto state = entry.find("state"); state != entry.end()) {
            if (!state->is_number_integer()) return false;
            const auto value = state->get<std::int64_t>();
            // Checked before the narrowing cast: 2147483648 refuses the set instead of turning
            // into some other state.
            if (value < INT32_MIN || value > INT32_MAX) return false;
            info->state = static_cast<int>(value);
        }
        if (auto placed = entry.find("placed"); placed != entry.end() && !placed->is_null()) {
            if (!placed->is_number_integer()) return false;
            info->placed = placed->get<std::int64_t>();
        }
        read.push_back(std::move(info));
    }
    out.insert(out.end(), read.begin(), read.end());
    return true;
}

}  // namespace Norvane
