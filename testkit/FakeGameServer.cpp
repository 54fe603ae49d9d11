#include "testkit/FakeGameServer.h"

#include "engine/Log.h"
#include "engine/MessageCipher.h"
#include "protocol/Protocol.h"
#include "protocol/ServerFrames.h"
#include "protocol/SprotoType/PGetCipher.h"

#include <asio.hpp>

#include <algorithm>
#include <atomic>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace testkit {

namespace {
constexpr std::size_t kMaxBody = 65534;
constexpr int kCipherTag = Norvane::ServerFrames::kCipherTag;
}  // namespace

struct ClientConn : std::enable_shared_from_this<ClientConn> {
    explicit ClientConn(asio::io_context& io) : socket(io) {}
    asio::ip::tcp::socket socket;
    std::uint8_t head[2] = {};
    std::vector<std::uint8_t> body;
    std::deque<std::vector<std::uint8_t>> writes;
    bool writing = false;
    bool closeAfterWrites = false;
    std::vector<std::uint8_t> floodFrame;  // the frame a flood repeats
    std::size_t floodLeft = 0;             // copies of it still to send
    int number = 0;                        // 1 for the first connection accepted, then 2, ...
};

struct FakeGameServer::Impl {
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    asio::ip::tcp::acceptor acceptor{io};
    std::thread thread;
    std::atomic<int> port{0};
    std::atomic<bool> running{false};
    std::atomic<int> accepted{0};

    // Guarded by `lock` (read from the test thread, written on the server thread).
    mutable std::mutex lock;
    std::map<int, Handler> handlers;
    std::vector<std::uint8_t> cipher;
    std::vector<Request> received;
    std::vector<int> receivedOn;  // the connection number of each entry of `received`
    std::map<int, int> drops;
    std::set<int> held;
    std::vector<std::pair<std::shared_ptr<ClientConn>, std::vector<std::uint8_t>>> heldFrames;
    bool closeMidFrame = false;
    int splitFrames = 0;
    int splitPieces = 1;

    // Server thread only.
    std::set<std::shared_ptr<ClientConn>> clients;

    void Accept() {
        auto c = std::make_shared<ClientConn>(io);
        acceptor.async_accept(c->socket, [this, c](const asio::error_code& ec) {
            if (ec) return;
            asio::error_code ignored;
            c->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            clients.insert(c);
            c->number = ++accepted;
            ReadHead(c);
            Accept();
        });
    }

    void Drop(const std::shared_ptr<ClientConn>& c) {
        asio::error_code ignored;
        c->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        c->socket.close(ignored);
        clients.erase(c);
    }

    void ReadHead(const std::shared_ptr<ClientConn>& c) {
        asio::async_read(c->socket, asio::buffer(c->head, 2), [this, c](const asio::error_code& ec, std::size_t) {
            if (ec) return Drop(c);
            const std::size_t len = std::size_t(c->head[0]) << 8 | c->head[1];
            if (len == 0) return Drop(c);
            c->body.resize(len);
            asio::async_read(c->socket, asio::buffer(c->body), [this, c, len](const asio::error_code& ec2, std::size_t) {
                if (ec2) return Drop(c);
                OnFrame(c, static_cast<std::uint16_t>(len));
                ReadHead(c);
            });
        });
    }

    std::vector<std::uint8_t> Cipher() {
        std::lock_guard g(lock);
        if (cipher.empty()) cipher = Engine::MessageCipher::NewSessionCipher();
        return cipher;
    }

