#pragma once
// What every list cell view offers: one record it shows. The list widgets fill their
// cells only through this.

namespace Vek::Module::Widgets {

template <class T>
class ISource {
public:
    virtual ~ISource() = default;
    virtual void source(const T& value) = 0;
    virtual const T& source() const = 0;
};

} // namespace Vek::Module::Widgets
