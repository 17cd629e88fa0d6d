// The television newscast the story scripts stage between levels: a newscaster with a speech bubble
// who steps aside, at half size, for up to three interviewees shown in a frame. Every speech runs on its
// own action tree and returns at once; a tap on the view tells the running script to go on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class NewscastView : public engine::Component {
public:
    // Seconds of the newscaster's moves and of an interviewee's slide.
    static constexpr float MOVE_DURATION = 0.25f;
    // How far left a new interviewee starts its slide.
    static constexpr float SLIDE_FROM_X = -100;
    static constexpr float INTERVIEW_SCALE = 0.5f;

    engine::Handle<engine::Object> newscaster;
    // The words in the bubble.
    engine::Handle<engine::Text> speechBubbleText;
    // The bubble, parent of the text.
    engine::Handle<engine::Object> speechBubble;
    // The frame in which interviewees are shown.
    engine::Handle<engine::Object> intervieweeFrame;
    // The interviewee figures, by index.
    std::vector<engine::Handle<engine::Object>> interviewees;
    // The figures' parent, slid in when a new interviewee comes on.
    engine::Handle<engine::Object> intervieweesParentToAnimate;
    // The headline on the banner.
    engine::Handle<engine::Text> breakingNewsText;

    // Local positions of the newscaster speaking and during an interview, and of the bubble for either.
    static constexpr engine::Vec3 newscasterDefaultLocation{-349, -189, 0};
    static constexpr engine::Vec3 newscasterInterviewLocation{-404, 123, 0};
    static constexpr engine::Vec3 speechbubbleDefaultLocation{220, 1559, 0};
    static constexpr engine::Vec3 speechbubbleIntervieweeLocation{204, 994, 0};

    // The newscaster alone at its place.
    void Load();
    void DoDefaultLayout();
    // The newscaster says the message (ending an interview first).
    void ShowSpeechBubble(const std::string& message);
    // Interviewee `index` says the message (starting the interview first). An index outside the list is
    // logged and does nothing.
    void ShowInterviewee(int index, const std::string& message);
    void HideAllInterviewees();
    // Reports TAP_ANYWHERE_TO_CLOSE to the running script.
    void HandleClick();

private:
    // The bubble and its text to these scales; (1, -1) mirrors the bubble with the text upright.
    void ScaleBubble(engine::Vec3 scale);
};
