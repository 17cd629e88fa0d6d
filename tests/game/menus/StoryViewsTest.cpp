// The story views on real frames: the newscaster's and the interviewees' places and scales after call
// sequences, the full-screen view's background table, and both views' looks.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/FullscreenStoryView.h"
#include "game/menus/NewscastView.h"
#include "game/menus/StoryTemplates.h"
#include "tests/game/menus/RewardFixture.h"

using engine::Object;
using engine::Vec3;

namespace {

// Compares x and y only, so a difference in z goes unnoticed. The 0.01 tolerance absorbs the
// rounding a finished tween may leave, and `what` names the checked place when a comparison fails.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

}  // namespace

// Builds a newscast view on the canvas and loads it before each test body, so each test starts
// from the loaded state with no interview running. The accessors read the view's handles afresh at
// each call.
class NewscastTest : public RewardTest {
protected:
    NewscastTest() {
        news = engine::Instantiate(StoryTemplates::NewscastView(), canvas)->GetComponent<NewscastView>();
        news->Load();
        Frames(1);
    }
    Object* caster() const { return news->newscaster.Get(); }
    Object* bubble() const { return news->speechBubble.Get(); }
    Object* frame() const { return news->intervieweeFrame.Get(); }
    // The slide moves this parent, so the tests read its progress here: x is well below 0 at the
    // start and 0 at rest.
    Object* group() const { return news->intervieweesParentToAnimate.Get(); }
    // Gives one flag per interviewee, in list order. It reads each figure's own active flag, so a
    // hidden parent does not turn the flags false.
    std::vector<bool> FiguresShown() const {
        std::vector<bool> shown;
        for (const auto& figure : news->interviewees) shown.push_back(figure->activeSelf());
        return shown;
    }

    NewscastView* news = nullptr;
};

