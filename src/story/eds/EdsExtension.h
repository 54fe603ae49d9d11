#pragma once
// The camera-point timelines of a dream-scene row.
#include <string>

namespace Norvane {

struct Eds;

class EdsExtension {
public:
    // c1Resource ... c10Resource for idx 1 to 10; the empty text for any other idx or no row.
    static std::string Get(const Eds* eds, int idx);
};

}  // namespace Norvane
