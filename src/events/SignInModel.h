#pragma once
// The days of the monthly sign-in: one row per day of a sign-in event, with the day's reward.
// The n-th row of an event (ids ascending, from 0) is day n + 1 of the month.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct SignIn {
    int id = 0;  // also the id sent with the claim
    int activity_Id = 0;
    int month = 0;
    std::string signInDate;
    int reward = 0;  // Reward row
};
using SignInTable = TableOf<SignIn>;
NORVANE_DECLARE_TABLE(SignIn);

class SignInModel : public TableModel<SignInModel, SignIn> {
public:
    // The event's rows by id, ascending; empty for an event without rows.
    std::vector<SignIn> GetSignInDayByActivityId(int activityId) const;
    const SignIn* GetSignInById(int id) const { return FindById(id); }
};

}  // namespace Norvane
