#include "localserver/LocalGameServer.h"

#include "core/time/ServerCalendar.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/MessageCipher.h"
#include "engine/ProtectedStorage.h"
#include "engine/Resources.h"
#include "localserver/Deeds.h"
#include "localserver/EventTasks.h"
#include "localserver/GoalCounts.h"
#include "localserver/LocalServerState.h"
#include "localserver/LocalServerStore.h"
#include "localserver/RecordJson.h"
#include "localserver/ServerModule.h"
#include "protocol/FrameServer.h"
#include "protocol/Protocol.h"
#include "protocol/ServerFrames.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetCipher.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/reflect/RecordFields.h"

// The packaged web library is compiled with its feature macros; its pkg-config target
// hands them to every user (cmake/Dependencies.cmake).
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

namespace Norvane {

namespace {

constexpr const char* kPlayerFile = "player.json";
constexpr const char* kItemsFile = "items.json";

// A new response record of the protocol with only its result set; null for a protocol without
// a response record or one whose record has no integer result.
std::shared_ptr<sproto::Record> FailedResponse(int tag, int result) {
    const sproto::ProtocolEntry* entry = Protocol::Instance().find(tag);
    if (!entry || !entry->response) return nullptr;
    std::shared_ptr<sproto::Record> response = entry->response();
    const sproto::reflect::RecordInfo* info = response ? SprotoType::reflect::Find(response->typeName()) : nullptr;
    const sproto::reflect::FieldInfo* field = info ? info->Field("result") : nullptr;
    if (!field || field->list || field->kind != sproto::reflect::Kind::Integer) return nullptr;
    field->addInt(*response, result);
    return response;
}

// The result of a request no module handles: the ErrorCode table's "unknown error".
constexpr int kNotHandled = 1;

std::string ProtocolLabel(int tag) {
    const sproto::ProtocolEntry* entry = Protocol::Instance().find(tag);
    return entry ? std::string(entry->name) + " (" + std::to_string(tag) + ")" : "tag " + std::to_string(tag);
}

// What the server knows of one client of the game protocol (server thread only).
struct Connection {
    std::vector<std::uint8_t> cipher;  // handed out by the cipher request of this connection
    bool enciphered = false;           // the client has sent an enciphered frame
};

}  // namespace

struct LocalGameServer::Impl {
    struct HandlerEntry {
        std::string module;
        LocalServerHandler fn;
    };

    explicit Impl(LocalGameServer& owner)
        : owner(owner),
          frames("local server", {[this](int c) { connections[c]; },
                                  [this](int c, std::span<const std::uint8_t> body) { OnFrame(c, body); },
                                  {},
                                  [this](int c) { connections.erase(c); }}) {}

    LocalGameServer& owner;

    // The game protocol (server thread, except where noted).
    std::map<int, Connection> connections;  // before the frame server, whose end still closes them
    FrameServer frames;
    std::atomic<bool> running{false};
    // Pushes posted but not yet made (any thread); the frames made and not yet written are the
    // frame server's.
    std::atomic<int> outstanding{0};

    // The web service.
    std::unique_ptr<httplib::Server> http;
    std::thread httpThread;
    std::atomic<int> httpPort{0};

    // Handlers and routes: set while the modules start; handlers may be replaced later (tests).
    mutable std::mutex handlersLock;
    std::map<int, HandlerEntry> handlers;
    std::map<std::string, std::pair<std::string, LocalHttpHandler>> routes;
    std::vector<ModuleInfo> modules;
    // The modules' parts in the turn of a day and the passing of time, in module order (set
    // while the modules start; run with the state locked).
    std::vector<std::pair<std::string, LocalDayTurn>> daily;
    std::vector<std::pair<std::string, LocalTimeStep>> timed;

    // What arrived (any thread).
    mutable std::mutex receivedLock;
    std::deque<ClientFrame> received;
    std::map<int, std::size_t> counts;
    std::map<int, std::shared_ptr<const sproto::Record>> last;
    std::map<std::string, std::size_t, std::less<>> httpCounts;

    // ---- game protocol ----

    void Keep(const ClientFrame& frame) {
        std::lock_guard g(receivedLock);
        received.push_back(frame);
        while (received.size() > kKeptRequests) received.pop_front();
        if (frame.tag > 0) {
            ++counts[frame.tag];
            if (frame.record) last[frame.tag] = frame.record;
        }
    }