    void OnFrame(const std::shared_ptr<ClientConn>& c, std::uint16_t len) {
        std::string error;
        const bool sealed = !c->body.empty() && c->body[0] == '1';
        Request req = Norvane::ServerFrames::Read(c->body, len, sealed ? Cipher() : std::vector<std::uint8_t>{}, &error);
        if (req.tag < 0) {
            Engine::Log::Warn("FakeGameServer: {}", error);
            std::lock_guard g(lock);
            received.push_back(std::move(req));
            receivedOn.push_back(c->number);
            return;
        }

        Handler handler;
        {
            std::lock_guard g(lock);
            received.push_back(req);
            receivedOn.push_back(c->number);
            if (auto it = handlers.find(req.tag); it != handlers.end()) handler = it->second;
        }
        if (req.tag == 0 || !req.session) return;  // nothing to answer
        std::optional<Reply> reply;
        if (handler) {
            try {
                reply = handler(req);
            } catch (...) {
                Engine::Log::Error("FakeGameServer: handler of {} failed", req.tag);
                return;
            }
        } else {
            reply = DefaultReply(req.tag);
        }
        if (!reply) return;
        {
            std::lock_guard g(lock);
            if (auto it = drops.find(req.tag); it != drops.end() && it->second != 0) {
                if (it->second > 0) --it->second;
                return;
            }
        }
        auto frame = Frame(EncodePacket(std::nullopt, static_cast<std::int32_t>(*req.session), *reply), req.enciphered);
        {
            std::lock_guard g(lock);
            if (held.count(req.tag)) {
                heldFrames.emplace_back(c, std::move(frame));
                return;
            }
        }
        Write(c, std::move(frame), true);
    }

    Reply DefaultReply(int tag) {
        Reply r;
        if (tag == kCipherTag) {
            auto rsp = std::make_shared<SprotoType::PGetCipher::response>();
            rsp->set_result(0);
            auto key = Cipher();
            rsp->set_cipher(std::string(key.begin(), key.end()));
            r.record = rsp;
            return r;
        }
        const auto* entry = Protocol::Instance().find(tag);
        if (entry && entry->response) r.record = entry->response();
        return r;
    }

    static std::vector<std::uint8_t> EncodePacket(std::optional<int> type, std::optional<std::int32_t> session,
                                                  const Reply& reply) {
        return Norvane::ServerFrames::Packet(type, session, reply.record.get(), reply.result, reply.err_msg);
    }

    // Enciphered when asked and the cipher allows it, plain otherwise (a fault test may ask for
    // an enciphered frame before any cipher was handed out).
    std::vector<std::uint8_t> Frame(std::vector<std::uint8_t> body, bool encipher) {
        if (encipher) {
            auto sealed = Norvane::ServerFrames::Frame(body, Cipher());
            if (!sealed.empty()) return sealed;
        }
        return RawFrame('0', body);
    }

    static std::vector<std::uint8_t> RawFrame(std::uint8_t flag, const std::vector<std::uint8_t>& body) {
        return Norvane::ServerFrames::RawFrame(flag, body);
    }

    // Queues a frame for one client, applying the split and mid-frame faults when asked.
    void Write(const std::shared_ptr<ClientConn>& c, std::vector<std::uint8_t> frame, bool isReply) {
        int pieces = 1;
        bool cut = false;
        {
            std::lock_guard g(lock);
            if (splitFrames > 0) {
                --splitFrames;
                pieces = std::max(1, splitPieces);
            }
            if (isReply && closeMidFrame) {
                closeMidFrame = false;
                cut = true;
            }
        }
        if (cut) {
            frame.resize(std::max<std::size_t>(1, frame.size() / 2));
            c->writes.push_back(std::move(frame));
            c->closeAfterWrites = true;
        } else if (pieces > 1 && frame.size() >= 2) {
            const std::size_t step = std::max<std::size_t>(1, frame.size() / pieces);
            for (std::size_t at = 0; at < frame.size(); at += step) {
                const std::size_t end = std::min(frame.size(), at + step);
                c->writes.emplace_back(frame.begin() + at, frame.begin() + end);
            }
        } else {
            c->writes.push_back(std::move(frame));
        }
        Pump(c);
    }

