#pragma once
// The other-equipment window's four pages, applied to another player's items with the
// item model's own values: equipment properties (base and enhance rows, battle
// points, sockets), equipment refining (the refine attributes from grade 6), accessory
// properties (enhance level, sockets) and accessory tempering (the refine words).

#include "items/equipwin/EquipTemperedProp.h"
#include "social/otherplayer/OtherEquipView.h"

namespace Vek::Module::OtherPlayer {

class OtherEquipProp : public Engine::CloneableComponent<OtherEquipProp, OtherEquipBase> {
public:
    static constexpr int kBaseText = 1200, kEnhanceText = 1201, kGradeText = 1202, kEnhanceLevelText = 1203;
    std::string_view TypeName() const override { return "OtherEquipProp"; }
    void InitData(const OtherPlayerGear* gear, const OtherEquipSource& item) override;
    int heroId = 0;

private:
    std::shared_ptr<OtherEquipPiece> source_;
    bool filled_ = false;
};

class OtherEquipRefine : public Engine::CloneableComponent<OtherEquipRefine, OtherEquipBase> {
public:
    static constexpr int kTemperGrade = 6;
    std::string_view TypeName() const override { return "OtherEquipRefine"; }
    void InitData(const OtherPlayerGear* gear, const OtherEquipSource& item) override;
    const Inventory::TemperRows& Props() const { return props_; }

private:
    Inventory::TemperRows props_;
};

class OtherAccessoryProp : public Engine::CloneableComponent<OtherAccessoryProp, OtherEquipBase> {
public:
    static constexpr int kEnhanceText = 1201, kLines = 4;
    std::string_view TypeName() const override { return "OtherAccessoryProp"; }
    void InitData(const OtherPlayerGear* gear, const OtherEquipSource& item) override;
};

class OtherAccessoryTemper : public Engine::CloneableComponent<OtherAccessoryTemper, OtherEquipBase> {
public:
    static constexpr int kLines = 5;
    std::string_view TypeName() const override { return "OtherAccessoryTemper"; }
    void InitData(const OtherPlayerGear* gear, const OtherEquipSource& item) override;
};

} // namespace Vek::Module::OtherPlayer