    void OnFrame(int id, std::span<const std::uint8_t> body) {
        Connection* c = &connections[id];
        std::string error;
        const std::vector<std::uint8_t> cipher = c->cipher;  // the one that deciphers this frame
        ClientFrame frame = ServerFrames::Read(body, static_cast<std::uint16_t>(body.size()), cipher, &error);
        Keep(frame);
        if (frame.tag < 0) {
            Engine::Log::Warn("local server: {} (connection {})", error, id);
            return;
        }
        if (frame.enciphered) c->enciphered = true;
        if (frame.tag == 0) return;  // the client's answer to a server request

        std::shared_ptr<sproto::Record> response;
        int result = 0;
        std::string errMsg;
        bool reply = true;
        std::vector<std::pair<int, std::shared_ptr<sproto::Record>>> early;
        if (frame.tag == ServerFrames::kCipherTag) {
            c->cipher = Engine::MessageCipher::NewSessionCipher();
            auto rsp = std::make_shared<SprotoType::PGetCipher::response>();
            rsp->set_result(0);
            rsp->set_cipher(std::string(c->cipher.begin(), c->cipher.end()));
            response = rsp;
        } else {
            Answer(id, frame, response, result, errMsg, reply, early);
        }
        for (auto& [tag, record] : early) WritePush(id, *c, tag, *record);
        if (!reply || !frame.session) return;
        std::vector<std::uint8_t> packet;
        {
            // The response may share objects with the state.
            std::lock_guard lock(owner.stateLock_);
            // A refusal carries its code in the header and, as a real server's reply does, in
            // the response record's result (so no handler reads it as a success).
            if (result != 0) response = FailedResponse(frame.tag, result);
            packet = ServerFrames::Packet(std::nullopt, static_cast<std::int32_t>(*frame.session), response.get(),
                                          result, errMsg);
        }
        auto out = ServerFrames::Frame(packet, frame.enciphered ? std::span<const std::uint8_t>(cipher)
                                                                : std::span<const std::uint8_t>());
        if (out.empty()) {
            Engine::Log::Error("local server: the reply to {} does not fit in a frame ({} bytes)",
                               ProtocolLabel(frame.tag), packet.size());
            packet = ServerFrames::Packet(std::nullopt, static_cast<std::int32_t>(*frame.session), nullptr, -1,
                                          "reply too long");
            out = ServerFrames::Frame(packet, frame.enciphered ? std::span<const std::uint8_t>(cipher)
                                                               : std::span<const std::uint8_t>());
        }
        frames.Write(id, std::move(out));
    }

    void Answer(int connection, const ClientFrame& frame, std::shared_ptr<sproto::Record>& response,
                int& result, std::string& errMsg, bool& reply,
                std::vector<std::pair<int, std::shared_ptr<sproto::Record>>>& early) {
        const sproto::ProtocolEntry* entry = Protocol::Instance().find(frame.tag);
        if (!entry) {
            Engine::Log::Warn("local server: a request of unknown tag {}; the header alone is the reply", frame.tag);
            return;
        }
        // A request nothing acted on is refused, so that no caller takes it for one that succeeded.
        auto refuse = [&](const char* why) {
            result = kNotHandled;
            errMsg = why;
        };
        if (entry->request && !frame.record) {
            Engine::Log::Warn("local server: the request {} does not decode; refused it", ProtocolLabel(frame.tag));
            return refuse("the request does not decode");
        }
        LocalServerHandler handler;
        {
            std::lock_guard g(handlersLock);
            if (auto it = handlers.find(frame.tag); it != handlers.end()) handler = it->second.fn;
        }
        if (!handler) {
            Engine::Log::Warn("local server: no handler for {}; refused it", ProtocolLabel(frame.tag));
            return refuse("not handled by this server");
        }
        std::lock_guard lock(owner.stateLock_);
        // What the server holds is no longer what its store holds: nothing more is played.
        if (!owner.keepFailure_.empty()) {
            result = kNotKept;
            errMsg = owner.keepFailure_;
            return;
        }
        LocalServerCall call(owner, *owner.state_, connection, frame.tag);
        const char* failed = nullptr;
        try {
            owner.CatchUp(call);
            response = handler(frame.record.get(), call);
            reply = call.replies();
            result = call.result();
            errMsg = call.errMsg();
        } catch (const std::exception& e) {
            Engine::Log::Error("local server: the handler of {} failed: {}; refused it", ProtocolLabel(frame.tag), e.what());
            failed = "the handler failed";
        } catch (...) {
            Engine::Log::Error("local server: the handler of {} failed; refused it", ProtocolLabel(frame.tag));
            failed = "the handler failed";
        }
        // Kept before anything of it goes out (also when the handler failed half-way: the state
        // is as it left it). What the store refused is answered as not done, with no push.
        if (!owner.SaveState()) {
            Engine::Log::Error("local server: {}; {} refused", owner.keepFailure_, ProtocolLabel(frame.tag));
            call.DropPushes();
            response.reset();
            reply = true;
            result = kNotKept;
            errMsg = owner.keepFailure_;
            return;
        }
        early = call.early();
        call.SendPushes();
        if (failed) {
            response.reset();
            early.clear();
            return refuse(failed);
        }
    }

