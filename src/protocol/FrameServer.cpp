/*
 * Runs an asio loop on one thread that accepts loopback clients, cuts their bytes into
 * length-prefixed frames and sends queued buffers back one at a time. Accepting, reading and
 * writing each go on by starting the next operation from the last one's completion handler, and
 * closing a connection goes through Drop. The connection map and the write queues have no lock, so
 * other threads reach them through Post or Ask; the port, the running flag and the unwritten count
 * are atomic.
 */
#include "protocol/FrameServer.h"

#include "engine/Log.h"

#include <asio.hpp>

#include <atomic>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <thread>

namespace Norvane {

namespace {

// Completion handlers hold it by shared_ptr, so the object outlives its removal from the map until
// its last pending operation has reported.
struct Connection {
    explicit Connection(asio::io_context& io, int id) : socket(io), id(id) {}
    asio::ip::tcp::socket socket;
    int id;
    std::uint8_t head[2] = {};
    std::vector<std::uint8_t> body;
    // The front buffer stays queued while it is being written, because asio reads from its memory;
    // push_back on a deque leaves it in place.
    std::deque<std::vector<std::uint8_t>> writes;
    bool writing = false;
    bool closeAfterWrites = false;
};

}  // namespace

struct FrameServer::Impl {
    Impl(std::string name, Handlers handlers) : name(std::move(name)), handlers(std::move(handlers)) {}

    std::string name;
    Handlers handlers;
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    asio::ip::tcp::acceptor acceptor{io};
    std::thread thread;
    std::atomic<int> port{0};
    std::atomic<bool> running{false};
    std::atomic<int> unwritten{0};
    std::map<int, std::shared_ptr<Connection>> connections;  // server thread
    int nextId = 1;

    void Accept() {
        // A number is used up only on success: the first client gets 1, nextId becomes 2, and the
        // Accept that ends the handler builds the next Connection with 2.
        auto c = std::make_shared<Connection>(io, nextId);
        acceptor.async_accept(c->socket, [this, c](const asio::error_code& ec) {
            if (ec) return;
            ++nextId;
            asio::error_code ignored;
            c->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            connections[c->id] = c;
            if (handlers.accepted) handlers.accepted(c->id);
            ReadHead(c);
            Accept();
        });
    }

    void Drop(const std::shared_ptr<Connection>& c) {
        // A handler can drop a connection whose cancelled read or write then asks for the same;
        // the erase result lets only the first call through, so closed is reported once.
        if (!connections.erase(c->id)) return;
        asio::error_code ignored;
        c->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        c->socket.close(ignored);
        unwritten -= static_cast<int>(c->writes.size());
        c->writes.clear();
        if (handlers.closed) handlers.closed(c->id);
    }

    void ReadHead(const std::shared_ptr<Connection>& c) {
        asio::async_read(c->socket, asio::buffer(c->head, 2), [this, c](const asio::error_code& ec, std::size_t) {
            if (ec) return Drop(c);
            // High byte first: 0x01 0x02 gives 1 * 256 + 2 = 258, and the longest body is 65535
            // bytes.
            const std::size_t len = std::size_t(c->head[0]) << 8 | c->head[1];
            if (len == 0) {
                Engine::Log::Warn("{}: a frame of length 0; the connection is closed", name);
                return Drop(c);
            }
            c->body.resize(len);
            asio::async_read(c->socket, asio::buffer(c->body), [this, c](const asio::error_code& ec2, std::size_t) {
                if (ec2) return Drop(c);
                if (handlers.frame) handlers.frame(c->id, c->body);
                // The frame handler may have closed this connection. Its span points into body,
                // which the next frame overwrites.
                if (connections.count(c->id)) ReadHead(c);
            });
        });
    }

    std::shared_ptr<Connection> Find(int id) const {
        auto it = connections.find(id);
        return it == connections.end() ? nullptr : it->second;
    }

