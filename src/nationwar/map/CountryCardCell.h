#pragma once
// The flags of the countries fighting in a city battle: a cell per country with its flag
// ("flagSprite") and side ("sideSprite"), and the fixed list that spaces two flags wider
// than three or more. In the battle screen's target picker a touch on a cell toggles it
// ("checkmark" shows it on).

#include "nationwar/map/NationWarSiegeModel.h"
#include "widgets/controls/CommonList.h"
#include "widgets/controls/ISource.h"

namespace Vek::Module::NationWar {

class CountryCardCell : public Engine::CloneableComponent<CountryCardCell>,
                        public Widgets::ISource<SiegeCountryPtr> {
public:
    static constexpr const char* kFlagSprite = "T_CommonUI_CountryFlag";
    static constexpr const char* kSideSprite = "T_CommonUI_Side";

    CountryCardCell() = default;
    CountryCardCell(const CountryCardCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "CountryCardCell"; }

    // None empties both sprites; a new record starts toggled off.
    void source(const SiegeCountryPtr& value) override;
    const SiegeCountryPtr& source() const override { return countryVO_; }
    bool isOn() const { return on_; }
    void isOn(bool on);

protected:
    void Awake() override;

private:
    SiegeCountryPtr countryVO_;
    bool on_ = false;
};

class CountryCardList
    : public Engine::CloneableComponent<CountryCardList,
                                        Widgets::CommonList<CountryCardCell, SiegeCountryPtr>> {
public:
    static constexpr float kTwoWide = 178, kManyWide = 146;
    std::string_view TypeName() const override { return "CountryCardList"; }

protected:
    void UpdateCells() override;
};

} // namespace Vek::Module::NationWar