    void Push(int connection, int tag, std::shared_ptr<sproto::Record> record) {
        ++outstanding;
        frames.Post([this, connection, tag, record = std::move(record)] {
            struct Made {
                std::atomic<int>& n;
                ~Made() { --n; }
            } made{outstanding};
            std::vector<std::uint8_t> packet;
            {
                std::lock_guard lock(owner.stateLock_);
                packet = ServerFrames::Packet(tag, std::nullopt, record.get());
            }
            for (auto& [id, c] : connections) {
                if (connection >= 0 && id != connection) continue;
                WritePacket(id, c, tag, packet);
            }
        });
    }

    // A push written now, on the server's thread (one that goes ahead of a reply).
    void WritePush(int id, const Connection& c, int tag, const sproto::Record& record) {
        std::vector<std::uint8_t> packet;
        {
            std::lock_guard lock(owner.stateLock_);
            packet = ServerFrames::Packet(tag, std::nullopt, &record);
        }
        WritePacket(id, c, tag, packet);
    }

    void WritePacket(int id, const Connection& c, int tag, const std::vector<std::uint8_t>& packet) {
        auto out = ServerFrames::Frame(packet, c.enciphered ? std::span<const std::uint8_t>(c.cipher)
                                                            : std::span<const std::uint8_t>());
        if (out.empty()) {
            Engine::Log::Error("local server: the push {} does not fit in a frame", ProtocolLabel(tag));
            return;
        }
        frames.Write(id, std::move(out));
    }

    // ---- web service ----

