/*
 * Turns a field's name into a pair of functions that read and write it on one object. A name is
 * first looked up whole, through the object's own list, then the resolvers, then the built-in
 * fields; if that fails, a one-letter suffix is cut off and the rest looked up the same way, to be
 * wrapped as a single number. The functions returned for built-in fields hold a handle to the
 * object and test it on every call.
 */
#include "engine/animator/AnimationBindings.h"

#include "engine/animator/AnimatedProperties.h"
#include "engine/core/Handle.h"
#include "engine/core/Isolation.h"
#include "engine/core/Object.h"

namespace engine {

namespace {

// A vector field of the object's transform; 2D fields carry their x and y in a vector's.
AnimatedProperty TransformField(Object& target, Vec3 (*get)(Transform&), void (*set)(Transform&, Vec3)) {
    // The functions may be kept longer than the object lives: after that a read gives a zero
    // vector and a write does nothing.
    Handle<Object> object(&target);
    return Property<Vec3>{[object, get] { return object ? get(object->transform) : Vec3{}; },
                          [object, set](Vec3 v) {
                              if (object) set(object->transform, v);
                          }};
}

struct TransformFieldEntry {
    const char* name;
    Vec3 (*get)(Transform&);
    void (*set)(Transform&, Vec3);
};

// The lambdas capture nothing, so they convert to the plain function pointers of the entry. For
// the two 2D fields a written z is dropped.
const TransformFieldEntry kTransformFields[] = {
    {"transform/localPosition", [](Transform& t) { return t.localPosition(); },
     [](Transform& t, Vec3 v) { t.SetLocalPosition(v); }},
    {"transform/localScale", [](Transform& t) { return t.localScale(); },
     [](Transform& t, Vec3 v) { t.SetLocalScale(v); }},
    {"transform/localEulerAngles", [](Transform& t) { return t.localEulerAngles(); },
     [](Transform& t, Vec3 v) { t.SetLocalEulerAngles(v); }},
    {"transform/anchoredPosition", [](Transform& t) { return Vec3(t.anchoredPosition()); },
     [](Transform& t, Vec3 v) { t.SetAnchoredPosition(v.xy()); }},
    {"transform/sizeDelta", [](Transform& t) { return Vec3(t.sizeDelta()); },
     [](Transform& t, Vec3 v) { t.SetSizeDelta(v.xy()); }},
};

std::optional<AnimatedProperty> BuiltIn(Object& target, const std::string& name) {
    for (const TransformFieldEntry& field : kTransformFields)
        if (name == field.name) return TransformField(target, field.get, field.set);
    if (name == "gameObject/active") {
        Handle<Object> object(&target);
        return Property<bool>{[object] { return object && object->activeSelf(); },
                              [object](bool on) {
                                  if (object) object->SetActive(on);
                              }};
    }
    return std::nullopt;
}

// Which component a suffix names, for vectors (x, y, z) and colours (r, g, b, a); -1 for none.
int PartIndex(char part, bool color) {
    // The letter's place is its index: 'b' gives 2 for a colour but -1 for a vector.
    const char* parts = color ? "rgba" : "xyz";
    for (int i = 0; parts[i]; ++i)
        if (parts[i] == part) return i;
    return -1;
}

float& PartOf(Vec3& v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}
float& PartOf(Color& c, int i) {
    return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a;
}

// One number of a vector or colour field, written by reading the whole, changing the part, writing back.
template <class T>
std::optional<AnimatedProperty> Part(const Property<T>& whole, char part) {
    int index = PartIndex(part, std::is_same_v<T, Color>);
    // Writing a part needs the getter as well, to keep the other parts, so a write-only field
    // offers none.
    if (index < 0 || !whole.get || !whole.set) return std::nullopt;
    return Property<float>{[whole, index] {
                               T v = whole.get();
                               return PartOf(v, index);
                           },
                           [whole, index](float value) {
                               // The whole is read afresh at each write, so tracks on different
                               // parts of one field don't undo each other: setting y to 5 on (1,
                               // 2, 3) writes back (1, 5, 3).
                               T v = whole.get();
                               PartOf(v, index) = value;
                               whole.set(v);
                           }};
}

}  // namespace

std::optional<AnimatedProperty> AnimationBindings::ResolveWhole(Object& target,
                                                                const std::string& name) const {
    if (auto* own = target.GetComponent<AnimatedProperties>())
        if (const AnimatedProperty* found = own->Find(name)) return *found;
    // Resolvers are asked in the order they were added, and the first that answers wins, even over
    // a built-in field of that name.
    for (const Resolver& resolver : resolvers_) {
        std::optional<AnimatedProperty> found;
        Guarded("animation binding resolver", [&] { found = resolver(target, name); });
        if (found) return found;
    }
    return BuiltIn(target, name);
}

std::optional<AnimatedProperty> AnimationBindings::Resolve(Object& target, const std::string& name) const {
    // Trying the full name first lets a field whose own name ends in something like ".x" be found
    // as it stands.
    if (auto whole = ResolveWhole(target, name)) return whole;
    size_t dot = name.rfind('.');
    // Exactly one character must follow the last dot: "Image/color.a" has 13 characters and its
    // dot at 11, and 11 + 2 is 13.
    if (dot == std::string::npos || dot + 2 != name.size()) return std::nullopt;
    auto whole = ResolveWhole(target, name.substr(0, dot));
    if (!whole) return std::nullopt;
    char part = name.back();
    if (auto* v = std::get_if<Property<Vec3>>(&*whole)) return Part(*v, part);
    if (auto* c = std::get_if<Property<Color>>(&*whole)) return Part(*c, part);
    // Float and boolean fields have no parts.
    return std::nullopt;
}

}  // namespace engine