    void Pump(const std::shared_ptr<Connection>& c) {
        if (c->writing) return;
        if (c->writes.empty()) {
            if (c->closeAfterWrites) Drop(c);
            return;
        }
        c->writing = true;
        asio::async_write(c->socket, asio::buffer(c->writes.front()), [this, c](const asio::error_code& ec, std::size_t) {
            c->writing = false;
            if (ec) return Drop(c);
            if (!c->writes.empty()) {
                c->writes.pop_front();
                --unwritten;
            }
            // A drained handler may call Write, which starts the next write itself; the Pump below
            // then finds writing set and returns.
            if (c->writes.empty() && !c->closeAfterWrites && handlers.drained) handlers.drained(c->id);
            Pump(c);
        });
    }
};

FrameServer::FrameServer(std::string name, Handlers handlers)
    : impl_(std::make_unique<Impl>(std::move(name), std::move(handlers))) {}

FrameServer::~FrameServer() { Stop(); }

bool FrameServer::Start(std::string* why) {
    if (impl_->running) return true;
    try {
        asio::ip::tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), 0);
        impl_->acceptor.open(ep.protocol());
        impl_->acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
        impl_->acceptor.bind(ep);
        impl_->acceptor.listen();
        // Port 0 in the endpoint lets the system choose, so the number is known only after bind.
        impl_->port = impl_->acceptor.local_endpoint().port();
    } catch (const std::exception& e) {
        if (why) *why = e.what();
        asio::error_code ignored;
        impl_->acceptor.close(ignored);
        return false;
    }
    // After an earlier Stop the io context is still marked stopped, and run() would return at
    // once.
    impl_->io.restart();
    impl_->nextId = 1;
    impl_->work.emplace(asio::make_work_guard(impl_->io));
    impl_->Accept();
    impl_->running = true;
    impl_->thread = std::thread([impl = impl_.get()] {
        try {
            impl->io.run();
        } catch (const std::exception& e) {
            Engine::Log::Error("{}: {}", impl->name, e.what());
        }
    });
    return true;
}

void FrameServer::Stop() {
    if (!impl_->running) return;
    impl_->running = false;
    asio::post(impl_->io, [impl = impl_.get()] {
        asio::error_code ignored;
        impl->acceptor.close(ignored);
        // Drop erases from connections, so the loop walks a copy.
        for (auto& [id, c] : std::map<int, std::shared_ptr<Connection>>(impl->connections)) impl->Drop(c);
        impl->work.reset();
    });
    impl_->thread.join();
    impl_->unwritten = 0;
}

bool FrameServer::running() const { return impl_->running; }
int FrameServer::port() const { return impl_->port; }

void FrameServer::Post(std::function<void()> fn) { asio::post(impl_->io, std::move(fn)); }

int FrameServer::Ask(std::function<int()> fn) {
    if (!impl_->running) return 0;
    std::promise<int> p;
    auto f = p.get_future();
    // The references to these locals stay valid while fn runs, because f.get() keeps this call
    // waiting until then.
    asio::post(impl_->io, [&p, &fn] { p.set_value(fn()); });
    return f.get();
}

void FrameServer::Write(int connection, std::vector<std::uint8_t> bytes) {
    auto c = impl_->Find(connection);
    if (!c) return;
    ++impl_->unwritten;
    c->writes.push_back(std::move(bytes));
    impl_->Pump(c);
}

void FrameServer::CloseAfterWrites(int connection) {
    auto c = impl_->Find(connection);
    if (!c) return;
    // With nothing queued Pump closes at once; otherwise the queue empties first, including writes
    // added after this call.
    c->closeAfterWrites = true;
    impl_->Pump(c);
}

void FrameServer::Close(int connection) {
    if (auto c = impl_->Find(connection)) impl_->Drop(c);
}

std::vector<int> FrameServer::Connections() const {
    std::vector<int> ids;
    for (const auto& [id, c] : impl_->connections) ids.push_back(id);
    return ids;
}

int FrameServer::Unwritten() const { return impl_->unwritten.load(); }

}  // namespace Norvane
