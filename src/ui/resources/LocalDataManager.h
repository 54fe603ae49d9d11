#pragma once
// Per-id integer flags on top of the preferences: the flag for key K and id I is the integer
// preference "K_I". Setters save the preferences at once.
#include "core/util/Singleton.h"

#include <string>
#include <string_view>

namespace Norvane {

struct LocalDataEnum {
    static constexpr const char* GameAnnounceRedPoint = "GameAnnounceRedPoint";
};

class LocalDataManager : public Singleton<LocalDataManager> {
    NORVANE_SINGLETON(LocalDataManager);

public:
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    int GetIntWithId(std::string_view key, long long id, int defaultValue = 0) const;
    void SetIntWithId(std::string_view key, long long id, int value);

    static std::string KeyWithId(std::string_view key, long long id);

private:
    LocalDataManager() = default;
};

}  // namespace Norvane
