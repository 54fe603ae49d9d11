#pragma once
// Zero-packing of whole packets (header record followed by body record). The input is taken as
// padded with zeros to a multiple of 8 bytes; each 8-byte group becomes a mask byte and its
// non-zero bytes, or joins a raw run (FF, count, groups) when it is dense.

#include <cstddef>
#include <cstdint>

#include "sproto/Status.h"
#include "sproto/Stream.h"

namespace sproto {

// Default bound on the unpacked size of one packet.
inline constexpr size_t kMaxUnpackedSize = 16777216;

// Largest possible packed size of n input bytes.
size_t maxPackedSize(size_t n);

// Appends the packed form of [src, src + n) to `out`. Status::offset is the packed size.
Status pack(const uint8_t* src, size_t n, Stream& out);

// Appends the unpacked form of [src, src + n) to `out` (a multiple of 8 bytes; up to 7 zero
// bytes may trail the message). Truncated input or output past `maxOut` bytes is an error and
// leaves `out` as it was. Status::offset is the unpacked size.
Status unpack(const uint8_t* src, size_t n, Stream& out, size_t maxOut = kMaxUnpackedSize);

// pack and unpack without the processor's byte-shuffle instructions, as they run where those
// are missing (tests check that both forms give the same bytes).
Status packPortable(const uint8_t* src, size_t n, Stream& out);
Status unpackPortable(const uint8_t* src, size_t n, Stream& out, size_t maxOut = kMaxUnpackedSize);

} // namespace sproto
