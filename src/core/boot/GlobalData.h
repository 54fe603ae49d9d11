#pragma once
// Process-wide values that several features read. The current character is read by the bag's
// silhouettes and the dream meeting list; nothing in the client assigns it yet, so readers treat
// "none" as no current character.
#include <optional>
#include <string>

namespace Norvane {

struct CurrentCharacter {
    int id = 0;
    std::string name;
};

class GlobalData {
public:
    static std::optional<CurrentCharacter>& curCharacter();
};

}  // namespace Norvane
