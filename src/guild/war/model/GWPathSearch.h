#pragma once
// What the camp map derives from the camps' defenders: which camps can be attacked
// (a walk from each half's last camps 14 to 16 back along the neighbour graph, passing
// camps with at most one living defender), which have fallen, whose reward is due,
// the two sides' scores and the camps the raid card can reach. The visited set
// survives until the next full path update, so a raid search does not walk again
// where the paths went.

#include <set>

namespace Vek::Module::GuildWar {

class GWModel;

class GWPathSearch {
public:
    // The camps each half's search starts from.
    static constexpr int kStartCamps[] = {14, 15, 16, 30, 31, 32};

    // Clears the visited set and the attack, reward and fail lists; from state 4 on
    // searches from the start camps. Answers whether the search ran (the map then
    // updates the raid targets and the scores).
    bool updatePath(GWModel& model);
    void searchPath(GWModel& model, int id);
    // Searches on from one camp (a blue camp from its red twin while the enemy's blue
    // half is the shown one), skipping what the last path update reached, and counts
    // the scores again.
    void updateOnePath(GWModel& model, int campId, int guildSide);
    // Clears the raid targets and walks again from every raided camp.
    void searchRaided(GWModel& model);
    // The raid targets: with a raid card held, the neighbours on the shown half of the
    // attackable camps that are neither attackable, fallen nor listed already.
    static void collectRaidTargets(GWModel& model, int guildSide);
    // Each side's score: the rows' scores of its fallen camps.
    static void caculateScore(GWModel& model);

    const std::set<int>& visited() const { return searchDic; }

private:
    std::set<int> searchDic;
};

} // namespace Vek::Module::GuildWar
