/*
 * Walks the camp graph recursively from the start camps, turns defender counts into the attack,
 * reward and fail lists, and sums the fallen camps into scores. The other searches go through
 * searchPath and share searchDic, so a camp is handled once between two calls of updatePath.
 * collectRaidTargets and caculateScore read the lists the walk has filled, so they belong after
 * it.
 */
#include "guild/war/model/GWPathSearch.h"

#include "guild/war/model/GWModel.h"

namespace Vek::Module::GuildWar {

bool GWPathSearch::updatePath(GWModel& model) {
    searchDic.clear();
    model.allowAttackList.clear();
    model.rewardList.clear();
    model.failList.clear();
    if (model.guildState <= Deploying) return false;
    for (const int start : kStartCamps) searchPath(model, start);
    return true;
}

void GWPathSearch::searchPath(GWModel& model, int id) {
    // Marking the id before the lookup stops cycles in the neighbour graph, so the recursion ends.
    if (!searchDic.insert(id).second) return;
    const GWCampVO* camp = nullptr;
    if (const auto red = model.redCampDic.find(id); red != model.redCampDic.end())
        camp = red->second.get();
    else if (const auto blue = model.BlueCampDic.find(id); blue != model.BlueCampDic.end())
        camp = blue->second.get();
    if (!camp) return;
    model.CalRewardAndFailList(id, camp->aliveNum, camp->config);
    if (camp->aliveNum >= 1) AddOnce(model.allowAttackList, id);
    // Two living defenders hold the way; one lets the attackers past to the next camps.
    if (camp->aliveNum >= 2 || !camp->config) return;
    // Rows hold red ids, so a walk in the blue half adds 16: from camp 30, neighbour 11 leads to
    // camp 27.
    for (const int neighbour : camp->config->sideCampIds)
        if (neighbour != 0) searchPath(model, id <= 16 ? neighbour : neighbour + 16);
}

void GWPathSearch::updateOnePath(GWModel& model, int campId, int guildSide) {
    searchPath(model, campId > 16 && guildSide != 0 ? campId - 16 : campId);
    caculateScore(model);
}

void GWPathSearch::searchRaided(GWModel& model) {
    model.canRaidList.clear();
    // The loop runs over a copy, so it does not depend on the model's list during the walk.
    const std::vector<int> raided = model.alreadyRaidList;
    for (const int camp : raided) searchPath(model, camp);
}

void GWPathSearch::collectRaidTargets(GWModel& model, int guildSide) {
    if (model.raidBuffNum < 1) return;
    const std::vector<int> attackable = model.allowAttackList;
    for (const int camp : attackable) {
        // Side 0 keeps camps up to 16, the other side those above.
        if ((guildSide == 0) != (camp <= 16)) continue;
        const GWCampVO* vo = model.Camp(camp);
        if (!vo || !vo->config) continue;
        for (const int neighbour : vo->config->sideCampIds) {
            if (neighbour == 0) continue;
            const int candidate = guildSide == 0 ? neighbour : neighbour + 16;
            if (!Contains(model.allowAttackList, candidate) && !Contains(model.failList, candidate))
                AddOnce(model.canRaidList, candidate);
        }
    }
}

void GWPathSearch::caculateScore(GWModel& model) {
    model.redScore = model.blueScore = 0;
    for (const int camp : model.failList) {
        if (const auto red = model.redCampDic.find(camp); red != model.redCampDic.end()) {
            if (red->second && red->second->config) model.redScore += red->second->config->score();
        } else if (const auto blue = model.BlueCampDic.find(camp); blue != model.BlueCampDic.end()) {
            if (blue->second && blue->second->config) model.blueScore += blue->second->config->score();
        }
    }
}

} // namespace Vek::Module::GuildWar
