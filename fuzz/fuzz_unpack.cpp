// Unpacks arbitrary bytes under a small bound, with unpack and its portable form, which must
// agree; a successful unpack must pack back (pack and its portable form giving the same bytes)
// to bytes that unpack to the same output.

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "sproto/Packer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sproto::Stream out;
    sproto::Status st = sproto::unpack(data, size, out, 1 << 16);
    sproto::Stream portable;
    sproto::Status pst = sproto::unpackPortable(data, size, portable, 1 << 16);
    if (pst.error != st.error || portable.size() != out.size()) std::abort();
    if (out.size() != 0 && std::memcmp(portable.data(), out.data(), out.size()) != 0) std::abort();
    if (!st.ok()) {
        if (out.size() != 0) std::abort();
        return 0;
    }
    if (out.size() % 8 != 0 || out.size() > (1u << 16)) std::abort();
    sproto::Stream packed, again, portablePacked;
    if (!sproto::pack(out.data(), out.size(), packed).ok()) std::abort();
    if (!sproto::packPortable(out.data(), out.size(), portablePacked).ok()) std::abort();
    if (portablePacked.size() != packed.size() ||
        (packed.size() != 0 && std::memcmp(portablePacked.data(), packed.data(), packed.size()) != 0))
        std::abort();
    if (!sproto::unpack(packed.data(), packed.size(), again, 1 << 16).ok()) std::abort();
    if (again.size() != out.size()) std::abort();
    // An empty output has no buffer: memcmp needs valid pointers even for zero bytes.
    if (out.size() != 0 && std::memcmp(again.data(), out.data(), out.size()) != 0) std::abort();
    return 0;
}
