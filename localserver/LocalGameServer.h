#pragma once
// The game server the program plays against when no server is configured, and the one the
// end-to-end tests and benchmarks use: the game protocol over TCP on 127.0.0.1 (framing, codec
// and the server's side of the message cipher) and an HTTP service for the server list and the
// other web requests, both on free ports. It holds the player's state for the run
// (LocalServerState) and answers with the handlers of its modules, one per feature
// (localserver/modules/<Feature>.cpp, see ServerModule.h), from sample data under the server's data
// folder (content/Server/ by default). Given a store file, it keeps that state for the player
// between runs (LocalServerStore.h). Its time is its clock (ServerClock.h): the wall clock, or
// the game's clock once it is told to follow one (clock().Follow), as the program and the tests
// do when they own the client's clock.
//
//   LocalGameServer server;
//   if (!server.Start()) return;                 // a module's data is broken, or no port
//   client.serverList = server.HttpUrl(LocalGameServer::kServerListPath);
//   ...
//   server.CountOf<SprotoType::PLogin>();        // what arrived
//   server.WithState([](LocalServerState& s) { s.player->set_gold(5); });
//
// The cipher request is answered here with a fresh session cipher per connection; every other
// request goes to its module's handler. The server runs on threads of its own; its handlers run
// one at a time.
#include "localserver/ServerClock.h"
#include "localserver/LocalServerSetup.h"
#include "protocol/ServerFrames.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Norvane {

class LocalServerState;
class LocalServerStore;

class LocalGameServer {
public:
    // Where the client asks for the server list.
    static constexpr std::string_view kServerListPath = "/paycenter/serverlist";

    struct Options {
        Options() = default;
        explicit Options(std::string data, std::string store = {}, std::string tables = {})
            : dataFolder(std::move(data)), storeFile(std::move(store)), tableFolder(std::move(tables)) {}
        // The sample data; empty: "Server" in the application's content folder.
        std::string dataFolder;
        // The player's store (a SQLite file, LocalServerStore.h): read at the start, written
        // after every request. Empty: the state lives for the run only. A store that cannot be
        // written stops the start.
        std::string storeFile;
        // The device key file that seals the player's secrets in the store (the login's
        // authorisation code; engine/ProtectedStorage.h); empty: "device.key" beside the store
        // file, the key of the program's own protected store.
        std::string keyFile;
        // The client's tables that some rules read (ClientTables.h); empty: Data/Table of the
        // content folder the data folder is in (<dataFolder>/../Data/Table).
        std::string tableFolder;
        // The announcement page the server list names (notice_url); empty: the sample data's.
        std::string noticeUrl;
    };

    LocalGameServer();
    explicit LocalGameServer(Options options);
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    // Loads the sample data, sets up every module, reads the store and listens. False (the
    // reason logged and in failure()) when the data is broken, two modules claim one protocol,
    // the store cannot be opened for writing or no port is free.
    bool Start();
    void Stop();
    bool running() const;
    // Replies or pushes are made but not yet handed to a connection's socket (tests pace game
    // time on it, so a push on its way is not outrun).
    bool OutputPending() const;
    const std::string& failure() const { return failure_; }

    // The error code of a request whose changes the store refused to keep (the ErrorCode row
    // that tells the player so).
    static constexpr int kNotKept = 60;
    // Why the store refused to keep what a request changed ("cannot keep the player in PATH:
    // ..."); empty while it has kept everything. That request was refused with kNotKept and
    // none of its pushes went out; from then on every request is refused so, since what the
    // server holds is no longer what its store holds (any thread).
    std::string keepFailure() const;

    int gamePort() const;
    int httpPort() const;
    // "http://127.0.0.1:<httpPort>" followed by the path.
    std::string HttpUrl(std::string_view path) const;
    const std::string& dataFolder() const { return dataFolder_; }
    const std::string& storeFile() const { return storeFile_; }
    const std::string& tableFolder() const { return tableFolder_; }
    const std::string& noticeUrl() const { return noticeUrl_; }

