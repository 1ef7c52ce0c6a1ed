/*
 * Lays gained items out on a grid and plays their arrival over time. The word overloads of Income
 * turn packed words into items and hand them to the item overload, which sorts them, makes or
 * reuses icons and names, sets the starting pose and enters the Showing phase. From then on Update
 * does the work frame by frame: StepShowing moves the icons in, the view scrolls to its end, and
 * after a pause OnComplete is raised. The vectors of icons, names and items share one index per
 * slot.
 */
#include "widgets/icons/ItemIncomeList.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/UIColorLabel.h"

#include <algorithm>
#include <limits>

namespace Vek::Module::CommonUI {

namespace {
float Eval(const ItemIncomeList::Curve& curve, float p) { return curve ? curve(p) : p; }
// The factor k is not clamped, so a curve may overshoot: from 0 to 100 with k = 1.1 gives 110.
Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float k) {
    return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k};
}
} // namespace

void ItemIncomeList::RemapReferences(const Engine::CloneMap& map) {
    iconTemplate = map.Map(iconTemplate);
    scroll = map.Map(scroll);
}

IncomeGridLayout ItemIncomeList::Grid() const {
    // The values are passed by position, so their order has to match that of IncomeGridLayout.
    return {columns, rows, paddingX, paddingY, centerY, iconWidth, iconHeight};
}

void ItemIncomeList::Income(const std::vector<std::uint64_t>& words) { Income(words, {}); }

void ItemIncomeList::Income(const std::vector<std::uint64_t>& first,
                            const std::vector<std::uint64_t>& second) {
    std::vector<std::shared_ptr<Item>> list;
    for (const auto* words : {&first, &second})
        for (std::uint64_t word : *words) {
            // The low 16 bits are the id and the rest is the count: 0x50003 gives item 3 with
            // count 5. Without a factory, or for an id it makes nothing of, the word is dropped.
            auto item = itemFactory ? itemFactory->MakeItem(std::uint32_t(word & 0xFFFFu)) : nullptr;
            if (!item) continue;
            item->SetCount(std::int64_t(word >> 16));
            list.push_back(std::move(item));
        }
    Income(std::move(list));
}

Engine::Vector3 ItemIncomeList::Place(std::size_t i) const {
    return i < places_.size() ? places_[i] : Engine::Vector3{};
}

void ItemIncomeList::PlaceName(std::size_t i, Engine::Vector3 place) {
    // The name starts namePadding below the lower edge of the icon, whose centre is at place. With
    // a height of 90 and a padding of 4 it lies 4 + 45 = 49 under the centre.
    const int floorHeight = icons[i]->floor ? icons[i]->Height() : iconHeight;
    names[i]->GetGameObject()->SetLocalPosition(
        {place.x, place.y - float(namePadding + floorHeight / 2), place.z});
}

