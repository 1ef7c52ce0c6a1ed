#pragma once
// Cell types: values that read themselves from one cell of a table's source text.

#include "engine/scene/Vector.h"

#include <string_view>

namespace Vek::Core {

namespace PB {
class CVector3;
}

class IParseField {
public:
    virtual ~IParseField() = default;
    virtual void ParseField(std::string_view cell) = 0;
};

// Three floats, as position or scale cells give them ("1.5,2" is 1.5, 2, 0).
class CVector3 final : public IParseField {
public:
    static const CVector3 zero;
    static const CVector3 one;

    CVector3() = default;
    CVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // The vector a row carries as a record (absent components are 0).
    explicit CVector3(const PB::CVector3& message);

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Comma-separated parts; a missing or empty part is 0, parts beyond the third
    // are ignored.
    void ParseField(std::string_view cell) override;

    operator Engine::Vector3() const { return {x, y, z}; }
    friend bool operator==(const CVector3& a, const CVector3& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
};

// A float from a cell part: surrounding blanks ignored, 0 when it is empty or no number.
float ParseCellFloat(std::string_view text);

} // namespace Vek::Core
