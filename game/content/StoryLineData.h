// The authored words of one step of a story script: what is said, and the label of the button that
// answers it when the step has one.
#pragma once

#include <optional>
#include <string>

class StoryLineData {
public:
    std::string text;
    std::optional<std::string> label;
};
