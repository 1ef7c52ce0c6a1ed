/*
 * Tracks which essences are chosen and how many items their experience makes, and animates a
 * progress bar that can wrap over several laps. List starts a new choice, and the selection
 * methods then keep expAdd and haveMake up to date. For the bar, Initialization sets the lap
 * length, PlayContune plans a run and repeated RunBar calls play it.
 */
#include "items/gemrefine/EssenceChoice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Vek::Module::GemRefine {

void EssenceChoice::List(std::vector<int> experience, int expRate) {
    experience_ = std::move(experience);
    expRate_ = expRate;
    chosen_.clear();
    expAdd = haveMake = 0;
}

// Experience 250 at a rate of 100 makes 2, capped at haveMakeMax; a rate of zero or less makes
// none.
int EssenceChoice::Makes() const {
    if (expRate_ <= 0) return 0;
    const int whole = static_cast<int>(std::floor(static_cast<float>(expAdd) / static_cast<float>(expRate_)));
    return std::min(haveMakeMax, whole);
}

bool EssenceChoice::IsChosen(std::size_t index) const {
    return std::find(chosen_.begin(), chosen_.end(), index) != chosen_.end();
}

std::vector<std::size_t> EssenceChoice::AutoSelect(bool isAdd) {
    std::vector<std::size_t> flights;
    expAdd = 0;
    if (!isAdd) {
        haveMake = 0;
        chosen_.clear();
    }
    for (std::size_t i = 0; i < experience_.size(); ++i) {
        // The limit is tested before adding, so the item that reaches it is still taken. With
        // items of 60, a rate of 100 and a limit of 1, a fresh selection takes two.
        if (haveMake >= haveMakeMax) break;
        expAdd += experience_[i];
        haveMake = Makes();
        if (IsChosen(i)) continue;
        chosen_.push_back(i);
        if (isAdd && flights.size() < kMostFlights) flights.push_back(i);
    }
    return flights;
}

void EssenceChoice::CheckItemList() {
    expAdd = 0;
    for (const std::size_t i : chosen_) expAdd += experience_[i];
    haveMake = Makes();
}

// False means only that the limit is reached; an index out of range or already chosen changes
// nothing and returns true.
bool EssenceChoice::Select(std::size_t index) {
    if (haveMake != 0 && haveMake >= haveMakeMax) return false;
    if (index >= experience_.size() || IsChosen(index)) return true;
    chosen_.push_back(index);
    CheckItemList();
    return true;
}

void EssenceChoice::Unselect(std::size_t index) {
    chosen_.erase(std::remove(chosen_.begin(), chosen_.end(), index), chosen_.end());
    CheckItemList();
}

void GRFBarRun::Initialization(float rt, float sp, bool isAdd) {
    isInitial = true;
    forward = isAdd;
    speed = static_cast<int>(sp) + 1000;
    rat = static_cast<int>(rt);
    nowRollStar = nowRollEnd = 0;
    fill = 0;
    SetLabel();
}

void GRFBarRun::SetLabel() {
    // With laps of 100, a count of 250 shows 50, but 200 shows a full 100 and not 0. The shown
    // value is also where the next run starts.
    const int laps = rat ? nowleftNum / rat : 0;
    shown = nowleftNum > 0 && nowleftNum == laps * rat ? rat : nowleftNum - laps * rat;
    nowRollStar = shown;
    Draw();
}

void GRFBarRun::PlayContune(int total, bool isadd, bool iep, int nlu) {
    forward = isadd;
    isInitial = false;
    rollN = 0;
    isEnpty = iep;
    nowleftNum = nlu;
    wraps = 0;
    int& s = nowRollStar;
    int& e = nowRollEnd;
    int& n = rollN;
    if (rat <= 0) return;
    // From 30 with a total of 250 and laps of 100, totalNum is 280 and n is 2: the bar fills
    // twice, then stops at 80. Laps beyond the limit are cut from totalNum too, which keeps that
    // remainder.
    if (forward) {
        totalNum = total + s;
        n = (total + s) / rat;
        if (n > kMostForwardLaps) {
            totalNum -= rat * (n - kMostForwardLaps);
            n = kMostForwardLaps;
            e = rat;
        } else {
            e = n >= 1 ? rat : total + s;
        }
    } else if (s < total) {
        if (s < 1 || s == rat) {
            n = total / rat;
            e = n < 1 ? rat - total : 0;
            s = rat;
            if (n < 1) fill = 0;
        } else {
            // Going down from 30 by 250 gives n = 220 / 100 + 1 = 3 and totalNum 220. After three
            // wraps the last lap ends at |220 - 300| = 80.
            n = (total - s) / rat + 1;
            e = 0;
        }
        totalNum = total - s;
        if (n > rollMax) {
            totalNum -= (n - rollMax) * rat;
            n = rollMax;
        }
        if (iep) totalNum = rat * (n - 1);
    } else {
        n = 0;
        e = iep ? 0 : s - total;
    }
    rollStateN = n;
    runAnimation = true;
}

void GRFBarRun::Stop() {
    runAnimation = false;
    rollN = rollStateN = 0;
    Draw();
    SetLabel();
}

// Moves the bar one step per call and returns true while the run goes on. rollN counts the laps
// left, while rollStateN keeps the planned number, which the last lap's end is worked out from.
bool GRFBarRun::RunBar() {
    if (!runAnimation) return false;
    const int step = speed / 100;
    int& s = nowRollStar;
    int& e = nowRollEnd;
    if (forward) {
        s += step;
        if (s < e) {
            Draw();
            return true;
        }
        s = e;
        if (rollN < 1) {
            Stop();
            return false;
        }
        --rollN;
        s = 0;
        e = rollN < 1 ? totalNum - rollStateN * rat : rat;
    } else {
        s -= step;
        if (s >= e) {
            Draw();
            return true;
        }
        s = e;
        if (rollN < 1) {
            Stop();
            return false;
        }
        --rollN;
        s = rat;
        e = rollN < 1 ? std::abs(totalNum - rollStateN * rat) : 0;
    }
    ++wraps;
    fill = 0;
    Draw();
    return true;
}

} // namespace Vek::Module::GemRefine
