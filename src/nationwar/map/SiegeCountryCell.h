#pragma once
// The head count of one country on one side of a city battle, and the fixed list of them
// that the city battle screen shows for each side.

#include "nationwar/map/NationWarSiegeModel.h"
#include "widgets/controls/CommonList.h"
#include "widgets/controls/ISource.h"

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::NationWar {

class SiegeCountryCell : public Engine::CloneableComponent<SiegeCountryCell>,
                         public Widgets::ISource<SiegeCountryPtr> {
public:
    static constexpr const char* kCountrySprite = "NW_CountryName_";

    SiegeCountryCell() = default;
    SiegeCountryCell(const SiegeCountryCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SiegeCountryCell"; }

    // The children "numLabel" and "countrySprite" unless set.
    Engine::UILabel* numLabel = nullptr;
    Engine::UISprite* countrySprite = nullptr;

    // None shows 0 without a sprite.
    void source(const SiegeCountryPtr& value) override;
    const SiegeCountryPtr& source() const override { return source_; }

protected:
    void Awake() override;

private:
    SiegeCountryPtr source_;
};

class SiegeCountryList
    : public Engine::CloneableComponent<SiegeCountryList,
                                        Widgets::CommonList<SiegeCountryCell, SiegeCountryPtr>> {
public:
    std::string_view TypeName() const override { return "SiegeCountryList"; }
};

} // namespace Vek::Module::NationWar
