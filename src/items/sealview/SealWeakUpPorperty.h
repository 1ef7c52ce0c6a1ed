#pragma once
// A seal's attribute panel beside the awakening and inscription windows: its coloured
// name, its attributes (or a row's packed ones), its skill text, stars in a colour and
// its model.

#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class SealWeakUpConfig;
}
namespace Vek::Module::Props {
class Prop;
}

namespace Vek::Module::Seal {

class SealItem;

class SealWeakUpPorperty : public Engine::CloneableComponent<SealWeakUpPorperty> {
public:
    static constexpr int kRows = 6, kStars = 5;
    static constexpr const char* kStarPrefix = "T_CommonUI_Star";

    SealWeakUpPorperty() = default;
    SealWeakUpPorperty(const SealWeakUpPorperty& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SealWeakUpPorperty"; }

    void SetSeal(SealItem& seal);
    // The seal an awakening row makes: the row's skill text when it has one.
    void SetSeal(SealItem& seal, const Core::PB::SealWeakUpConfig& row);
    void SetProp(SealItem& seal);
    void SetProp(const std::vector<std::shared_ptr<Props::Prop>>& props);
    // Attribute handles of a configuration row.
    void SetPropId(const std::vector<std::int32_t>& handles);
    void SetStartColor(int colour);
    void SetData(const std::vector<std::int32_t>& handles, const std::string& name,
                 const std::string& describe, const std::string& icon);
};

} // namespace Vek::Module::Seal