    // The server's time (ServerClock.h). It lives as long as the server, across Stop and Start.
    ServerClock& clock() { return clock_; }
    const ServerClock& clock() const { return clock_; }

    // The modules that were set up, by name, and the protocols each answers.
    struct ModuleInfo {
        std::string name;
        std::vector<int> tags;
        std::vector<std::string> routes;
    };
    std::vector<ModuleInfo> Modules() const;

    // Replaces the handler of a protocol while the server runs (tests).
    template <class P, class F>
    void Handle(F fn) {
        SetHandler(P::Tag, detail::TypedHandler<P>(std::move(fn)));
    }
    void SetHandler(int tag, LocalServerHandler handler);
    // The handler a protocol has now (null when none), so that a test that replaces it for a
    // while can put it back with SetHandler.
    LocalServerHandler HandlerOf(int tag) const;

    // Runs f with the state locked (no handler runs meanwhile) and returns what it returns; what
    // f changed is stored as a request's changes are.
    template <class F>
    auto WithState(F&& f) {
        std::lock_guard lock(stateLock_);
        struct SaveAfter {
            LocalGameServer& server;
            ~SaveAfter() { server.SaveState(); }
        } save{*this};
        return f(*state_);
    }

    // Pushes a server request to one connection (-1: every connection).
    void PushTo(int connection, int tag, std::shared_ptr<sproto::Record> record);
    template <class P>
    void Push(const typename P::request& record) {
        PushTo(-1, P::Tag, std::make_shared<typename P::request>(record));
    }
    // Closes every client connection (tests of reconnects).
    void CloseConnections();

    // What has arrived: the last requests (at most kKeptRequests, oldest first) and the counts
    // per protocol since the start.
    static constexpr std::size_t kKeptRequests = 2000;
    std::vector<ClientFrame> Received() const;
    std::size_t CountOf(int tag) const;
    template <class P>
    std::size_t CountOf() const {
        return CountOf(P::Tag);
    }
    // The request of the last call of P, or null.
    template <class P>
    std::shared_ptr<const typename P::request> LastRequest() const {
        return std::static_pointer_cast<const typename P::request>(LastRecord(P::Tag));
    }
    std::size_t HttpCount(std::string_view path) const;
    // What the store wrote after the last request (LocalServerStore::SaveCounts; all zero
    // without a store), for the benchmarks.
    struct WriteCounts {
        std::size_t values = 0, bytes = 0, bagRows = 0, removed = 0;
    };
    WriteCounts LastWrite() const;
    int connectionCount() const;

    struct Impl;

private:
    friend class LocalServerSetup;
    friend class LocalServerCall;
    std::shared_ptr<const sproto::Record> LastRecord(int tag) const;
    // Writes what the last request or WithState changed to the store (state locked); false with
    // keepFailure() set when the store refused it.
    bool SaveState();
    // Turns the days that passed and moves the timed state up to the call's time (state locked).
    void CatchUp(LocalServerCall& call);
    bool LoadFile(std::string_view module, std::string_view file, std::string& text);
    // What a module registers while the server starts (LocalServerSetup): a second handler of a
    // protocol or route fails the start.
    void AddHandler(const std::string& module, int tag, LocalServerHandler handler);
    void AddRoute(const std::string& module, std::string path, LocalHttpHandler handler);
    void AddDayTurn(const std::string& module, LocalDayTurn fn);
    void AddTimeStep(const std::string& module, LocalTimeStep fn);
    bool LoadTableFile(std::string_view module, std::string_view container, std::string& text);
    void SetupFailed(const std::string& reason);

    std::string dataFolder_;
    std::string storeFile_;
    std::string tableFolder_;
    std::string noticeUrl_;
    std::string keyFile_;
    std::string failure_;
    std::string keepFailure_;  // state locked to write; keepFailureLock_ to read
    mutable std::mutex keepFailureLock_;
    ServerClock clock_;
    mutable std::mutex stateLock_;
    std::unique_ptr<LocalServerState> state_;
    std::unique_ptr<LocalServerStore> store_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Norvane
