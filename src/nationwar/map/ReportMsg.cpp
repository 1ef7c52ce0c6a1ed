/*
 * Rolls incoming lines through a small stack held oldest first in listCells. AddMsg moves the
 * older lines up, takes a fresh or reused line, and glides it in from below. The background and
 * red point come on with the first line and go off in RemoveList, which also resets the count.
 */
#include "nationwar/map/ReportMsg.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "platform/ScreenManager.h"

namespace Vek::Module::NationWar {
namespace {

// Begin is given the end alone, so from is set afterwards and the tween rewound to start there.
void Glide(Engine::GameObject* line, Engine::Vector3 from, Engine::Vector3 to) {
    Engine::TweenPosition* tween = Engine::TweenPosition::Begin(line, ReportMsg::kTweenSeconds, to);
    tween->from = from;
    tween->to = to;
    tween->ResetToBeginning();
    tween->PlayForward();
}

void Fade(Engine::GameObject* bg, float from, float to) {
    if (!bg) return;
    Engine::TweenAlpha* tween = Engine::TweenAlpha::Begin(bg, ReportMsg::kTweenSeconds, to);
    tween->from = from;
    tween->to = to;
    tween->ResetToBeginning();
    tween->PlayForward();
}

} // namespace

void ReportMsg::Start() {
    if (auto* widget = GetGameObject()->GetComponent<Engine::UIWidget>(); widget && notched && notched())
        Core::ScreenManager::InsetFromNotch(*widget);
    if (labelNum) labelNum->text("");
    HideBg();
    MView::Start();
}

void ReportMsg::AddMsg(const std::string& text) { RefershMsg(text); }

void ReportMsg::RefershMsg(const std::string& text) {
    if (!cell) return;
    const std::size_t shown = listCells.size();
    if (shown == 0) ShowBg();
    // The second line moves nothing, since the first already went to kFirstY, 26, and the second
    // stops at kNextY, 1. The third lifts them to 51 and 26. This must run before the oldest line
    // is taken out, because UpOldCells judges a full stack by its size.
    if (shown > 1) UpOldCells();
    Engine::GameObject* line = nullptr;
    if (shown >= kMaxLines) {
        line = listCells.front();
        listCells.erase(listCells.begin());
    } else {
        line = Engine::Object::Instantiate(*cell, panel ? panel : GetGameObject());
    }
    listCells.push_back(line);
    if (auto* label = line->GetComponent<Engine::UILabel>()) label->text(text);
    line->SetActive(true);
    line->SetLocalScale(Engine::Vector3::One());
    const Engine::Vector3 enter{kLineX, kEnterY, 0};
    line->SetLocalPosition(enter);
    Glide(line, enter, {kLineX, shown == 0 ? kFirstY : kNextY, 0});
    // Counts lines received, not shown: after six messages it reads 6 over four lines.
    ++num;
    if (labelNum) labelNum->text(std::to_string(num));
}

void ReportMsg::UpOldCells() {
    const std::size_t count = listCells.size();
    // The oldest of a full stack is about to be reused.
    const std::size_t first = count >= kMaxLines ? 1 : 0;
    for (std::size_t i = first; i < count; ++i) {
        Engine::GameObject* line = listCells[i];
        auto* tween = line->GetComponent<Engine::TweenPosition>();
        // Starts from the previous glide's target, not the current position, so lines arriving
        // faster than the tween lasts still end up moveH apart.
        const Engine::Vector3 at = tween ? tween->to : line->LocalPosition();
        Glide(line, at, at + Engine::Vector3{0, static_cast<float>(moveH), 0});
    }
}

// Emptying the list makes the next message count as the first again, which brings the background
// back.
void ReportMsg::RemoveList() {
    for (Engine::GameObject* line : listCells) Engine::Object::Destroy(line);
    listCells.clear();
    HideBg();
    num = 0;
    if (labelNum) labelNum->text("");
}

void ReportMsg::ShowBg() {
    Fade(bg, 0, 1);
    if (redPoint) redPoint->SetActive(true);
}

void ReportMsg::HideBg() {
    Fade(bg, 1, 0);
    if (redPoint) redPoint->SetActive(false);
}

} // namespace Vek::Module::NationWar
