#pragma once
// The activation window (menu 225): an assisting hero kind with its name, job, type,
// potential and the activation price; activating pays the item through the server.

#include "ui/framework/Window.h"

#include <memory>

namespace Vek::Module::Seal {

struct SuccorVO;

class SuccorOpView : public Engine::CloneableComponent<SuccorOpView, UI::Window> {
public:
    static constexpr int kShortMessage = 5;

    SuccorOpView() = default;
    SuccorOpView(const SuccorOpView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SuccorOpView"; }

    static void Open(std::shared_ptr<SuccorVO> vo);

    void SetVO(std::shared_ptr<SuccorVO> vo);
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<SuccorVO> vo_;
};

} // namespace Vek::Module::Seal
