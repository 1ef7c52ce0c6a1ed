#pragma once
// A label whose look is named by ids into the shared colour lists. Controls set a
// caption's look through it without knowing the label's own class.

namespace Vek::Module::Widgets {

class IColorIdLabel {
public:
    virtual ~IColorIdLabel() = default;
    virtual void MGradientId(int id) = 0;
    virtual void MColorId(int id) = 0;
};

} // namespace Vek::Module::Widgets
