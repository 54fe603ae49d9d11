/*
 * Carries packets between the game and its server over one TCP connection at a time. Send encodes,
 * packs, enciphers and frames a message on the main thread, then posts it to the socket thread.
 * Incoming bytes are cut into frames and deciphered on the socket thread and queued under a lock;
 * Dispatch, on the main thread, unpacks and decodes them and runs the handlers. Connection
 * outcomes travel back as reports that PumpEvents applies on a later frame. Reading pauses while
 * the queue is over its byte cap and resumes as Dispatch drains it.
 */
#include "net/NetCore.h"

#include <sys/ioctl.h>

#include "protocol/reflect/RecordFields.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Log.h"
#include "engine/MessageCipher.h"
#include "engine/Runtime.h"
#include "net/EncryptionHelp.h"
#include "net/FrameCutter.h"
#include "net/ErrorCodeRows.h"
#include "net/NetDialogs.h"
#include "net/NetSession.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "net/NetworkManager.h"
#include "net/SwitchLogger.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/Package.h"
#include "protocol/SprotoType/package_2.h"
#include "sproto/Packer.h"

#include <asio.hpp>

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace Norvane {

namespace {
// A packed body of at most 65,534 bytes unpacks to at most eight times that.
constexpr std::size_t kMaxUnpacked = FrameCutter::kBufferSize * 8;
// The smallest frame is three bytes, two of length and one flag, so a full buffer can yield
// kBufferSize / 3 empty packets, each still charged the overhead. The queue is checked only after
// a whole read, so this is how far one read can carry it past the cap.
static_assert(NetCore::kMaxReadFootprint >=
              FrameCutter::kBufferSize + FrameCutter::kBufferSize / 3 * NetCore::kQueuedPacketOverhead);

// What one queued packet counts for flow control.
std::size_t Footprint(const std::vector<std::uint8_t>& packet) {
    // The fixed overhead makes empty packets count too. Enqueue adds this figure and Dispatch
    // subtracts it, so a packet must not change size while queued.
    return packet.size() + NetCore::kQueuedPacketOverhead;
}
}  // namespace

// One connection attempt and, when it succeeds, the connection. Shared by the main thread (which
// only posts work to it) and the socket thread (which alone touches the socket).
struct Connection : std::enable_shared_from_this<Connection> {
    Connection(asio::io_context& io, std::uint64_t id_) : id(id_), socket(io), timer(io), resolver(io) {}
    // Copied into every report, so PumpEvents can tell news of this connection from news of an
    // earlier one.
    const std::uint64_t id;
    asio::ip::tcp::socket socket;
    asio::steady_timer timer;
    asio::ip::tcp::resolver resolver;
    std::atomic<bool> open{false};    // connected and not yet closed
    std::atomic<bool> closed{false};  // Disconnect was called; the socket thread stops
    std::atomic<int> fd{-1};          // the connected socket's descriptor, for InputPending
    bool reported = false;            // socket thread: the connect outcome went out
    FrameCutter cutter;
    // Whole frames waiting to go out, touched on the socket thread only. The front one is being
    // read by the write in flight and must stay until its handler runs.
    std::deque<std::vector<std::uint8_t>> writes;
    // Allows one async_write at a time; two at once could interleave their bytes and break the
    // framing.
    bool writing = false;
};

struct NetCore::Impl {
    asio::io_context io;
    // Optional so that StopThread can drop it; while it is held, io.run does not return for lack
    // of work.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;

    // Main thread.
    std::shared_ptr<Connection> current;
    std::uint64_t nextId = 1;
    // Taken out and run once when the outcome of the current attempt is pumped.
    SocketConnected pendingCallback;
    std::map<std::int64_t, int> sessionDict;  // session -> tag whose response decodes the reply
    // These streams are cleared and reused from one message to the next, which is sound only
    // because sending and dispatching both happen on the main thread.
    sproto::Stream sendStream;
    sproto::Stream packStream;
    sproto::Stream recvStream{kMaxUnpacked};
    std::size_t decodeBudget = sproto::kDefaultDecodeBudget;
    std::vector<std::uint8_t> frame;
    std::vector<std::uint8_t> enciphered;
    Engine::Runtime* runtime = nullptr;
    // 0 means that no frame service was registered.
    int hook = 0;

    // Shared with the socket thread, under `lock`.
    struct Report {
        std::uint64_t id;
        enum Kind { ConnectOk, ConnectFailed, Lost } kind;
        std::string why;
        ConnectFailure failure = ConnectFailure::None;
    };
    std::atomic<int> reading{0};  // socket thread: bytes taken off the socket, not yet queued
    std::mutex lock;
    std::deque<std::vector<std::uint8_t>> recvQueue;
    std::size_t queuedBytes = 0;              // Footprint of everything in recvQueue
    std::shared_ptr<Connection> pausedRead;   // the connection whose reading waits for room
    std::vector<Report> reports;

    // Under `lock`.
    void Enqueue(std::vector<std::uint8_t> packet) {
        // Counted before the move, after which the packet would be empty.
        queuedBytes += Footprint(packet);
        recvQueue.push_back(std::move(packet));
    }
    // Also forgets the paused connection, whose reading will then not be resumed. QueuedBytes is
    // reset along with the queue to keep the two in step.
    void ClearQueue() {
        recvQueue.clear();
        queuedBytes = 0;
        pausedRead.reset();
    }

    void Post(std::uint64_t id, Report::Kind kind, std::string why = {},
              ConnectFailure failure = ConnectFailure::None) {
        std::lock_guard g(lock);
        reports.push_back({id, kind, std::move(why), failure});
    }

    // Called for every Connect; a thread already running is kept, so successive connections share
    // it.
    void StartThread() {
        if (thread.joinable()) return;
        work.emplace(asio::make_work_guard(io));
        thread = std::thread([this] {
            // An exception thrown by a handler leaves io.run, which may simply be called again, so
            // one failing handler does not end networking. A normal return ends the thread.
            for (;;) {
                try {
                    io.run();
                    return;
                } catch (const std::exception& e) {
                    Engine::Log::Error("socket thread: {}", e.what());
                }
            }
        });
    }

    void StopThread() {
        if (!thread.joinable()) return;
        work.reset();
        // Makes io.run return even with waits or timers outstanding, so the join does not depend
        // on the network.
        io.stop();
        thread.join();
    }

    // Socket thread from here on. A read waits until the socket has bytes, then takes them with
    // `reading` raised until they are queued: bytes that have reached the client are always seen
    // by InputPending, on the socket, in the read or in the queue.
    void StartRead(const std::shared_ptr<Connection>& c) {
        // The handler holds the connection by shared pointer, which keeps it alive while the wait
        // is outstanding. OnRead starts the next wait only after handling the last, so the cutter
        // has one reader.
        c->socket.async_wait(asio::ip::tcp::socket::wait_read, [this, c](const asio::error_code& ec) { OnReadable(c, ec); });
    }

    void OnReadable(const std::shared_ptr<Connection>& c, const asio::error_code& ec) {
        if (c->closed) return;
        if (ec) {
            // A failed wait takes the same path as a failed read, so a loss is reported in one
            // place.
            OnRead(c, ec, 0);
            return;
        }
        // Raised before the bytes leave the socket; the other way round InputPending could find
        // the socket empty and the counter still at 0.
        ++reading;
        // Lowers the counter on every way out, and thus after OnRead below has queued the packets.
        struct Lower {
            std::atomic<int>& n;
            ~Lower() { --n; }
        } lower{reading};
        auto space = c->cutter.FreeSpace();
        asio::error_code rec;
        // Reads straight into the cutter's own buffer; Commit is then told how many bytes arrived.
        const std::size_t n = c->socket.read_some(asio::buffer(space.data(), space.size()), rec);
        if (rec == asio::error::would_block || rec == asio::error::try_again) {
            StartRead(c);  // woken without bytes
            return;
        }
        OnRead(c, rec, n);
    }

    void OnRead(const std::shared_ptr<Connection>& c, const asio::error_code& ec, std::size_t n) {
        if (c->closed) return;
        if (ec || n == 0) {
            // Cleared at once, so connected() and WriteFrame refuse from now on instead of waiting
            // for the main thread to pump the report.
            c->open = false;
            Post(c->id, Report::Lost, ec ? ec.message() : std::string("closed by the server"));
            return;
        }
        // Runs once for each complete frame. Deciphering happens outside the lock, and a frame
        // that cannot be opened is dropped without ending the connection.
        auto result = c->cutter.Commit(n, [this](std::uint8_t flag, std::span<const std::uint8_t> body) {
            auto packet = NetCore::OpenFrameBody(flag, body);
            if (!packet) return;
            std::lock_guard g(lock);
            Enqueue(std::move(*packet));
        });
        // After a wrong length nobody can tell where the next frame begins, so the connection is
        // given up and no further read is started.
        if (result == FrameCutter::Result::BadLength) {
            c->open = false;
            Post(c->id, Report::Lost, "bad frame length " + std::to_string(c->cutter.badLength()));
            return;
        }
        {
            // A full queue: the next read waits until Dispatch has made room (ResumeRead).
            std::lock_guard g(lock);
            if (queuedBytes > kMaxQueuedBytes) {
                // Disconnect raises closed before it takes this lock to clear pausedRead. So
                // either closed is seen here or Disconnect finds the pointer set; a closed
                // connection is not left parked.
                if (!c->closed) pausedRead = c;
                return;
            }
        }
        StartRead(c);
    }

    // Under `lock`, on the main thread: takes a paused read once the queue is back below the cap.
    std::shared_ptr<Connection> TakePausedReadIfRoom() {
        if (!pausedRead || queuedBytes > kMaxQueuedBytes) return nullptr;
        // Moving it out leaves pausedRead null, so a pause is resumed once only.
        return std::move(pausedRead);
    }
    // Posted because reads belong to the socket thread. The connection may be closed before the
    // handler runs, hence the second check.
    void ResumeRead(std::shared_ptr<Connection> c) {
        asio::post(io, [this, c = std::move(c)] {
            if (!c->closed) StartRead(c);
        });
    }

    // Sends the front frame and calls itself from the handler until the queue is empty. It may be
    // called at any time on the socket thread, as it does nothing while a write is under way.
    void StartWrite(const std::shared_ptr<Connection>& c) {
        if (c->writing || c->writes.empty() || c->closed) return;
        c->writing = true;
        asio::async_write(c->socket, asio::buffer(c->writes.front()),
                          [this, c](const asio::error_code& ec, std::size_t) {
                              c->writing = false;
                              // A failed write only drops the remaining frames and logs; it posts
                              // no Lost report, which is left to the reading side.
                              if (ec || c->closed) {
                                  if (ec && !c->closed) Engine::Log::Warn("NetCore send failed: {}", ec.message());
                                  c->writes.clear();
                                  return;
                              }
                              if (!c->writes.empty()) c->writes.pop_front();
                              StartWrite(c);
                          });
    }

    // Runs on the socket thread. Errors are ignored because the socket may never have connected or
    // may be closed already.
    void Close(const std::shared_ptr<Connection>& c) {
        asio::error_code ignored;
        // Withdrawn before the close, since the system may give the same number to another file
        // afterwards.
        c->fd = -1;
        c->timer.cancel();
        c->resolver.cancel();
        c->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        c->socket.close(ignored);
        // A write in flight still reads the front buffer: its handler (which the close aborts)
        // clears the queue instead.
        if (!c->writing) c->writes.clear();
    }
};

NetCore::NetCore() : impl_(std::make_unique<Impl>()) {}

// The thread must be joined before impl_ goes away, as its handlers use impl_ through plain
// pointers.
NetCore::~NetCore() {
    if (impl_->current) {
        impl_->current->closed = true;
        impl_->current->open = false;
        auto c = impl_->current;
        asio::post(impl_->io, [this, c] { impl_->Close(c); });
    }
    impl_->current.reset();
    impl_->StopThread();
    // The stored runtime pointer is only compared until it proves to be the current one; a runtime
    // that has been replaced is not touched.
    if (impl_->hook && impl_->runtime && Engine::Runtime::Current() == impl_->runtime)
        impl_->runtime->RemoveHook(impl_->hook);
}

void NetCore::OnSingletonInit() {
    impl_->runtime = Engine::Runtime::Current();
    // From here on reports are pumped every frame without anyone calling PumpEvents.
    if (impl_->runtime) impl_->hook = impl_->runtime->AddFrameService([] { NetCore::PumpEvents(); });
}

void NetCore::Init() {
    auto& d = *Instance().impl_;
    d.sessionDict = {};
}

// Disconnects first, then drops packets, reports and session tags. A connect callback still
// waiting is discarded without being called.
void NetCore::UnInit() {
    Disconnect();
    auto& d = *Instance().impl_;
    {
        std::lock_guard g(d.lock);
        d.ClearQueue();
        d.reports.clear();
    }
    d.sessionDict = {};
    d.pendingCallback = nullptr;
}

// Returns at once; the outcome reaches socketConnected from PumpEvents on the main thread. A
// callback still waiting from an earlier attempt is replaced and not called.
void NetCore::Connect(const std::string& host, int port, SocketConnected socketConnected) {
    // Comes before the state is set to Connecting below, because Disconnect sets the state itself.
    Disconnect();
    auto& d = *Instance().impl_;
    d.StartThread();
    auto c = std::make_shared<Connection>(d.io, d.nextId++);
    d.current = c;
    d.pendingCallback = std::move(socketConnected);
    // The attempt runs on the socket thread; the manager reads Connecting until the outcome.
    NetworkManager::SetSocketState(SocketConnectState::Connecting);
    Impl* impl = &d;
    asio::post(d.io, [impl, c, host, port] {
        // Disconnect may have been called before the socket thread got to this attempt.
        if (c->closed) return;
        // Timer, resolver and connect can each end the attempt; reported lets the first of them
        // through and turns the rest into no-ops.
        auto finish = [impl, c](bool ok, ConnectFailure failure, const std::string& why) {
            if (c->reported) return;
            c->reported = true;
            c->timer.cancel();
            if (ok && !c->closed) {
                asio::error_code ignored;
                c->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
                // Reads happen once the socket is readable and must not block the socket thread.
                c->socket.non_blocking(true, ignored);
                c->fd = c->socket.native_handle();
                // Set before ConnectOk is posted, so the connect callback can send straight away.
                c->open = true;
                impl->StartRead(c);
                impl->Post(c->id, Impl::Report::ConnectOk);
            } else {
                asio::error_code ignored;
                c->socket.close(ignored);
                impl->Post(c->id, Impl::Report::ConnectFailed, why, failure);
            }
        };
        // One limit covers resolving and connecting together.
        c->timer.expires_after(std::chrono::milliseconds(CONNECT_TIMEOUT));
        c->timer.async_wait([c, finish](const asio::error_code& ec) {
            if (ec) return;  // cancelled: the attempt ended first
            asio::error_code ignored;
            c->resolver.cancel();
            c->socket.close(ignored);
            // Called before the handlers aborted by the two lines above can run on this thread, so
            // the failure is recorded as a timeout and not as their cancellation error.
            finish(false, ConnectFailure::TimedOut, "timed out");
        });
        c->resolver.async_resolve(
            asio::ip::tcp::v4(), host, std::to_string(port),
            [c, finish](const asio::error_code& ec, asio::ip::tcp::resolver::results_type results) {
                if (ec) return finish(false, ConnectFailure::Other, ec.message());
                // Tries the resolved addresses in turn, so ec2 describes the attempt as a whole. A
                // refusal is kept apart from other failures for the caller.
                asio::async_connect(c->socket, results,
                                    [finish](const asio::error_code& ec2, const asio::ip::tcp::endpoint&) {
                                        if (!ec2) return finish(true, ConnectFailure::None, {});
                                        finish(false,
                                               ec2 == asio::error::connection_refused ? ConnectFailure::Refused
                                                                                      : ConnectFailure::Other,
                                               ec2.message());
                                    });
            });
    });
}

// Works without a connection too, when it only sets the state. Packets already queued stay and are
// still dispatched; UnInit is what discards them.
void NetCore::Disconnect() {
    NetworkManager::SetSocketState(SocketConnectState::Disconnect);
    auto& d = *Instance().impl_;
    if (!d.current) return;
    auto c = std::move(d.current);
    d.current.reset();
    c->closed = true;
    c->open = false;
    {
        std::lock_guard g(d.lock);
        if (d.pausedRead == c) d.pausedRead.reset();
    }
    Impl* impl = &d;
    // The handler's copy of c keeps the connection alive until the socket thread has closed it.
    asio::post(d.io, [impl, c] { impl->Close(c); });
}

// Can turn true a little before the manager leaves Connecting, and false before it reads
// Disconnect, as the state follows only when the report is pumped.
bool NetCore::connected() {
    auto& d = *Instance().impl_;
    return d.current && d.current->open;
}

void NetCore::PumpEvents() {
    if (!Exists()) return;
    auto& d = *Instance().impl_;
    std::vector<Impl::Report> reports;
    {
        std::lock_guard g(d.lock);
        // Taken out under the lock and handled without it: a callback may call Connect or
        // Disconnect, which lock the same mutex and would deadlock.
        reports.swap(d.reports);
    }
    for (auto& r : reports) {
        // Checked again for each report, since a callback run for one report may have replaced the
        // connection.
        if (!d.current || d.current->id != r.id) continue;  // an earlier connection
        switch (r.kind) {
        case Impl::Report::ConnectOk: {
            Engine::Log::Info("Connected {}", r.id);
            // Moved out before the call, because the callback may start a new Connect and store
            // its own callback here.
            auto cb = std::move(d.pendingCallback);
            d.pendingCallback = nullptr;
            if (cb) cb(true, ConnectFailure::None, {});
            break;
        }
        case Impl::Report::ConnectFailed: {
            // Cleared before the callback runs, so the callback sees no connection and may begin
            // another attempt.
            d.current.reset();
            NetworkManager::SetSocketState(SocketConnectState::Disconnect);
            auto cb = std::move(d.pendingCallback);
            d.pendingCallback = nullptr;
            if (cb) cb(false, r.failure, r.why);
            break;
        }
        case Impl::Report::Lost:
            Engine::Log::Warn("connection lost: {}", r.why);
            Disconnect();
            break;
        }
    }
}

// Turns a frame's body into the packed bytes for the queue. Plain bodies are copied, since the
// span points into the read buffer; nullopt means the frame is dropped and the reason logged.
std::optional<std::vector<std::uint8_t>> NetCore::OpenFrameBody(std::uint8_t flag, std::span<const std::uint8_t> body) {
    if (flag != kFlagEnciphered) return std::vector<std::uint8_t>(body.begin(), body.end());
    if (!EncryptionHelp::HasCipher()) {
        Engine::Log::Warn("enciphered frame of {} bytes before the session cipher is known: dropped", body.size());
        return std::nullopt;
    }
    // Also protects the subtraction below, which is unsigned and would wrap to a huge size.
    if (body.size() < Engine::kServerMessageOverhead) {
        Engine::Log::Warn("enciphered frame of {} bytes is too short: dropped", body.size());
        return std::nullopt;
    }
    std::vector<std::uint8_t> plain(body.size() - Engine::kServerMessageOverhead);
    int r = EncryptionHelp::Decode(plain, body);
    if (r < 0) {
        Engine::Log::Warn("enciphered frame could not be deciphered ({}): dropped", r);
        return std::nullopt;
    }
    return plain;
}

// True means the frame was handed to the socket thread, not that it was sent. Without an open
// connection it returns false and logs nothing.
bool NetCore::WriteFrame(std::uint8_t flag, std::span<const std::uint8_t> body) {
    if (body.size() > MAX_PACK_LEN) {
        Engine::Log::Error("data.Length > {} => {}", MAX_PACK_LEN, body.size());
        return false;
    }
    auto& d = *Instance().impl_;
    if (!d.current || !d.current->open) return false;
    // The length covers flag and body, high byte first. A body of 300 bytes gives 301, written as
    // 01 2D, in a frame of 303 bytes.
    const std::size_t len = body.size() + 1;
    std::vector<std::uint8_t> frame(body.size() + 3);
    frame[0] = static_cast<std::uint8_t>(len >> 8);
    frame[1] = static_cast<std::uint8_t>(len & 0xFF);
    frame[2] = flag;
    // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!body.empty()) std::memcpy(frame.data() + 3, body.data(), body.size());
    auto c = d.current;
    Impl* impl = &d;
    asio::post(d.io, [impl, c, f = std::move(frame)]() mutable {
        if (c->closed) return;
        c->writes.push_back(std::move(f));
        impl->StartWrite(c);
    });
    return true;
}

// Encodes header and record into one stream, packs it, enciphers it if wanted and writes one
// frame. False means nothing was handed over.
bool NetCore::Send(const sproto::Record* record, std::optional<std::int64_t> session, int tag, bool encryption) {
    if (!connected()) {
        // Starts a reconnect, but this message is not kept for later; sending it again is up to
        // the caller.
        NetworkManager::ReConnect();
        return false;
    }
    auto& d = *Instance().impl_;
    SprotoType::Package header;
    header.set_type(tag);
    if (session) {
        header.set_session(*session);
        // Remembers which response type will decode the reply. Tag 0 marks an answer to a push,
        // whose session was chosen by the server and expects no reply, so it is left out.
        if (tag != 0 && !d.sessionDict.count(*session)) {
            const auto* entry = Protocol::Instance().find(tag);
            if (entry && entry->response) d.sessionDict.emplace(*session, tag);
        }
    }
    d.sendStream.clear();
    auto st = header.encode(d.sendStream);
    // Without a record the packet is a header alone.
    if (st.ok() && record) st = record->encode(d.sendStream);
    if (!st.ok()) {
        Engine::Log::Error("NetCore Send {}: encoding failed: {}", tag, st.message());
        return false;
    }
    d.packStream.clear();
    st = sproto::pack(d.sendStream.data(), d.sendStream.size(), d.packStream);
    if (!st.ok()) {
        Engine::Log::Error("NetCore Send {}: packing failed: {}", tag, st.message());
        return false;
    }
    std::span<const std::uint8_t> body = d.packStream.view();
    std::uint8_t flag = kFlagPlain;
    // Encipherment needs three things: the caller asks for it, a NetSession is registered, and
    // that session has it switched on. Otherwise the packet goes out in plain.
    if (NetSession* net = encryption ? Ports::Get<NetSession>() : nullptr; net && net->NetEncryption()) {
        d.enciphered.resize(body.size() + Engine::kClientMessageOverhead);
        int r = EncryptionHelp::Encode(d.enciphered, body);
        if (r < 0) return false;
        body = d.enciphered;
        flag = kFlagEnciphered;
    }
    // The size limit is checked here on the final body, so the encipherment overhead counts
    // towards it.
    return WriteFrame(flag, body);
}

std::size_t NetCore::QueuedCount() {
    auto& d = *Instance().impl_;
    std::lock_guard g(d.lock);
    return d.recvQueue.size();
}

std::size_t NetCore::QueuedBytes() {
    auto& d = *Instance().impl_;
    std::lock_guard g(d.lock);
    return d.queuedBytes;
}

// Tells whether bytes have reached this machine that Dispatch has not yet taken, even when they do
// not make up a whole packet.
bool NetCore::InputPending() {
    if (!Exists()) return false;
    auto& d = *Instance().impl_;
    {
        std::lock_guard g(d.lock);
        if (!d.recvQueue.empty()) return true;
    }
    if (!d.current) return false;
    // Looked at in the order the bytes move (socket, read, queue), so bytes moving on meanwhile
    // are seen at their next place. The socket is a hint only: the socket thread may close the
    // descriptor meanwhile (the call then fails).
    const int fd = d.current->fd.load();
    int available = 0;
    if (fd >= 0 && ::ioctl(fd, FIONREAD, &available) == 0 && available > 0) return true;
    if (d.reading.load() > 0) return true;
    std::lock_guard g(d.lock);
    return !d.recvQueue.empty();
}

bool NetCore::ReadingPaused() {
    auto& d = *Instance().impl_;
    std::lock_guard g(d.lock);
    return d.pausedRead != nullptr;
}

// Takes a body as OpenFrameBody would return it: packed, without length or flag. It counts towards
// the queue's footprint but does not itself pause reading.
void NetCore::EnqueueForTest(std::vector<std::uint8_t> packedBody) {
    auto& d = *Instance().impl_;
    std::lock_guard g(d.lock);
    d.Enqueue(std::move(packedBody));
}

namespace {
// Keeps an exception from a handler inside Dispatch, so the packets behind it still run. False
// tells the caller that fn did not finish.
bool Guarded(const char* what, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error("{} failed: {}", what, e.what());
    } catch (...) {
        Engine::Log::Error("{} failed", what);
    }
    return false;
}
// A reply whose error code travels in the packet header alone (no record, or a record without
// its own `result`) must not read as a success to the handler, which tests the record's result:
// the record takes the header's code.
void CarryHeaderResult(sproto::Record& response, int result) {
    const auto* info = SprotoType::reflect::Find(response.typeName());
    const auto* field = info ? info->Field("result") : nullptr;
    // Does nothing for a record type without an integer result field, or when the record already
    // has a result: with 12 in the header and 3 in the record, 3 stays.
    if (!field || !field->addInt || field->has(response)) return;
    field->addInt(response, result);
}

}  // namespace

