/*
 * Does the arithmetic of devouring on plain numbers: levels from experience, the bar before and
 * after feeding, the lord level that holds a jewel back, and the automatic choice of food.
 */
#include "items/jewelview/DevourRules.h"

namespace Vek::Module::Inventory {

namespace {

// Index -1 reads as 0, so the span of level 0 starts from nothing.
int At(const std::vector<std::int32_t>& T, int i) { return i < 0 ? 0 : T[static_cast<std::size_t>(i)]; }

} // namespace

// T must ascend. With {0, 100, 300, 600}, experience 150 passes two entries and gives level 2.
int DevourRules::LevelOf(const std::vector<std::int32_t>& T, std::int64_t experience) {
    int level = 0;
    while (level < static_cast<int>(T.size()) && T[static_cast<std::size_t>(level)] <= experience) ++level;
    return level;
}

// With that table, A = 150 and G = 300: level 2 is 50 into a span of 200, so bar0 is 2.25; the
// total of 450 is level 3, 150 into 300, so bar1 is 3.5.
DevourPreview DevourPreview::Of(const std::vector<std::int32_t>& T, int A, int G, int level) {
    DevourPreview p;
    const int n = static_cast<int>(T.size());
    const int D = A + G;
    p.gain = G;
    p.target = DevourRules::LevelOf(T, D);
    p.current = DevourRules::LevelOf(T, A);
    const auto span = [&T, n](int lv, int exp, int& done, int& width) {
        // The top level has no next entry; the zero width avoids reading past the table and later
        // a division by zero.
        if (lv == n) {
            done = width = 0;
            return;
        }
        width = At(T, lv) - At(T, lv - 1);
        done = exp - At(T, lv - 1);
    };
    int a = 0, f = 0, d = 0, g = 0;
    span(p.current, A, a, f);
    span(p.target, D, d, g);
    p.bar0 = f == 0 ? p.current : p.current + static_cast<double>(a) / f;
    p.bar1 = g == 0 ? p.target : p.target + static_cast<double>(d) / g;
    p.full = G != 0 && p.target == n;
    p.spanDone = d;
    p.span = g;
    // Food landing exactly on the start of a higher level shows that level's whole span below it.
    if (G != 0 && !p.full && d == 0 && level < p.target) {
        // G = 150 lands on exactly 300, the start of level 3, and shows 300 - 100 = 200 of 200
        // instead of an empty bar.
        const int i = p.target;
        p.spanDone = p.span = i >= 2 ? At(T, i - 1) - At(T, i - 2) : At(T, 0);
    }
    return p;
}

int DevourRules::TargetConfine(std::uint32_t levelLimit, int lordLevel,
                               const std::vector<std::int32_t>* levelseq,
                               const std::vector<std::int32_t>* paramseq, int L) {
    if ((levelLimit & kConfineBit) == 0 || !levelseq || !paramseq || levelseq->empty()) return 0;
    // The first blocking pair wins and its lord level is returned; 0 means nothing blocks.
    for (std::size_t i = 0; i < levelseq->size() && i < paramseq->size(); ++i)
        if (L >= (*paramseq)[i] && lordLevel < (*levelseq)[i]) return (*levelseq)[i];
    return 0;
}

// Takes candidates in the given order until the need is met, so the last one may overshoot: need
// 100 with {60, 30, 50, 20} picks 0, 1 and 2. If they don't suffice, all are picked.
std::vector<std::size_t> DevourRules::AutoPick(int need, const std::vector<int>& candidates) {
    std::vector<std::size_t> picked;
    for (std::size_t i = 0; i < candidates.size() && need > 0; ++i) {
        picked.push_back(i);
        need -= candidates[i];
    }
    return picked;
}

} // namespace Vek::Module::Inventory
