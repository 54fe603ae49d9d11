/*
 * Hands out a mutable reference to the one optional character a singleton holds, so an assignment
 * through it reaches later readers.
 */
#include "core/boot/GlobalData.h"

#include "core/util/Singleton.h"

namespace Norvane {
namespace {

class GlobalValues : public Singleton<GlobalValues> {
    NORVANE_SINGLETON(GlobalValues);

public:
    std::optional<CurrentCharacter> curCharacter;

private:
    GlobalValues() = default;
};

}  // namespace

std::optional<CurrentCharacter>& GlobalData::curCharacter() { return GlobalValues::Instance().curCharacter; }

}  // namespace Norvane
