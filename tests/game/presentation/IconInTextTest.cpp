// Inline icon codes: which codes make which icons, the placeholders they leave, icons laid over the
// hidden letter of their placeholder in order, overflow, parsing once unless forced, and typed text that
// can open no code or tag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/menus/SparePart.h"
#include "game/presentation/IconInText.h"
#include "tests/game/presentation/DialogFixture.h"

using engine::Object;

class IconInTextTest : public DialogTest {
protected:
    // A text with inline icons on the screen's surface.
    IconInText* MakeText(const std::string& content, engine::Vec2 size = {1000, 400}) {
        Object* object = Object::Create("Line", canvas);
        object->transform.SetSizeDelta(size);
        text = object->AddComponent<engine::Text>();
        text->SetFontSize(40);
        text->SetText(content);
        icons = object->AddComponent<IconInText>();
        icons->size = 50;
        icons->yOffset = 5;
        return icons;
    }

    // Parses and lets the placement run (it waits one frame for the layout).
    void Parse(bool force = false) {
        icons->Init(force);
        Frames(2);
    }

    // Where the placeholders start in the parsed text.
    std::vector<int> Placeholders() const {
        std::vector<int> found;
        const std::string& s = text->text();
        for (size_t at = s.find(IconInText::REPLACE_TOKEN); at != std::string::npos;
             at = s.find(IconInText::REPLACE_TOKEN, at + 1))
            found.push_back(static_cast<int>(at));
        return found;
    }

    // The middle of the hidden o of the placeholder at `start`, lifted by the y offset.
    engine::Vec2 SpotOf(int start) {
        int c = start + IconInText::O_INDEX;
        engine::Vec2 mid = (text->Vertex(4 * c) + text->Vertex(4 * c + 2)) * 0.5f;
        return {mid.x, mid.y + 5};
    }

    // What an icon shows: its sprite's name, or the name of the template it was made from.
    static std::string Shown(Object* icon) {
        if (icon->name != "Icon") return icon->name;
        auto sprite = icon->GetComponent<engine::Image>()->sprite();
        return sprite ? sprite->name : "";
    }

    engine::Text* text = nullptr;
    IconInText* icons = nullptr;
};

