#pragma once
// A row of page dots centred on the view: one dot per page, the current one lit.

#include "ui/framework/MView.h"

#include <vector>

namespace Vek::Engine {
class UISprite;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::Widgets {

class PagePointCell : public Engine::CloneableComponent<PagePointCell, UI::MView> {
public:
    Engine::UISprite* darkSprite = nullptr;
    Engine::UISprite* lightSprite = nullptr;

    int Idx() const { return idx_; }
    void Idx(int value) { idx_ = value; }
    void Light(bool on);

    void RemapReferences(const Engine::CloneMap& map) override;

private:
    int idx_ = 0;
};

class PagePoints : public Engine::CloneableComponent<PagePoints, UI::MView> {
public:
    PagePointCell* prefab_PointCell = nullptr;
    int offsetX = 15;
    Engine::UIWidget* container = nullptr;
    std::vector<PagePointCell*> cells;

    // The pager's points, made on first use from its own dot template (its child "dot",
    // lit by "dot/light").
    static PagePoints* On(Engine::GameObject* pager);

    int PageCount() const { return pageCount_; }
    // Rebuilds the dots.
    void PageCount(int count);
    int CurrentIdx() const { return currentIdx_; }
    void CurrentIdx(int index);

private:
    int pageCount_ = 0;
    int currentIdx_ = 0;
};

} // namespace Vek::Module::Widgets
