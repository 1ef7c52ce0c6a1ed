/*
 * Puts the lock record back to blank: unknown state, no password, no countdown, no dates.
 */
#include "player/lord/LockModel.h"

namespace Vek::Module::LordInfo::LockSet {

void LockModel::Reset() {
    state = LockState::NUll;
    isNeedPassword = false;
    acceptServerTime = 0;
    acceptTimeStamp = 0;
    applyTime.clear();
    applyEndTime.clear();
    lockKey = 0;
}

} // namespace Vek::Module::LordInfo::LockSet
