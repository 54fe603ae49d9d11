// Plays arbitrary bytes into the client's receiving side as the socket delivers them: the frame
// cutter takes them in reads of sizes the input picks, each frame goes through
// NetCore::OpenFrameBody (under a session cipher, so enciphered frames are deciphered), and the
// packets it queues are dispatched once per read as the main thread does (unpack, header, the
// push handlers, bound here for every protocol with a request record, the replies).
//
// Input: byte 0 picks the reads (bits 1-7) and, in bit 0, whether the frames flagged '1' are
// sealed by the target under the session cipher before they are sent, as the server does (so
// the bodies that reach the dispatch after deciphering are the fuzzer's too); the rest is the
// byte stream (fuzz/FrameStream.h).
//
// Checks: the cutter hands out exactly the frames a plain reading of the stream gives, in order,
// and refuses exactly the first length that cannot be a frame; a frame not flagged '1' is queued
// as it is, a sealed one as its body before sealing; every push that decodes encodes again.
#include "fuzz/FrameStream.h"

#include "engine/Log.h"
#include "net/EncryptionHelp.h"
#include "net/FrameCutter.h"
#include "net/NetCore.h"
#include "net/NetReceiver.h"
#include "protocol/Protocol.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Norvane::FrameCutter;
using Norvane::NetCore;

void SetUpOnce() {
    static const bool done = [] {
        Engine::Log::SetConsole(false);
        Norvane::EncryptionHelp::SetCipher(fuzzing::FrameCipher());
        for (const auto& e : Protocol::Instance().entries()) {
            if (!e.request) continue;
            Norvane::NetReceiver::AddHandler(e.tag, [](const Norvane::RecordPtr& request) -> Norvane::RecordPtr {
                if (request) {
                    sproto::Status st;
                    request->encodeToBytes(&st);
                    if (!st.ok()) std::abort();
                }
                return nullptr;
            });
        }
        return true;
    }();
    (void)done;
}

// The read sizes, cycled by the input's choice.
std::size_t ReadSize(unsigned pattern, std::size_t read) {
    static constexpr std::size_t kSizes[] = {1, 2, 3, 7, 64, 1000, 4096, 65536};
    return kSizes[(pattern * 5 + read * (pattern | 1)) % std::size(kSizes)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    SetUpOnce();
    const bool seal = (data[0] & fuzzing::kFrameSealed) != 0;
    const unsigned pattern = data[0] >> 1;
    const fuzzing::CutFrames plan = fuzzing::CutStream({data + 1, size - 1});
    // What goes over the wire, and what the receiver must queue of it.
    Bytes wire;
    std::vector<Bytes> expected;
    std::size_t planned = 0;  // frames of the plan put on the wire whole
    for (const fuzzing::StreamFrame& frame : plan.frames) {
        if (frame.flag == NetCore::kFlagEnciphered && seal) {
            const Bytes sealed = fuzzing::SealForClient(frame.body);
            if (sealed.empty()) std::abort();
            if (sealed.size() + 1 > fuzzing::kMaxFrameLength) break;  // no longer fits a frame
            fuzzing::AppendFrame(wire, frame.flag, sealed);
            expected.push_back(frame.body);
        } else {
            fuzzing::AppendFrame(wire, frame.flag, frame.body);
            if (frame.flag != NetCore::kFlagEnciphered) expected.push_back(frame.body);
        }
        ++planned;
    }
    const bool wholePlan = planned == plan.frames.size();
    if (wholePlan) wire.insert(wire.end(), plan.rest.begin(), plan.rest.end());

    FrameCutter cutter;
    std::vector<Bytes> cut;       // every frame the cutter handed out
    std::vector<Bytes> queued;    // what the receiver queued of them
    FrameCutter::Result result = FrameCutter::Result::Ok;
    std::size_t at = 0;
    for (std::size_t read = 0; at < wire.size() && result == FrameCutter::Result::Ok; ++read) {
        const auto space = cutter.FreeSpace();
        if (space.empty()) std::abort();
        const std::size_t n = std::min({ReadSize(pattern, read), space.size(), wire.size() - at});
        std::memcpy(space.data(), wire.data() + at, n);
        at += n;
        result = cutter.Commit(n, [&](std::uint8_t flag, std::span<const std::uint8_t> body) {
            cut.emplace_back(body.begin(), body.end());
            cut.back().insert(cut.back().begin(), flag);
            if (auto packet = NetCore::OpenFrameBody(flag, body)) {
                queued.push_back(*packet);
                NetCore::EnqueueForTest(std::move(*packet));
            } else if (flag != NetCore::kFlagEnciphered) {
                std::abort();  // only an enciphered frame may be dropped
            }
        });
        NetCore::Dispatch();
    }
    NetCore::Dispatch();

    // The cutter against the plain reading of what was sent.
    const fuzzing::CutFrames sent = fuzzing::CutStream(wire);
    if (cut.size() != sent.frames.size()) std::abort();
    for (std::size_t i = 0; i < cut.size(); ++i) {
        if (cut[i][0] != sent.frames[i].flag) std::abort();
        if (!std::equal(cut[i].begin() + 1, cut[i].end(), sent.frames[i].body.begin(), sent.frames[i].body.end()))
            std::abort();
    }
    const bool refused = result == FrameCutter::Result::BadLength;
    if (refused != sent.badLength.has_value()) std::abort();
    if (refused && cutter.badLength() != *sent.badLength) std::abort();
    if (wholePlan && plan.badLength != sent.badLength) std::abort();

    // What was queued: the plain frames as they are, the sealed ones as they were; a '1' frame
    // of the stream as it came (not sealed) is dropped unless it happens to decipher.
    if (seal) {
        if (queued != expected) std::abort();
    } else {
        std::size_t e = 0;
        for (const Bytes& packet : queued) {
            if (e < expected.size() && packet == expected[e]) ++e;
        }
        if (e != expected.size()) std::abort();
    }
    return 0;
}