void NetCore::SetDecodeBudget(std::size_t bytes) { Instance().impl_->decodeBudget = bytes; }

std::size_t NetCore::DecodeBudget() { return Instance().impl_->decodeBudget; }

// A packet that fails to unpack or decode is logged and skipped, and the loop goes on. Handlers
// run without the lock, so they may send or disconnect.
void NetCore::Dispatch() {
    auto& d = *Instance().impl_;
    // Only what is queued now: packets that arrive during this call wait for the next frame.
    std::size_t budget;
    {
        std::lock_guard g(d.lock);
        budget = d.recvQueue.size();
        if (budget > 20) Engine::Log::Debug("recvQueue.Count: {}", budget);
    }
    const Protocol& protocol = Protocol::Instance();
    for (; budget > 0; --budget) {
        std::vector<std::uint8_t> packet;
        std::shared_ptr<Connection> resume;
        {
            std::lock_guard g(d.lock);
            // A handler run earlier in this call may have emptied the queue, for example through
            // UnInit.
            if (d.recvQueue.empty()) break;
            packet = std::move(d.recvQueue.front());
            d.recvQueue.pop_front();
            d.queuedBytes -= Footprint(packet);
            // Checked after each packet taken, so reading resumes as soon as there is room and not
            // only at the end of the loop.
            resume = d.TakePausedReadIfRoom();
        }
        if (resume) d.ResumeRead(std::move(resume));
        d.recvStream.clear();
        auto st = sproto::unpack(packet.data(), packet.size(), d.recvStream, kMaxUnpacked);
        if (!st.ok()) {
            Engine::Log::Error("NetCore Dispatch: packet of {} bytes does not unpack: {}", packet.size(), st.message());
            continue;
        }
        const std::uint8_t* bytes = d.recvStream.data();
        const std::size_t size = d.recvStream.size();
        SprotoType::package header;
        st = header.decodeAt(bytes, size, 0, d.decodeBudget);
        if (!st.ok()) {
            Engine::Log::Error("NetCore Dispatch: header does not decode: {}", st.message());
            continue;
        }
        // Where the header ended, and so where the record begins.
        const std::size_t n = st.offset;
        // Shows or stores the error first; the return value is ignored, so the handler still gets
        // its reply even when this has closed the connection.
        HandleErrorCode(header.result(), header.err_msg());

        // A header with a type is a push from the server; one without is a reply, matched by its
        // session.
        if (header.HasType()) {
            const int tag = header.type();
            const auto* entry = protocol.find(tag);
            if (!entry) {
                Engine::Log::Warn("NetCore Dispatch: unknown push tag {} ignored", tag);
                continue;
            }
            if (auto handler = NetReceiver::GetHandler(tag)) {
                RecordPtr request;
                // A protocol without a request record gives its handler a null pointer.
                if (entry->request) {
                    sproto::Status rs;
                    request = protocol.decodeRequest(tag, bytes, size, n, &rs, d.decodeBudget);
                    if (!request) {
                        Engine::Log::Error("NetCore Dispatch: push {} does not decode: {}", entry->name, rs.message());
                        continue;
                    }
                }
                if (NetSession* net = Ports::Get<NetSession>(); net && net->SwitchLogger())
                    Engine::Log::Info("<color=red>ReceiveServerUpdate</color> {} : {} \r\n{}", net->CurrentServerTime(),
                                      entry->name, SwitchLogger::Describe(request.get()));
                RecordPtr reply;
                // A handler that threw gets neither an answer sent nor the event below.
                if (!Guarded(entry->name, [&] { reply = handler(request); })) continue;
                // The answer carries tag 0 and the push's own session; a null reply still goes out
                // as a bare header.
                if (header.HasSession()) Send(reply.get(), static_cast<std::int64_t>(header.session()), 0, true);
            }
            // Also reached when no handler is bound, so listeners hear of the push either way.
            QEventSystem::SendEvent(GameSystemEvents::OnReceivedServerRequest,
                                    EventArgs{static_cast<std::int32_t>(tag), std::string(entry->name)});
            continue;
        }

        const std::int64_t s = header.session();
        RpcRspHandler callback = NetSender::GetHandler(s);
        auto decoder = d.sessionDict.find(s);
        int replyTag = decoder == d.sessionDict.end() ? -1 : decoder->second;
        // Removed before the callback runs, so the same reply arriving again counts as unknown.
        if (decoder != d.sessionDict.end()) d.sessionDict.erase(decoder);
        if (!callback) {
            // A request sent without a continuation still gets its reply: expected, nothing to
            // run. A session never sent, or answered twice, is worth a warning.
            if (replyTag >= 0) Engine::Log::Debug("NetCore Dispatch: session {} was sent without a continuation", s);
            else Engine::Log::Warn("GenHandler is nil,session: {}", s);
            continue;
        }
        QEventSystem::SendEvent(GameSystemEvents::OnReceivedNetMsgBefore, EventArgs{s});
        if (replyTag >= 0) {
            sproto::Status rs;
            RecordPtr response = protocol.decodeResponse(replyTag, bytes, size, n, &rs, d.decodeBudget);
            if (!response) {
                Engine::Log::Error("NetCore Dispatch: reply to session {} does not decode: {}", s, rs.message());
                // The "before" event has gone out by now, but neither the callback nor the "after"
                // event follows.
                continue;
            }
            if (header.result() != 0) CarryHeaderResult(*response, header.result());
            if (NetSession* net = Ports::Get<NetSession>(); net && net->SwitchLogger())
                Engine::Log::Info("<color=green>ReceiveResponse {} </color> : {}", s, SwitchLogger::Describe(response.get()));
            // The result is ignored, so the "after" event goes out even if the callback threw.
            Guarded("reply continuation", [&] { callback(response); });
        } else {
            Engine::Log::Warn("GenResponse is nil,session:{}", s);
        }
        QEventSystem::SendEvent(GameSystemEvents::OnReceivedNetMsg, EventArgs{s});
    }
}

