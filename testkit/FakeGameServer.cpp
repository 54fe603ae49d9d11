/*
 * Runs a scripted game server on the frame server's thread. OnFrame decodes a request, records it,
 * gets a reply from a handler or the default, and passes it through the drop and hold checks to
 * Write, where the split and cut faults apply. Calls from the test thread either change settings
 * under `lock` or post work to the server thread, which owns the client records while it runs.
 */
#include "testkit/FakeGameServer.h"

#include "engine/Log.h"
#include "engine/MessageCipher.h"
#include "protocol/FrameServer.h"
#include "protocol/Protocol.h"
#include "protocol/ServerFrames.h"
#include "protocol/SprotoType/PGetCipher.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>

namespace testkit {

namespace {
constexpr int kCipherTag = Norvane::ServerFrames::kCipherTag;
}  // namespace

// What the server keeps of one client (server thread only).
struct ClientConn {
    std::vector<std::uint8_t> floodFrame;  // the frame a flood repeats
    std::size_t floodLeft = 0;             // copies of it still to send
};

namespace {
// True on the server thread while a request's handler runs.
thread_local bool t_inHandler = false;
}  // namespace

struct FakeGameServer::Impl {
    Impl()
        : frames("FakeGameServer", {[this](int c) {
                                        // The empty record made on connect lets connectionCount
                                        // and Flood include a client that has not sent anything
                                        // yet.
                                        clients[c];
                                        ++accepted;
                                    },
                                    [this](int c, std::span<const std::uint8_t> body) { OnFrame(c, body); },
                                    [this](int c) { Flood(c); },
                                    [this](int c) { clients.erase(c); }}) {}

    // Atomic because acceptedCount reads it without the lock; it does not go down when a client
    // leaves.
    std::atomic<int> accepted{0};

    // Guarded by `lock` (read from the test thread, written on the server thread).
    mutable std::mutex lock;
    std::map<int, Handler> handlers;
    std::vector<std::uint8_t> cipher;
    std::vector<Request> received;
    std::vector<int> receivedOn;  // the connection number of each entry of `received`
    // Replies still to drop, by tag: a positive count runs down to 0, a negative one has no end.
    std::map<int, int> drops;
    std::set<int> held;
    // Finished frames with their connection; already enciphered where asked, so a later change of
    // cipher does not affect them.
    std::vector<std::pair<int, std::vector<std::uint8_t>>> heldFrames;
    bool closeMidFrame = false;
    int splitFrames = 0;
    int splitPieces = 1;

    // Server thread only; before the frame server, whose end still closes them.
    std::map<int, ClientConn> clients;
    Norvane::FrameServer frames;

    // Made on first need and then kept, so the key handed out and the frames sealed later agree.
    // It takes `lock`, which is not recursive, so callers must not hold it.
    std::vector<std::uint8_t> Cipher() {
        std::lock_guard g(lock);
        if (cipher.empty()) cipher = Engine::MessageCipher::NewSessionCipher();
        return cipher;
    }

