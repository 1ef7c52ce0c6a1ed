#pragma once
// A number that tells one object from every other object made in this run: asked twice of
// the same object it is the same, never 0, and no two objects share it (a copy has its own).
// Code seeds per-object random numbers with it.

namespace Vek::Engine {

class Object;

int InstanceId(const Object& object);

namespace detail {
// The object goes: its number is not kept any longer (called by ~Object).
void ForgetInstanceId(const Object* object);
} // namespace detail

} // namespace Vek::Engine
