#pragma once
// The figure placements of the quiz's scene, a data asset the scripts read: one record per
// figure and where it stands or moves (start, sides A and B, towards A or B, A to B, B to A).

#include <array>
#include <string>
#include <vector>

namespace Vek::Module::Activity {

struct Answer3DInfo {
    int index = 0;
    std::array<float, 3> pos{}, rot{}, idleRot{};
    std::string idleAsstes, asstesname;
    float timer = 0.f;
    int depth = 0;

    // A copy for a new figure: it starts without the idle rotation.
    Answer3DInfo clone() const {
        Answer3DInfo copy;
        copy.index = index;
        copy.pos = pos;
        copy.rot = rot;
        copy.idleAsstes = idleAsstes;
        copy.asstesname = asstesname;
        copy.timer = timer;
        copy.depth = depth;
        return copy;
    }
};

struct AnswerInfoData {
    std::vector<Answer3DInfo> answerInitPs, answerAPs, answerBPs, answerToAPs, answerToBPs, answerAtoBPs,
        answerBtoAPs;
};

} // namespace Vek::Module::Activity
