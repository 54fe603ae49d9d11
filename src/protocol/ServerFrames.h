#pragma once
// The server's side of the game connection's frames, shared by the local game server and the
// connection tests' fault-injecting server. A frame is a 2-byte big-endian length, then a flag
// byte ('0' plain, '1' enciphered with the session cipher) and the zero-packed packet: the header
// record (`Package` from the client, `package` to it) followed by the message record.
//
//   ClientFrame in = ServerFrames::Read(frameAfterLength, length, cipher);
//   auto packet = ServerFrames::Packet(std::nullopt, *in.session, &reply);   // a reply
//   auto frame = ServerFrames::Frame(packet, in.enciphered ? cipher : {}); // empty: too long
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sproto {
class Record;
}

namespace Norvane {

// One frame as a server received it.
struct ClientFrame {
    int tag = 0;  // 0: the client's reply to a server request; -1: a frame the server could not read
    std::optional<std::int64_t> session;
    bool enciphered = false;
    bool headerOnly = false;          // nothing followed the header
    std::uint16_t lengthField = 0;    // the frame's length bytes as received
    std::size_t bodySize = 0;         // the frame body as received (enciphered size if so)
    std::vector<std::uint8_t> plain;  // unpacked header + record
    std::size_t recordOffset = 0;     // where the record starts in `plain`
    // The request (or, for tag 0, nothing) decoded with the protocol table; null if it failed.
    std::shared_ptr<sproto::Record> record;
};

class ServerFrames {
public:
    // Most bytes the length field of a frame to the client may announce (the flag byte and the
    // packet): the client's receive buffer of 65,536 bytes holds the length field and at most
    // this many more, and it drops the connection on a longer frame.
    static constexpr std::size_t kMaxFrameLength = 65534;
    // The tag of the request that hands out the session cipher.
    static constexpr int kCipherTag = 1005;

    // Reads the bytes that followed a frame's length field. '1' frames are deciphered with
    // `cipher`. A frame that does not decipher, unpack or carry a header comes back with tag -1
    // and the reason in *error; nothing throws.
    static ClientFrame Read(std::span<const std::uint8_t> frame, std::uint16_t lengthField,
                            std::span<const std::uint8_t> cipher, std::string* error = nullptr);

    // The zero-packed packet of a push (type set) or a reply (type absent, session set).
    static std::vector<std::uint8_t> Packet(std::optional<int> type, std::optional<std::int32_t> session,
                                            const sproto::Record* record, int result = 0,
                                            std::string_view errMsg = {});

    // The whole frame of a packet: enciphered for the client when a cipher is given, plain
    // otherwise. Empty when the cipher refuses or the frame would not fit the length field.
    static std::vector<std::uint8_t> Frame(std::span<const std::uint8_t> packet, std::span<const std::uint8_t> cipher);
    // A frame of the body exactly as given, flag included, without any check (for fault tests).
    static std::vector<std::uint8_t> RawFrame(std::uint8_t flag, std::span<const std::uint8_t> body);
};

}  // namespace Norvane
