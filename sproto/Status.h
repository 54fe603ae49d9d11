#pragma once
// Outcome of every codec operation: an error code naming the condition, an optional detail
// (the offending length, width or key) and an offset (decoding: the end offset of the record;
// encoding: the number of bytes appended).

#include <cstddef>
#include <cstdint>
#include <string>

namespace sproto {

enum class Error : uint8_t {
    None = 0,
    Truncated,          // a read past the end of the input
    HeaderTooLong,      // a record's header is longer than the bytes given
    BadIntegerLength,   // an integer in the data part whose length is neither 4 nor 8
    InlineValue,        // a header-form (inline) value for a kind that must be in the data part
    ListInHeader,       // an array field in the header form
    BadElementWidth,    // an integer list whose element width the field does not accept
    BadListLength,      // list bytes that are not a whole number of elements
    BoolInDataPart,     // a boolean in the data part
    DuplicateKey,       // two elements of a map field with the same key
    TooLarge,           // an encoding that would grow past the output cap
    TagGapTooWide,      // a gap between two wire tags too wide for one skip word
    BadTag,             // a tag out of order or beyond the record's header room (encoder misuse)
    TooDeep,            // records nested deeper than the decoder allows
    UnpackTooLarge,     // unpacking would exceed the caller's bound on the unpacked size
    TrailingBytes,      // a nested record whose blob holds bytes after its last field
    MissingKey,         // an element of a map field without its key field
    BadMapKey,          // a map key the element's key field cannot hold (encoder)
    OverBudget,         // decoding would allocate more than the message's memory budget
};

const char* errorName(Error e);

struct Status {
    Error error = Error::None;
    int64_t detail = 0;
    size_t offset = 0;

    bool ok() const { return error == Error::None; }
    explicit operator bool() const { return ok(); }
    // Human-readable text naming the condition, e.g. "error intlen(8)".
    std::string message() const;
};

} // namespace sproto
