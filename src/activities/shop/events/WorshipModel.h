#pragma once
// The player's worship of the day as the server reports it: one count word per type
// (free draws used in bits 16 to 31, paid in 0 to 15), the gem choice and the last draw.

#include <cstdint>
#include <map>
#include <vector>

namespace Vek::Module::Worship {

class WorshipItem;

class WorshipModel {
public:
    std::uint32_t stoneId = 0;
    std::uint32_t heroId = 0;
    std::vector<std::uint32_t> crit;
    int curType = 0;
    std::vector<int> goodsList;
    std::map<int, std::uint32_t> countNum;
    std::map<int, std::vector<int>> costNum;
    std::vector<std::uint64_t> items;
    std::vector<std::uint32_t> inst;
    std::vector<WorshipItem*> cellList;

    std::uint32_t CountWord(int type) const {
        const auto it = countNum.find(type);
        return it == countNum.end() ? 0 : it->second;
    }
    void SetGemWord(std::uint32_t word) {
        stoneId = word >> 16;
        heroId = word & 0xFFFFu;
    }
};

} // namespace Vek::Module::Worship
