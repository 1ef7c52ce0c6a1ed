#include "nationwar/map/NationWarCity.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <iterator>
#include <sstream>

namespace Vek::Module::NationWar {
namespace {

constexpr const char* kFlagPrefix = "T_CommonUI_SmallCountryFlag";
// The flag's tint by country, so that the flag reads without its atlas.
constexpr std::uint32_t kFlagTints[] = {0x3f6fd8ff, 0x3fa84aff, 0xc8453aff, 0xffffffff, 0xd7bd70ff};

template <class W>
W* ChildWidget(Engine::GameObject* object, std::string_view path) {
    return object ? object->GetComponentAt<W>(path) : nullptr;
}

} // namespace

void NationWarCity::Bind(CityPtr record, const std::vector<NationWarCity*>& cities) {
    if (cityVO) cityVO->OnChangeOwner.Remove(ownerListener_);
    cityVO = std::move(record);
    if (!cityVO) return;
    cityVO->city = this;
    ownerListener_ = cityVO->OnChangeOwner.Add([this] { LoadCityFlag(cityVO->owner); });
    neighbours.clear();
    std::istringstream entries(neighbourText);
    std::string entry;
    while (std::getline(entries, entry, ',')) {
        const std::size_t colon = entry.find(':');
        const int other = std::atoi(entry.substr(0, colon).c_str());
        const float weight =
            colon == std::string::npos ? 1.f : std::strtof(entry.c_str() + colon + 1, nullptr);
        for (NationWarCity* city : cities)
            if (city->id == other) neighbours.push_back({city, weight});
    }
    if (auto* label = ChildWidget<Engine::UILabel>(GetGameObject(), "name")) label->text(cityName);
    LoadCityFlag(cityVO->owner);
}

void NationWarCity::LoadCityFlag(Country country) {
    auto* flag = ChildWidget<Engine::UISprite>(GetGameObject(), "flag");
    if (!flag) return;
    const bool shown = country != Country::Neutral && !(cityVO && cityVO->status() == CityStatus::Ruin);
    flag->spriteName = shown ? kFlagPrefix + std::to_string(Index(country)) : std::string();
    if (shown && Index(country) < static_cast<int>(std::size(kFlagTints)))
        flag->color = Engine::Color::FromRgba32(kFlagTints[Index(country)]);
    flag->GetGameObject()->SetActive(shown);
}

float NationWarCity::X() const { return GetGameObject() ? GetGameObject()->LocalPosition().x : 0.f; }
float NationWarCity::Y() const { return GetGameObject() ? GetGameObject()->LocalPosition().y : 0.f; }

void NationWarCity::OnDestroy() {
    if (cityVO) {
        cityVO->OnChangeOwner.Remove(ownerListener_);
        cityVO->city = nullptr;
    }
    MView::OnDestroy();
}

} // namespace Vek::Module::NationWar
