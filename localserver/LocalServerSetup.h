#pragma once
// What a module of the local game server sees while the server starts (LocalServerSetup): where
// to put its handlers, routes, turns of the day and steps of time, the state it keeps, and its
// sample data; and the forms in which the server keeps those handlers. How modules are written:
// ServerModule.h.
#include "localserver/KeptState.h"
#include "localserver/LocalServerCall.h"
#include "localserver/LocalServerState.h"
#include "sproto/Record.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Norvane {

class LocalGameServer;

// A handler as the server keeps it: the decoded request (null for a protocol without request
// record) in, the response record out (null: the header alone).
using LocalServerHandler = std::function<std::shared_ptr<sproto::Record>(const sproto::Record* request, LocalServerCall& call)>;

struct LocalHttpRequest {
    std::string method;
    std::string path;  // no query
    std::string body;
    std::multimap<std::string, std::string> params;  // query and form values
    // The first value of a parameter, or "".
    std::string Param(const std::string& name) const;
};

struct LocalHttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

using LocalHttpHandler = std::function<LocalHttpReply(const LocalHttpRequest& request, LocalServerCall& call)>;

// A module's part in the turn of a day: `days` midnights have passed since it last ran (1 after a
// night, more after days without play).
using LocalDayTurn = std::function<void(LocalServerCall& call, int days)>;
// A module's part in the passing of time: brings what moves with time up to call.now().
using LocalTimeStep = std::function<void(LocalServerCall& call)>;

namespace detail {

template <class P>
concept HasRequest = requires { typename P::request; };
template <class P>
concept HasResponse = requires { typename P::response; };

// Wraps a typed handler into the server's form.
template <class P, class F>
LocalServerHandler TypedHandler(F fn) {
    return [fn = std::move(fn)](const sproto::Record* request, LocalServerCall& call) -> std::shared_ptr<sproto::Record> {
        auto run = [&]() -> decltype(auto) {
            if constexpr (HasRequest<P>) {
                // A protocol whose request the table does not register arrives without a record.
                const typename P::request none;
                return fn(request ? *static_cast<const typename P::request*>(request) : none, call);
            } else {
                return fn(call);
            }
        };
        if constexpr (HasResponse<P>) {
            auto response = std::make_shared<typename P::response>(run());
            return response;
        } else {
            run();
            return nullptr;
        }
    };
}

}  // namespace detail

// What a module sees while the server starts: where to put its handlers and routes, the state,
// and its sample data.
class LocalServerSetup {
public:
    LocalServerSetup(LocalGameServer& server, LocalServerState& state, std::string module);

    // The handler of protocol P (see the top of the file).
    template <class P, class F>
    void Handle(F fn) {
        HandleTag(P::Tag, detail::TypedHandler<P>(std::move(fn)));
    }
    void HandleTag(int tag, LocalServerHandler handler);
    // An HTTP route, by exact path, any method.
    void Http(std::string path, LocalHttpHandler handler);
    // Runs `fn` when the server's day has turned over (at midnight of the server's zone), once
    // for all the days that passed: before the first request of the new day is handled (a
    // heartbeat comes every half minute), on that request's call, so what it pushes goes to that
    // client. The day the turn last ran for is kept in the player's store, so days that pass
    // while the program is stopped are turned at the next start's first request. Modules run in
    // name order.
    void EveryDay(LocalDayTurn fn);
    // Runs `fn` before every request is handled (after the day's turn): for state that moves with
    // time, such as energy recovering, which it brings up to call.now() and pushes when changed.
    void AsTimeGoes(LocalTimeStep fn);

    LocalServerState& state() { return state_; }
    // The server's time while it starts (ServerClock.h).
    std::int64_t now() const;
    const std::string& module() const { return module_; }
    const LocalGameServer& server() const { return server_; }

    // Keeps the members of the feature's state T that play changes, as the document of this
    // module in the player's store (KeptState.h): `fields(KeptFields&, T&)` names each of them.
    template <class T, class F>
    void Keep(F fields) {
        KeepAs<T>(module_, std::move(fields));
    }
    // The same, under another document name than the module's: for a module renamed after
    // players' stores came to hold its document under the earlier name.
    template <class T, class F>
    void KeepAs(std::string document_name, F fields) {
        LocalServerState::KeptDocument document{
            std::move(document_name), std::type_index(typeid(T)),
            [fields](LocalServerState& state) {
                nlohmann::json doc = nlohmann::json::object();
                KeptFields out(doc);
                fields(out, state.Get<T>());
                return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            },
            [fields](LocalServerState& state, std::string_view text) -> std::string {
                const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
                if (!doc.is_object()) return "not a JSON object";
                KeptFields in(doc);
                fields(in, state.Get<T>());
                return in.errors();
            }};
        if (!state_.Keep(std::move(document))) Fail("keeps its state twice");
    }

    // Sample data from the server's data folder (content/Server/...): a file holding one record
    // as a JSON object, or a list of records as a JSON array of objects, named by the wire fields
    // (localserver/RecordJson.h). A missing or wrong file is an error that names the file and the
    // value, and the server does not start: sample data is checked by every test that starts it.
    template <class R>
    std::shared_ptr<R> LoadRecord(std::string_view file) {
        auto record = std::make_shared<R>();
        return LoadRecordInto(file, *record) ? record : std::make_shared<R>();
    }
    template <class R>
    sproto::RecordList<R> LoadList(std::string_view file) {
        auto list = std::make_shared<std::vector<std::shared_ptr<R>>>();
        std::vector<std::shared_ptr<sproto::Record>> records;
        if (LoadListInto(file, [] { return std::shared_ptr<sproto::Record>(std::make_shared<R>()); }, records))
            for (auto& r : records) list->push_back(std::static_pointer_cast<R>(std::move(r)));
        return list;
    }
    // The file's text (for data that is not a record, such as the server list); "" when missing
    // (an error, as above).
    std::string LoadText(std::string_view file);
    // The text of the client's table file of that container ("RewardTable": Data/Table/RewardTable.json
    // of the content the data folder belongs to); "" when missing or empty (an error, as above).
    // The one path of the table readers of ClientTables.h (LoadClientTable, ClientTableRows),
    // through which modules read their rows: never parsed by hand.
    std::string LoadTableText(std::string_view container);
    // The text of a file of the client's content (the content folder of that Data/Table), such as
    // a story's article ("Data/Article/1/3101.json"); "" when the file is not there, which is no
    // error: for content a module reads where it exists.
    std::string LoadClientContent(std::string_view path);
    // Marks the start as failed with a reason (for checks of the module's own).
    void Fail(const std::string& reason);

    bool LoadRecordInto(std::string_view file, sproto::Record& out);
    bool LoadListInto(std::string_view file, std::shared_ptr<sproto::Record> (*make)(),
                      std::vector<std::shared_ptr<sproto::Record>>& out);

private:
    LocalGameServer& server_;
    LocalServerState& state_;
    std::string module_;
};

}  // namespace Norvane
