/*
 * Turns error codes into text: errorName gives the fixed wording, and message adds the detail
 * number for the codes where it tells something.
 */
#include "sproto/Status.h"

namespace sproto {

const char* errorName(Error e) {
    // Without a default label, compilers can warn when a new Error value has no text; a value
    // outside the enum falls through to the last return.
    switch (e) {
    case Error::None: return "ok";
    case Error::Truncated: return "read past the end of the input";
    case Error::HeaderTooLong: return "record header longer than the bytes given";
    case Error::BadIntegerLength: return "integer length is neither 4 nor 8";
    case Error::InlineValue: return "inline value for a kind that lives in the data part";
    case Error::ListInHeader: return "array field in the header form";
    case Error::BadElementWidth: return "error intlen";
    case Error::BadListLength: return "list bytes are not a whole number of elements";
    case Error::BoolInDataPart: return "boolean in the data part";
    case Error::DuplicateKey: return "duplicate map key";
    case Error::TooLarge: return "encoding grows past the output cap";
    case Error::TagGapTooWide: return "tag gap too wide for one skip word";
    case Error::BadTag: return "tag out of order or beyond the record's field count";
    case Error::TooDeep: return "records nested too deeply";
    case Error::UnpackTooLarge: return "unpacked size exceeds the bound";
    case Error::TrailingBytes: return "bytes after the last field of a nested record";
    case Error::MissingKey: return "map element without its key field";
    case Error::BadMapKey: return "map key out of the range of the key field";
    case Error::OverBudget: return "decoded records would exceed the memory budget of the message";
    }
    return "unknown error";
}

std::string Status::message() const {
    switch (error) {
    // Has its own case because the number follows without a space: width 8 gives "error
    // intlen(8)".
    case Error::BadElementWidth:
        return "error intlen(" + std::to_string(detail) + ")";
    // For these codes the detail goes in parentheses after a space, so a 3-byte integer reads
    // "integer length is neither 4 nor 8 (3)".
    case Error::BadIntegerLength:
    case Error::BadListLength:
    case Error::DuplicateKey:
    case Error::TrailingBytes:
    case Error::MissingKey:
    case Error::BadMapKey:
    case Error::TagGapTooWide:
    case Error::BadTag:
        return std::string(errorName(error)) + " (" + std::to_string(detail) + ")";
    case Error::OverBudget:
        return std::string(errorName(error)) + " (refused an allocation of " + std::to_string(detail) + " bytes)";
    // The detail is dropped here, so a new code that sets a useful one needs its own case above.
    default:
        return errorName(error);
    }
}

} // namespace sproto
