/*
 * Holds the achievement rows and finds one by id through the shared model base. The lookup gives
 * null for an id without a row, so callers check before use.
 */
#pragma once
// Secret achievements.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct SecretAchievements {
    int id = 0;
    int chr = 0;
    std::string type;
    int value = 0;
    int reward = 0;
};
using SecretAchievementsTable = TableOf<SecretAchievements>;
NORVANE_DECLARE_TABLE(SecretAchievements);

class SecretAchievementsModel : public TableModel<SecretAchievementsModel, SecretAchievements> {
public:
    const SecretAchievements* GetSecretAchievementsById(int id) const { return FindById(id); }
};

}  // namespace Norvane
