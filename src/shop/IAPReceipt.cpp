/*
 * Holds the store purchases in progress in a vector that is the working copy, and writes the whole
 * set as JSON after each change. Load binds the set to an account and fills it through FromJson;
 * Create leaves it unbound, and Save then does nothing. Match decides which record a completed
 * transaction belongs to, and Update merges into that record. Records are shared pointers, so code
 * that edits one directly must call Save itself.
 */
#include "shop/IAPReceipt.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Norvane {
namespace {

using Json = nlohmann::ordered_json;

// Absent or null leaves `out` as it is, which is empty for a fresh record; only a value of another
// type fails.
bool ReadText(const Json& object, const char* name, std::string& out) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

std::unique_ptr<IAPReceipt> IAPReceipt::Create() { return std::make_unique<IAPReceipt>(); }

std::unique_ptr<IAPReceipt> IAPReceipt::Load(std::int64_t uid) {
    auto set = Create();
    set->records_.emplace(IAP_RECEIPTS, uid);
    Infos read;
    set->records_->Load([&read](const std::string& text) {
        // FromJson appends, so anything an earlier call of this reader collected is dropped first.
        read.clear();
        return text.empty() || FromJson(text, read);
    });
    // The callers are gone: what was bought shows in the standard reward box.
    for (InfoPtr& info : read) info->callback = DefaultRewardCallback();
    set->infos_ = std::move(read);
    return set;
}

void IAPReceipt::Add(InfoPtr info) {
    if (!info) return;
    // The parameter holds its own reference, so adding a record already held moves it to the end
    // instead of destroying it.
    std::erase_if(infos_, [&](const InfoPtr& held) { return held && held->id == info->id; });
    infos_.push_back(std::move(info));
    Save();
}

void IAPReceipt::Remove(const InfoPtr& info) {
    auto it = std::find(infos_.begin(), infos_.end(), info);
    if (it == infos_.end()) return;
    infos_.erase(it);
    Save();
}

IAPReceipt::InfoPtr IAPReceipt::Get(std::string_view id) const {
    for (const InfoPtr& info : infos_)
        if (info && info->id == id) return info;
    return nullptr;
}

IAPReceipt::InfoPtr IAPReceipt::GetByTranId(std::string_view tranId) const {
    if (tranId.empty()) return nullptr;
    for (const InfoPtr& info : infos_)
        if (info && info->tran_id == tranId) return info;
    return nullptr;
}

// With records A {gem6, T3, no transaction} and B {gem6, T4, GPA.1}, GPA.1 gives B although A
// comes first, GPA.2 gives A, and GPA.2 gives null once A is gone.
IAPReceipt::InfoPtr IAPReceipt::Match(std::string_view productId, std::string_view transactionId) const {
    InfoPtr waiting;
    for (const InfoPtr& info : infos_) {
        if (!info || info->id != productId) continue;
        // Without the empty test, an empty id would equal the empty one of a record that has no
        // transaction yet.
        if (!transactionId.empty() && info->transaction_id == transactionId) return info;
        if (!waiting && info->transaction_id.empty() && !info->tran_id.empty()) waiting = info;
    }
    return waiting;
}

bool IAPReceipt::Update(const IAPReceiptInfo& info) {
    InfoPtr held = Match(info.id, info.transaction_id);
    if (!held) return false;
    held->Update(info);
    Save();
    return true;
}

void IAPReceipt::Save() {
    if (records_ && !records_->Save(ToJson()))
        Engine::Log::Error("IAPReceipt: the store purchases of account {} are not saved", records_->uid());
}

std::string IAPReceipt::ToJson() const {
    Json list = Json::array();
    for (const InfoPtr& info : infos_) {
        if (!info) continue;
        Json entry = Json::object();
        entry["id"] = info->id;
        entry["tran_id"] = info->tran_id;
        entry["transaction_id"] = info->transaction_id;
        entry["payload"] = info->payload;
        list.push_back(std::move(entry));
    }
    Json doc = Json::object();
    doc["IAPReceiptInfos"] = std::move(list);
    return doc.dump();
}

bool IAPReceipt::FromJson(const std::string& text, Infos& out) {
    const Json doc = Json::parse(text, nullptr, false);
    if (!doc.is_object()) return false;
    auto list = doc.find("IAPReceiptInfos");
    if (list == doc.end() || list->is_null()) return true;
    if (!list->is_array()) return false;
    // Collected apart, so one bad entry refuses the whole text and leaves `out` untouched.
    Infos read;
    for (const Json& entry : *list) {
        if (!entry.is_object()) return false;
        auto info = std::make_shared<IAPReceiptInfo>();
        if (!ReadText(entry, "id", info->id) || !ReadText(entry, "tran_id", info->tran_id) ||
            !ReadText(entry, "transaction_id", info->transaction_id) || !ReadText(entry, "payload", info->payload))
            return false;
        read.push_back(std::move(info));
    }
    out.insert(out.end(), read.begin(), read.end());
    return true;
}

}  // namespace Norvane