void ItemIncomeList::Income(std::vector<std::shared_ptr<Item>> list) {
    // Null entries have to go first, because the sort reads the colour of each item. The sort is
    // stable, so items of equal colour keep the order in which they were given.
    std::erase(list, nullptr);
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->Color() < b->Color(); });
    items = std::move(list);
    places_ = CalculatePositions(Grid(), int(items.size()));
    // A template names its icon template by the child "IconTemplate".
    if (iconTemplate == nullptr) iconTemplate = GetGameObject()->GetComponentAt<ItemIcon>("IconTemplate");

    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i < icons.size()) {
            icons[i]->GetGameObject()->SetActive(true);
            continue;
        }
        // Without a template no more icons can be made. The later steps therefore use the smaller
        // of the item and icon counts.
        if (iconTemplate == nullptr) break;
        auto* copy = Engine::Object::Instantiate(*iconTemplate->GetGameObject(), GetGameObject());
        auto* icon = copy->GetComponent<ItemIcon>();
        if (icon == nullptr) break;
        if (icon->floor) icon->floor->depth(depth + 1);
        icon->Resize(iconWidth, iconHeight);
        icon->toolTipsEnable = true;
        auto* dragger = copy->AddComponent<Engine::UIDragScrollView>();
        dragger->scrollView = scroll;
        drag.push_back(dragger);
        icons.push_back(icon);

        // The name is created under the list and not under the icon, so the icon's scaling and
        // rotation do not affect it. This is why PlaceName has to position it separately.
        auto* name = Engine::GameObject::Create("name", GetGameObject())->AddComponent<UIColorLabel>();
        name->trueTypeFont = nameFont;
        name->fontSize = 22;
        name->fontStyle = nameStyle;
        name->pivot(Engine::Pivot::Top);
        name->overflowMethod = Engine::UILabel::Overflow::ResizeFreely;
        name->depth(depth + 1);
        names.push_back(name);
    }
    if (positionAnim) toPos.assign(icons.size(), Engine::Vector3{});

    const std::size_t made = std::min(items.size(), icons.size());
    for (std::size_t i = 0; i < made; ++i) {
        ItemIcon* icon = icons[i];
        icon->MItem(items[i]);
        auto* object = icon->GetGameObject();
        if (positionAnim) {
            toPos[i] = places_[i];
            object->SetLocalPosition(fromPosition);
        } else {
            object->SetLocalPosition(places_[i]);
        }
        PlaceName(i, places_[i]);
        const float s = scaleAnim ? fromScale : toScale;
        object->SetLocalScale({s, s, s});
        object->SetLocalEulerAngles(Engine::Vector3::Zero());
        icon->Alpha(alphaAnim ? alphaFrom : alphaTo);
        names[i]->SetQualityColor(items[i]->Color());
        names[i]->text(items[i]->FullName());
    }
    // Everything starts hidden, including icons left over from an earlier, longer list;
    // StepShowing and FinalState switch on only those that hold an item.
    for (auto* icon : icons) icon->GetGameObject()->SetActive(false);
    for (auto* name : names) name->GetGameObject()->SetActive(false);

    // Start the appearance anew.
    t_ = 0.f;
    shown_ = 0;
    // Only the first columns * rows icons arrive one by one. With 4 columns, 2 rows and 11 items,
    // 8 are animated and the other 3 appear together when the last one has landed.
    limit_ = std::min<int>(columns * rows, int(made));
    scrollAmount_ = 0.f;
    waited_ = 0.f;
    phase_ = Phase::Showing;
    SetDrags(false);
}

void ItemIncomeList::SetDrags(bool enabled) {
    for (auto* d : drag) d->SetEnabled(enabled);
}

// Puts a slot straight into its end pose, without a flight. It serves the icons beyond limit_,
// which StepShowing never animates.
void ItemIncomeList::FinalState(std::size_t i) {
    auto* object = icons[i]->GetGameObject();
    object->SetActive(true);
    if (positionAnim) object->SetLocalPosition(toPos[i]);
    const float s = scaleAnim ? toScale : 1.f;
    object->SetLocalScale({s, s, s});
    object->SetLocalEulerAngles({0.f, 0.f, degreeAnim ? degreeZ : 0.f});
    icons[i]->Alpha(alphaAnim ? alphaTo : 1.f);
    PlaceName(i, positionAnim ? toPos[i] : Place(i));
    names[i]->GetGameObject()->SetActive(true);
}

