/*
 * Looks for layout faults in the frame the running engine shows and returns them as a list of
 * problems. UI graphics and particle systems are first flattened into one list from back to front,
 * where an entry's order is also its index. The checker walks that list once for texts and
 * buttons, then looks at the panels it was given, and last compares texts with each other and with
 * what is behind them. Those last two steps read the texts gathered by the first walk, so they
 * must come after it.
 */
#include "tests/support/LayoutCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/render/Pixmap.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace layout_check {

namespace {

using engine::Rect;
using engine::Vec2;

// Half a pixel of rounding is no fault.
constexpr float kSlack = 1;

// One thing drawn, in the frame's order.
struct Drawn {
    // An entry has either an item or particles set, never both, and quads is filled for particles
    // only. The item points into the UI system's batches, so it is good only as long as those
    // batches stand.
    const engine::DrawItem* item = nullptr;
    engine::ParticleRenderer* particles = nullptr;
    std::vector<engine::ParticleQuad> quads;
    // Its rectangle's bounds on the screen (inside its masks).
    Rect screen;
    // Its colour's opacity times its groups'.
    float alpha = 1;
    // Equals the entry's index in the list, which lets the searches for things drawn later start
    // at order + 1.
    int order = 0;
    const engine::Object* object() const {
        return item ? item->graphic->gameObject() : particles ? particles->gameObject() : nullptr;
    }
};

// Moves all four corners to the screen and takes the upright box around them, so a turned
// rectangle gets a larger one: a 10 by 10 square turned by 45 degrees gives about 14.1 by 14.1.
Rect Bounds(const engine::Affine& m, const Rect& r) {
    const Vec2 points[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec2 p : points) {
        const engine::Vec3 s = m.Apply({p.x, p.y, 0});
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
// Rectangles that do not meet give a size of zero rather than a negative one, so Area can serve as
// the test for overlap. For x ranges 0 to 10 and 20 to 30, x0 is 20 and x1 is 10, and the width is
// held at 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
float Area(const Rect& r) {
    return r.width * r.height;
}
// How far the rectangle reaches past the outer one, at its worst side.
float Past(const Rect& r, const Rect& outer) {
    // Negative when the rectangle lies wholly inside: along one axis, 10 to 90 within 0 to 100
    // gives -10, while 10 to 103 gives 3.
    return std::max({outer.x - r.x, outer.y - r.y, r.x + r.width - (outer.x + outer.width),
                     r.y + r.height - (outer.y + outer.height)});
}
bool Inside(const Rect& r, const Rect& outer, float slack) {
    return Past(r, outer) <= slack;
}
// Shown on the screen, yet reaching past its edge: what lies wholly outside it is parked there, not shown.
bool CutByTheEdge(const Rect& r, const Rect& screen) {
    return Area(Intersect(r, screen)) > 0 && !Inside(r, screen, kSlack);
}

// Names the object and up to three of its ancestors, outermost first, joined by slashes. A null
// object gives an empty path.
std::string PathOf(const engine::Object* object) {
    std::string path;
    int depth = 0;
    for (const engine::Object* o = object; o && depth < 4; o = o->parent(), ++depth)
        path = o->name + (path.empty() ? "" : "/" + path);
    return path;
}
std::string Quoted(const std::string& text) {
    std::string shown = text.substr(0, 40);
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return "\"" + shown + (text.size() > 40 ? "...\"" : "\"");
}
bool InOrUnder(const engine::Object* object, const engine::Object* ancestor) {
    return object == ancestor || (object && object->IsChildOf(ancestor));
}
// The walk starts at the parent, so the object that carries the ScrollView does not itself count
// as being in the list.
bool InScrollList(const engine::Object* object) {
    for (const engine::Object* o = object->parent(); o; o = o->parent())
        if (o->GetComponent<engine::ScrollView>()) return true;
    return false;
}

// Turns an sRGB channel into linear light, as the contrast formula needs; a channel of 0.5 becomes
// about 0.214.
float Channel(float c) {
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
// The weights add up to 1, so black gives 0 and white gives 1.
float Luminance(float r, float g, float b) {
    return 0.2126f * Channel(r) + 0.7152f * Channel(g) + 0.0722f * Channel(b);
}

// The frame's things back to front, as the renderer orders them.
std::vector<Drawn> DrawnBackToFront(engine::Engine& engine) {
    struct Unit {
        engine::DrawOrderKey key;
        const engine::DrawBatch* batch;
        engine::ParticleRenderer* particles;
    };
    std::vector<Unit> units;
    if (auto* ui = engine.FindService<engine::UiSystem>())
        for (const engine::DrawBatch& batch : ui->batches()) units.push_back({batch.key, &batch, nullptr});
    if (auto* systems = engine.FindService<engine::ParticleRenderers>())
        systems->ForEach([&units](engine::ParticleRenderer* p) {
            units.push_back(
                {{engine::SortingLayers::IndexOf(p->sortingLayerName), p->sortingOrder, p->gameObject()},
                 nullptr,
                 p});
        });
    // Batches and particle systems are sorted as whole units; the items inside a batch keep the
    // order they have there.
    engine::SortBackToFront(units, [](const Unit& u) -> const engine::DrawOrderKey& { return u.key; });
    std::vector<Drawn> drawn;
    for (const Unit& unit : units) {
        if (unit.batch) {
            for (const engine::DrawItem& item : unit.batch->items) {
                // Items without a graphic are dropped here, which is why the checks can use
                // item->graphic without testing it.
                if (!item.graphic) continue;
                Drawn d;
                d.item = &item;
                d.screen = Bounds(item.toScreen, item.rect);
                if (item.clipped) d.screen = Intersect(d.screen, item.clip);
                d.alpha = item.groupAlpha * item.graphic->alpha();
                d.order = static_cast<int>(drawn.size());
                drawn.push_back(std::move(d));
            }
            continue;
        }
        Drawn d;
        d.particles = unit.particles;
        unit.particles->CollectQuads(d.quads);
        // A system with no particles alive to draw gets no entry and uses up no order number.
        if (d.quads.empty()) continue;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const engine::ParticleQuad& q : d.quads) {
            // Half the longer side is taken both ways, so the box holds the particle however it is
            // turned about its middle on a side: a 4 by 10 quad reaches 5 in each direction.
            const float reach = std::max(q.size.x, q.size.y) / 2;
            x0 = std::min(x0, q.position.x - reach), y0 = std::min(y0, q.position.y - reach);
            x1 = std::max(x1, q.position.x + reach), y1 = std::max(y1, q.position.y + reach);
        }
        d.screen = {x0, y0, x1 - x0, y1 - y0};
        d.order = static_cast<int>(drawn.size());
        drawn.push_back(std::move(d));
    }
    return drawn;
}

// Particles of the system that show at the point.
bool ParticlesAt(const Drawn& d, Vec2 point) {
    for (const engine::ParticleQuad& q : d.quads) {
        // Here the shorter side counts, so a 4 by 10 quad covers only 2 each way. This is stricter
        // than the system's bounds, as a hit here leads to a report; particles fainter than 0.3
        // are passed over.
        const float reach = std::min(q.size.x, q.size.y) / 2;
        if (q.color.a >= 0.3f && std::fabs(point.x - q.position.x) <= reach &&
            std::fabs(point.y - q.position.y) <= reach)
            return true;
    }
    return false;
}

// Serves one check of one frame. It keeps a reference to the options, which must outlive it, and
// Run moves the problems out, so it is to be called once.
class Checker {
public:
    Checker(const Options& options, engine::Engine& engine)
        : options_(options), drawn_(DrawnBackToFront(engine)) {
        screen_ = {0, 0, engine::UiSystem::Current().screenSize().x,
                   engine::UiSystem::Current().screenSize().y};
        // A dimmer drawn over the whole screen, or a blocker that takes every tap.
        for (const Drawn& d : drawn_)
            if (d.item && Area(Intersect(d.screen, screen_)) >= 0.95f * Area(screen_)) {
                // The walk goes from back to front, so each field ends up with the topmost match.
                // One graphic can be both: a tappable dimmer at order 12 with opacity 0.5 sets
                // both to 12.
                if (d.alpha >= 0.2f) lastCover_ = d.order;
                if (d.item->raycastable) lastBlocker_ = d.order;
            }
    }

    std::vector<Problem> Run() {
        for (const Drawn& d : drawn_) {
            // Particles are not judged on their own, and neither is what lies below the topmost
            // cover. The cover itself still is, as its order is equal and not less.
            if (!d.item || d.order < lastCover_) continue;
            if (auto* text = dynamic_cast<engine::Text*>(d.item->graphic)) CheckText(d, *text);
            // The button is looked up on the graphic's own object, so a label on a child object
            // does not bring its parent button in a second time.
            if (auto* button = d.item->graphic->gameObject()->GetComponent<engine::Button>())
                CheckButton(d, *button);
        }
        for (const engine::Object* panel : options_.panels) CheckPanel(panel);
        CheckTextsOverTexts();
        CheckContrast();
        return std::move(problems_);
    }

private:
    struct ShownText {
        // Points into drawn_, which is not changed once the checker is built.
        const Drawn* drawn;
        engine::Text* text;
        // Each drawn character's box on the screen, with the colour it is drawn in.
        std::vector<Rect> boxes;
        // Parallel to boxes: the same index means the same character, so whatever filters one list
        // must filter the other.
        std::vector<engine::Color> colours;
        Rect bounds;
    };

    void Report(Problem::Kind kind, std::string what) { problems_.push_back({kind, std::move(what)}); }
    bool MayRunOff(const engine::Object* object) const {
        for (const engine::Object* carrier : options_.mayRunOffScreen)
            if (InOrUnder(object, carrier)) return true;
        return false;
    }

    // Reports what is wrong with a single text and adds it to texts_ for the later checks. Faint,
    // blank, off-screen and almost wholly hidden texts return early and are therefore not compared
    // with others or measured for contrast.
    void CheckText(const Drawn& d, engine::Text& text) {
        if (d.alpha < 0.1f || text.text().find_first_not_of(" \n\t") == std::string::npos) return;
        const engine::TextLayoutResult& layout = text.layout();
        const engine::Object* object = text.gameObject();
        const std::string name = PathOf(object) + " " + Quoted(text.text());
        // A glyph's sourceIndex is the index of its quad. A quad that no glyph points to has no
        // colour here and is skipped below.
        std::map<int, engine::Color> colourOf;
        for (const engine::LaidGlyph& glyph : layout.glyphs)
            colourOf[glyph.sourceIndex] = text.GlyphColor(glyph);
        ShownText shown{&d, &text, {}, {}, {}};
        bool cutByMask = false, pastScreen = false, pastBox = false;
        for (size_t i = 0; i < layout.quads.size(); ++i) {
            const Rect& quad = layout.quads[i];
            const auto colour = colourOf.find(static_cast<int>(i));
            if (quad.width <= 0 || quad.height <= 0 || colour == colourOf.end()) continue;
            // A glyph's ink may lean a little past its advance (an italic, a bold s).
            if (!Inside(quad, d.item->rect, std::max(2 * kSlack, 0.1f * layout.fontSize))) pastBox = true;
            // The test against the text's box was made in the text's own units; from here on the
            // character is measured on the screen.
            Rect box = Bounds(d.item->toScreen, quad);
            if (d.item->clipped) {
                if (!Inside(box, d.item->clip, kSlack)) cutByMask = true;
                box = Intersect(box, d.item->clip);
                // A character the mask hides wholly is left out of the boxes, but it has already
                // set cutByMask, so the text still counts as cut.
                if (Area(box) <= 0) continue;
            }
            // A character wholly off the screen is skipped without setting pastScreen; only one
            // that straddles the edge does so.
            if (Area(Intersect(box, screen_)) <= 0) continue;
            if (!Inside(box, screen_, kSlack)) pastScreen = true;
            shown.boxes.push_back(box);
            // The groups' opacity is multiplied in here because the contrast check blends with
            // this alpha alone.
            shown.colours.push_back(colour->second.WithAlpha(colour->second.a * d.item->groupAlpha));
        }
        // Rows of a list cut at the list's edge are how a list scrolls.
        if (InScrollList(object)) cutByMask = pastScreen = false;
        if (MayRunOff(object)) pastScreen = false;
        if (shown.boxes.empty()) return;
        // Characters under an opaque picture drawn later are hidden: a text hidden whole is not shown
        // (a page behind a panel), one hidden in part is cut.
        const engine::Object* hider = nullptr;
        std::vector<Rect> seen;
        std::vector<engine::Color> seenColours;
        for (size_t i = 0; i < shown.boxes.size(); ++i) {
            // A character counts as hidden when its centre is covered, so one covered only at a
            // side is still seen.
            const engine::Object* over = OpaqueOver(d.order, object, shown.boxes[i].center());
            if (over) {
                hider = over;
                continue;
            }
            seen.push_back(shown.boxes[i]);
            seenColours.push_back(shown.colours[i]);
        }
        // With a tenth or less of its characters seen, the text counts as hidden whole. Of 20
        // characters, 2 seen gives 20 <= 20 and returns, while 3 seen goes on to be reported as
        // partly hidden. The report must therefore stay below this line.
        if (seen.size() * 10 <= shown.boxes.size()) return;
        if (hider && !options_.untappableMayCover)
            Report(Problem::Kind::CutText, name + " is partly hidden under " + PathOf(hider));
        // Only the characters that are seen go on to the overlap and contrast checks.
        shown.boxes = std::move(seen);
        shown.colours = std::move(seenColours);
        if (!layout.fits)
            Report(Problem::Kind::CutText, name + " does not fit its box");
        else if (pastBox)
            Report(Problem::Kind::CutText, name + " runs past its box");
        if (cutByMask) Report(Problem::Kind::CutText, name + " is cut by a mask");
        if (pastScreen) Report(Problem::Kind::OffScreen, name + " reaches past the screen's edge");
        // Starts from a real box, since an empty rectangle would pull the bounds towards the
        // origin. In the loop the far edges are worked out before x and y change, as they depend
        // on the old values.
        shown.bounds = shown.boxes.front();
        for (const Rect& box : shown.boxes) {
            const float x1 = std::max(shown.bounds.x + shown.bounds.width, box.x + box.width);
            const float y1 = std::max(shown.bounds.y + shown.bounds.height, box.y + box.height);
            shown.bounds.x = std::min(shown.bounds.x, box.x),
            shown.bounds.y = std::min(shown.bounds.y, box.y);
            shown.bounds.width = x1 - shown.bounds.x, shown.bounds.height = y1 - shown.bounds.y;
        }
        texts_.push_back(std::move(shown));
    }

    // An opaque picture drawn after the order over the point, not part of the object; none when none is.
    const engine::Object* OpaqueOver(int order, const engine::Object* object, Vec2 point) const {
        // Returns the first match above the given order, which is the lowest such picture and not
        // the topmost. The object's own children are passed over, so a picture that is part of it
        // does not hide it.
        for (size_t i = order + 1; i < drawn_.size(); ++i) {
            const Drawn& d = drawn_[i];
            if (d.item && d.alpha >= 0.9f && dynamic_cast<engine::Image*>(d.item->graphic) &&
                d.screen.Contains(point) && !InOrUnder(d.object(), object))
                return d.object();
        }
        return nullptr;
    }
    // Something opaque is drawn between the two orders over the point.
    bool OpaqueBetween(int below, int above, Vec2 point) const {
        // Both ends are left out, so neither of the two things compared can count as the cover
        // between them.
        for (int i = below + 1; i < above; ++i) {
            const Drawn& d = drawn_[i];
            if (d.item && d.alpha >= 0.9f && dynamic_cast<engine::Image*>(d.item->graphic) &&
                d.screen.Contains(point))
                return true;
        }
        return false;
    }

    // Goes from the edge of the screen to the middle of the button: first whether it is cut off,
    // then whether a tap in its middle reaches it, and last whether something that takes no tap
    // hides it. Only the middle is probed, so a cover over a corner goes unreported.
    void CheckButton(const Drawn& d, const engine::Button& button) {
        const engine::Object* object = button.gameObject();
        // Hit areas that show nothing are not looked at as buttons.
        if (d.alpha < 0.1f || !button.isActiveAndEnabled() || !button.IsInteractable()) return;
        const std::string name = "button " + PathOf(object);
        const bool scrolled = InScrollList(object) || MayRunOff(object);
        // Buttons in a scroll list, or under an object allowed to run off the screen, may be cut
        // by the edge, but their middle is still tested below.
        if (!scrolled && CutByTheEdge(d.screen, screen_))
            Report(Problem::Kind::OffScreen, name + " reaches past the screen's edge");
        const Vec2 middle = d.screen.center();
        // A middle that is off the screen cannot be tapped, so there is nothing to probe.
        if (!screen_.Contains(middle) || Area(d.screen) <= 0) return;
        // Under a modal dialog's catcher, which takes every tap, the button is not the player's now: the
        // dialog covers it by design.
        if (d.order < lastBlocker_) return;
        const engine::RaycastResult hit = engine::UiSystem::Current().Raycast(middle);
        const engine::Object* taker = hit.object.Get();
        if (!taker) {
            Report(Problem::Kind::CoveredButton, name + " takes no tap in its middle");
            return;
        }
        // A child of the button, such as its label, may take the tap on its behalf.
        if (!InOrUnder(taker, object)) {
            Report(Problem::Kind::CoveredButton,
                   name + "'s middle is covered by " + PathOf(taker) + ", which takes the tap");
            return;
        }
        // Reached only when the tap gets through, so a button graphic gives at most one
        // covered-button problem.
        CheckHidden(d, name, middle);
    }
    // Catches what the raycast cannot: particles and pictures drawn later that let the tap pass
    // yet hide the button from the player. It stops at the first one found.
    void CheckHidden(const Drawn& d, const std::string& name, Vec2 middle) {
        if (options_.untappableMayCover) return;
        const engine::Object* object = d.object();
        for (size_t i = d.order + 1; i < drawn_.size(); ++i) {
            const Drawn& over = drawn_[i];
            if (InOrUnder(over.object(), object)) continue;
            if (over.particles) {
                // A marker that circles the button (the map's next level) is drawn on it by design.
                const engine::Vec3 centre = over.particles->gameObject()->transform.position();
                if (!ParticlesAt(over, middle) || d.screen.Contains({centre.x, centre.y})) continue;
                Report(Problem::Kind::CoveredButton,
                       name + " is hidden under the particles of " + PathOf(over.object()));
                return;
            }
            // A picture laid on the button's face is part of it.
            if (over.alpha < 0.5f || !dynamic_cast<engine::Image*>(over.item->graphic) ||
                !over.screen.Contains(middle) || Inside(over.screen, d.screen, kSlack))
                continue;
            Report(Problem::Kind::CoveredButton, name + " is hidden under " + PathOf(over.object()));
            return;
        }
    }

    // Checks a panel's visible graphics against the screen, then its own rectangle, and then looks
    // for foreign particles drawn over it. A null or inactive panel is skipped, so a caller need
    // not filter its list.
    void CheckPanel(const engine::Object* panel) {
        if (!panel || !panel->activeInHierarchy()) return;
        engine::Vec3 corners[4];
        panel->transform.GetWorldCorners(corners);
        // Corners 0 and 2 are used as the lower left and the upper right, which holds for a panel
        // that is not turned.
        const Rect rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
        // A panel parked off the screen is not shown; one that is shows its pictures whole.
        if (Area(Intersect(rect, screen_)) <= 0) return;
        const std::string name = PathOf(panel);
        // The panel's own pictures lie inside it too.
        int first = -1;
        for (const Drawn& d : drawn_) {
            if (!d.item || !InOrUnder(d.object(), panel) || d.alpha < 0.1f) continue;
            // The order of the panel's lowest visible graphic. It tells whether the panel lies
            // below a cover and where the search for particles begins; it stays -1 when nothing of
            // the panel is drawn.
            if (first < 0) first = d.order;
            // A text's box draws nothing: its characters are what lies on the screen or not.
            const Rect drawn = dynamic_cast<engine::Text*>(d.item->graphic)
                                   ? InkOf(d, *static_cast<engine::Text*>(d.item->graphic))
                                   : d.screen;
            // The first graphic past the edge ends the loop, so a panel gives one such report at
            // most, however many of its pictures stick out.
            if (!InScrollList(d.object()) && Area(drawn) > 0 && !Inside(drawn, screen_, kSlack)) {
                Report(Problem::Kind::OffScreen,
                       name + " reaches past the screen's edge at " + PathOf(d.object()));
                break;
            }
        }
        // This comes after the loop over the graphics, so a panel below a cover can still be
        // reported for a picture past the edge, but not for its rectangle or for particles.
        if (first < 0 || first < lastCover_) return;
        if (!Inside(rect, screen_, kSlack))
            Report(Problem::Kind::OffScreen, name + " reaches past the screen's edge");
        for (size_t i = first + 1; i < drawn_.size(); ++i) {
            const Drawn& over = drawn_[i];
            if (!over.particles || InOrUnder(over.object(), panel)) continue;
            for (const engine::ParticleQuad& q : over.quads)
                if (q.color.a >= 0.3f && rect.Contains({q.position.x, q.position.y})) {
                    // A single particle with its centre in the panel is enough. The break leaves
                    // only this system's quads, so each system is reported once and the next is
                    // still looked at.
                    Report(Problem::Kind::CoveredButton,
                           "the particles of " + PathOf(over.object()) + " draw over " + name);
                    break;
                }
        }
    }

    // The screen box of a text's drawn characters; empty for none.
    static Rect InkOf(const Drawn& d, engine::Text& text) {
        // The start values are inside out, so x1 < x0 at the end means that no character was
        // measured.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const Rect& quad : text.layout().quads) {
            if (quad.width <= 0 || quad.height <= 0) continue;
            const Rect box = Bounds(d.item->toScreen, quad);
            x0 = std::min(x0, box.x), y0 = std::min(y0, box.y);
            x1 = std::max(x1, box.x + box.width), y1 = std::max(y1, box.y + box.height);
        }
        return x1 < x0 ? Rect{} : Rect{x0, y0, x1 - x0, y1 - y0};
    }

    void CheckTextsOverTexts() {
        // Run gathers texts in drawing order, so of any pair the one with the lower index lies
        // below. Starting j at i + 1 visits each pair once.
        for (size_t i = 0; i < texts_.size(); ++i)
            for (size_t j = i + 1; j < texts_.size(); ++j) {
                const ShownText& below = texts_[i];
                const ShownText& above = texts_[j];
                // The bounds of the whole texts are compared first, which spares most pairs the
                // test of every character against every other.
                if (Area(Intersect(below.bounds, above.bounds)) <= 0 || ShadowOf(below, above)) continue;
                if (Overlapping(below, above))
                    Report(Problem::Kind::TextOverText, PathOf(above.text->gameObject()) + " " +
                                                            Quoted(above.text->text()) + " is drawn over " +
                                                            PathOf(below.text->gameObject()) + " " +
                                                            Quoted(below.text->text()));
            }
    }
    // A text's shadow: the same words at the same size drawn just under it, a little offset.
    static bool ShadowOf(const ShownText& below, const ShownText& above) {
        if (below.text->text() != above.text->text() || below.text->fontSize() != above.text->fontSize())
            return false;
        // A glyph's height on the screen sets the scale of the offset.
        float glyph = 0;
        for (const Rect& box : above.boxes) glyph = std::max(glyph, box.height);
        // With characters 30 pixels high the offset may be up to 6 pixels on each axis; below 10
        // pixels high the limit stays at 2.
        const float reach = std::max(2 * kSlack, 0.2f * glyph);
        return std::fabs(below.bounds.x - above.bounds.x) <= reach &&
               std::fabs(below.bounds.y - above.bounds.y) <= reach;
    }
    // True only for the lower copy, as the other must be drawn later. The upper copy is still
    // measured for contrast.
    bool Shadow(const ShownText& shown) const {
        for (const ShownText& other : texts_)
            if (other.drawn->order > shown.drawn->order && ShadowOf(shown, other)) return true;
        return false;
    }
    bool Overlapping(const ShownText& below, const ShownText& above) const {
        for (const Rect& a : below.boxes)
            for (const Rect& b : above.boxes) {
                const Rect both = Intersect(a, b);
                // Boxes of neighbouring characters may touch a little: with areas of 100 and 400,
                // an overlap of up to 15 is let pass.
                if (Area(both) <= 0.15f * std::min(Area(a), Area(b))) continue;
                // With an opaque picture between the two at that point, the lower character cannot
                // be seen there and nothing clashes.
                if (!OpaqueBetween(below.drawn->order, above.drawn->order, both.center())) return true;
            }
        return false;
    }

    // Draws the frame once with all texts invisible, reads it back, and compares each character's
    // colour with the pixels behind it. Without a render device there is nothing to read, and the
    // check is left out.
    void CheckContrast() {
        if (texts_.empty()) return;
        engine::Renderer& renderer = engine::Renderer::Current();
        if (!renderer.device()) return;
        // Drawn even where frames are laid out undrawn: the last drawn frame may be long gone.
        const DrawingOn drawn;
        // The frame without its texts.
        std::vector<std::pair<engine::Text*, engine::Color>> hidden;
        // Every text in the frame is hidden, including those not in texts_, so that no lettering
        // gets into the background's mean.
        for (const Drawn& d : drawn_)
            if (d.item)
                if (auto* text = dynamic_cast<engine::Text*>(d.item->graphic)) {
                    // The whole colour is kept because SetAlpha overwrites its opacity.
                    hidden.push_back({text, text->color()});
                    text->SetAlpha(0);
                }
        renderer.DrawFrame();
        const engine::Pixmap behind = renderer.ReadFrame();
        // The colours go back, and the frame is drawn again with them, before the return for an
        // empty picture; otherwise that return would leave the game's texts invisible.
        for (auto& [text, colour] : hidden) text->SetColor(colour);
        renderer.DrawFrame();
        if (behind.empty()) return;
        for (const ShownText& shown : texts_) {
            // A shadow is there to set its text off, not to be read itself.
            if (Shadow(shown)) continue;
            std::vector<float> ratios;
            for (size_t i = 0; i < shown.boxes.size(); ++i) {
                const Rect box = Intersect(shown.boxes[i], screen_);
                if (Area(box) < 1) continue;
                const auto [r, g, b] = MeanBehind(behind, box);
                const engine::Color c = shown.colours[i];
                const float a = std::clamp(c.a, 0.0f, 1.0f);
                // A see-through character is blended with its background first, as that is the
                // colour the eye gets: white at 0.5 over black counts as mid grey and gives about
                // 5.3:1, not 21:1.
                ratios.push_back(ContrastRatio(a * c.r + (1 - a) * r, a * c.g + (1 - a) * g,
                                               a * c.b + (1 - a) * b, r, g, b));
            }
            if (ratios.empty()) continue;
            // The median keeps a few characters over a bright or dark patch from deciding for the
            // whole text. For an even count it is the upper of the middle two: ratios 2, 3, 8 and
            // 9 give 8.
            std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
            const float median = ratios[ratios.size() / 2];
            if (median < options_.minContrast) {
                char figure[16];
                std::snprintf(figure, sizeof figure, "%.1f", median);
                Report(Problem::Kind::LowContrast, PathOf(shown.text->gameObject()) + " " +
                                                       Quoted(shown.text->text()) + " stands out only " +
                                                       figure + ":1 against what is behind it");
            }
        }
    }
    // The mean colour of the pixels inside a screen box (y up; the frame's rows run down).
    static std::array<float, 3> MeanBehind(const engine::Pixmap& frame, const Rect& box) {
        // The far edge is held at least one pixel past the near one, so count cannot be zero: a
        // box from 10.2 to 10.7 still reads column 10. The frame must not be empty, which the
        // caller has tested.
        const int x0 = std::clamp(static_cast<int>(box.x), 0, frame.width() - 1);
        const int x1 = std::clamp(static_cast<int>(box.x + box.width), x0 + 1, frame.width());
        const int y0 = std::clamp(static_cast<int>(box.y), 0, frame.height() - 1);
        const int y1 = std::clamp(static_cast<int>(box.y + box.height), y0 + 1, frame.height());
        double sum[3] = {0, 0, 0};
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Turns y over: in a frame 100 pixels high, y = 0 reads row 99, the bottom one.
                const engine::Rgba p = frame.At(x, frame.height() - 1 - y);
                sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
                ++count;
            }
        return {static_cast<float>(sum[0] / count / 255), static_cast<float>(sum[1] / count / 255),
                static_cast<float>(sum[2] / count / 255)};
    }

    const Options& options_;
    std::vector<Drawn> drawn_;
    Rect screen_;
    // Orders start at 0, so -1 stands for none and lets every entry pass the comparisons.
    int lastCover_ = -1;
    int lastBlocker_ = -1;
    std::vector<ShownText> texts_;
    std::vector<Problem> problems_;
};

}  // namespace

std::string Problem::ToString() const {
    // Indexed by the value of kind, so the names must stay in the order in which Problem::Kind
    // lists its values.
    static const char* const names[] = {"cut text", "off screen", "covered button", "text over text",
                                        "low contrast"};
    return std::string(names[static_cast<int>(kind)]) + ": " + what;
}

// Switches drawing on for the life of the object. The earlier setting is put back at the end, not
// simply false, so uses may be nested.
DrawingOn::DrawingOn() : was_(engine::Renderer::Current().drawing) {
    engine::Renderer::Current().drawing = true;
}
DrawingOn::~DrawingOn() {
    engine::Renderer::Current().drawing = was_;
}

float ContrastRatio(float r1, float g1, float b1, float r2, float g2, float b2) {
    const float a = Luminance(r1, g1, b1), b = Luminance(r2, g2, b2);
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

// Needs a current engine and UI system, and judges the batches as they stand at the call.
std::vector<Problem> Check(const Options& options) {
    return Checker(options, engine::Engine::Current()).Run();
}

}  // namespace layout_check
