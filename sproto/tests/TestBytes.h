/*
 * Turns readable hex text into bytes and back, and encodes a record while checking its status, so
 * expected and actual wire bytes can be compared as text.
 */
#pragma once
// Byte helpers shared by the codec tests.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "sproto/Record.h"

namespace sproto::test {

using Bytes = std::vector<uint8_t>;

// Pairs hex digits across any other characters, which are skipped; "1F 0a" gives 1*16+15 = 31,
// then 10. A last digit without a partner is dropped.
inline Bytes hex(const char* text) {
    Bytes out;
    int hi = -1;
    for (const char* p = text; *p; ++p) {
        int v;
        if (*p >= '0' && *p <= '9') v = *p - '0';
        else if (*p >= 'a' && *p <= 'f') v = *p - 'a' + 10;
        else if (*p >= 'A' && *p <= 'F') v = *p - 'A' + 10;
        else continue;
        if (hi < 0) hi = v;
        else {
            out.push_back(static_cast<uint8_t>(hi * 16 + v));
            hi = -1;
        }
    }
    return out;
}

inline std::string toHex(const Bytes& b) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < b.size(); ++i) {
        if (i) s += ' ';
        s += digits[b[i] >> 4];
        s += digits[b[i] & 15];
    }
    return s;
}

inline Bytes encoded(const Record& r) {
    Status st;
    Bytes b = r.encodeToBytes(&st);
    // A failed encode marks the test failed but does not stop it; the bytes are still returned.
    EXPECT_TRUE(st.ok()) << st.message();
    return b;
}

} // namespace sproto::test
