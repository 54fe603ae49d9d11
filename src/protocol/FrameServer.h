#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Norvane {

// A TCP server of the game protocol's frames (a two-byte big-endian length, then the body) on the
// loopback, served on a thread of its own. It accepts clients, reads their frames, writes what it
// is given in order and closes what it is told to; what a frame means is its owner's (the local
// game server, the tests' fault-injecting server).
//
// Every handler runs on the server thread, and so must every call marked "server thread": call
// them from a handler or from a function given to `Post`. A connection is named by a number, 1 for
// the first accepted after `Start`, then 2, 3, ...
class FrameServer {
public:
    struct Handlers {
        std::function<void(int connection)> accepted;
        // A whole frame's body (one byte at least; a frame of length 0 closes the connection).
        std::function<void(int connection, std::span<const std::uint8_t> body)> frame;
        // Everything queued for the connection has been written.
        std::function<void(int connection)> drained;
        // The connection is gone (closed by either side, or by `Stop`).
        std::function<void(int connection)> closed;
    };

    // `name` starts the server's log lines.
    FrameServer(std::string name, Handlers handlers);
    ~FrameServer();
    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

    // Listens on 127.0.0.1 at a free port and starts the thread; false (with the reason in `why`)
    // when it cannot listen. A stopped server can be started again.
    bool Start(std::string* why = nullptr);
    // Closes every connection and ends the thread; what was queued and not written is dropped.
    void Stop();
    bool running() const;
    int port() const;

    // Any thread: runs `fn` on the server thread (after what was posted before).
    void Post(std::function<void()> fn);
    // Any thread: waits for `fn` to run on the server thread and returns its value (0 when stopped).
    int Ask(std::function<int()> fn);

    // Server thread: queues bytes for one connection; each call is one write on the socket, so a
    // frame given in pieces arrives in several reads. Nothing happens for a connection that is gone.
    void Write(int connection, std::vector<std::uint8_t> bytes);
    // Server thread: closes the connection once what is queued for it is written.
    void CloseAfterWrites(int connection);
    // Server thread: closes the connection now.
    void Close(int connection);
    // Server thread: the open connections, oldest first.
    std::vector<int> Connections() const;

    // Any thread: writes queued and not yet done, on every connection.
    int Unwritten() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Norvane