TEST_F(NewscastTest, AnInterviewMovesTheNewscasterAsideAndSlidesEachNewIntervieweeIn) {
    ExpectNear(caster()->transform.localPosition(), NewscastView::newscasterDefaultLocation, "loaded");
    EXPECT_FALSE(frame()->activeSelf());

    news->ShowInterviewee(0, "I saw it!");
    EXPECT_EQ(news->speechBubbleText->text(), "I saw it!");
    // The text, place and mirroring are set within the call itself, while the bubble stays hidden
    // until its pop begins.
    EXPECT_FALSE(bubble()->activeSelf());
    ExpectNear(bubble()->transform.localPosition(), NewscastView::speechbubbleIntervieweeLocation, "bubble");
    EXPECT_EQ(bubble()->transform.localScale().y, -1) << "mirrored top to bottom";
    // The lossy scale includes the parents' scales. The bubble contributes -1, so the text has to
    // carry a flip of its own for the product to be 1.
    EXPECT_EQ(news->speechBubbleText->transform().lossyScale().y, 1) << "the text reads upright";
    // The move aside has to end before the frame pops. The extra frame lets the step that follows
    // the move begin.
    Seconds(0.25);
    Frames(1);
    ExpectNear(caster()->transform.localPosition(), NewscastView::newscasterInterviewLocation, "aside");
    EXPECT_FLOAT_EQ(caster()->transform.localScale().x, 0.5f);
    EXPECT_TRUE(frame()->activeSelf()) << "the frame pops";
    EXPECT_EQ(FiguresShown(), (std::vector<bool>{false, false, false})) << "the figure comes after the pop";
    // Then the figure slides in from the left while the bubble pops.
    EXPECT_GT(SecondsUntil([&] { return news->interviewees[0]->activeSelf(); }, 0.5), 0);
    EXPECT_EQ(FiguresShown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(bubble()->activeSelf());
    // Checked just as the figure appears, while the group is still far to the left of its resting
    // x of 0.
    EXPECT_LT(group()->transform.localPosition().x, -80);
    Seconds(0.3);
    ExpectNear(group()->transform.localPosition(), {0, 0, 0}, "slid in");
    // Only the sign is checked, so the test does not depend on how far the pop has come.
    EXPECT_LT(bubble()->transform.localScale().y, 0) << "the pop keeps the mirror";

    // The same interviewee again: only the bubble pops.
    news->ShowInterviewee(0, "Really!");
    Frames(2);
    ExpectNear(group()->transform.localPosition(), {0, 0, 0}, "no slide");
    // The newscaster already stands aside, so a second move must not start.
    EXPECT_FALSE(engine::Tweens::IsTweening(caster()->transform));
    EXPECT_TRUE(bubble()->activeSelf());
    // Lets the bubble's pop run out, so that the next call starts from a settled view.
    Seconds(0.5);

    // Another one slides in from the left.
    news->ShowInterviewee(2, "Me too.");
    Frames(1);
    // One frame is enough here: the frame is already up, so the figure does not wait for a pop as
    // in the first interview.
    EXPECT_EQ(FiguresShown(), (std::vector<bool>{false, false, true}));
    EXPECT_LT(group()->transform.localPosition().x, -80);
    Seconds(0.5);

    // The newscaster speaks: back to its place at full size, the interview gone, the bubble upright.
    news->ShowSpeechBubble("Back to the studio.");
    // No frame runs between the call and these checks, so the interview must be cleared by the
    // call itself and not by a later step.
    EXPECT_FALSE(frame()->activeSelf());
    EXPECT_EQ(FiguresShown(), (std::vector<bool>{false, false, false}));
    ExpectNear(bubble()->transform.localPosition(), NewscastView::speechbubbleDefaultLocation, "bubble home");
    EXPECT_EQ(bubble()->transform.localScale().y, 1);
    EXPECT_FALSE(bubble()->activeSelf()) << "it pops once the newscaster is back";
    Seconds(0.25);
    Frames(1);
    ExpectNear(caster()->transform.localPosition(), NewscastView::newscasterDefaultLocation, "back");
    EXPECT_FLOAT_EQ(caster()->transform.localScale().x, 1);
    EXPECT_TRUE(bubble()->activeSelf());
    EXPECT_EQ(news->speechBubbleText->text(), "Back to the studio.");
}

TEST_F(NewscastTest, AnIntervieweeOutsideTheListIsLoggedAndChangesNothing) {
    // The list holds three figures, so -1 and 3 are the nearest indices outside the valid 0 to 2.
    for (int index : {-1, 3}) {
        news->ShowInterviewee(index, "Who?");
        // Twice as long as the newscaster's move takes, so a move started by mistake would show in
        // the checks below.
        Seconds(0.5);
        EXPECT_TRUE(
            engine::Log::Contains("no interviewee " + std::to_string(index), engine::LogLevel::Warning));
        EXPECT_FALSE(frame()->activeSelf());
        EXPECT_NE(news->speechBubbleText->text(), "Who?");
        ExpectNear(caster()->transform.localPosition(), NewscastView::newscasterDefaultLocation, "stays");
    }
}

TEST_F(NewscastTest, TheNewscastDrawsItsStudioNewscasterAndInterview) {
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
    news->breakingNewsText->SetText("Patient zero found!");
    news->ShowSpeechBubble("Good evening. Tiny robots are fixing people from the inside!");
    Seconds(0.6);
    // The picture is written only when the variable holds a path; the checks do not depend on it.
    if (const char* path = std::getenv("NANOLINK_NEWSCAST_PNG")) renderer.SaveScreenshot(path);
    news->ShowInterviewee(1, "They healed my kidney overnight.");
    // The move, the frame's pop, the slide and the bubble's pop run one after another and must be
    // over before the pixels are read.
    Seconds(0.8);
    if (const char* path = std::getenv("NANOLINK_INTERVIEW_PNG")) renderer.SaveScreenshot(path);
    engine::Pixmap frame = renderer.ReadFrame();
    auto at = [&](Object* object) {
        engine::Vec2 p = ScreenCentre(object);
        // Screen y counts upwards and pixmap rows downwards, so y is flipped within the 2048 rows:
        // y 0 reads row 2047.
        return frame.At(static_cast<int>(p.x), 2047 - static_cast<int>(p.y));
    };
    // The bubble is white where its text leaves room; the frame shows its sky.
    engine::Rgba bubbleAt = at(bubble());
    // A sum above 600 means more than 200 per channel on average, which only a bright colour
    // reaches.
    EXPECT_GT(bubbleAt.r + bubbleAt.g + bubbleAt.b, 600);
    // The local pixmap hides the fixture's method of the same name, hence `this->`.
    EXPECT_TRUE(this->frame()->activeInHierarchy());
}

class FullscreenStoryTest : public RewardTest {
protected:
    FullscreenStoryTest() {
        story = engine::Instantiate(StoryTemplates::FullscreenStoryView(), canvas)
                    ->GetComponent<FullscreenStoryView>();
        story->Load();
        Frames(1);
    }
    // Needs a sprite on the image, so call it after a speech has been shown.
    std::string background() const { return story->backgroundImage->sprite()->name; }
    bool barsShown() const { return story->foregroundImage->gameObject()->activeInHierarchy(); }
    // The object around a text is what pops and is hidden, not the text itself.
    static Object* Panel(const engine::Handle<engine::Text>& text) { return text->gameObject()->parent(); }

    FullscreenStoryView* story = nullptr;
};

TEST_F(FullscreenStoryTest, TheBackgroundFollowsItsTableAcrossSpeeches) {
    using B = FullscreenStoryView::BackgroundType;
    // `asked` is passed to Show and `recorded` is what the view must hold afterwards; they differ
    // where NONE is resolved to a real background.
    struct Step {
        B asked;
        B recorded;
        const char* background;
        bool bars;
    };
    // After a load: NONE takes the bedroom; NONE keeps what is up; JAIL brings the bars in front.
    const Step steps[] = {{B::NONE, B::BEDROOM, "Bedroom", false},
                          {B::JAIL, B::JAIL, "Jail", true},
                          {B::NONE, B::JAIL, "Jail", true},
                          {B::BEDROOM, B::BEDROOM, "Bedroom", false},
                          {B::NONE, B::BEDROOM, "Bedroom", false}};
    int i = 0;
    // The order of the rows matters, as each starts from what the previous one left: the third
    // expects the jail only because the second brought it up.
    for (const Step& s : steps) {
        // The layout alternates with i, normal for 0, 2 and 4 and right for 1 and 3, so the
        // background must survive a change of layout.
        story->Show("Line " + std::to_string(i), "Next", i % 2 == 0, s.asked);
        EXPECT_EQ(story->backgroundType, s.recorded) << i;
        EXPECT_EQ(background(), s.background) << i;
        EXPECT_EQ(barsShown(), s.bars) << i;
        if (s.bars) {
            EXPECT_EQ(story->foregroundImage->sprite()->name, "JailBars");
        }
        ++i;
    }
    // A load forgets the background: the next NONE is the bedroom again.
    story->Show("In jail", "Next", true, B::JAIL);
    // The jail is put up first so that the load has something to forget; without the load, NONE
    // would keep the jail.
    story->Load();
    story->Show("Home", "Next", true, B::NONE);
    EXPECT_EQ(background(), "Bedroom");
    EXPECT_FALSE(barsShown());
}

TEST_F(FullscreenStoryTest, ASpeechFillsItsLayoutAndHidingItLeavesThePictures) {
    using B = FullscreenStoryView::BackgroundType;
    story->Show("Where am I?", "Look around", false, B::JAIL);
    EXPECT_FALSE(story->normalViewParent->activeSelf());
    EXPECT_TRUE(story->rightViewParent->activeSelf());
    EXPECT_EQ(story->rightText->text(), "Where am I?");
    EXPECT_EQ(story->rightButtonText->text(), "Look around");
    EXPECT_TRUE(engine::Tweens::IsTweening(Panel(story->rightText)->transform)) << "the speech pops";

    story->HideSpeech();
    // The panels of both layouts must be off, although only the right one was in use.
    for (const auto* text :
         {&story->normalText, &story->normalButtonText, &story->rightText, &story->rightButtonText})
        EXPECT_FALSE(Panel(*text)->activeSelf());
    EXPECT_EQ(background(), "Jail");
    EXPECT_TRUE(barsShown());
    story->Show("Out!", "Go", true, B::NONE);
    // This reads the panel's own flag, so it holds even though the speech now uses the normal
    // layout.
    EXPECT_TRUE(Panel(story->rightText)->activeSelf()) << "every panel comes back";
    EXPECT_TRUE(story->normalViewParent->activeSelf());
    EXPECT_EQ(story->normalText->text(), "Out!");
}

TEST_F(FullscreenStoryTest, TheJailBarsDrawInFrontOfTheJail) {
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
    // Drawn pictures rather than the registry's test squares.
    story->Show("Let me out of here!", "Shout", true, FullscreenStoryView::BackgroundType::JAIL);
    // The sprites are replaced after Show, because Show picks the pictures for the background and
    // would overwrite them.
    story->backgroundImage->SetSprite(engine::SpriteArt::Get("Jail"));
    story->foregroundImage->SetSprite(engine::SpriteArt::Get("JailBars"));
    // Gives the speech's pop time to finish before the frame is read.
    Seconds(0.5);
    if (const char* path = std::getenv("NANOLINK_JAIL_PNG")) renderer.SaveScreenshot(path);
    engine::Pixmap frame = renderer.ReadFrame();
    // The bars stand every 144 design units from x 72; a bar's middle is light steel over the dark wall,
    // and a point between two bars is the wall.
    engine::Rgba bar = frame.At(72, 2047 - 1900);
    // Bars stand at x 72 and 216, so 144 is midway between them. Both samples share row 147, so
    // only the bar can make the difference.
    engine::Rgba wall = frame.At(144, 2047 - 1900);
    // The margin of 60 over three channels asks for about 20 per channel, more than slight shading
    // would give.
    EXPECT_GT(bar.r + bar.g + bar.b, wall.r + wall.g + wall.b + 60);
}
