/*
 * Turns a row of pages by sliding their common parent, tempAll, until the chosen page stands at x
 * 0. The arrow buttons step pos by one, while a finished drag picks the page nearest the centre.
 * Both end in turnTo, which stores the start and target that Update then moves between, frame by
 * frame. pos counts from 1 and objects from 0, so the current page is objects[pos - 1].
 */
#include "pve/scripted/HeroFightScroll.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIScrollView.h"

#include <cmath>
#include <vector>

namespace Vek::Module::HeroFight {

void HeroFightScroll::RemapReferences(const Engine::CloneMap& map) {
    // After cloning, the copied pointers still name the original's objects. Without the remapping
    // a copy would turn the original's pages.
    for (Engine::GameObject*& page : objects) page = map.Map(page);
    tempAll = map.Map(tempAll);
    scroll = map.Map(scroll);
    leftbutton = map.Map(leftbutton);
    rightbutton = map.Map(rightbutton);
}

void HeroFightScroll::TakeParts() {
    Engine::GameObject* self = GetGameObject();
    // Awake and OnEnable both call this, and bound_ lets the work happen once. Without a game
    // object it stays unset, so a later call can still bind.
    if (bound_ || self == nullptr) return;
    bound_ = true;
    if (scroll == nullptr)
        if (Engine::GameObject* area = self->FindChild("scroll"))
            scroll = area->GetComponent<Engine::UIScrollView>();
    if (tempAll == nullptr) tempAll = self->FindChild("scroll/tempAll");
    // An empty first slot means no pages were assigned; the children then fill the slots in order,
    // and any beyond the array are ignored.
    if (tempAll != nullptr && objects[0] == nullptr) {
        const std::vector<Engine::GameObject*> pages = tempAll->Children();
        for (std::size_t i = 0; i < objects.size() && i < pages.size(); ++i) objects[i] = pages[i];
    }
    if (leftbutton == nullptr) leftbutton = self->FindChild("leftbutton");
    if (rightbutton == nullptr) rightbutton = self->FindChild("rightbutton");
    // The buttons may outlive the carousel on their own objects: they reach it weakly.
    const Engine::Ref<HeroFightScroll> weak(this);
    const auto bind = [this, &weak](Engine::GameObject* button, void (HeroFightScroll::*turn)(),
                                    const char* name) {
        if (button == nullptr) return;
        Engine::UIEventListener::Get(button)->onClick = {[weak, turn](Engine::GameObject*) {
                                                             if (HeroFightScroll* alive = weak.Get())
                                                                 (alive->*turn)();
                                                         },
                                                         this, name};
    };
    bind(leftbutton, &HeroFightScroll::turnLeft, "turnLeft");
    bind(rightbutton, &HeroFightScroll::turnRight, "turnRight");
    if (tempAll == nullptr || scroll == nullptr)
        Core::Debugger::LogWarning("HeroFightScroll on \"" + self->Name() +
                                   "\": no \"scroll\" scroll view or \"scroll/tempAll\" to turn");
}

void HeroFightScroll::Awake() { TakeParts(); }

void HeroFightScroll::OnEnable() {
    TakeParts();
    // hooked_ is set only once there is a scroll view, so enabling again does not replace the
    // handler.
    if (hooked_ || scroll == nullptr) return;
    hooked_ = true;
    Engine::Ref<HeroFightScroll> self(this);
    scroll->onDragFinished = [self] {
        if (HeroFightScroll* alive = self.Get()) alive->onDragEnd();
    };
}

std::optional<std::size_t> HeroFightScroll::ChoosePage(std::span<const float> worldX) {
    std::optional<std::size_t> right, left;
    // These limits also bound the search: a page 10000 or more from the centre is not considered.
    float rightX = 10000.f, leftX = -10000.f;
    for (std::size_t i = 0; i < worldX.size(); ++i) {
        if (worldX[i] >= 0 && worldX[i] < rightX) {
            rightX = worldX[i];
            right = i;
        }
        if (worldX[i] <= 0 && worldX[i] > leftX) {
            leftX = worldX[i];
            left = i;
        }
    }
    // The nearer side wins and a tie goes right: {-300, 100} picks index 1, and so does {-200,
    // 200}. With no page on the right the result is left, which may itself be empty.
    if (!right || (left && std::fabs(rightX) > std::fabs(leftX))) return left;
    return right;
}

void HeroFightScroll::onDragEnd() {
    std::array<float, kPages> xs{};
    std::size_t pages = 0;
    for (Engine::GameObject* page : objects) {
        // Stopping at the first gap keeps each index in xs equal to the page's index in objects.
        if (page == nullptr) break;
        xs[pages++] = page->Position().x;
    }
    const std::optional<std::size_t> chosen = ChoosePage(std::span(xs.data(), pages));
    // With no page on either side there is nothing to turn to: the carousel stays put.
    if (!chosen) return;
    Engine::GameObject& page = *objects[*chosen];
    const std::string& name = page.Name();
    // A name too short to hold the digit yields '\0', which the range check below rejects.
    const char digit = name.size() > kPageDigit ? name[kPageDigit] : '\0';
    if (digit < '1' || digit > '0' + kPages) {
        Core::Debugger::LogWarning("HeroFightScroll: the page \"" + name + "\" carries no page number");
        return;
    }
    // The number comes from the page's name, not its slot. The buttons use pos to index objects,
    // so names must number the pages in slot order from 1.
    pos = digit - '0';
    turnTo(page);
}

void HeroFightScroll::turnTo(Engine::GameObject& page) {
    // Each arrow is hidden at its own end of the row.
    if (leftbutton) leftbutton->SetActive(pos != 1);
    if (rightbutton) rightbutton->SetActive(pos != kPages);
    if (tempAll == nullptr) return;
    const Engine::Vector3 from = tempAll->Position();
    // Moving the parent by minus the page's x brings that page to 0: a parent at -100 and a page
    // at 300 give a target of -400.
    target = {from.x - page.Position().x, 0.f, 0.f};
    caster = from;
    start = true;
}

void HeroFightScroll::turnRight() {
    // Since pos counts from 1, objects[pos] is already the next page. A press during a running
    // turn is ignored.
    if (start || pos >= kPages || objects[static_cast<std::size_t>(pos)] == nullptr) return;
    ++pos;
    turnTo(*objects[static_cast<std::size_t>(pos - 1)]);
}

void HeroFightScroll::turnLeft() {
    if (start || pos <= 1 || objects[static_cast<std::size_t>(pos - 2)] == nullptr) return;
    --pos;
    turnTo(*objects[static_cast<std::size_t>(pos - 1)]);
}

void HeroFightScroll::Update() {
    if (!start || tempAll == nullptr) return;
    const float d = std::fabs(target.x - caster.x);
    ++count;
    // The turn lasts distance times speed frames: a distance of 2 at speed 10 takes 20, so frame 5
    // is a quarter of the way. A zero distance goes straight to the else branch and is never
    // divided by.
    const float frames = d * speed;
    if (frames > static_cast<float>(count)) {
        const float f = static_cast<float>(count) / speed / d;
        tempAll->SetPosition({caster.x + (target.x - caster.x) * f, caster.y + (target.y - caster.y) * f,
                              caster.z + (target.z - caster.z) * f});
    } else {
        tempAll->SetPosition(target);
    }
    // After arrival start stays set for kInertFrames more frames, holding the parent on its target
    // and the arrow buttons inactive.
    if (static_cast<float>(count) > frames + kInertFrames) {
        count = 0;
        tempAll->SetPosition(target);
        start = false;
    }
}

} // namespace Vek::Module::HeroFight
