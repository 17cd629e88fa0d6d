/*
 * Turns the rectangle, sprite and fill settings into a plain triangle list. BuildMesh chooses
 * between a whole quad, nothing, a radial fan and a shortened quad. Texture coordinates come from
 * one UvMap over the whole rectangle, so a partial fill crops the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"

namespace engine {

namespace {
// Maps local points of the rectangle onto the sprite's texture coordinates.
struct UvMap {
    Rect rect;
    // These defaults span the whole texture and stay when there is no sprite or its texture size
    // is not positive. v grows downwards, hence the larger value at the bottom.
    float u0 = 0, u1 = 1, vBottom = 1, vTop = 0;

    UvMap(const Rect& r, const Sprite* sprite) : rect(r) {
        if (!sprite || sprite->textureSize.x <= 0 || sprite->textureSize.y <= 0) return;
        const Rect& px = sprite->region;
        // A region at x 32, 64 wide, in a texture 128 wide gives u from 0.25 to 0.75.
        u0 = px.x / sprite->textureSize.x;
        u1 = (px.x + px.width) / sprite->textureSize.x;
        vTop = px.y / sprite->textureSize.y;
        vBottom = (px.y + px.height) / sprite->textureSize.y;
    }
    UiVertex At(Vec2 p, Color c) const {
        float fx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
        float fy = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
        return {p, {Lerp(u0, u1, fx), Lerp(vBottom, vTop, fy)}, c};
    }
};

void AddQuad(UiMesh& mesh, const UvMap& uv, Vec2 lo, Vec2 hi, Color c) {
    // Two triangles share the diagonal from bottom left to top right; without an index list, those
    // two corners are stored twice.
    UiVertex bl = uv.At(lo, c), tl = uv.At({lo.x, hi.y}, c), tr = uv.At(hi, c), br = uv.At({hi.x, lo.y}, c);
    mesh.vertices.insert(mesh.vertices.end(), {bl, tl, tr, bl, tr, br});
}

// Where a ray from the rectangle's centre at `angle` (radians, counter-clockwise from +x) leaves it.
Vec2 RayToEdge(const Rect& r, float angle) {
    Vec2 c = r.center();
    float dx = std::cos(angle), dy = std::sin(angle);
    // Distances along the ray to the vertical and horizontal sides; the nearer one is the exit. At
    // 45 degrees in a 200 by 100 rectangle they are about 141 and 71, so the ray leaves through
    // the top, 50 right of and 50 above the centre. A ray parallel to a side never meets it, hence
    // infinity.
    float tx = dx != 0 ? (r.width / 2) / std::fabs(dx) : INFINITY;
    float ty = dy != 0 ? (r.height / 2) / std::fabs(dy) : INFINITY;
    float t = std::fmin(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

void AddRadial(UiMesh& mesh, const UvMap& uv, const Rect& r, int origin, bool clockwise, float amount,
               Color col) {
    const float startAngles[4] = {-kPi / 2, 0, kPi / 2, kPi};
    // The mask keeps the index within 0..3. Origin 2 clockwise with amount 0.25 starts at the top
    // and sweeps to the right-hand side; in a square it passes one corner and so yields two
    // triangles.
    float start = startAngles[origin & 3];
    float sweep = amount * 2 * kPi * (clockwise ? -1.0f : 1.0f);
    // Corner directions, so the fan follows the rectangle's outline.
    float cornerAngles[4] = {std::atan2(r.height / 2, r.width / 2), std::atan2(r.height / 2, -r.width / 2),
                             std::atan2(-r.height / 2, -r.width / 2), std::atan2(-r.height / 2, r.width / 2)};
    std::vector<float> angles{start};
    // Walk the sweep and collect the corners it passes, in order.
    std::vector<std::pair<float, float>> passed;  // (distance along the sweep, angle)
    for (float ca : cornerAngles) {
        float d = clockwise ? start - ca : ca - start;
        // fmod keeps the sign, so negative distances are lifted into 0..2π. Corners exactly at the
        // start or end are left out, as those angles are added anyway.
        d = std::fmod(d, 2 * kPi);
        if (d < 0) d += 2 * kPi;
        if (d > 0 && d < std::fabs(sweep)) passed.push_back({d, ca});
    }
    // The corners were tested in a fixed order, but the fan needs them by distance along the
    // sweep, or its triangles would overlap.
    std::sort(passed.begin(), passed.end());
    for (auto& p : passed) angles.push_back(p.second);
    angles.push_back(start + sweep);
    UiVertex centre = uv.At(r.center(), col);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        mesh.vertices.push_back(centre);
        mesh.vertices.push_back(uv.At(RayToEdge(r, angles[i]), col));
        mesh.vertices.push_back(uv.At(RayToEdge(r, angles[i + 1]), col));
    }
}
}  // namespace

void Image::SetNativeSize() {
    if (!sprite_) return;
    transform().SetSize(sprite_->nativeSize());
}

float Image::preferredSize(int axis) const {
    if (!sprite_) return 0;
    Vec2 s = sprite_->nativeSize();
    return axis == 0 ? s.x : s.y;
}

void Image::BuildMesh(UiMesh& mesh) const {
    mesh.Clear();
    Rect r = transform().rect();
    UvMap uv(r, sprite_.get());
    Color c = color();
    // A full fill needs no cutting, so the code below deals only with amounts under 1.
    if (type_ == Type::Simple || fillAmount_ >= 1) {
        AddQuad(mesh, uv, r.min(), r.max(), c);
        return;
    }
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Radial360) {
        AddRadial(mesh, uv, r, fillOrigin_, fillClockwise_, fillAmount_, c);
        return;
    }
    // A straight fill keeps the part of the rectangle next to its origin edge.
    Vec2 lo = r.min(), hi = r.max();
    bool vertical = fillMethod_ == FillMethod::Vertical;
    // References into lo and hi, so one assignment moves one edge. For x from -100 to 100 and
    // amount 0.25, origin 1 keeps 50 to 100 and any other keeps -100 to -50.
    float& fromEnd = vertical ? lo.y : lo.x;
    float& fromStart = vertical ? hi.y : hi.x;
    float filled = (vertical ? r.height : r.width) * fillAmount_;
    if (fillOrigin_ == 1)
        fromEnd = fromStart - filled;
    else
        fromStart = fromEnd + filled;
    AddQuad(mesh, uv, lo, hi, c);
}

}  // namespace engine
