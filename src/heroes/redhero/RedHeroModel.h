#pragma once
// One owned hero's red-hero state as the hero messages and the red-hero replies
// deliver it: the training module and its activated stars, the growth module and its
// star count, the gift points and the level of every gift of its tree. Past the
// third training module the hero is red.
//
//   RedHeroModel::Plug();                     // growth states make it on first use
//   auto* red = RedHeroModel::Of(*hero->heroVO);
//   red->parseTrain(word, true);

#include "heroes/core/HeroGrowthLines.h"
#include "proto/RedHeroConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vek::Module::Hero {

class HeroVO;

class RedHeroModel final : public IRedHeroLine {
public:
    static constexpr std::uint16_t kLastTrainState = 3;
    // All six stars of a training module.
    static constexpr std::uint16_t kAllStars = 63;
    // Gift levels per 64-bit gift word, three bits each.
    static constexpr int kLevelsPerWord = 21;

    explicit RedHeroModel(HeroVO& hero) : hero_(&hero) {}

    static void Plug();
    static RedHeroModel* Of(HeroVO& hero);

    // Training word: state in bits 0-3, star mask above. True when the state changed.
    // Unless `init`, the hero's potential is recomputed. The state is at least 1.
    bool parseTrain(std::uint32_t word, bool init);
    // Growth word: state in the low half, activated stars in the high half.
    bool parseGrow(std::uint32_t word, bool init);
    // Gift points: total in the low half, free in the high half.
    void parseGiftPoint(std::uint32_t word);
    void parseGiftLevel(const std::vector<std::uint64_t>& gifts);
    // Position from 1; 0 or less is ignored.
    void setLevelOnPos(int pos, int level);
    void resetGiftPoint();
    int userd() const { return giftTotalPoint - giftPoint; }
    bool isInTrain() const { return trainState <= kLastTrainState; }
    int trainLine();
    int growLine();
    int giftLine();
    const Core::PB::RedHeroConfig* redHeroConfig();
    HeroVO& hero() const { return *hero_; }

    bool isRedHero() const override { return !isInTrain(); }
    bool trainingBegun() const override { return trainProgress != 0 || trainState > 1; }
    void SkillEffects(std::vector<std::string>& effects) override;
    void ResetId() override;
    void CopyTrainState(const IRedHeroLine& source) override;

    std::uint16_t trainState = 1, trainProgress = 0, growState = 1, growProgress = 0;
    std::uint16_t giftTotalPoint = 0, giftPoint = 0;
    std::vector<std::uint8_t> giftLevel;

private:
    bool Floor(std::uint16_t& state, std::uint16_t before, bool init);

    HeroVO* hero_;
    bool rowLooked_ = false;
    const Core::PB::RedHeroConfig* row_ = nullptr;
};

} // namespace Vek::Module::Hero
