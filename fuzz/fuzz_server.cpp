// Hands arbitrary requests to the local game server's handlers as requests arrive: each request of
// the input (fuzz/ServerRequests.h) picks a protocol the server has a handler for, its bytes are
// decoded as that protocol's request record (arbitrary fields), and the handler the server holds
// for it runs on the server's state with a call of its own, as the server runs it for a frame.
// The server is started once on the shipped sample data with a guest logged in, its clock standing
// still at a fixed time; before every input the state goes back to that start (the player, the bag,
// every module's kept state, the day its turn last ran and the clock, which a GM time command
// moves).
//
// Checks: no handler crashes (a handler that throws is answered by the server with its default
// reply, as here); every response a handler returns encodes and decodes again as the client
// decodes the reply; every push a handler makes reaches a client connection and decodes there
// as the protocol's request.
#include "fuzz/ServerRequests.h"

#include "engine/Log.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/LoginData.h"
#include "protocol/SprotoType/PLogin.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/package_2.h"
#include "sproto/Packer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Norvane::LocalGameServer;
using Norvane::LocalServerState;

// The server's time while the target runs: a fixed moment, so that an input always meets the same day.
constexpr std::int64_t kServerTime = 1796443200;  // 2026-12-05 12:00 in the server's zone

// What a request may change, as it was at the start.
struct Snapshot {
    std::int64_t day = 0;
    Bytes player;
    std::vector<Bytes> items;
    std::vector<std::string> kept;  // each kept document's text, in kept() order

    static Snapshot Take(LocalServerState& s) {
        Snapshot out;
        out.day = s.day;
        out.player = s.player->encodeToBytes();
        for (const auto& item : *s.items) out.items.push_back(item->encodeToBytes());
        for (const auto& document : s.kept()) out.kept.push_back(document.write(s));
        return out;
    }
    // Back to the start: the player, the bag and the kept documents marked in `used`.
    void Restore(LocalServerState& s, std::vector<bool>& used) const {
        s.day = day;
        auto player = std::make_shared<SprotoType::PlayerData>();
        if (!player->decodeAt(this->player.data(), this->player.size(), 0).ok()) std::abort();
        s.player = player;
        s.items = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
        for (const Bytes& bytes : items) {
            auto item = std::make_shared<SprotoType::ItemData>();
            if (!item->decodeAt(bytes.data(), bytes.size(), 0).ok()) std::abort();
            s.items->push_back(item);
        }
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (used[i]) s.kept()[i].read(s, kept[i]);
        used.assign(kept.size(), false);
    }
};

// A client connection that only listens: the pushes of the handlers reach it.
class PushReader {
public:
    bool Connect(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    // Every push that has arrived: its packet checked, then dropped.
    void CheckArrived() {
        for (;;) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 0) <= 0) break;
            std::uint8_t chunk[65536];
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n <= 0) std::abort();  // the server closed the connection
            buffer_.insert(buffer_.end(), chunk, chunk + n);
        }
        std::size_t at = 0;
        while (buffer_.size() >= at + 2) {
            const std::size_t length = buffer_[at] << 8 | buffer_[at + 1];
            if (length == 0) std::abort();
            if (buffer_.size() < at + 2 + length) break;
            CheckPush(std::span<const std::uint8_t>(buffer_).subspan(at + 3, length - 1));
            at += 2 + length;
        }
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(at));
    }
    ~PushReader() {
        if (fd_ >= 0) ::close(fd_);
    }

private:
    static void CheckPush(std::span<const std::uint8_t> packet) {
        sproto::Stream plain;
        if (!sproto::unpack(packet.data(), packet.size(), plain).ok()) std::abort();
        SprotoType::package header;
        const sproto::Status st = header.decodeAt(plain.data(), plain.size(), 0);
        if (!st.ok() || !header.HasType()) std::abort();
        const auto* entry = Protocol::Instance().find(header.type());
        if (!entry) std::abort();
        if (entry->request &&
            !Protocol::Instance().decodeRequest(header.type(), plain.data(), plain.size(), st.offset))
            std::abort();
    }

    int fd_ = -1;
    Bytes buffer_;
};

