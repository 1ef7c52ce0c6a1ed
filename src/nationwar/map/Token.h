#pragma once
// A marker a lord leaves on a city: a call-up or a family gathering, with when it was
// set. A record only; nothing in the scene acts on it.

#include "engine/scene/Component.h"

namespace Vek::Module::NationWar {

class NationWarCity;
class NationWarPlayer;

enum class TokenFlag : int { CallUp = 0, FamilyGroup = 1 };

class Token : public Engine::CloneableComponent<Token> {
public:
    Token() = default;
    Token(const Token& other) : CloneableComponent(other), time(other.time), flag(other.flag) {}
    std::string_view TypeName() const override { return "Token"; }

    NationWarPlayer* creater = nullptr;
    NationWarCity* city = nullptr;
    float time = 0.f;
    TokenFlag flag = TokenFlag::CallUp;
};

} // namespace Vek::Module::NationWar
