#pragma once
// What the local server keeps of a feature between runs: a module names the members of its state
// that play changes (not what it reads from its sample data), and the server writes them, as one
// JSON document per module, into the player's store after every request that used the state, and
// reads them back at the start over what the sample data set up.
//
//   struct MailState { sproto::RecordList<MailData> mails; sproto::RecordList<ItemData> reward; };
//   setup.Keep<MailState>([](Norvane::KeptFields& kept, MailState& s) { kept("mails", s.mails); });
//
// A member is a number, a boolean, a string, a wire record (as a shared_ptr, null kept as null),
// a standard container (vector, map, set, pair) of these, or a type with nlohmann to_json and
// from_json of its own. A map that grows with play is kept by rows (kept.Rows("orders", s.orders)),
// so a change writes its entry, not the whole map. A member missing from a stored document keeps what the sample data gave
// it; one that does not read keeps it too and is reported.
#include "localserver/RecordJson.h"
#include "sproto/Record.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace nlohmann {

// Wire records as RecordJson writes them.
template <class R>
struct adl_serializer<R, std::enable_if_t<std::is_base_of_v<sproto::Record, R>>> {
    static void to_json(json& j, const R& record) { j = Norvane::RecordJson::ToJson(record); }
    static void from_json(const json& j, R& record) {
        std::string error;
        if (!Norvane::RecordJson::FromJson(j, record, &error)) throw std::runtime_error(error);
    }
};

// Shared values (records, record lists): null for none, a fresh value when read.
template <class T>
struct adl_serializer<std::shared_ptr<T>> {
    static void to_json(json& j, const std::shared_ptr<T>& value) {
        if (value) j = *value;
        else j = nullptr;
    }
    static void from_json(const json& j, std::shared_ptr<T>& value) {
        if (j.is_null()) {
            value = nullptr;
            return;
        }
        auto read = std::make_shared<T>();
        j.get_to(*read);
        value = std::move(read);
    }
};

}  // namespace nlohmann

namespace Norvane {

// Names the kept members of a state, for writing them into a document or reading them from one.
class KeptFields {
public:
    // Writes into `out` (an object).
    explicit KeptFields(nlohmann::json& out) : out_(&out) {}
    // Reads from `in`.
    explicit KeptFields(const nlohmann::json& in) : in_(&in) {}

    template <class T>
    KeptFields& operator()(const char* name, T& value) {
        if (out_) {
            (*out_)[name] = value;
            return *this;
        }
        if (!in_->is_object()) return *this;
        const auto it = in_->find(name);
        if (it == in_->end()) return *this;
        try {
            T read{};
            it->get_to(read);
            value = std::move(read);
        } catch (const std::exception& e) {
            if (!errors_.empty()) errors_ += "; ";
            errors_ += std::string(name) + ": " + e.what();
        }
        return *this;
    }

    // A map member kept as one row per entry: the store writes the rows of entries that changed
    // or are new and removes those of entries gone, not the whole map (LocalServerStore.h), for
    // a member that grows with play, such as the shop's orders. Reads a map kept whole too (an
    // older store's).
    template <class T>
    KeptFields& Rows(const char* name, std::map<std::string, T>& value) {
        if (out_) {
            (*out_)[name] = nlohmann::json{{kRowsMark, value}};
            return *this;
        }
        if (!in_->is_object()) return *this;
        const auto it = in_->find(name);
        if (it == in_->end()) return *this;
        const bool rows = it->is_object() && it->contains(kRowsMark);
        try {
            std::map<std::string, T> read;
            (rows ? it->at(kRowsMark) : *it).get_to(read);
            value = std::move(read);
        } catch (const std::exception& e) {
            if (!errors_.empty()) errors_ += "; ";
            errors_ += std::string(name) + ": " + e.what();
        }
        return *this;
    }
    // The member of a document that holds a map kept by rows ({"$rows": {key: entry, ...}}); in
    // the store the document holds {"$rows": true} and each entry is a row of its own.
    static constexpr const char* kRowsMark = "$rows";

    // The members that did not read, with the reasons ("" when all did).
    const std::string& errors() const { return errors_; }

private:
    nlohmann::json* out_ = nullptr;
    const nlohmann::json* in_ = nullptr;
    std::string errors_;
};

}  // namespace Norvane
