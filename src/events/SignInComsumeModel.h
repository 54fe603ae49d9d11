#pragma once
// The prices of the make-up sign-ins: row `times` prices the n-th make-up of a day, for players
// with a running monthly card (needMC) or without one.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct SignInComsume {
    int id = 0;
    int times = 0;    // the make-up of the day this row prices, from 1
    int comsume = 0;  // the price shown
    bool needMC = false;
};
using SignInComsumeTable = TableOf<SignInComsume>;
NORVANE_DECLARE_TABLE(SignInComsume);

class SignInComsumeModel : public TableModel<SignInComsumeModel, SignInComsume> {
public:
    // The largest `times` of the rows of that kind of player; 0 when there is none.
    int GetMaxTimes(bool isVIP) const;
    // The first row with that `times`, whatever its kind; null when none.
    const SignInComsume* GetComsumeByTimes(int times) const;
    const SignInComsume* GetSignInComsumeById(int id) const { return FindById(id); }
};

}  // namespace Norvane
