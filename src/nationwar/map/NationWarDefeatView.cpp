/*
 * Fills the defeat window's labels and flag from one report and closes it by its button. Fill can
 * run again for a later report, since it overwrites each text and the flag's sprite. A label or
 * flag absent from the layout is skipped and the others are still filled.
 */
#include "nationwar/map/NationWarDefeatView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::NationWar {
namespace {

constexpr const char* kDefeatNameColour = "ffe11a";
constexpr const char* kTextColour = "d7bd70";
constexpr const char* kDefeatFlagPrefix = "T_CommonUI_SmallCountryFlag";

using Utils::Text;

} // namespace

void NationWarDefeatView::Awake() {
    if (Engine::GameObject* button = GetGameObject()->FindChild("CloseButton"))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { Hide(); }, this,
                                                         "Hide"};
    Window::Awake();
}

void NationWarDefeatView::Fill(const NationWarDefeatReport& report, const std::string& cityName) {
    Engine::GameObject* root = GetGameObject();
    const auto set = [root](const char* path, const std::string& text) {
        if (auto* label = root->GetComponentAt<Engine::UILabel>(path)) label->text(text);
    };
    set("labelWins", std::to_string(report.wins));
    set("labelChains", std::to_string(report.chains));
    set("labelDamage", Utils::StringUtils::NumToString(report.damage));
    set("labelHonor", std::to_string(report.honor));
    // The sentence is joined from separately coloured parts: names in one colour, the words
    // between them in another. Without a city name the tail follows the victor directly.
    std::string line = Utils::StringUtils::AddColor(Utils::StringUtils::GetServerFullName(report.name, '%'),
                                                    kDefeatNameColour) +
                       Utils::StringUtils::AddColor(Text(kDefeatedBy), kTextColour);
    if (!cityName.empty()) {
        // A format that is missing or does not fit shows the bare name.
        const auto city = Utils::StringUtils::Format(Text(kCityFormat), {Utils::FormatArg(cityName)});
        line += Utils::StringUtils::AddColor(city && !city->empty() ? *city : cityName, kDefeatNameColour);
    }
    line += Utils::StringUtils::AddColor(Text(kDefeatTail), kTextColour);
    set("labelName", line);
    // The country sits above the low seven bits of the city id: 389 is 3 * 128 + 5, so country 3.
    // Countries 4 and 5 get an empty sprite name instead of a flag.
    const std::uint32_t country = report.city >> 7;
    if (auto* flag = root->GetComponentAt<Engine::UISprite>("flagSprite"))
        flag->spriteName = country == 4 || country == 5 ? "" : kDefeatFlagPrefix + std::to_string(country);
}

} // namespace Vek::Module::NationWar