void ItemIncomeList::StepShowing() {
    if (t_ < delay) return;
    if (shown_ < limit_ && t_ >= delay + timespan * float(shown_)) {
        icons[std::size_t(shown_)]->GetGameObject()->SetActive(true);
        ++shown_;
    }
    for (int i = 0; i < shown_; ++i) {
        const auto slot = std::size_t(i);
        const float start = delay + timespan * float(i);
        auto* object = icons[slot]->GetGameObject();
        // Past its time the icon gets the exact end values instead of the curve's result, so a
        // curve that does not end at 1 still lands on target. The name appears only now.
        if (t_ > start + appeartime) {
            if (positionAnim) object->SetLocalPosition(toPos[slot]);
            if (scaleAnim) object->SetLocalScale({toScale, toScale, toScale});
            if (degreeAnim) object->SetLocalEulerAngles({0.f, 0.f, degreeZ});
            if (alphaAnim) icons[slot]->Alpha(alphaTo);
            PlaceName(slot, positionAnim ? toPos[slot] : Place(slot));
            names[slot]->GetGameObject()->SetActive(true);
            continue;
        }
        // An appeartime of 0 would divide by zero, so progress then counts as complete.
        const float p = appeartime > 0.f ? (t_ - start) / appeartime : 1.f;
        if (positionAnim) object->SetLocalPosition(Lerp(fromPosition, toPos[slot], Eval(positionCurve, p)));
        if (scaleAnim) {
            const float s = fromScale + Eval(scaleCurve, p) * (toScale - fromScale);
            object->SetLocalScale({s, s, s});
        }
        if (degreeAnim)
            object->SetLocalEulerAngles({0.f, 0.f, degreeZ * std::clamp(Eval(degreeCurve, p), 0.f, 1.f)});
        if (alphaAnim) icons[slot]->Alpha(alphaFrom + Eval(alphaCurve, p) * (alphaTo - alphaFrom));
        names[slot]->GetGameObject()->SetActive(false);
    }
    // The last animated icon starts at delay + timespan * (limit_ - 1) and needs appeartime more.
    // With no delay, 0.1, 0.2 and 3 icons, the phase ends after 0.4 seconds. The max keeps an
    // empty list from shortening the wait.
    if (t_ > delay + appeartime + timespan * float(std::max(limit_ - 1, 0))) {
        const std::size_t made = std::min(items.size(), icons.size());
        for (std::size_t i = std::size_t(std::max(limit_, 0)); i < made; ++i) FinalState(i);
        phase_ = Phase::Scrolling;
    }
}

void ItemIncomeList::Update() {
    if (phase_ == Phase::Idle) return;
    const float dt = Engine::Time::DeltaTime();
    t_ += dt;
    switch (phase_) {
        case Phase::Showing:
            StepShowing();
            break;
        case Phase::Scrolling: {
            // The height by which the content exceeds the view. If it is not positive, or there is
            // no scroll view, the scroll is skipped and dragging is enabled at once.
            float d = 0.f;
            if (scroll && scroll->panel()) d = scroll->bounds().height - scroll->panel()->GetViewSize().y;
            if (d > std::numeric_limits<float>::denorm_min() && scrollAmount_ < 1.f) {
                // scrollSpeed is divided by the excess height to give a fraction per second: at
                // 300 and an excess of 600 the amount grows by 0.5 a second and the scroll takes
                // two seconds.
                scrollAmount_ = std::min(1.f, scrollAmount_ + scrollSpeed / d * dt);
                scroll->SetDragAmount(0.f, scrollAmount_, false);
                scroll->SetDragAmount(0.f, scrollAmount_, true);
                if (scrollAmount_ < 1.f) break;
            }
            SetDrags(true);
            phase_ = Phase::Backswing;
            break;
        }
        case Phase::Backswing:
            waited_ += dt;
            if (waited_ >= backswing) {
                // Idle is set before the callback, so a handler that calls Income starts a new run
                // without having its phase overwritten.
                phase_ = Phase::Idle;
                OnComplete();
            }
            break;
        case Phase::Idle:
            break;
    }
}

// Enabling hides the reused icons and names and empties the item list, so Income has to be called
// after the object is enabled.
void ItemIncomeList::OnEnable() {
    for (auto* icon : icons) {
        auto* object = icon->GetGameObject();
        object->SetActive(false);
        object->SetLocalPosition(Engine::Vector3::Zero());
        object->SetLocalEulerAngles(Engine::Vector3::Zero());
        object->SetLocalScale(Engine::Vector3::One());
    }
    for (auto* name : names) name->GetGameObject()->SetActive(false);
    toPos.clear();
    items.clear();
}

} // namespace Vek::Module::CommonUI
