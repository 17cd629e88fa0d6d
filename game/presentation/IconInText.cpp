#include "game/presentation/IconInText.h"

#include <map>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/player/LogError.h"
#include "game/presentation/InlineIconMakers.h"
#include "game/presentation/SceneTemplates.h"

namespace {

bool OpensCode(char c) {
    return c != ' ' && c != '\n';
}

// Item payloads and their sprite keys; made at the first item code and shared by every text.
const std::map<std::string, std::string>& ItemSpriteKeys() {
    static const std::map<std::string, std::string> keys = {
        {"m", "donut"},    {"e", "medicine"}, {"d", "damage"},     {"h", "health"},
        {"r", "recovery"}, {"c", "cost"},     {"?", "helpButton"}, {"u", "upgradeSmall"},
    };
    return keys;
}

// The battle engine's plain icon showing the sprite of `spriteKey`.
engine::Object* PlainIcon(const std::string& spriteKey) {
    SceneTemplates* battle = SceneTemplates::Lookup();
    if (!battle) return nullptr;
    engine::Object* icon = engine::Instantiate(battle->iconPrefab);
    if (auto* image = icon->GetComponentInChildren<engine::Image>(true))
        SpriteReferencesManager::SetSprite(spriteKey, *image);
    return icon;
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

int IconInText::CodeLengthAt(const std::string& text, size_t p) {
    if (p + 3 >= text.size() || text[p] != '.' || !OpensCode(text[p + 1])) return 0;
    if (text[p + 3] == '.') return 4;
    if (p + 4 < text.size() && text[p + 4] == '.') return 5;
    return 0;
}

void IconInText::Init(bool forceInit) {
    if (!gameObject()->activeInHierarchy()) return;
    if (forceInit) {
        RemoveAllIcons();
    } else if (_inited) {
        PlaceStats();
        return;
    }
    _inited = true;
    if (!canvas) canvas = engine::Surface::Of(gameObject());
    GenerateStats();
    PlaceStats();
}

engine::Object* IconInText::CreateIcon(char kind, const std::string& payload) {
    switch (kind) {
        case 'c':
            // The repair symbol of a text is the recovery picture, not the board's heart.
            return PlainIcon(payload == "h" ? "recovery" : ColorEnumHelper::CharToSpriteKey(payload));
        case 'd':
            // A spare part: the species' letter, then the colour's.
            return InlineIconMakers::Make(kind, payload);
        case 'i': {
            const auto& keys = ItemSpriteKeys();
            auto found = keys.find(payload);
            return found == keys.end() ? nullptr : PlainIcon(found->second);
        }
        case 's':
            // A status badge: "r" the repair badge.
            return InlineIconMakers::Make(kind, payload);
        default:
            return nullptr;
    }
}

void IconInText::GenerateStats() {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    std::string content = text->text();

    embeddedIcons.clear();
    // A closing dot is looked at again as a possible opening dot.
    for (size_t p = 0; p + 3 < content.size(); ++p) {
        int length = CodeLengthAt(content, p);
        if (!length) continue;
        engine::Object* icon = CreateIcon(content[p + 1], content.substr(p + 2, length - 3));
        if (!icon) continue;
        icon->SetParent(gameObject(), false);
        icon->transform.SetSize({size, size});
        embeddedIcons.emplace_back(icon);
    }

    // Every well-formed code becomes a placeholder, whether or not it made an icon; the search goes on
    // behind the inserted token.
    for (size_t p = content.find('.'); p != std::string::npos;) {
        int length = CodeLengthAt(content, p);
        if (!length) {
            p = content.find('.', p + 1);
            continue;
        }
        content.replace(p, length, _replaceToken);
        p = content.find('.', p + _replaceToken.size());
    }

    // Authored texts write their line breaks as a backslash and an n.
    Replace(content, "\\n", "\n");
    text->SetText(content);
}

void IconInText::PlaceStats() {
    StartRoutine(PlaceStatsRoutine());
}

engine::Routine IconInText::PlaceStatsRoutine() {
    engine::Handle<engine::Text> text(GetComponent<engine::Text>());
    // Waits for the layout pass, which sizes the text and lays the new string out: the one of this frame,
    // or of the next frame when called between frames.
    co_await engine::EndOfFrame();
    if (!text || embeddedIcons.empty()) co_return;
    std::vector<engine::Handle<engine::Object>> icons = embeddedIcons;
    const std::string content = text->text();
    const int tokenLength = static_cast<int>(_replaceToken.size());
    const int length = static_cast<int>(content.size());
    const int vertexCount = text->vertexCount();
    size_t next = 0;
    for (int p = 0; p < length - 3;) {
        if (vertexCount <= 3 * p || p + tokenLength > length ||
            content.compare(p, tokenLength, _replaceToken) != 0) {
            ++p;
            continue;
        }
        if (next == icons.size()) break;
        engine::Object* icon = icons[next++].Get();
        // The layout gives four vertices per byte of the string, tags included; 0 and 2 are opposite
        // corners of the hidden o.
        int c = p + _oIndex;
        if (4 * c + 2 < vertexCount) {
            engine::Vec2 mid = (text->Vertex(4 * c) + text->Vertex(4 * c + 2)) * 0.5f;
            if (icon) icon->transform.SetLocalPosition({mid.x, mid.y + static_cast<float>(yOffset), 0});
        } else {
            LogError::Log("Text overflowing " + content, false);
        }
        p += _oIndex + 1;
    }
}

void IconInText::RemoveAllIcons() {
    for (auto& handle : embeddedIcons)
        if (engine::Object* icon = handle.Get()) {
            engine::Tweens::Kill(icon->transform);
            engine::Object::Destroy(icon);
        }
}

void IconInText::PulseIcons() {
    for (auto& handle : embeddedIcons)
        if (engine::Object* icon = handle.Get())
            engine::Tweens::Scale(icon->transform, {1.3f, 1.3f, 1}, 0.5f)
                ->SetLoops(-1, engine::LoopType::Yoyo);
}

void IconInText::Reset() {
    RemoveAllIcons();
    _inited = false;
}

std::string IconInText::EscapeTyped(const std::string& typed) {
    std::string safe;
    safe.reserve(typed.size());
    for (char c : typed) {
        switch (c) {
            case '<':
                safe += "\u2039";  // single left-pointing angle quotation mark
                break;
            case '>':
                safe += "\u203A";
                break;
            case '.':
                safe += "\u2024";  // one dot leader
                break;
            case '\\':
                safe += "\u2216";  // set minus
                break;
            default:
                safe += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? ' ' : c;
        }
    }
    return safe;
}
