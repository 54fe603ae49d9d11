/*
 * Speaks the game's frame protocol over a blocking loopback socket: a request is encoded, packed,
 * optionally enciphered and framed, and an incoming frame goes through the same steps backwards. A
 * reply carries no type, so Send files its tag under the session and Read looks it up there to
 * choose the decoder. Tests set the public cipher themselves before an enciphered frame travels
 * either way.
 */
#pragma once
// A client of the local server's game protocol for its tests: frames sent by hand and read back
// one at a time, with blocking reads bounded by a receive time-out.
#include "engine/MessageCipher.h"
#include "protocol/Protocol.h"
#include "protocol/ServerFrames.h"
#include "protocol/SprotoType/Package.h"
#include "protocol/SprotoType/package_2.h"
#include "sproto/Packer.h"

#include <asio.hpp>
#include <gtest/gtest.h>

#include <sys/socket.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Norvane {

class RawClient {
public:
    struct Packet {
        SprotoType::package header;
        std::shared_ptr<sproto::Record> record;
        bool enciphered = false;
    };

    explicit RawClient(int port) {
        socket_.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
        timeval tv{5, 0};
        setsockopt(socket_.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    }

    // Header and record share one stream and are packed together; a null record sends the header
    // alone.
    void Send(int tag, std::int64_t session, const sproto::Record* record, bool encipher = false) {
        SprotoType::Package h;
        h.set_type(tag);
        h.set_session(session);
        sproto::Stream plain, packed;
        h.encode(plain);
        if (record) record->encode(plain);
        sproto::pack(plain.data(), plain.size(), packed);
        std::vector<std::uint8_t> body(packed.data(), packed.data() + packed.size());
        // The flag is an ASCII digit and stays outside the cipher, so the receiver can read it
        // first.
        std::uint8_t flag = '0';
        if (encipher) {
            body = *Engine::MessageCipher(cipher).EncryptForServer(body);
            flag = '1';
        }
        asio::write(socket_, asio::buffer(ServerFrames::RawFrame(flag, body)));
        // Reusing a session replaces its tag, so a reply still due to the earlier request would be
        // decoded as the later one's response.
        tags_[session] = tag;
    }

    // The next frame; a push is decoded as its request, a reply as the response of the request
    // sent under its session.
    std::optional<Packet> Read() {
        std::uint8_t head[2];
        asio::error_code ec;
        asio::read(socket_, asio::buffer(head), ec);
        if (ec) return std::nullopt;
        // The length is big-endian and counts the flag byte: 0x01 0x2C means 300 bytes, the flag
        // and 299 of payload.
        std::vector<std::uint8_t> body(std::size_t(head[0]) << 8 | head[1]);
        asio::read(socket_, asio::buffer(body), ec);
        if (ec) return std::nullopt;
        Packet p;
        std::vector<std::uint8_t> packed(body.begin() + 1, body.end());
        if (body[0] == '1') {
            p.enciphered = true;
            packed = *Engine::MessageCipher(cipher).DecryptFromServer(packed);
        }
        sproto::Stream plain;
        EXPECT_TRUE(sproto::unpack(packed.data(), packed.size(), plain).ok());
        auto st = p.header.decodeAt(plain.data(), plain.size());
        EXPECT_TRUE(st.ok());
        if (p.header.HasType())
            p.record = Protocol::Instance().decodeRequest(p.header.type(), plain.data(), plain.size(), st.offset);
        else
            p.record = Protocol::Instance().decodeResponse(tags_[p.header.session()], plain.data(), plain.size(), st.offset);
        return p;
    }

    std::vector<std::uint8_t> cipher;

private:
    // Declared before socket_, which is constructed from it and must be destroyed first.
    asio::io_context io_;
    asio::ip::tcp::socket socket_{io_};
    std::map<std::int64_t, int> tags_;
};

}  // namespace Norvane
