/*
 * Collects copies of one event's sign-in rows and puts them in day order.
 */
#include "events/SignInModel.h"

#include <algorithm>

namespace Norvane {

NORVANE_TABLE_SCHEMA(SignIn, SignInTable, id, activity_Id, month, signInDate, reward)

std::vector<SignIn> SignInModel::GetSignInDayByActivityId(int activityId) const {
    std::vector<SignIn> days;
    for (const SignIn& row : Rows())
        if (row.activity_Id == activityId) days.push_back(row);
    // Callers can take the index as the day only because of this sort: ids 12, 10, 11 become 10,
    // 11, 12.
    std::stable_sort(days.begin(), days.end(), [](const SignIn& a, const SignIn& b) { return a.id < b.id; });
    return days;
}

}  // namespace Norvane