struct World {
    LocalGameServer server{LocalGameServer::Options{NORVANE_CONTENT_DIR "/Server"}};
    std::vector<int> tags;
    Snapshot start;
    std::vector<bool> used;  // the kept documents whose state a handler used since the last restore
    PushReader pushes;
    std::set<std::string> failures;  // the handler failures already told

    World() {
        Engine::Log::SetConsole(false);
        server.clock().Pause();
        server.clock().Set(kServerTime);
        if (!server.Start()) {
            std::fprintf(stderr, "the local server did not start: %s\n", server.failure().c_str());
            std::abort();
        }
        tags = fuzzing::RequestTags(server);
        if (!pushes.Connect(server.gamePort())) std::abort();
        while (server.connectionCount() < 1) std::this_thread::yield();
        auto login = std::make_shared<SprotoType::PLogin::request>();
        auto data = std::make_shared<SprotoType::LoginData>();
        data->set_login_type(2);  // guest
        login->set_login_data(data);
        Call(Protocol::PLogin::Tag, login.get());
        Settle();
        start = server.WithState([](LocalServerState& s) { return Snapshot::Take(s); });
        used.assign(start.kept.size(), false);
    }

    void Restore() {
        server.clock().Set(kServerTime);
        server.WithState([this](LocalServerState& s) { start.Restore(s, used); });
    }

    // Runs the handler of the protocol on the request as the server does for a frame.
    void Call(int tag, const sproto::Record* request) {
        const Norvane::LocalServerHandler handler = server.HandlerOf(tag);
        if (!handler) std::abort();
        server.WithState([&](LocalServerState& state) {
            struct Used {  // the state the handler used (the server forgets it once the call is stored)
                LocalServerState& state;
                std::vector<bool>& used;
                ~Used() {
                    for (std::size_t i = 0; i < used.size() && i < state.kept().size(); ++i)
                        if (state.Touched(state.kept()[i].type)) used[i] = true;
                }
            } marks{state, used};
            Norvane::LocalServerCall call(server, state, -1, tag);
            std::shared_ptr<sproto::Record> response;
            try {
                response = handler(request, call);
            } catch (const std::exception& e) {
                Told(tag, e.what());
                return;
            } catch (...) {
                Told(tag, "an exception that is no std::exception");
                return;
            }
            if (!response) return;
            sproto::Status st;
            const Bytes bytes = response->encodeToBytes(&st);
            if (!st.ok()) std::abort();
            if (!Protocol::Instance().decodeResponse(tag, bytes.data(), bytes.size(), 0)) std::abort();
        });
    }

    // Waits until the pushes made so far are on the connection, and checks them.
    void Settle() {
        while (server.OutputPending()) std::this_thread::yield();
        pushes.CheckArrived();
    }

    void Told(int tag, const std::string& what) {
        const auto* entry = Protocol::Instance().find(tag);
        const std::string line = std::string(entry ? entry->name : "?") + ": " + what;
        if (failures.insert(line).second) std::fprintf(stderr, "handler failed (the server answers by default): %s\n", line.c_str());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never torn down: its server's threads run until the process ends.
    static World& world = *new World;
    world.Restore();
    for (const fuzzing::ServerRequest& r : fuzzing::SplitRequests({data, size})) {
        const int tag = world.tags[r.index % world.tags.size()];
        const auto* entry = Protocol::Instance().find(tag);
        std::shared_ptr<sproto::Record> request;
        if (entry && entry->request) {
            request = Protocol::Instance().decodeRequest(tag, r.record.data(), r.record.size(), 0);
            if (!request) continue;  // the server answers a request that does not decode by default
        }
        world.Call(tag, request.get());
    }
    world.Settle();
    return 0;
}
