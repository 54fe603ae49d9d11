/*
 * Decodes the frames a client sends and builds the frames that answer it. Reading peels off one
 * layer at a time, from flag to cipher to zero-packing to header to record, and each step works on
 * the bytes the previous one produced. Writing runs the other way: Packet encodes and packs, then
 * Frame enciphers if needed, checks the length and leaves the byte layout to RawFrame. No state is
 * kept between calls, so the caller passes the cipher each time.
 */
#include "protocol/ServerFrames.h"

#include "engine/MessageCipher.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/Package.h"
#include "protocol/SprotoType/package_2.h"
#include "sproto/Packer.h"

namespace Norvane {

ClientFrame ServerFrames::Read(std::span<const std::uint8_t> frame, std::uint16_t lengthField,
                               std::span<const std::uint8_t> cipher, std::string* error) {
    ClientFrame req;
    req.lengthField = lengthField;
    // Moves the result out, so every call must return at once. Fields filled before the failure,
    // such as bodySize, are still delivered with tag -1.
    auto fail = [&](const char* why) {
        req.tag = -1;
        if (error) *error = why;
        return std::move(req);
    };
    if (frame.empty()) return fail("an empty frame");
    const std::uint8_t flag = frame[0];
    std::span<const std::uint8_t> body = frame.subspan(1);
    req.bodySize = body.size();
    // Owns the deciphered bytes that body points to, so it must live outside the if block until
    // unpacking is done.
    std::vector<std::uint8_t> deciphered;
    if (flag == '1') {
        req.enciphered = true;
        auto plain = Engine::MessageCipher(cipher).DecryptFromClient(body);
        if (!plain) return fail("a frame does not decipher");
        deciphered = std::move(*plain);
        body = deciphered;
    }
    sproto::Stream out;
    if (!sproto::unpack(body.data(), body.size(), out).ok()) return fail("a frame does not unpack");
    req.plain.assign(out.data(), out.data() + out.size());
    SprotoType::Package header;
    auto st = header.decodeAt(req.plain.data(), req.plain.size(), 0);
    if (!st.ok()) return fail("a frame has no header");
    // Header and record lie back to back without a separator, so the end of the header is the only
    // mark of where the record starts.
    req.recordOffset = st.offset;
    req.tag = static_cast<int>(header.type());
    if (header.HasSession()) req.session = header.session();
    // Zero-packing pads to 8 bytes: a header alone leaves only zero padding behind it.
    bool onlyZeros = true;
    for (std::size_t i = req.recordOffset; i < req.plain.size(); ++i) onlyZeros = onlyZeros && req.plain[i] == 0;
    req.headerOnly = onlyZeros;
    // A record that fails to decode leaves the tag as it was and only the record null, which
    // differs from an unreadable frame with tag -1.
    if (req.tag != 0)
        req.record = Protocol::Instance().decodeRequest(req.tag, req.plain.data(), req.plain.size(), req.recordOffset);
    return req;
}

std::vector<std::uint8_t> ServerFrames::Packet(std::optional<int> type, std::optional<std::int32_t> session,
                                               const sproto::Record* record, int result, std::string_view errMsg) {
    SprotoType::package header;
    if (type) header.set_type(*type);
    if (session) header.set_session(*session);
    // A result of 0 and an empty message are left out of the header, so the receiver sees these
    // fields as absent.
    if (result != 0) header.set_result(result);
    if (!errMsg.empty()) header.set_err_msg(std::string(errMsg));
    sproto::Stream s;
    header.encode(s);
    if (record) record->encode(s);
    sproto::Stream packed;
    sproto::pack(s.data(), s.size(), packed);
    return std::vector<std::uint8_t>(packed.data(), packed.data() + packed.size());
}

std::vector<std::uint8_t> ServerFrames::Frame(std::span<const std::uint8_t> packet, std::span<const std::uint8_t> cipher) {
    if (cipher.empty()) {
        if (packet.size() + 1 > kMaxFrameLength) return {};
        return RawFrame('0', packet);
    }
    // The limit applies to the enciphered size plus the flag byte, so it can only be checked after
    // enciphering.
    auto sealed = Engine::MessageCipher(cipher).EncryptForClient(packet);
    if (!sealed || sealed->size() + 1 > kMaxFrameLength) return {};
    return RawFrame('1', *sealed);
}

std::vector<std::uint8_t> ServerFrames::RawFrame(std::uint8_t flag, std::span<const std::uint8_t> body) {
    std::vector<std::uint8_t> f;
    f.reserve(body.size() + 3);
    // The length counts the flag but not its own two bytes: a body of 300 bytes gives 301, sent as
    // 0x01 0x2D. Larger values than 16 bits would lose their high part, so Frame checks the size
    // first.
    const std::size_t len = body.size() + 1;
    f.push_back(static_cast<std::uint8_t>(len >> 8));
    f.push_back(static_cast<std::uint8_t>(len & 0xFF));
    f.push_back(flag);
    f.insert(f.end(), body.begin(), body.end());
    return f;
}

}  // namespace Norvane