    void Pump(const std::shared_ptr<ClientConn>& c) {
        if (c->writing) return;
        if (c->writes.empty() && c->floodLeft > 0) {
            // The flood goes out a batch at a time, so what waits to be written stays small.
            const std::size_t n = std::min<std::size_t>(c->floodLeft, 256);
            std::vector<std::uint8_t> batch;
            batch.reserve(n * c->floodFrame.size());
            for (std::size_t i = 0; i < n; ++i) batch.insert(batch.end(), c->floodFrame.begin(), c->floodFrame.end());
            c->floodLeft -= n;
            c->writes.push_back(std::move(batch));
        }
        if (c->writes.empty()) {
            if (c->closeAfterWrites) Drop(c);
            return;
        }
        c->writing = true;
        // One piece per write, so a split frame really arrives in several reads.
        asio::async_write(c->socket, asio::buffer(c->writes.front()), [this, c](const asio::error_code& ec, std::size_t) {
            c->writing = false;
            if (ec) {
                c->writes.clear();
                return;
            }
            c->writes.pop_front();
            Pump(c);
        });
    }

    void Broadcast(std::vector<std::uint8_t> frame, bool isReply) {
        asio::post(io, [this, f = std::move(frame), isReply] {
            for (auto& c : std::vector<std::shared_ptr<ClientConn>>(clients.begin(), clients.end())) Write(c, f, isReply);
        });
    }
};

FakeGameServer::FakeGameServer() : impl_(std::make_unique<Impl>()) {}
FakeGameServer::~FakeGameServer() { Stop(); }

bool FakeGameServer::Start() {
    if (impl_->running) return true;
    try {
        asio::ip::tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), 0);
        impl_->acceptor.open(ep.protocol());
        impl_->acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
        impl_->acceptor.bind(ep);
        impl_->acceptor.listen();
        impl_->port = impl_->acceptor.local_endpoint().port();
    } catch (const std::exception& e) {
        Engine::Log::Error("FakeGameServer: cannot listen: {}", e.what());
        return false;
    }
    impl_->work.emplace(asio::make_work_guard(impl_->io));
    impl_->Accept();
    impl_->running = true;
    impl_->thread = std::thread([this] {
        try {
            impl_->io.run();
        } catch (const std::exception& e) {
            Engine::Log::Error("FakeGameServer thread: {}", e.what());
        }
    });
    return true;
}

void FakeGameServer::Stop() {
    if (!impl_->running) return;
    impl_->running = false;
    asio::post(impl_->io, [this] {
        asio::error_code ignored;
        impl_->acceptor.close(ignored);
        for (auto& c : std::vector<std::shared_ptr<ClientConn>>(impl_->clients.begin(), impl_->clients.end())) impl_->Drop(c);
        impl_->work.reset();
    });
    impl_->thread.join();
}

int FakeGameServer::port() const { return impl_->port; }
bool FakeGameServer::running() const { return impl_->running; }

void FakeGameServer::SetHandler(int tag, Handler handler) {
    std::lock_guard g(impl_->lock);
    impl_->handlers[tag] = std::move(handler);
}
void FakeGameServer::ClearHandler(int tag) {
    std::lock_guard g(impl_->lock);
    impl_->handlers.erase(tag);
}
void FakeGameServer::SetSessionCipher(std::vector<std::uint8_t> cipher) {
    std::lock_guard g(impl_->lock);
    impl_->cipher = std::move(cipher);
}
std::vector<std::uint8_t> FakeGameServer::sessionCipher() const {
    std::lock_guard g(impl_->lock);
    return impl_->cipher;
}

void FakeGameServer::Push(int tag, std::shared_ptr<sproto::Record> record, std::optional<std::int32_t> session,
                          bool encipher, int result, std::string err_msg) {
    Reply r{std::move(record), result, std::move(err_msg)};
    impl_->Broadcast(impl_->Frame(Impl::EncodePacket(tag, session, r), encipher), false);
}
void FakeGameServer::SendReply(std::int32_t session, const Reply& reply, bool encipher) {
    impl_->Broadcast(impl_->Frame(Impl::EncodePacket(std::nullopt, session, reply), encipher), true);
}
void FakeGameServer::SendRaw(std::vector<std::uint8_t> bytes) { impl_->Broadcast(std::move(bytes), false); }
void FakeGameServer::SendFrame(std::uint8_t flag, std::vector<std::uint8_t> body) {
    impl_->Broadcast(Impl::RawFrame(flag, body), false);
}