    void OnFrame(int c, std::span<const std::uint8_t> body) {
        std::string error;
        // The first byte is the flag; a plain frame does not fetch the cipher, so it does not
        // cause one to be made.
        const bool sealed = body[0] == '1';
        Request req = Norvane::ServerFrames::Read(body, static_cast<std::uint16_t>(body.size()),
                                                  sealed ? Cipher() : std::vector<std::uint8_t>{}, &error);
        if (req.tag < 0) {
            Engine::Log::Warn("FakeGameServer: {}", error);
            std::lock_guard g(lock);
            // An unreadable frame is recorded too, with its negative tag, so tests can count it;
            // it gets no answer.
            received.push_back(std::move(req));
            receivedOn.push_back(c);
            return;
        }

        Handler handler;
        {
            // The handler is copied out and runs without the lock, so it can push, or replace or
            // clear itself, without a deadlock or destroying the function being run. `received`
            // and `receivedOn` grow under one lock because ReceivedOn pairs them by index.
            std::lock_guard g(lock);
            received.push_back(req);
            receivedOn.push_back(c);
            if (auto it = handlers.find(req.tag); it != handlers.end()) handler = it->second;
        }
        // Such a frame is recorded, but its handler does not run.
        if (req.tag == 0 || !req.session) return;  // nothing to answer
        std::optional<Reply> reply;
        if (handler) {
            try {
                // Must be reset on both ways out: while it is set, Broadcast writes at once
                // instead of posting. Being thread-local, it leaves a push from the test thread
                // unaffected.
                t_inHandler = true;
                reply = handler(req);
                t_inHandler = false;
            } catch (...) {
                t_inHandler = false;
                Engine::Log::Error("FakeGameServer: handler of {} failed", req.tag);
                return;
            }
        } else {
            reply = DefaultReply(req.tag);
        }
        if (!reply) return;
        {
            std::lock_guard g(lock);
            // The handler has already run, so a dropped reply loses the answer but not the
            // handler's effects. A count of 2 drops two replies, then stays at 0 and lets the rest
            // through.
            if (auto it = drops.find(req.tag); it != drops.end() && it->second != 0) {
                if (it->second > 0) --it->second;
                return;
            }
        }
        // The reply mirrors the request: same session, and enciphered if the request was. A plain
        // cipher request therefore gets its key in a plain frame.
        auto frame = Frame(EncodePacket(std::nullopt, static_cast<std::int32_t>(*req.session), *reply), req.enciphered);
        {
            std::lock_guard g(lock);
            // Held before Write, so a pending split or cut is spent when the reply is released,
            // not while it waits.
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
        // For a tag without a known response the record stays null, and the header goes out alone
        // with result 0.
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
    void Write(int c, std::vector<std::uint8_t> frame, bool isReply) {
        int pieces = 1;
        bool cut = false;
        {
            std::lock_guard g(lock);
            // Pushes use up the split count too, and each client counts separately: one push to
            // three clients spends three.
            if (splitFrames > 0) {
                --splitFrames;
                pieces = std::max(1, splitPieces);
            }
            // A push leaves the cut armed for the next reply.
            if (isReply && closeMidFrame) {
                closeMidFrame = false;
                cut = true;
            }
        }
        if (cut) {
            // At least one byte goes out; a frame of 41 bytes is cut to 20. The cut wins over a
            // split, though the split count is already spent.
            frame.resize(std::max<std::size_t>(1, frame.size() / 2));
            frames.Write(c, std::move(frame));
            frames.CloseAfterWrites(c);
        } else if (pieces > 1 && frame.size() >= 2) {
            // One piece per write, so a split frame really arrives in several reads.
            const std::size_t step = std::max<std::size_t>(1, frame.size() / pieces);
            // The step is rounded down, so a remainder adds a write: 10 bytes in 3 pieces go out
            // as 3, 3, 3 and 1. Its minimum of 1 keeps the loop moving when there are more pieces
            // than bytes.
            for (std::size_t at = 0; at < frame.size(); at += step) {
                const std::size_t end = std::min(frame.size(), at + step);
                frames.Write(c, std::vector<std::uint8_t>(frame.begin() + at, frame.begin() + end));
            }
        } else {
            frames.Write(c, std::move(frame));
        }
    }

    // The flood goes out a batch at a time, whenever what was queued is written, so what waits to
    // be written stays small.
    void Flood(int c) {
        // Each written batch leads to the next call: 600 copies go out as 256, 256 and 88, and
        // then floodLeft is 0 and the chain ends. Batches bypass Impl::Write, so they spend no
        // split or cut.
        auto it = clients.find(c);
        if (it == clients.end() || it->second.floodLeft == 0) return;
        ClientConn& conn = it->second;
        const std::size_t n = std::min<std::size_t>(conn.floodLeft, 256);
        std::vector<std::uint8_t> batch;
        batch.reserve(n * conn.floodFrame.size());
        for (std::size_t i = 0; i < n; ++i) batch.insert(batch.end(), conn.floodFrame.begin(), conn.floodFrame.end());
        conn.floodLeft -= n;
        frames.Write(c, std::move(batch));
    }

    void Broadcast(std::vector<std::uint8_t> frame, bool isReply) {
        // A push a handler sends goes out before the handler's reply, as a server sends the
        // change before it answers the request that made it.
        if (t_inHandler) {
            for (int c : frames.Connections()) Write(c, frame, isReply);
            return;
        }
        // The connections are read when the task runs, so a client accepted in between gets the
        // frame as well.
        frames.Post([this, f = std::move(frame), isReply] {
            for (int c : frames.Connections()) Write(c, f, isReply);
        });
    }
};

FakeGameServer::FakeGameServer() : impl_(std::make_unique<Impl>()) {}
// Stops the server before Impl goes, since its callbacks and posted tasks point into it.
FakeGameServer::~FakeGameServer() { Stop(); }

bool FakeGameServer::Start() {
    if (impl_->frames.running()) return true;
    std::string why;
    if (!impl_->frames.Start(&why)) {
        Engine::Log::Error("FakeGameServer: cannot listen: {}", why);
        return false;
    }
    return true;
}

void FakeGameServer::Stop() {
    // The records belong to the server thread, so they are cleared after it is stopped. Handlers,
    // faults, cipher and received requests stay for a later Start.
    impl_->frames.Stop();
    impl_->clients.clear();
}

int FakeGameServer::port() const { return impl_->frames.port(); }
bool FakeGameServer::running() const { return impl_->frames.running(); }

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
    // An empty cipher makes the next use generate a fresh one.
    impl_->cipher = std::move(cipher);
}
std::vector<std::uint8_t> FakeGameServer::sessionCipher() const {
    // Does not create a cipher, so the result is empty until one is set or first needed.
    std::lock_guard g(impl_->lock);
    return impl_->cipher;
}

void FakeGameServer::Push(int tag, std::shared_ptr<sproto::Record> record, std::optional<std::int32_t> session,
                          bool encipher, int result, std::string err_msg) {
    Reply r{std::move(record), result, std::move(err_msg)};
    // The frame is encoded and enciphered here, before any posting, so a cipher set afterwards
    // does not change it.
    impl_->Broadcast(impl_->Frame(Impl::EncodePacket(tag, session, r), encipher), false);
}
void FakeGameServer::SendReply(std::int32_t session, const Reply& reply, bool encipher) {
    // Goes to all clients and skips the drop and hold checks, which sit in OnFrame, but counts as
    // a reply for the mid-frame cut.
    impl_->Broadcast(impl_->Frame(Impl::EncodePacket(std::nullopt, session, reply), encipher), true);
}
void FakeGameServer::SendRaw(std::vector<std::uint8_t> bytes) { impl_->Broadcast(std::move(bytes), false); }
void FakeGameServer::SendFrame(std::uint8_t flag, std::vector<std::uint8_t> body) {
    impl_->Broadcast(Impl::RawFrame(flag, body), false);
}

void FakeGameServer::CloseConnections() {
    // Posted, so the connections may still be open when this returns.
    impl_->frames.Post([this] {
        for (int c : impl_->frames.Connections()) impl_->frames.Close(c);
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
    std::vector<std::pair<int, std::vector<std::uint8_t>>> frames;
    {
        std::lock_guard g(impl_->lock);
        // Also ends the holding, so later replies to these tags go straight out. The frames are
        // swapped out because Write takes the same lock.
        impl_->held.clear();
        frames.swap(impl_->heldFrames);
    }
    impl_->frames.Post([this, frames = std::move(frames)]() mutable {
        for (auto& [c, f] : frames) impl_->Write(c, std::move(f), true);
    });
}
void FakeGameServer::SendGarbage(std::size_t bytes) {
    std::vector<std::uint8_t> junk(bytes);
    // Depends on the index alone, so each run sends the same bytes.
    for (std::size_t i = 0; i < bytes; ++i) junk[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 37));
    SendRaw(std::move(junk));
}

void FakeGameServer::Flood(int tag, std::shared_ptr<sproto::Record> record, std::size_t count) {
    Reply r{std::move(record), 0, {}};
    auto frame = impl_->Frame(Impl::EncodePacket(tag, std::nullopt, r), false);
    impl_->frames.Post([this, frame = std::move(frame), count] {
        // Overwrites a flood still under way, and clients that connect later get none. The call to
        // Flood sends the first batch; finished writes bring the rest.
        for (auto& [c, conn] : impl_->clients) {
            conn.floodFrame = frame;
            conn.floodLeft = count;
            impl_->Flood(c);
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
    // Both lists go together, or ReceivedOn would match requests to the wrong connections.
    impl_->received.clear();
    impl_->receivedOn.clear();
}
int FakeGameServer::connectionCount() const {
    // `clients` is not covered by the lock, so the count is taken through the frame server.
    return impl_->frames.Ask([this] { return static_cast<int>(impl_->clients.size()); });
}
int FakeGameServer::acceptedCount() const { return impl_->accepted; }

}  // namespace testkit