// Returns whether there was an error. Errors during login, status 1, are only stored for the login
// code; others are shown in a box.
bool NetCore::HandleErrorCode(int errCode, const std::string& errMsg) {
    NetSession* session = Ports::Get<NetSession>();
    if (errCode != 0 && session && session->LoginStatus() == 1) {
        Engine::Log::Error("登录时收到错误码 {} {}", errCode, errMsg);
        NetworkManager::Instance().LoginError = errMsg;
        return true;
    }
    if (errCode == 0) return false;
    ErrorCodeRows* rows = Ports::Get<ErrorCodeRows>();
    const std::optional<ErrorCodeRow> row = rows ? rows->Row(errCode) : std::nullopt;
    Engine::Log::Error("errcode {} err_msg {}", errCode, errMsg);
    // With rows for code 8 but not for 9 or 10, code 8 shows the row's text, 9 the server's
    // message, and 10 without a message shows "Error".
    std::string text = row && !row->cnDesc.empty() ? row->cnDesc : !errMsg.empty() ? errMsg : std::string("Error");
    const bool reload = row && row->client_need_reload;
    if (reload) {
        // Set before disconnecting, so whatever the disconnect sets off already finds the flag
        // raised.
        NetworkManager::Instance().WaitForReload = true;
        NetworkManager::DisConnected();
    }
    if (NetDialogs* dialogs = Ports::Get<NetDialogs>()) {
        dialogs->ShowMessageBox("错误", text, [reload] {
            // The port is looked up again when the box closes, which may be much later, when the
            // session seen above may be gone.
            if (NetSession* again = Ports::Get<NetSession>(); reload && again) again->Reload();
        });
    }
    return true;
}

}  // namespace Norvane