void FakeGameServer::CloseConnections() {
    asio::post(impl_->io, [this] {
        for (auto& c : std::vector<std::shared_ptr<ClientConn>>(impl_->clients.begin(), impl_->clients.end())) impl_->Drop(c);
    });
}
void FakeGameServer::CloseMidFrameOnNextReply() {
    std::lock_guard g(impl_->lock);
    impl_->closeMidFrame = true;
}
void FakeGameServer::SplitNextFrames(int frames, int pieces) {
    std::lock_guard g(impl_->lock);
    impl_->splitFrames = frames;
    impl_->splitPieces = pieces;
}
void FakeGameServer::DropReplies(int tag, int count) {
    std::lock_guard g(impl_->lock);
    impl_->drops[tag] = count;
}
void FakeGameServer::HoldReplies(int tag) {
    std::lock_guard g(impl_->lock);
    impl_->held.insert(tag);
}
void FakeGameServer::ReleaseHeld() {
    std::vector<std::pair<std::shared_ptr<ClientConn>, std::vector<std::uint8_t>>> frames;
    {
        std::lock_guard g(impl_->lock);
        impl_->held.clear();
        frames.swap(impl_->heldFrames);
    }
    asio::post(impl_->io, [this, frames = std::move(frames)]() mutable {
        for (auto& [c, f] : frames) impl_->Write(c, std::move(f), true);
    });
}
void FakeGameServer::SendGarbage(std::size_t bytes) {
    std::vector<std::uint8_t> junk(bytes);
    for (std::size_t i = 0; i < bytes; ++i) junk[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 37));
    SendRaw(std::move(junk));
}

void FakeGameServer::Flood(int tag, std::shared_ptr<sproto::Record> record, std::size_t count) {
    Reply r{std::move(record), 0, {}};
    auto frame = impl_->Frame(Impl::EncodePacket(tag, std::nullopt, r), false);
    asio::post(impl_->io, [this, frame = std::move(frame), count] {
        for (auto& c : std::vector<std::shared_ptr<ClientConn>>(impl_->clients.begin(), impl_->clients.end())) {
            c->floodFrame = frame;
            c->floodLeft = count;
            impl_->Pump(c);
        }
    });
}

std::vector<FakeGameServer::Request> FakeGameServer::Received() const {
    std::lock_guard g(impl_->lock);
    return impl_->received;
}
std::vector<FakeGameServer::Request> FakeGameServer::ReceivedOn(int connection) const {
    std::lock_guard g(impl_->lock);
    std::vector<Request> out;
    for (std::size_t i = 0; i < impl_->received.size(); ++i)
        if (impl_->receivedOn[i] == connection) out.push_back(impl_->received[i]);
    return out;
}
std::size_t FakeGameServer::ReceivedCount() const {
    std::lock_guard g(impl_->lock);
    return impl_->received.size();
}
std::size_t FakeGameServer::CountOf(int tag) const {
    std::lock_guard g(impl_->lock);
    std::size_t n = 0;
    for (const auto& r : impl_->received) n += r.tag == tag;
    return n;
}
void FakeGameServer::ClearReceived() {
    std::lock_guard g(impl_->lock);
    impl_->received.clear();
    impl_->receivedOn.clear();
}
int FakeGameServer::connectionCount() const {
    std::promise<int> p;
    auto f = p.get_future();
    if (!impl_->running) return 0;
    asio::post(impl_->io, [this, &p] { p.set_value(static_cast<int>(impl_->clients.size())); });
    return f.get();
}
int FakeGameServer::acceptedCount() const { return impl_->accepted; }

}  // namespace testkit
