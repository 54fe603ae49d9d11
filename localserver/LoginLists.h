#pragma once
// The lists the local server answers at the login, kept within what one frame to the client
// carries (ServerFrames::kMaxFrameLength, with room for the flag byte and the cipher). A list
// either reaches the client whole in parts (the reply, then pushes the client merges into what
// the reply gave it), or, where the client has no such push, as its newest records that fit:
//
//   auto parts = LoginLists::PartsThatFit<DialogData>(all,
//       [](auto part) { PGetDialogs::response r; r.set_data(part); return r; },
//       [](auto part) { PUpdateDialogData::request p; p.set_data(part); return p; });
//   // parts[0] for the reply, each following one a push
//   auto shown = LoginLists::NewestThatFit<NoteData>(notes, [](auto part) { ...; return reply; });
//
// A reply whose list is its data (set_data), with a push of the same records (set_data), in one:
//
//   LoginLists::DataInParts<PUpdateFashionData>(call, rsp, state.owned);  // rsp's data set
//
// The size is the encoded packet itself, so a record's long text counts as it is sent.
#include "localserver/ServerModule.h"
#include "protocol/ServerFrames.h"
#include "sproto/Record.h"

#include "engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Norvane::LoginLists {

// The most bytes a packet may take so that its frame fits (the flag byte and the cipher's own
// bytes come on top).
inline constexpr std::size_t kPacketRoom = ServerFrames::kMaxFrameLength - 256;

// Whether the reply fits one frame (with the longest session number a header carries).
inline bool ReplyFits(const sproto::Record& reply) {
    return ServerFrames::Packet(std::nullopt, std::numeric_limits<std::int32_t>::max(), &reply).size() <= kPacketRoom;
}

// Whether the push of that protocol tag fits one frame.
inline bool PushFits(int tag, const sproto::Record& push) {
    return ServerFrames::Packet(tag, std::nullopt, &push).size() <= kPacketRoom;
}

// The largest n of 0..count for which fits(n) holds, for a test that holds up to some n and not
// beyond (a longer part never packs shorter).
template <class Fits>
std::size_t MostThatFit(std::size_t count, Fits fits) {
    if (count == 0 || fits(count)) return count;
    std::size_t lo = 0, hi = count;  // fits(lo) holds, fits(hi) does not
    while (hi - lo > 1) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid;
    }
    return lo;
}

template <class T>
sproto::RecordList<T> Slice(const sproto::RecordList<T>& list, std::size_t from, std::size_t to) {
    if (!list) return std::make_shared<std::vector<std::shared_ptr<T>>>();
    return std::make_shared<std::vector<std::shared_ptr<T>>>(list->begin() + static_cast<std::ptrdiff_t>(from),
                                                             list->begin() + static_cast<std::ptrdiff_t>(to));
}

// The newest records of `list` (in the order they came, oldest first) whose reply, made by
// reply(part), fits one frame; the list itself when it fits whole.
template <class T, class MakeReply>
sproto::RecordList<T> NewestThatFit(const sproto::RecordList<T>& list, MakeReply reply) {
    const std::size_t count = list ? list->size() : 0;
    const std::size_t kept = MostThatFit(count, [&](std::size_t n) { return ReplyFits(reply(Slice(list, count - n, count))); });
    return kept == count && list ? list : Slice(list, count - kept, count);
}

// The same for a reply whose list is its data (set_data): `reply` is the reply as it goes out.
template <class T, class Reply>
sproto::RecordList<T> NewestDataThatFit(const sproto::RecordList<T>& list, Reply reply) {
    return NewestThatFit<T>(list, [&](const sproto::RecordList<T>& part) {
        reply.set_data(part);
        return reply;
    });
}

// `list` cut, in its order, into parts that each fit one frame: the first the longest run the
// reply (reply(part)) carries, each following one the longest run a push (push(part), of the
// protocol `pushTag`) carries. A record that fits no frame alone is left out, with an error
// naming it (a list the client sent in one frame never holds one). Nothing is dropped else.
template <class T, class MakeReply, class MakePush>
std::vector<sproto::RecordList<T>> PartsThatFit(const sproto::RecordList<T>& list, int pushTag, MakeReply reply,
                                                MakePush push) {
    std::vector<sproto::RecordList<T>> parts;
    const std::size_t count = list ? list->size() : 0;
    std::size_t from = 0;
    while (from < count || parts.empty()) {
        const bool first = parts.empty();
        const std::size_t n = MostThatFit(count - from, [&](std::size_t k) {
            const auto part = Slice(list, from, from + k);
            return first ? ReplyFits(reply(part)) : PushFits(pushTag, push(part));
        });
        if (n == 0 && from < count) {
            Engine::Log::Error("local server: a record of a login list fits no frame alone; left out");
            if (first) parts.push_back(Slice(list, 0, 0));
            ++from;
            continue;
        }
        parts.push_back(n == count && list ? list : Slice(list, from, from + n));
        from += n;
    }
    return parts;
}

// `rsp` given the first part of `list` as its data, and each following part pushed after it as
// the data of a push of protocol Push, which the client merges into what the reply gave it.
template <class Push, class T, class Reply>
void DataInParts(LocalServerCall& call, Reply& rsp, const sproto::RecordList<T>& list) {
    auto pushOf = [](const sproto::RecordList<T>& part) {
        typename Push::request p;
        p.set_data(part);
        return p;
    };
    const auto parts = PartsThatFit<T>(
        list, Push::Tag,
        [&](const sproto::RecordList<T>& part) {
            Reply r = rsp;
            r.set_data(part);
            return r;
        },
        pushOf);
    rsp.set_data(parts.front());
    for (std::size_t i = 1; i < parts.size(); ++i) call.Push<Push>(pushOf(parts[i]));
}

}  // namespace Norvane::LoginLists
