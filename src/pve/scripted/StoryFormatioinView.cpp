#include "pve/scripted/StoryFormatioinView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "heroes/window/HeroViewKit.h"
#include "proto/C_Story_Squad_0xA43.h"
#include "widgets/controls/PagePoints.h"

#include <any>
#include <memory>
#include <vector>

namespace Vek::Module::Story {

void StoryFormatioinView::Init() {
    // The squad order window reads its request from the opening's parameters; this one
    // builds it from the scripts' table at every show.
    UI::Window::Init();
    // The page dots, one per offered formation, are made from the pager's dot template.
    Widgets::PagePoints::On(GetGameObject()->FindChild("pager"));
    OnDeferShow.Add([this] { ShowStory(); });
}

void StoryFormatioinView::ShowStory() {
    StoryFormationServices* services = StoryFormationServices::current;
    const std::optional<StoryHeroTable> table =
        services && services->storyHeros ? services->storyHeros() : std::nullopt;
    if (!table || !table->heroes || table->heroes->empty()) {
        Core::Debugger::LogWarning("StoryFormatioinView: the scripts offer no heroes");
        return;
    }
    _mapid = table->mapId;
    UIFormation::SquadOrderRequest request{.form = UIFormation::SquadOrderRequest::KeyForm::StoryHeroWord,
                                           .keys = table->heroes,
                                           .word = table->squad,
                                           .maxNum = table->maxNum,
                                           .formations = table->formations};
    request.close = [this](std::uint64_t word) { SendSquad(word); };
    parameters = std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::move(request)});
    InitView();
    Hero::SetLabel(GetGameObject(), "labelSkill", std::string());
}

void StoryFormatioinView::SendSquad(std::uint64_t word) {
    Core::PB::C_Story_Squad_0xA43 request;
    request.mapId = static_cast<std::uint32_t>(_mapid);
    request.squads = word;
    if (StoryFormationServices* services = StoryFormationServices::current; services && services->sendSquad)
        services->sendSquad(request);
    Hide();
}

} // namespace Vek::Module::Story
