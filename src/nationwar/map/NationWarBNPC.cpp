/*
 * Runs the entrance and the countdown of a group of figures. Start turns them, sets their depth
 * and starts a routine that hides them and shows them again one by one in a random order. The
 * label is written once at the start and then on each counter tick, from the time left in the
 * world's model.
 */
#include "nationwar/map/NationWarBNPC.h"

#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "nationwar/map/NationWarAvatars.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarWorld.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

namespace Vek::Module::NationWar {
namespace {

std::minstd_rand& RandomEngine() {
    // Seeded once on first use and shared by the groups; it has no lock, so draws must stay on one
    // thread.
    static std::minstd_rand engine(std::random_device{}());
    return engine;
}

} // namespace

double NationWarBNPC::DrawFraction() { return std::uniform_real_distribution<double>(0, 1)(RandomEngine()); }

std::array<int, NationWarBNPC::kFigures> NationWarBNPC::RevealOrder(const std::array<int, kFigures>& keys) {
    std::array<int, kFigures> order{};
    std::iota(order.begin(), order.end(), 0);
    // Keys may repeat, yet each index appears once: keys {2, 0, 2, 1} give the order {1, 3, 0, 2}.
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[a] < keys[b]; });
    return order;
}

std::vector<Engine::GameObject*> NationWarBNPC::Figures() const {
    std::vector<Engine::GameObject*> figures;
    for (int i = 0; i < kFigures; ++i)
        if (Engine::GameObject* figure = GetGameObject()->FindChild("npc" + std::to_string(i)))
            figures.push_back(figure);
    return figures;
}

void NationWarBNPC::Start() {
    // Each figure faces the group's centre: turned round about the view axis, as the map
    // turns its figures, when it stands left of it.
    for (Engine::GameObject* figure : Figures()) {
        const float towardsCentre = -figure->LocalPosition().x;
        // At x = -50 the figure is turned to 180, at x = 50 to 0; at x = 0 it keeps its template
        // angle.
        if (towardsCentre != 0) figure->SetLocalEulerAngles({0, 0, towardsCentre < 0 ? 0.f : 180.f});
    }
    SetDepth(avatarDepth);
    StartRoutine(Randomize());
    UpdateLabel();
    if (Core::TimeManager* time = Core::TimeManager::Instance())
        counter_ = Engine::Subscription(
            &time->OnCounter, time->OnCounter.AddListener([this](std::uint32_t) { UpdateLabel(); }));
}

void NationWarBNPC::OnDestroy() { counter_.Remove(); }

void NationWarBNPC::SetDepth(int depth) {
    for (Engine::GameObject* figure : Figures()) SetFigureDepth(figure, depth);
}

Engine::Routine NationWarBNPC::Randomize() {
    std::array<int, kFigures> keys{};
    for (int& key : keys) key = draw(kFigures);
    const std::array<int, kFigures> order = RevealOrder(keys);
    // These pointers are held across the waits, so the figure nodes must live until the last one
    // is shown.
    const std::vector<Engine::GameObject*> figures = Figures();
    for (Engine::GameObject* figure : figures) figure->SetActive(false);
    for (const int number : order) {
        // The wait comes before each figure, the first included, so the four waits add up to
        // between 0.8 and 1.2 seconds.
        co_await Engine::WaitSeconds{kShortestWait + (kLongestWait - kShortestWait) * drawFraction()};
        // The number is a place in the found figures, not a node name: without npc1, place 1 is
        // npc2, and place 3 is skipped after its wait.
        if (static_cast<std::size_t>(number) < figures.size())
            figures[static_cast<std::size_t>(number)]->SetActive(true);
    }
}

std::string NationWarBNPC::bNPCCountDown() { return Utils::Text(kCountDownText); }

void NationWarBNPC::UpdateLabel() {
    const NationWar* world = NationWarUtility::world;
    const NationWarModel* model = world ? world->model : nullptr;
    auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("label");
    // A negative time leaves the label's last text standing. The time is read afresh below, where
    // the lower bound of zero covers a clock that has just run out.
    if (!model || !label || model->barTimeLeft.GetExact() < 0) return;
    const std::string duration =
        Utils::StringUtils::SecondsToString(static_cast<int>(std::max(0.0, model->barTimeLeft.GetExact())));
    label->text(Utils::StringUtils::Format(bNPCCountDown(), {Utils::FormatArg(duration)}).value_or(duration));
}

} // namespace Vek::Module::NationWar
