// Small pictures in the middle of a text line. A text carries inline icon codes: a dot, a kind character,
// one or two payload characters and a closing dot (".cl." a light blue symbol, ".ih." health, ".i?." the
// help button, ".dbg." a green spare part, ".sr." the repair badge). This component, on the text's own
// object, turns every code into an icon object laid over the rendered line and leaves an invisible
// placeholder in the text that reserves its room. Callers set the text and then call Init.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
class Surface;
}  // namespace engine

class IconInText : public engine::Component {
public:
    // What every code becomes: two spaces, a fully transparent o that the icon is centred on, two spaces.
    static constexpr const char* REPLACE_TOKEN = "  <color=#00000000>o</color>  ";
    // Where the hidden o sits inside the token.
    static constexpr int O_INDEX = 19;

    // The icons of the last parse, in the order of their codes in the text.
    std::vector<engine::Handle<engine::Object>> embeddedIcons;
    // Width and height of every icon.
    float size = 60;
    // Added to the height of every placed icon.
    int yOffset = 0;
    // The surface the text is drawn on; the nearest enclosing one when a parse finds it unset. The text's
    // character quads are in its own units already, so placement does not scale by it.
    engine::Handle<engine::Surface> canvas;
    // Icons were made for the current text.
    bool _inited = false;
    std::string _replaceToken = REPLACE_TOKEN;
    int _oIndex = O_INDEX;

    // The one entry point: nothing while the text's object is inactive. forceInit removes the icons and
    // parses the current text again; otherwise a text parsed already only has its icons placed again.
    void Init(bool forceInit);
    // Makes the icons, puts placeholders in the text and turns written "\n" pairs into line breaks.
    void GenerateStats();
    // Lays the icons over their placeholders once the text has been laid out (at the end of the frame).
    void PlaceStats();
    void RemoveAllIcons();
    // An endless gentle swell of every icon, to draw the eye to them.
    void PulseIcons();
    // Editor hooks.
    void Reset();
    void EditorPlaceStats() { PlaceStats(); }

    // The length of the code that starts at `p` (4 or 5), or 0 when none does. The four-character
    // reading wins when both closing dots are there.
    static int CodeLengthAt(const std::string& text, size_t p);

    // A text the player typed (a name), made safe to show inside a game text: it can open no markup tag,
    // no icon code and no written line break. The characters that could are swapped for look-alikes.
    static std::string EscapeTyped(const std::string& typed);

protected:
    void OnDestroy() override { RemoveAllIcons(); }

private:
    engine::Routine PlaceStatsRoutine();
    // The icon for one code, or none when the code names no icon.
    static engine::Object* CreateIcon(char kind, const std::string& payload);
};
