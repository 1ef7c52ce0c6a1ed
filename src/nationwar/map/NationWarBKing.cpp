/*
 * Draws a king's record as a walking or standing figure. Follow links the two and listens to the
 * record's updates; each update goes through ShowBKing, which sets visibility and has a shown
 * figure resolve its cities and refresh action and position. Between updates the fixed step moves
 * a walking king and the counter tick rewrites the label. Record and figure hold plain pointers to
 * each other, so the record must outlive the figure, whose OnDestroy undoes the link.
 */
#include "nationwar/map/NationWarBKing.h"

#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "nationwar/map/NationWarAvatars.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarWorld.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::NationWar {
namespace {

constexpr int kCountDownText = 858;

NationWarCity* CityOf(int id) {
    const NationWar* world = NationWarUtility::world;
    return world && world->model ? world->model->GetNationWarCity(id) : nullptr;
}

// The king's local position is computed from these, so he meets the city only if both nodes share
// one parent space.
Engine::Vector3 CityPosition(const NationWarCity* city) {
    const Engine::GameObject* object = city ? city->GetGameObject() : nullptr;
    return object ? object->LocalPosition() : Engine::Vector3::Zero();
}

} // namespace

// A record without a figure counts as not shown, which hides the minimap marker as well.
void ShowBKing(NationWarBKingVO& record, Engine::GameObject* miniBoss) {
    const bool shown = record.bKing && record.Visible();
    if (miniBoss) miniBoss->SetActive(shown);
    if (!record.bKing || !record.bKing->GetGameObject()) return;
    record.bKing->GetGameObject()->SetActive(shown);
    // Syncing comes after activation because it may switch the figure off again when the current
    // city can't be found.
    if (shown) record.bKing->SyncBKingVO();
}

std::string NationWarBKing::bKingCountDown() { return Utils::Text(kCountDownText); }

void NationWarBKing::Follow(NationWarBKingVO& record) {
    bKingVO = &record;
    record.bKing = this;
    // One listener id is kept for OnDestroy, so a figure follows one record in its life. The call
    // below already places the marker, so miniBoss and the factors should be set before Follow.
    updateListener_ = record.OnUpdate.Add([this] { ShowBKing(*bKingVO, miniBoss); });
    ShowBKing(record, miniBoss);
}

void NationWarBKing::Start() {
    if (bKingVO) SyncBKingVO();
    UpdateLabel();
    if (Core::TimeManager* time = Core::TimeManager::Instance()) {
        step_ = Engine::Subscription(&time->OnFixedUpdate,
                                     time->OnFixedUpdate.AddListener([this] { OnPhysicsStep(); }));
        counter_ = Engine::Subscription(
            &time->OnCounter, time->OnCounter.AddListener([this](std::uint32_t) { UpdateLabel(); }));
    }
    MView::Start();
}

void NationWarBKing::OnDestroy() {
    step_.Remove();
    counter_.Remove();
    if (bKingVO) bKingVO->OnUpdate.Remove(updateListener_);
    // Cleared only while it still names this figure, so another one that has taken over the record
    // keeps its link.
    if (bKingVO && bKingVO->bKing == this) bKingVO->bKing = nullptr;
    MView::OnDestroy();
}

void NationWarBKing::SyncBKingVO() {
    if (!bKingVO) return;
    currCity = CityOf(bKingVO->currCityId);
    if (!currCity) {
        Core::Debugger::LogError("bking doesn't exist");
        if (GetGameObject()) GetGameObject()->SetActive(false);
        return;
    }
    nextCity = CityOf(bKingVO->nextCityId);
    // With no next city both ends of the road are the current city, and the interpolation in
    // UpdatePosition stays there.
    if (!nextCity) {
        nextCity = currCity;
        if (currCity->cityVO) currCity->cityVO->barStatus(CityBarStatus::King);
    }
    UpdateAvatar();
    UpdatePosition();
}

void NationWarBKing::UpdateAvatar() {
    if (!bKingVO) return;
    if (bKingVO->state == BKingState::Moving) action = "run";
    if (bKingVO->state == BKingState::InCity) action = "attack";
    ShowFigureAction(GetGameObject(), action);
}

void NationWarBKing::UpdatePosition() {
    if (!bKingVO || !currCity || !nextCity || !GetGameObject()) return;
    Engine::Vector3 at = CityPosition(currCity);
    if (bKingVO->state != BKingState::InCity) {
        const double road = bKingVO->timeOnRoad > 0 ? bKingVO->timeOnRoad : 1;
        // cd holds the time left, so t falls from 1 to 0: with a road of 10 and 4 left, t is 0.4
        // and the king is 60 percent of the way. The clamp keeps him between the two cities.
        const auto t = static_cast<float>(std::clamp(bKingVO->cd.GetExact() / road, 0.0, 1.0));
        at = at + (CityPosition(nextCity) - at) * (1.f - t);
    } else {
        at.y += kRaisedInCity;
    }
    GetGameObject()->SetLocalPosition(at);
    RotateTo(CityPosition(nextCity));
    if (miniBoss) miniBoss->SetLocalPosition({at.x * xfactor, at.y * yfactor, 0});
}

// Picks one of four angles by the quadrant of the target: right and up gives 90, left and up 0. A
// king already at the target keeps his angle; one raised by 30 over a city that is also his next
// has d = (0, -30) and gets 270.
void NationWarBKing::RotateTo(Engine::Vector3 target) {
    if (!GetGameObject()) return;
    const Engine::Vector3 d = target - GetGameObject()->LocalPosition();
    if (d.x == 0 && d.y == 0) return;
    float angle = 270.f;
    if (d.x > 0)
        angle = d.y > 0 ? 90.f : 180.f;
    else if (d.y > 0)
        angle = 0.f;
    GetGameObject()->SetLocalEulerAngles({0, 0, angle});
}

void NationWarBKing::UpdateLabel() {
    if (!bKingVO || !GetGameObject()) return;
    Engine::GameObject* labelObject = GetGameObject()->FindChild("labelObject");
    if (bKingVO->state == BKingState::Moving && labelObject) labelObject->SetActive(false);
    if (bKingVO->state != BKingState::InCity) return;
    if (labelObject) labelObject->SetActive(true);
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("labelObject/label")) {
        // Rounded down and held at zero, so 12.9 shows as 12 and an overdue stay as 0.
        const int seconds = std::max(0, static_cast<int>(std::floor(bKingVO->cd.GetExact())));
        const std::string duration = Utils::StringUtils::SecondsToString(seconds);
        label->text(
            Utils::StringUtils::Format(bKingCountDown(), {Utils::FormatArg(duration)}).value_or(duration));
    }
}

void NationWarBKing::OnPhysicsStep() {
    if (!bKingVO || bKingVO->state != BKingState::Moving) return;
    if (bKingVO->cd.GetExact() <= 0) bKingVO->state = BKingState::InCity;
    UpdatePosition();
}

} // namespace Vek::Module::NationWar
