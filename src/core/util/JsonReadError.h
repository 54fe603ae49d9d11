#pragma once
// Why a JSON document could not be read into its type.
#include <string>

namespace Norvane {

struct JsonReadError {
    bool invalidJson = true;  // false: well-formed JSON with a member of the wrong type
    std::string message;
};

}  // namespace Norvane