TEST_F(IconInTextTest, CodesBecomeIconsAndPlaceholdersMatchedStrictlyInOrder) {
    struct Case {
        const char* text;
        std::vector<std::string> shown;
        int placeholders;
        // How many icons land on a placeholder; the rest keep their place.
        int placed;
    };
    const Case cases[] = {
        {"Tap .i?. for help", {"helpButton"}, 1, 1},
        // The five-character reading at each closing dot makes nothing, and the replacement resumes
        // behind each placeholder.
        {".cl..cl..cl..cl.", {"ltblue", "ltblue", "ltblue", "ltblue"}, 4, 4},
        {".cl.cg..cd..cr.", {"ltblue", "green", "dkblue", "red"}, 3, 3},
        {"...link .ch. to", {"recovery"}, 1, 1},
        {".cx./.cb./.cs./.ce./.cw.", {"poison", "bomb", "slime", "empty", "blocker"}, 5, 5},
        {".im. .ie. .id. .ih. .ir. .ic. .iu.",
         {"donut", "medicine", "damage", "health", "recovery", "cost", "upgradeSmall"},
         7,
         7},
        {".dbg.", {"SparePart"}, 1, 1},
        {".sr.", {"StatusEffect"}, 1, 1},
        // No code opens at a dot followed by a space or a line break.
        {"Wait. . .. then\n.x. go", {}, 0, 0},
        // A code of kind dot: no icon, but the dots vanish into a placeholder.
        {"....", {}, 1, 0},
        // Codes that name no icon still leave their placeholder, and take the first one.
        {".zz. then .ir.", {"recovery"}, 2, 1},
        {".iq. .d1. .sx. .ch.", {"recovery"}, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MakeText(c.text);
        Parse();
        ASSERT_EQ(icons->embeddedIcons.size(), c.shown.size());
        std::vector<int> spots = Placeholders();
        EXPECT_EQ(static_cast<int>(spots.size()), c.placeholders);
        for (size_t i = 0; i < c.shown.size(); ++i) {
            Object* icon = icons->embeddedIcons[i].Get();
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(Shown(icon), c.shown[i]);
            EXPECT_EQ(icon->parent(), text->gameObject());
            EXPECT_EQ(icon->transform.size(), (engine::Vec2{50, 50}));
            if (auto* part = icon->GetComponent<SparePart>()) {
                // ".dbg.": a green Bloodnaught part.
                EXPECT_EQ(part->image1->sprite()->name, "bloodnaught_Icn1");
                EXPECT_EQ(part->image1->color(), ColorEnumHelper::ColorEnumToColor(ColorEnum::Green));
            }
            if (static_cast<int>(i) < c.placed) {
                EXPECT_EQ(icon->transform.localPosition().xy(), SpotOf(spots[i]));
            }
        }
        Object::Destroy(text->gameObject());
        Frames(1);
    }
}

TEST_F(IconInTextTest, CodesSharingADotMakeTwoIconsButOnePlaceholder) {
    MakeText("Link .cl.cg. now");
    Parse();
    ASSERT_EQ(icons->embeddedIcons.size(), 2u);
    std::vector<int> spots = Placeholders();
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(icons->embeddedIcons[0]->transform.localPosition().xy(), SpotOf(spots[0]));
    // The second icon has no placeholder and stays where it was made.
    EXPECT_EQ(icons->embeddedIcons[1]->transform.localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(text->text(), std::string("Link ") + IconInText::REPLACE_TOKEN + "cg. now");
}

TEST_F(IconInTextTest, APlaceholderCutOffByTheBoxLogsTheOverflowAndLeavesItsIcon) {
    // One line fits the box.
    MakeText("Twenty letters here\\nthen .ch.", {900, 60});
    Parse();
    ASSERT_EQ(icons->embeddedIcons.size(), 1u);
    // The written line break became a real one.
    EXPECT_EQ(text->text().substr(0, 25), "Twenty letters here\nthen ");
    EXPECT_TRUE(engine::Log::Contains("Text overflowing Twenty letters here\nthen "));
    EXPECT_EQ(icons->embeddedIcons[0]->transform.localPosition(), (engine::Vec3{0, 0, 0}));
}

TEST_F(IconInTextTest, ParsedOnceUnlessForcedAndOnlyWhileActive) {
    MakeText("Heal .ih.");
    text->gameObject()->SetActive(false);
    icons->Init(false);
    EXPECT_FALSE(icons->_inited);
    EXPECT_EQ(text->text(), "Heal .ih.");

    text->gameObject()->SetActive(true);
    Parse();
    Parse();
    ASSERT_EQ(icons->embeddedIcons.size(), 1u);
    EXPECT_EQ(text->gameObject()->childCount(), 1);
    engine::Handle<Object> first = icons->embeddedIcons[0];

    text->SetText("Hit .id. and .id.");
    Parse(true);
    EXPECT_FALSE(first);
    ASSERT_EQ(icons->embeddedIcons.size(), 2u);
    EXPECT_EQ(Shown(icons->embeddedIcons[1].Get()), "damage");
    EXPECT_EQ(text->gameObject()->childCount(), 2);
}

TEST_F(IconInTextTest, TypedTextOpensNoTagNoCodeAndNoLineBreak) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"Robo Fan 42", "Robo Fan 42"}, {"<b>Boss</b>", "\u2039b\u203ABoss\u2039/b\u203A"},
        {".cl.", "\u2024cl\u2024"},     {"a\\nb", "a\u2216nb"},
        {"tab\there\n", "tab here "},
    };
    for (const Case& c : cases) EXPECT_EQ(IconInText::EscapeTyped(c.typed), c.shown) << c.typed;

    // A name put into a game text stays plain letters once the text is parsed.
    MakeText("Hello " + IconInText::EscapeTyped("<size=200>.i?.</size>\\n") + " .ih.");
    Parse();
    ASSERT_EQ(icons->embeddedIcons.size(), 1u);
    EXPECT_EQ(Shown(icons->embeddedIcons[0].Get()), "health");
    EXPECT_EQ(text->text().find('\n'), std::string::npos);
    std::vector<engine::RichChar> chars;
    const std::string shown = text->text();
    engine::RichText::Parse(shown.substr(0, shown.find(IconInText::REPLACE_TOKEN)), true, chars);
    for (const engine::RichChar& ch : chars) EXPECT_FALSE(ch.isTag);
}
