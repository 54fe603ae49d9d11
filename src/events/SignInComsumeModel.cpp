/*
 * Answers make-up sign-in lookups by scanning the price table row by row.
 */
#include "events/SignInComsumeModel.h"

#include <algorithm>

namespace Norvane {

NORVANE_TABLE_SCHEMA(SignInComsume, SignInComsumeTable, id, times, comsume, needMC)

int SignInComsumeModel::GetMaxTimes(bool isVIP) const {
    // Takes the largest value, not the number of rows: times 1, 2 and 5 give 5, in whatever order
    // they stand.
    int most = 0;
    for (const SignInComsume& row : Rows())
        if (row.needMC == isVIP) most = std::max(most, row.times);
    return most;
}

const SignInComsume* SignInComsumeModel::GetComsumeByTimes(int times) const {
    for (const SignInComsume& row : Rows())
        if (row.times == times) return &row;
    return nullptr;
}

}  // namespace Norvane
