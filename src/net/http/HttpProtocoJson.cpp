#include "net/http/HttpProtocoJson.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace Norvane {

namespace {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

std::string Dump(const ojson& j) {
    // Texts from the player may hold broken UTF-8; write a replacement character, never throw.
    return j.dump(2, ' ', false, json::error_handler_t::replace);
}

// Reads the members of one JSON object into record fields, keeping the first problem found.
class Fields {
public:
    Fields(const json& object, std::string where, std::string& error)
        : object_(object), where_(std::move(where)), error_(error) {}

    bool Int(const char* key, int& out, bool required = false) {
        std::int64_t wide = out;
        if (!Integer(key, wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), required))
            return false;
        out = static_cast<int>(wide);
        return true;
    }

    bool Integer(const char* key, std::int64_t& out, std::int64_t lo, std::int64_t hi, bool required) {
        const json* v = Find(key, required);
        if (!v) return error_.empty();
        std::int64_t value = 0;
        if (v->is_number_integer()) {
            if (v->is_number_unsigned()) {
                const auto u = v->get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return Fail(key, "is out of range");
                value = static_cast<std::int64_t>(u);
            } else {
                value = v->get<std::int64_t>();
            }
        } else if (v->is_number_float()) {
            const double d = v->get<double>();
            if (!std::isfinite(d) || d != std::floor(d) || d < -9.0e15 || d > 9.0e15) return Fail(key, "is not a whole number");
            value = static_cast<std::int64_t>(d);
        } else {
            return Fail(key, "is not a number");
        }
        if (value < lo || value > hi) return Fail(key, "is out of range");
        out = value;
        return true;
    }

    bool Text(const char* key, std::string& out, bool required = false) {
        const json* v = Find(key, required);
        if (!v) return error_.empty();
        if (v->is_string()) {
            out = v->get<std::string>();
            return true;
        }
        // A whole number where a text belongs reads as its decimal text (a switch sent as 1).
        if (v->is_number_integer()) {
            out = v->dump();
            return true;
        }
        return Fail(key, "is not a text");
    }

    // The member as an object or array of the wanted kind; null when absent (error set when
    // required or of another kind).
    const json* Object(const char* key, bool required) {
        const json* v = Find(key, required);
        if (v && !v->is_object()) {
            Fail(key, "is not an object");
            return nullptr;
        }
        return v;
    }
    const json* Array(const char* key, bool required) {
        const json* v = Find(key, required);
        if (v && !v->is_array()) {
            Fail(key, "is not a list");
            return nullptr;
        }
        return v;
    }

    bool ok() const { return error_.empty(); }
    const std::string& where() const { return where_; }

private:
    const json* Find(const char* key, bool required) {
        auto it = object_.find(key);
        if (it == object_.end() || it->is_null()) {
            if (required) Fail(key, "is missing");
            return nullptr;
        }
        return &*it;
    }
    bool Fail(const char* key, const char* what) {
        if (error_.empty()) error_ = where_ + ": \"" + key + "\" " + what;
        return false;
    }

    const json& object_;
    std::string where_;
    std::string& error_;
};

bool ParseObject(std::string_view body, json& out, const char* what, std::string& error) {
    out = json::parse(body.begin(), body.end(), nullptr, false);
    if (out.is_discarded()) {
        error = std::string(what) + ": the body is not JSON";
        return false;
    }
    if (!out.is_object()) {
        error = std::string(what) + ": the body is not a JSON object";
        return false;
    }
    return true;
}

// Reads every element of a list member with `one`; each element must be an object.
template <class T, class Fn>
bool ReadList(Fields& f, const char* key, bool required, std::vector<T>& out, std::string& error, Fn one) {
    const json* list = f.Array(key, required);
    if (!list) return f.ok();
    std::vector<T> items;
    items.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& element = (*list)[i];
        const std::string where = f.where() + "." + key + "[" + std::to_string(i) + "]";
        if (!element.is_object()) {
            error = where + " is not an object";
            return false;
        }
        Fields ef(element, where, error);
        T item;
        if (!one(ef, item)) return false;
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

}  // namespace

// ---- writing ----

std::string HttpProtocoJson::Write(const HttpProtoco::purchase_receipt_info& r) {
    ojson j;
    j["tran_id"] = r.tran_id;
    j["trade_id"] = r.trade_id;
    j["ext_info"] = r.ext_info;
    j["sign"] = r.sign;
    return Dump(j);
}

std::string HttpProtocoJson::Write(const HttpProtoco::feedback_topics_req& r) {
    ojson j;
    j["uid"] = r.uid;
    return Dump(j);
}

std::string HttpProtocoJson::Write(const HttpProtoco::feedback_newtopics_req& r) {
    ojson j;
    j["uid"] = r.uid;
    j["fb_type"] = r.fb_type;
    j["fb_title"] = r.fb_title;
    j["fb_content"] = r.fb_content;
    j["status"] = r.status;
    j["login_type"] = r.login_type;
    j["channel_id"] = r.channel_id;
    j["os"] = r.os;
    j["version"] = r.version;
    j["model"] = r.model;
    j["imei"] = r.imei;
    j["open_id"] = r.open_id;
    return Dump(j);
}

