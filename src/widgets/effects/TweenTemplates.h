#pragma once
// The tween timeline and its tweener kinds as window templates carry them, by full class
// name ("Vek.Module.TweenEx.AlphaTweenerEx"), their values given as texts:
//   every kind   tweenId, afterId (ints), delay (number), targets (paths below the node,
//                separated by commas; "." is the node itself), activeOnBegin, inactiveOnEnd
//   AlphaTweenerEx     from, to, duration, curve      GeneralTweenEx   duration
//   ScaleTweenerEx     from, to, duration, curve      PATweenerEx      isLoop, duration
//   PositionTweenerEx  from, to ("x,y,z"), duration, curve, tweenType General IgnoreFrom
//                      ToTranslate
//   RotationTweenerEx  from, to (Euler degrees "x,y,z"), duration, curve, tweenType General
//                      IgnoreFrom ToRotate
//   PETweenerEx, ProgressTweenerEx  duration, fromValue, toValue, limit
//   AnimationTweenerEx stateName, duration         AvatarTweenerEx  action, angle, isLoop, duration
//   TweenPlayerEx      startOnEnable, inits: items separated by ';', each a path and its values
//                      "Bg alpha=0; Title pos=0,260,0 scale=1,1,1 euler=0,0,0 active=1"
// A curve is one of Linear, EaseIn, EaseOut, EaseInOut, BackOut (which overshoots its end).
// A value that does not read, an unknown key or a path that names nothing is logged and left
// at its default.

namespace Vek::Module::TweenEx {

void RegisterTweenTemplateComponents();

} // namespace Vek::Module::TweenEx
