#pragma once
// How a feature plugs its requests into the local game server: one file localserver/<Feature>.cpp
// that registers itself with NORVANE_SERVER_MODULE and, when the server starts, loads its sample
// data and sets its handlers. Nothing else is edited: the library is linked whole, so every
// module in it registers in every program and test that links the server.
//
//   // localserver/Items.cpp
//   #include "localserver/ServerModule.h"
//   #include "localserver/LocalServerState.h"
//   #include "protocol/SprotoType/PGetPackage.h"
//
//   NORVANE_SERVER_MODULE(Items, setup) {
//       setup.Handle<SprotoType::PGetPackage>([](const SprotoType::PGetPackage::request&, Norvane::LocalServerCall& call) {
//           SprotoType::PGetPackage::response rsp;
//           rsp.set_result(0);
//           rsp.set_items(call.state().items);
//           return rsp;
//       });
//   }
//
// A handler gets the decoded request and the call (the state, the server's time, pushes, an
// error answer) and returns the response record; the server sends it as the reply. A protocol without a response
// record takes a handler that returns nothing (the reply is the header alone); one without a
// request record takes a handler of the call alone. Handlers run on the server's thread, one at
// a time. A request that no module handles is refused (result 1, the error table's "unknown
// error") with one warning naming the protocol.
//
// The server's time is call.now() (ServerClock.h), never the machine's clock: in the program and
// the tests it is the game's clock. State that changes with the days (a daily count, today's
// sign-in) is reset by the module's EveryDay function, state that moves with time (energy
// recovering) by its AsTimeGoes function; both run before the request's handler.
#include "localserver/KeptState.h"
#include "localserver/LocalServerState.h"
#include "sproto/Record.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Norvane {

class LocalGameServer;
class LocalServerState;

// One request being answered (or one HTTP request being served).
class LocalServerCall {
public:
    LocalServerCall(LocalGameServer& server, LocalServerState& state, int connection, int tag);
    // Sends the pushes not yet sent (SendPushes).
    ~LocalServerCall();
    LocalServerCall(const LocalServerCall&) = delete;
    LocalServerCall& operator=(const LocalServerCall&) = delete;

    LocalServerState& state() { return state_; }
    // The tag of the request (0 for an HTTP request).
    int tag() const { return tag_; }
    // The port of the game protocol (for server lists).
    int gamePort() const;

    // The server's time of this request (ServerClock.h; one reading for the whole request) and
    // its day in the server's zone.
    std::int64_t now() const { return now_; }
    std::int64_t today() const;
    // Moves the server's time forward to `seconds` (a GM time command); the days that turned
    // over meanwhile are turned for this call at once (EveryDay), before it goes on.
    void MoveTimeTo(std::int64_t seconds);

    // Pushes a server request of protocol P (a push such as PUpdatePlayerData) to the client
    // that made the call; from an HTTP request, to every client. It goes out after the reply,
    // and only once what the call changed is kept: the server holds the call's pushes until its
    // store has the change (SendPushes) and drops them when the store refused it (DropPushes).
    template <class P>
    void Push(const typename P::request& record) {
        PushRecord(P::Tag, std::make_shared<typename P::request>(record));
    }
    void PushRecord(int tag, std::shared_ptr<sproto::Record> record);
    // The same push, but ahead of the reply on the connection of the call, for a record the
    // client reads when the reply comes (a finished reading's card, which the result page the
    // reply opens shows). From an HTTP request or outside a connection it is an ordinary push.
    template <class P>
    void PushBeforeReply(const typename P::request& record) {
        auto copy = std::make_shared<typename P::request>(record);
        if (connection_ < 0) return PushRecord(P::Tag, std::move(copy));
        early_.emplace_back(P::Tag, std::move(copy));
    }
    // The pushes that go ahead of the reply, in order (the server writes them).
    const std::vector<std::pair<int, std::shared_ptr<sproto::Record>>>& early() const { return early_; }
    // Sends the pushes held so far (after the reply of this call); a push made later is held
    // again until the next SendPushes or the end of the call.
    void SendPushes();
    // Forgets every push of the call, those ahead of the reply too.
    void DropPushes();

    // Answers with this error code (and text) in the packet header and no record; the handler's
    // return value is then dropped.
    void Fail(int result, std::string errMsg = {});
    // Sends no reply at all (the client's watchdog then resends).
    void NoReply();

    bool replies() const { return reply_; }
    int result() const { return result_; }
    const std::string& errMsg() const { return errMsg_; }

private:
    friend class LocalGameServer;
    LocalGameServer& server_;
    LocalServerState& state_;
    int connection_;
    int tag_;
    std::int64_t now_;
    bool quiet_ = false;  // pushes are dropped (the turn of a day at the login)
    bool reply_ = true;
    int result_ = 0;
    std::string errMsg_;
    std::vector<std::pair<int, std::shared_ptr<sproto::Record>>> early_;
    std::vector<std::pair<int, std::shared_ptr<sproto::Record>>> pushes_;  // held until SendPushes
};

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
        LocalServerState::KeptDocument document{
            module_, std::type_index(typeid(T)),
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

// The modules linked into the program, by name.
class ServerModules {
public:
    using SetupFunction = void (*)(LocalServerSetup&);
    struct Entry {
        std::string name;
        SetupFunction setup;
    };
    // Called by NORVANE_SERVER_MODULE during static initialisation; returns true.
    static bool Add(const char* name, SetupFunction setup);
    // Sorted by name (so the start order does not depend on the link order).
    static std::vector<Entry> All();
};

}  // namespace Norvane

// Defines and registers a module: NORVANE_SERVER_MODULE(Items, setup) { ...setup.Handle... }
#define NORVANE_SERVER_MODULE(Name, setupParam)                                                          \
    static void NorvaneServerModule_##Name(::Norvane::LocalServerSetup& setupParam);                     \
    namespace {                                                                                          \
    [[maybe_unused]] const bool norvane_server_module_##Name =                                           \
        ::Norvane::ServerModules::Add(#Name, &NorvaneServerModule_##Name);                               \
    }                                                                                                    \
    static void NorvaneServerModule_##Name(::Norvane::LocalServerSetup& setupParam)
