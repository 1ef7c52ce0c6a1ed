#pragma once
// The pair selection window (menu 223): the main hero among the fighting heroes who
// may be main heroes, the assisting hero among the kinds (activated first), and the
// confirmation that asks the server for the pair.

#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Module::Seal {

struct SuccorVO;

class SuccorSealectView : public Engine::CloneableComponent<SuccorSealectView, UI::Window> {
public:
    static constexpr int kRule = 5;

    SuccorSealectView() = default;
    SuccorSealectView(const SuccorSealectView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SuccorSealectView"; }

    // Activated kinds first, then by hero id.
    static void SortKinds(std::vector<std::shared_ptr<SuccorVO>>& kinds);

    void onShow();
    void resetSuccorHeros();
    void OpenRule();
    void OnClickSure();

protected:
    void Awake() override;
};

} // namespace Vek::Module::Seal