std::string HttpProtocoJson::Write(const HttpProtoco::feedback_detail_req& r) {
    ojson j;
    j["fd_id"] = r.fd_id;
    return Dump(j);
}

std::string HttpProtocoJson::Write(const HttpProtoco::feedback_reply_req& r) {
    ojson j;
    j["fd_id"] = r.fd_id;
    j["fb_type"] = r.fb_type;
    j["fb_content"] = r.fb_content;
    j["status"] = r.status;
    j["gm_id"] = r.gm_id;
    return Dump(j);
}

// ---- reading ----

bool HttpProtocoJson::Read(std::string_view body, HttpProtoco::server_data& out, std::string& error) {
    error.clear();
    json doc;
    if (!ParseObject(body, doc, "server list", error)) return false;
    Fields f(doc, "server list", error);
    HttpProtoco::server_data r;
    if (!(f.Int("code", r.code, true) && f.Text("msg", r.msg) && f.Text("notice_url", r.notice_url) &&
          f.Text("hotfit", r.hotfit) && f.Text("hotfix_version", r.hotfix_version)))
        return false;
    // A refusal ("code" not 0) needs only its message; a valid list needs its switches and servers.
    const bool valid = r.code == 0;

    if (const json* s = f.Object("settings", valid)) {
        Fields sf(*s, "server list.settings", error);
        if (!(sf.Text("valid", r.settings.valid) && sf.Text("release", r.settings.release) &&
              sf.Text("id_verify_real_type", r.settings.id_verify_real_type) &&
              sf.Text("use_hotfit", r.settings.use_hotfit) &&
              sf.Text("use_proto_encrypt", r.settings.use_proto_encrypt)))
            return false;
    }
    if (!f.ok()) return false;

    if (const json* u = f.Object("update_info", false)) {
        Fields uf(*u, "server list.update_info", error);
        if (!uf.Text("update_url", r.update_info.update_url)) return false;
    }
    if (!f.ok()) return false;

    if (!ReadList(f, "server_list", valid, r.server_list, error, [](Fields& e, HttpProtoco::server_info& s) {
            std::int64_t port = 0;
            if (!(e.Text("name", s.name) && e.Text("host", s.host, true) && e.Integer("port", port, 1, 65535, true) &&
                  e.Int("state", s.state) && e.Text("state_desc", s.state_desc)))
                return false;
            s.port = static_cast<int>(port);
            return true;
        }))
        return false;

    out = std::move(r);
    return true;
}

bool HttpProtocoJson::Read(std::string_view body, HttpProtoco::notice_history& out, std::string& error) {
    error.clear();
    json doc;
    if (!ParseObject(body, doc, "notice history", error)) return false;
    Fields f(doc, "notice history", error);
    HttpProtoco::notice_history r;
    if (!f.Int("ret", r.ret, true)) return false;
    if (!ReadList(f, "data", false, r.data, error, [](Fields& e, HttpProtoco::notice_history_data& n) {
            return e.Int("id", n.id) && e.Text("content", n.content) && e.Text("from_dt", n.from_dt) &&
                   e.Text("to_dt", n.to_dt);
        }))
        return false;
    out = std::move(r);
    return true;
}

bool HttpProtocoJson::Read(std::string_view body, HttpProtoco::feedback_topics_rsp& out, std::string& error) {
    error.clear();
    json doc;
    if (!ParseObject(body, doc, "feedback topics", error)) return false;
    Fields f(doc, "feedback topics", error);
    HttpProtoco::feedback_topics_rsp r;
    if (!f.Int("ret", r.ret, true)) return false;
    if (!ReadList(f, "data", false, r.data, error, [](Fields& e, HttpProtoco::feedback_topics_data& t) {
            return e.Int("fb_id", t.fb_id) && e.Int("fb_type", t.fb_type) && e.Int("status", t.status) &&
                   e.Text("fb_title", t.fb_title) && e.Text("fb_content", t.fb_content) && e.Text("dt", t.dt);
        }))
        return false;
    out = std::move(r);
    return true;
}

bool HttpProtocoJson::Read(std::string_view body, HttpProtoco::feedback_detail_rsp& out, std::string& error) {
    error.clear();
    json doc;
    if (!ParseObject(body, doc, "feedback detail", error)) return false;
    Fields f(doc, "feedback detail", error);
    HttpProtoco::feedback_detail_rsp r;
    if (!f.Int("ret", r.ret, true)) return false;
    if (!ReadList(f, "data", false, r.data, error, [](Fields& e, HttpProtoco::feedback_detail_data& d) {
            return e.Int("fd_id", d.fd_id) && e.Int("fd_type", d.fd_type) && e.Int("gm_id", d.gm_id) &&
                   e.Text("content", d.content) && e.Text("dt", d.dt);
        }))
        return false;
    out = std::move(r);
    return true;
}

}  // namespace Norvane
