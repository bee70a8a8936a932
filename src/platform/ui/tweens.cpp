/*
 * Builds tweens that drive one UI object's properties. Most calls check for null and pass the
 * object to the matching function of the tween engine. Size and Rotate instead assemble a tween
 * from a getter and a setter and send it through Bind, which ties it to the object. Kill uses the
 * same key as Bind.
 */
#include "platform/ui/tweens.h"

namespace gui::tweens {
namespace {
// The key is the address of the Object base. Kill converts from Object* too, so the addresses
// match; converting from a derived pointer could give a different one.
std::shared_ptr<tween::Tweener> Bind(Object* obj, std::shared_ptr<tween::Tweener> t) {
  t->SetTarget(static_cast<const void*>(obj));
  t->SetLink(obj->lifetime());
  return t;
}
}  // namespace

std::shared_ptr<tween::Tweener> Move(Object* obj, Vec2 end, float duration) {
  return obj ? tween::Move(*obj, {end.x, end.y}, duration) : nullptr;
}
std::shared_ptr<tween::Tweener> MoveX(Object* obj, float endX, float duration) {
  return obj ? tween::MoveX(*obj, endX, duration) : nullptr;
}
std::shared_ptr<tween::Tweener> MoveY(Object* obj, float endY, float duration) {
  return obj ? tween::MoveY(*obj, endY, duration) : nullptr;
}
std::shared_ptr<tween::Tweener> Fade(Object* obj, float endAlpha, float duration) {
  return obj ? tween::Fade(*obj, endAlpha, duration) : nullptr;
}
std::shared_ptr<tween::Tweener> Scale(Object* obj, float endScale, float duration) {
  return obj ? tween::Scale(*obj, endScale, duration) : nullptr;
}
std::shared_ptr<tween::Tweener> Scale(Object* obj, Vec2 endScale, float duration) {
  return obj ? tween::Scale(*obj, tween::Vec2{endScale.x, endScale.y}, duration) : nullptr;
}
// The parameter type is spelled gui::Size because this function's name hides it within the
// namespace.
std::shared_ptr<tween::Tweener> Size(Object* obj, gui::Size end, float duration) {
  if (!obj) return nullptr;
  Object* o = obj;
  // The lambdas hold a bare pointer, so the lifetime link set by Bind is what keeps them from
  // running on a disposed object.
  return Bind(obj, tween::To([o] { return tween::Vec2{o->width(), o->height()}; },
                             [o](tween::Vec2 v) { o->SetSize(v.x, v.y); }, tween::Vec2{end.width, end.height},
                             duration));
}
std::shared_ptr<tween::Tweener> Rotate(Object* obj, float endDegrees, float duration) {
  if (!obj) return nullptr;
  Object* o = obj;
  return Bind(obj, tween::To([o] { return o->rotation(); }, [o](float r) { o->SetRotation(r); }, endDegrees, duration));
}
int Kill(Object* obj, bool complete) {
  return obj ? tween::Manager::KillTarget(static_cast<const void*>(obj), complete) : 0;
}

}  // namespace gui::tweens
