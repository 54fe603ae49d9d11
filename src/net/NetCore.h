#pragma once
// The client's one TCP connection to the game server.
//
// Threads and ownership
//   main thread    Connect, Send, Disconnect, Dispatch and the error-code check. Connect never
//                  blocks: it starts the attempt and the outcome is reported on the main thread
//                  (a frame service pumps the socket thread's reports every frame).
//   socket thread  one asio thread owned by NetCore. It connects (3 s time-out), reads into the
//                  frame cutter's 65,536-byte buffer, cuts frames, deciphers enciphered bodies
//                  and appends them to the received-packet queue, and writes queued frames whole.
//                  It never touches game state: a closed peer or a bad frame only asks the main
//                  thread to disconnect.
//   shared         the received-packet queue and the socket thread's reports, under one lock;
//                  the cipher hand-off has its own lock.
//
// Flow control: the socket thread stops reading while the received queue holds more than
// kMaxQueuedBytes (each packet counted as its bytes plus kQueuedPacketOverhead), and Dispatch
// resumes it once it has taken the queue back below that; meanwhile the kernel's receive window
// slows the server down. One read adds the frames of at most 65,536 bytes, so the queue never
// holds more than kMaxQueuedBytes + kMaxReadFootprint. Sending goes on while reading waits.
//
// Frame: 2-byte big-endian length (flag + body), flag '0' plain / '1' enciphered, body = the
// zero-packed header record followed by the message record. A body holds at most 65,534 bytes.
//
// Dispatch (once per frame, through the network manager) decodes each packet that was queued
// when it began (packets arriving meanwhile wait for the next frame, so a flood of pushes cannot
// hold the main thread): every
// header's result passes HandleErrorCode first; a header with a type is a push (handler, reply
// when it carries a session, event OnReceivedServerRequest); one without is a reply (its
// continuation, between OnReceivedNetMsgBefore and OnReceivedNetMsg). A packet that does not
// unpack, or whose header or record does not decode (malformed, or over the decoding memory
// budget), is dropped with an error log line; the packets after it run as usual.
#include "core/util/Singleton.h"
#include "net/ConnectFailure.h"
#include "net/RpcHandlers.h"
#include "sproto/Record.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Norvane {

class NetCore : public Singleton<NetCore> {
    NORVANE_SINGLETON(NetCore);

public:
    static constexpr int CONNECT_TIMEOUT = 3000;        // milliseconds
    static constexpr std::size_t MAX_PACK_LEN = 65534;  // largest frame body
    static constexpr std::uint8_t kFlagPlain = '0';
    static constexpr std::uint8_t kFlagEnciphered = '1';
    // Flow control of the received queue (see above).
    static constexpr std::size_t kMaxQueuedBytes = 256 * 1024;
    static constexpr std::size_t kQueuedPacketOverhead = 64;
    // One read of 65,536 bytes holds at most 21,845 frames (3 bytes each at the least).
    static constexpr std::size_t kMaxReadFootprint = 65536 + 65536 / 3 * kQueuedPacketOverhead;

    // The outcome; on a failure, why (with the system's words for it).
    using SocketConnected = std::function<void(bool ok, ConnectFailure failure, const std::string& why)>;

    static void Init();
    static void UnInit();
    // Starts connecting; socketConnected runs once on the main thread with the outcome.
    static void Connect(const std::string& host, int port, SocketConnected socketConnected);
    static void Disconnect();
    static bool connected();

    // Sends record (null: the header alone) as protocol `tag` (0: the reply to a server request).
    // False when the packet was not sent (not connected, enciphering failed, too large).
    static bool Send(const sproto::Record* record, std::optional<std::int64_t> session, int tag, bool encryption);
    // Frames and writes one body as it is; false (and a log line) when it is too long.
    static bool WriteFrame(std::uint8_t flag, std::span<const std::uint8_t> body);

    static void Dispatch();
    // What decoding one received message may allocate (see sproto/Decoder.h): a message whose
    // records would need more is refused like any other that does not decode, before the memory
    // is taken. sproto::kDefaultDecodeBudget until set.
    static void SetDecodeBudget(std::size_t bytes);
    static std::size_t DecodeBudget();
    static bool HandleErrorCode(int errCode, const std::string& errMsg);

    // What the receiver queues for a frame: the plain body, the deciphered body of an enciphered
    // one, or nothing (dropped with a log line: no cipher yet, or deciphering failed).
    static std::optional<std::vector<std::uint8_t>> OpenFrameBody(std::uint8_t flag, std::span<const std::uint8_t> body);

    // Main thread: carries out what the socket thread reported (connect outcomes, disconnects).
    static void PumpEvents();
    static std::size_t QueuedCount();
    // What the received queue holds, counted as flow control counts it.
    static std::size_t QueuedBytes();
    // True while the socket thread waits for the received queue to shrink.
    static bool ReadingPaused();
    // Bytes have reached the client that the main thread has not dispatched yet (queued packets,
    // or bytes waiting on the socket). Used by tests to pace game time.
    static bool InputPending();
    // Appends a packet to the received queue as the socket thread would (tests, benchmarks).
    static void EnqueueForTest(std::vector<std::uint8_t> packedBody);

    struct Impl;

private:
    NetCore();
    ~NetCore() override;
    void OnSingletonInit() override;

    std::unique_ptr<Impl> impl_;
};

}  // namespace Norvane