    void Serve(const httplib::Request& in, httplib::Response& out) {
        {
            std::lock_guard g(receivedLock);
            ++httpCounts[in.path];
        }
        auto it = routes.find(in.path);  // fixed once the server listens
        if (it == routes.end()) {
            Engine::Log::Warn("local server: no HTTP route for {}", in.path);
            out.status = 404;
            out.set_content("not found", "text/plain");
            return;
        }
        LocalHttpRequest req;
        req.method = in.method;
        req.path = in.path;
        req.body = in.body;
        req.params.insert(in.params.begin(), in.params.end());
        LocalHttpReply reply;
        {
            std::lock_guard lock(owner.stateLock_);
            if (!owner.keepFailure_.empty()) {
                out.status = 503;
                out.set_content(owner.keepFailure_, "text/plain");
                return;
            }
            LocalServerCall call(owner, *owner.state_, -1, 0);
            try {
                reply = it->second.second(req, call);
            } catch (const std::exception& e) {
                Engine::Log::Error("local server: the route {} failed: {}", in.path, e.what());
                reply = LocalHttpReply{500, "handler failed", "text/plain"};
            }
            if (!owner.SaveState()) {
                Engine::Log::Error("local server: {}; the route {} refused", owner.keepFailure_, in.path);
                call.DropPushes();
                reply = LocalHttpReply{503, owner.keepFailure_, "text/plain"};
            }
        }
        // A range asked of a whole body is answered with that part (206); the web layer cuts it
        // and states the range, or answers 416 for one past the end.
        out.status = reply.status == 200 && !in.ranges.empty() ? 206 : reply.status;
        out.set_content(reply.body, reply.contentType);
    }
};

// ---- the server ----

LocalGameServer::LocalGameServer() : LocalGameServer(Options{}) {}

LocalGameServer::LocalGameServer(Options options)
    : dataFolder_(std::move(options.dataFolder)),
      storeFile_(std::move(options.storeFile)),
      tableFolder_(std::move(options.tableFolder)),
      noticeUrl_(std::move(options.noticeUrl)),
      keyFile_(std::move(options.keyFile)),
      state_(std::make_unique<LocalServerState>()),
      impl_(std::make_unique<Impl>(*this)) {}

LocalGameServer::~LocalGameServer() { Stop(); }

void LocalGameServer::SetupFailed(const std::string& reason) {
    Engine::Log::Error("local server: {}", reason);
    if (failure_.empty()) failure_ = reason;
}

bool LocalGameServer::LoadFile(std::string_view module, std::string_view file, std::string& text) {
    namespace fs = std::filesystem;
    const std::string who = module.empty() ? std::string("the server") : std::string(module);
    if (!Engine::Resources::IsSafeRelativePath(file)) {
        SetupFailed("the sample data path \"" + std::string(file) + "\" of " + who + " is refused");
        return false;
    }
    const fs::path path = fs::path(dataFolder_) / std::string(file);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetupFailed("the sample data " + std::string(file) + " of " + who + " is missing (" + path.string() + ")");
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool LocalGameServer::LoadTableFile(std::string_view module, std::string_view container, std::string& text) {
    namespace fs = std::filesystem;
    // Worded as every failure of a client table is (ClientTables.h): the module, the table, its file.
    const std::string table = std::string(module) + ": the client table " + std::string(container);
    if (!Engine::Resources::IsSafeRelativePath(container)) {
        SetupFailed(table + " is refused as a table name");
        return false;
    }
    const fs::path path = fs::path(tableFolder_) / (std::string(container) + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetupFailed(table + " is missing (" + path.string() + ")");
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    if (text.empty()) {
        // A table is never empty: a file cut short (a full disk, a copy that failed) has lost
        // every row the rules read.
        SetupFailed(table + " is empty (" + path.string() + ")");
        return false;
    }
    return true;
}

bool LocalGameServer::Start() {
    if (impl_->running) return true;
    if (dataFolder_.empty())
        dataFolder_ = (std::filesystem::path(Engine::Application::contentPath()) / "Server").string();
    if (tableFolder_.empty()) {
        std::filesystem::path data(dataFolder_);
        if (!data.has_filename()) data = data.parent_path();  // "content/Server/"
        tableFolder_ = (data.parent_path() / "Data" / "Table").string();
    }
    failure_.clear();
    {
        std::lock_guard lock(stateLock_);
        state_ = std::make_unique<LocalServerState>();
        std::lock_guard g(keepFailureLock_);
        keepFailure_.clear();
    }
    {
        std::lock_guard g(impl_->handlersLock);
        impl_->handlers.clear();
        impl_->routes.clear();
        impl_->modules.clear();
        impl_->daily.clear();
        impl_->timed.clear();
    }

    // The player and the bag, then every module in name order.
    std::string text, error;
    if (LoadFile("", kPlayerFile, text) && !RecordJson::Read(text, *state_->player, &error))
        SetupFailed(std::string("the sample data ") + kPlayerFile + ": " + error);
    std::vector<std::shared_ptr<sproto::Record>> items;
    if (LoadFile("", kItemsFile, text) &&
        !RecordJson::ReadList(text, [] { return std::shared_ptr<sproto::Record>(std::make_shared<SprotoType::ItemData>()); },
                              items, &error))
        SetupFailed(std::string("the sample data ") + kItemsFile + ": " + error);
    for (auto& item : items) state_->items->push_back(std::static_pointer_cast<SprotoType::ItemData>(item));

    // The deeds the modules report are counted by the goal board, then by the events' tasks.
    state_->Get<DeedReports>().done.Listen(&CountDeedOnGoalBoard);
    state_->Get<DeedReports>().done.Listen(&CountDeedForEventTasks);

    std::set<std::string> seen;
    store_.reset();
    for (const ServerModules::Entry& module : ServerModules::All()) {
        if (!seen.insert(module.name).second) {
            SetupFailed("two modules are named " + module.name);
            continue;
        }
        {
            std::lock_guard g(impl_->handlersLock);
            impl_->modules.push_back({module.name, {}, {}});
        }
        LocalServerSetup setup(*this, *state_, module.name);
        try {
            module.setup(setup);
        } catch (const std::exception& e) {
            SetupFailed("the module " + module.name + " failed to start: " + e.what());
        }
    }
    if (!failure_.empty()) return false;
    {
        // What the player did in earlier runs, over the sample state. A store that cannot be
        // written would lose all that is played from here on: no start then.
        std::lock_guard lock(stateLock_);
        if (!storeFile_.empty()) {
            namespace fs = std::filesystem;
            std::string keyFile = keyFile_;
            if (keyFile.empty())
                keyFile = (fs::path(storeFile_).parent_path() / Engine::ProtectedStorage::kKeyFileName).string();
            store_ = std::make_unique<LocalServerStore>(storeFile_, Engine::ProtectedStorage::LoadOrCreateKeyFile(keyFile));
            std::string why;
            if (!store_->Open(&why) || !store_->Load(*state_, clock_, &why)) {
                store_.reset();
                SetupFailed("cannot keep the player in " + storeFile_ + ": " + why);
                return false;
            }
        }
        // A new player's first day is today's; no turn is due for it.
        if (state_->day <= 0) state_->day = ServerCalendar::DayNumber(clock_.Now());
        state_->ClearTouched();
    }

    impl_->http = std::make_unique<httplib::Server>();
    auto serve = [impl = impl_.get()](const httplib::Request& req, httplib::Response& res) { impl->Serve(req, res); };
    impl_->http->Get(".*", serve);
    impl_->http->Post(".*", serve);
    impl_->httpPort = impl_->http->bind_to_any_port("127.0.0.1");
    if (impl_->httpPort <= 0) {
        SetupFailed("cannot listen for the web service");
        impl_->http.reset();
        return false;
    }
    impl_->httpThread = std::thread([impl = impl_.get()] { impl->http->listen_after_bind(); });
    // Stop() must not race the start of the accept loop.
    for (int i = 0; i < 5000 && !impl_->http->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    if (std::string why; !impl_->frames.Start(&why)) {
        SetupFailed("cannot listen for the game protocol: " + why);
        impl_->http->stop();
        if (impl_->httpThread.joinable()) impl_->httpThread.join();
        impl_->http.reset();
        return false;
    }
    impl_->running = true;
    return true;
}

void LocalGameServer::Stop() {
    if (!impl_->running) return;
    impl_->running = false;
    if (impl_->http) {
        impl_->http->stop();
        if (impl_->httpThread.joinable()) impl_->httpThread.join();
        impl_->http.reset();
    }
    impl_->frames.Stop();
    impl_->connections.clear();
    impl_->outstanding = 0;
    // Every answered request is stored already; the file is let go, so a server started next
    // on it reads what this one wrote.
    std::lock_guard lock(stateLock_);
    store_.reset();
}

bool LocalGameServer::SaveState() {
    if (!store_) {
        state_->ClearTouched();
        return true;
    }
    if (!keepFailure_.empty()) return false;
    std::string why;
    try {
        if (store_->Save(*state_, clock_.Now(), false, &why)) return true;
    } catch (const std::exception& e) {
        why = e.what();
    }
    std::lock_guard g(keepFailureLock_);
    keepFailure_ = "cannot keep the player in " + storeFile_ + ": " + why;
    return false;
}

std::string LocalGameServer::keepFailure() const {
    std::lock_guard g(keepFailureLock_);
    return keepFailure_;
}

void LocalGameServer::CatchUp(LocalServerCall& call) {
    // The login is followed by the client's fetches of everything, which carry what time changed;
    // a push before them would only be dropped by the client.
    struct Quiet {
        LocalServerCall& call;
        bool was;
        ~Quiet() { call.quiet_ = was; }
    } quiet{call, call.quiet_};
    if (call.tag() == Protocol::PLogin::Tag) call.quiet_ = true;
    const std::int64_t today = call.today();
    if (today > state_->day) {
        const std::int64_t passed = today - state_->day;
        const int days = passed > 36500 ? 36500 : static_cast<int>(passed);
        state_->day = today;
        for (const auto& [module, turn] : impl_->daily) {
            try {
                turn(call, days);
            } catch (const std::exception& e) {
                Engine::Log::Error("local server: the day's turn of {} failed: {}", module, e.what());
            }
        }
    }
    for (const auto& [module, step] : impl_->timed) {
        try {
            step(call);
        } catch (const std::exception& e) {
            Engine::Log::Error("local server: the timed state of {} failed: {}", module, e.what());
        }
    }
}

bool LocalGameServer::OutputPending() const {
    return impl_->outstanding.load() > 0 || impl_->frames.Unwritten() > 0;
}

bool LocalGameServer::running() const { return impl_->running; }
int LocalGameServer::gamePort() const { return impl_->frames.port(); }
int LocalGameServer::httpPort() const { return impl_->httpPort; }

std::string LocalGameServer::HttpUrl(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->httpPort.load()) + std::string(path);
}

std::vector<LocalGameServer::ModuleInfo> LocalGameServer::Modules() const {
    std::lock_guard g(impl_->handlersLock);
    return impl_->modules;
}

// What the modules register while the server starts (LocalServerSetup).
void LocalGameServer::AddHandler(const std::string& module, int tag, LocalServerHandler handler) {
    auto& impl = *impl_;
    std::lock_guard g(impl.handlersLock);
    if (auto it = impl.handlers.find(tag); it != impl.handlers.end()) {
        SetupFailed("the modules " + it->second.module + " and " + module + " both answer " + ProtocolLabel(tag));
        return;
    }
    if (tag == ServerFrames::kCipherTag) {
        SetupFailed("the module " + module + " answers the cipher request, which the server answers itself");
        return;
    }
    impl.handlers[tag] = {module, std::move(handler)};
    for (auto& m : impl.modules)
        if (m.name == module) m.tags.push_back(tag);
}

void LocalGameServer::AddRoute(const std::string& module, std::string path, LocalHttpHandler handler) {
    auto& impl = *impl_;
    std::lock_guard g(impl.handlersLock);
    if (auto it = impl.routes.find(path); it != impl.routes.end()) {
        SetupFailed("the modules " + it->second.first + " and " + module + " both serve " + path);
        return;
    }
    for (auto& m : impl.modules)
        if (m.name == module) m.routes.push_back(path);
    impl.routes[std::move(path)] = {module, std::move(handler)};
}

void LocalGameServer::AddDayTurn(const std::string& module, LocalDayTurn fn) {
    std::lock_guard g(impl_->handlersLock);
    impl_->daily.emplace_back(module, std::move(fn));
}

void LocalGameServer::AddTimeStep(const std::string& module, LocalTimeStep fn) {
    std::lock_guard g(impl_->handlersLock);
    impl_->timed.emplace_back(module, std::move(fn));
}

void LocalGameServer::SetHandler(int tag, LocalServerHandler handler) {
    std::lock_guard g(impl_->handlersLock);
    impl_->handlers[tag] = {"(replaced)", std::move(handler)};
}

LocalServerHandler LocalGameServer::HandlerOf(int tag) const {
    std::lock_guard g(impl_->handlersLock);
    auto it = impl_->handlers.find(tag);
    return it == impl_->handlers.end() ? LocalServerHandler() : it->second.fn;
}

void LocalGameServer::PushTo(int connection, int tag, std::shared_ptr<sproto::Record> record) {
    if (!impl_->running) return;
    impl_->Push(connection, tag, std::move(record));
}

void LocalGameServer::CloseConnections() {
    if (!impl_->running) return;
    impl_->frames.Post([impl = impl_.get()] {
        for (int id : impl->frames.Connections()) impl->frames.Close(id);
    });
}

std::vector<ClientFrame> LocalGameServer::Received() const {
    std::lock_guard g(impl_->receivedLock);
    return {impl_->received.begin(), impl_->received.end()};
}

std::size_t LocalGameServer::CountOf(int tag) const {
    std::lock_guard g(impl_->receivedLock);
    auto it = impl_->counts.find(tag);
    return it == impl_->counts.end() ? 0 : it->second;
}

std::shared_ptr<const sproto::Record> LocalGameServer::LastRecord(int tag) const {
    std::lock_guard g(impl_->receivedLock);
    auto it = impl_->last.find(tag);
    return it == impl_->last.end() ? nullptr : it->second;
}

LocalGameServer::WriteCounts LocalGameServer::LastWrite() const {
    std::lock_guard lock(stateLock_);
    if (!store_) return {};
    const LocalServerStore::SaveCounts& c = store_->lastSave();
    return {c.values, c.bytes, c.bagWritten, c.removed};
}

std::size_t LocalGameServer::HttpCount(std::string_view path) const {
    std::lock_guard g(impl_->receivedLock);
    auto it = impl_->httpCounts.find(path);
    return it == impl_->httpCounts.end() ? 0 : it->second;
}

int LocalGameServer::connectionCount() const {
    if (!impl_->running) return 0;
    return impl_->frames.Ask([impl = impl_.get()] { return static_cast<int>(impl->connections.size()); });
}

}  // namespace Norvane
