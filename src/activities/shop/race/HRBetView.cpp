/*
 * Builds the bet table when the window starts: the model's bets are sorted from most to least, and
 * each becomes a row cloned from a template. A row takes its rank and background from its place in
 * the sorted list, and its name and icon from the horse found by the bet's lane.
 */
#include "activities/shop/race/HRBetView.h"

#include "activities/shop/race/HorseRacingService.h"
#include "activities/shop/race/RaceLayout.h"
#include "activities/shop/race/RaceViewKit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"

#include <algorithm>

namespace Vek::Module::HorseRacing {
namespace {

using RaceView::Child;
using RaceView::SetShown;
using RaceView::SetText;

constexpr int kPodiumRows = 3, kPodiumWidth = 545, kOtherWidth = 555;

Engine::UISprite* Sprite(Engine::GameObject* root, std::string_view path) {
    Engine::GameObject* object = Child(root, path);
    return object ? object->GetComponent<Engine::UISprite>() : nullptr;
}

} // namespace

// A horse with an entry in IconImage shows that image in Icon2; another shows Icon1 with a name
// made from its id, so id 4 without an entry gives "HRace_Icon4".
void ShowHorseIcon(Engine::GameObject* row, int horseId) {
    const char* const* image = RaceLayout::At(RaceLayout::IconImage, horseId);
    SetShown(row, "Icon2", image != nullptr);
    SetShown(row, "Icon1", image == nullptr);
    if (Engine::UISprite* icon = Sprite(row, image ? "Icon2" : "Icon1"))
        icon->spriteName = image ? *image : "HRace_Icon" + std::to_string(horseId);
}

void HRBetItem::SetData(int row, const HRBetVO& bet, const HorseRaceVO* horse) {
    Engine::GameObject* self = GetGameObject();
    // Rows past the table take its last background.
    iconIndex =
        RaceLayout::iconIndex[std::min<std::size_t>(static_cast<std::size_t>(row), RaceLayout::kLanes - 1)];
    if (Engine::UISprite* back = Sprite(self, "cellBg")) {
        back->spriteName = "T_CommonUI_List_ItemBg" + std::to_string(iconIndex);
        back->width(row < kPodiumRows ? kPodiumWidth : kOtherWidth);
    }
    if (Engine::UISprite* rank = Sprite(self, "Rank")) {
        // Row 2 takes the last medal, "T_TrialRank_Rank3"; row 3 goes on with
        // "T_TrialRank_Number4".
        rank->spriteName =
            (row < kPodiumRows ? "T_TrialRank_Rank" : "T_TrialRank_Number") + std::to_string(row + 1);
        rank->MakePixelPerfect(); // medals and numbers differ in size
    }
    // A lane without a horse shows nothing.
    SetShown(self, "Name", horse != nullptr);
    SetShown(self, "Count", horse != nullptr);
    // The rank and background stay. Both icons are hidden here because ShowHorseIcon, which would
    // show one of them, is not reached.
    if (!horse) {
        SetShown(self, "Icon1", false);
        SetShown(self, "Icon2", false);
        return;
    }
    SetText(self, "Name", horse->horseConfig ? horse->horseConfig->name() : std::string());
    SetText(self, "Count", std::to_string(bet.betNum));
    ShowHorseIcon(self, horse->horseId);
}

void HRBetView::Start() {
    Window::Start();
    if (!service) service = HorseRacingService::instance;
    Engine::GameObject* parent = Child(GetGameObject(), "cell_parent");
    Engine::GameObject* templ = Child(GetGameObject(), "CellTemplate");
    if (!service || !parent || !templ) return;
    HRModel& model = service->Model();
    // The model's own list is reordered; later lookups go by lane.
    std::stable_sort(model.betVOs.begin(), model.betVOs.end(),
                     [](const HRBetVO& a, const HRBetVO& b) { return a.betNum > b.betNum; });
    // The sort is stable, so equal bets keep their earlier order: 5, 9, 5 becomes 9, 5, 5. From
    // here on i is the rank, counted from 0.
    for (std::size_t i = 0; i < model.betVOs.size(); ++i) {
        Engine::GameObject* row = Engine::Object::Instantiate(*templ, parent);
        row->SetName(std::to_string(i));
        row->SetLocalPosition({0.f, kFirstRowY - kRowStep * static_cast<float>(i), 0.f});
        row->SetLocalScale({1.f, 1.f, 1.f});
        row->SetActive(true);
        auto* item = row->GetComponent<HRBetItem>();
        // A template without the component still gives a working row.
        if (!item) item = row->AddComponent<HRBetItem>();
        const auto horse = model.horseDic.find(model.betVOs[i].road);
        // A lane missing from horseDic passes null, and SetData then leaves out the horse's
        // details.
        item->SetData(static_cast<int>(i), model.betVOs[i],
                      horse == model.horseDic.end() ? nullptr : &horse->second);
        voList.push_back(item);
    }
}

void HRBetView::OnDestroy() {
    // The rows are children, gone already.
    voList.clear();
    Window::OnDestroy();
}

} // namespace Vek::Module::HorseRacing
