#pragma once
// Which jewels of a family the essence panel refines: the chosen jewels in choosing
// order, their experience, and the essence they make (whole essences of expRate
// experience, never more than the essence the player asked for). The automatic
// choice walks the listed jewels from the first and stops once enough is chosen.

#include <cstddef>
#include <vector>

namespace Vek::Module::GemRefine {

class EssenceChoice {
public:
    static constexpr std::size_t kMostFlights = 5;

    // The experience of each listed jewel, in display order.
    void List(std::vector<int> experience, int expRate);
    // The automatic choice; isAdd keeps the current choice and answers the newly chosen
    // jewels whose pictures fly (at most five).
    std::vector<std::size_t> AutoSelect(bool isAdd);
    // A hand pick; false (message 1203) when the choice already makes what was asked.
    bool Select(std::size_t index);
    void Unselect(std::size_t index);
    bool IsChosen(std::size_t index) const;

    int haveMakeMax = 1;
    int haveMake = 0;
    int expAdd = 0;
    const std::vector<std::size_t>& Chosen() const { return chosen_; }
    std::size_t Listed() const { return experience_.size(); }

private:
    int Makes() const;
    // The experience of the chosen jewels again, and the essence it makes.
    void CheckItemList();

    std::vector<int> experience_;
    std::vector<std::size_t> chosen_;
    int expRate_ = 0;
};

// The panel's experience bar: runs lap by lap (one lap is expRate experience), at
// most five laps forward and three backward, and ends on the chosen experience.
class GRFBarRun {
public:
    static constexpr int kMostForwardLaps = 5, rollMax = 3;

    void Initialization(float rt, float sp, bool isAdd);
    void PlayContune(int total, bool isadd, bool iep, int nlu);
    // One frame's step; false once the run has ended.
    bool RunBar();
    void SetLabel();

    int rat = 0, speed = 0, nowRollStar = 0, nowRollEnd = 0, rollN = 0, rollStateN = 0, totalNum = 0,
        nowleftNum = 0;
    bool runAnimation = false, forward = true, isEnpty = false, isInitial = false;
    float fill = 0;
    // Laps begun during the run (each wrap resets the image).
    int wraps = 0;
    int shown = 0;

private:
    void Stop();
    void Draw() { fill = rat ? static_cast<float>(nowRollStar) / static_cast<float>(rat) : 0.f; }
};

} // namespace Vek::Module::GemRefine
