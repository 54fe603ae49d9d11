#pragma once
// A fake game server: a real TCP server on 127.0.0.1 (a free port) that speaks the client's
// framing, codec and message cipher (the server's side of it). It answers every request with a
// default reply (result 0 and an empty response record) unless a handler is set for the tag,
// pushes on command, and injects faults on command: close the connection, close in the middle of
// a frame, split frames over several writes, hold replies back until released, drop replies,
// send garbage bytes, flood the client with pushes.
//
// The fault-injecting double of the connection tests; the program, the end-to-end tests and the
// benchmarks play against the local game server (localserver/LocalGameServer.h), which shares its
// frame code (protocol/ServerFrames.h). The server runs on its own thread; handlers run there too.
//
//   testkit::FakeGameServer server;
//   server.Start();
//   server.SetHandler(Protocol::PLogin::Tag, [](const auto& req) { ...; return reply; });
//   NetworkManager::Instance().Connect("127.0.0.1", server.port(), {});
#include "protocol/ServerFrames.h"
#include "sproto/Record.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testkit {

class FakeGameServer {
public:
    // One request as the server received it.
    using Request = Norvane::ClientFrame;

    // The reply a handler gives; record null sends the header alone.
    struct Reply {
        std::shared_ptr<sproto::Record> record;
        int result = 0;
        std::string err_msg;
    };
    // nullopt: send no reply.
    using Handler = std::function<std::optional<Reply>(const Request&)>;

    FakeGameServer();
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    // Listens on 127.0.0.1 and a free port; false if that failed.
    bool Start();
    void Stop();
    int port() const;
    bool running() const;

    void SetHandler(int tag, Handler handler);
    void ClearHandler(int tag);
    // The session cipher the server enciphers and deciphers with. The default handler of the
    // cipher request hands out this one (a fresh random one when none is set).
    void SetSessionCipher(std::vector<std::uint8_t> cipher);
    std::vector<std::uint8_t> sessionCipher() const;

    // Pushes a server request of `tag` to every connected client; with a session the client
    // must answer. Enciphered when asked and a cipher is set.
    void Push(int tag, std::shared_ptr<sproto::Record> record, std::optional<std::int32_t> session = std::nullopt,
              bool encipher = false, int result = 0, std::string err_msg = {});
    // Sends a reply (no type) under a session, as if answering it.
    void SendReply(std::int32_t session, const Reply& reply, bool encipher = false);
    // Sends raw bytes to every client.
    void SendRaw(std::vector<std::uint8_t> bytes);
    // Frames a body as it is ('0' or '1' flag) and sends it.
    void SendFrame(std::uint8_t flag, std::vector<std::uint8_t> body);

    // Faults.
    void CloseConnections();                  // closes every client connection now
    void CloseMidFrameOnNextReply();          // the next reply is cut after half its bytes, then closed
    void SplitNextFrames(int frames, int pieces);  // the next frames go out in `pieces` writes each
    void DropReplies(int tag, int count);     // the next `count` replies of tag are not sent (-1: all)
    void HoldReplies(int tag);                // replies of tag wait until ReleaseHeld
    void ReleaseHeld();
    void SendGarbage(std::size_t bytes);
    // Pushes `count` copies of one server request of `tag` to every connected client as fast as
    // each connection takes them (a push flood); replies still go out between the pushes.
    void Flood(int tag, std::shared_ptr<sproto::Record> record, std::size_t count);

    // What has been received, oldest first (thread-safe copies).
    std::vector<Request> Received() const;
    // What arrived on one connection: 1 is the first one accepted, acceptedCount() the newest.
    std::vector<Request> ReceivedOn(int connection) const;
    std::size_t ReceivedCount() const;
    std::size_t CountOf(int tag) const;
    void ClearReceived();
    int connectionCount() const;
    int acceptedCount() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace testkit
