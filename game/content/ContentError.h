// What a broken content file raises at load: one message naming the file, the record and the rule.
#pragma once

#include <stdexcept>
#include <string>

class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& record, const std::string& rule)
        : std::runtime_error(file + ": " + (record.empty() ? "" : record + ": ") + rule),
          file(file),
          record(record),
          rule(rule) {}

    std::string file;
    std::string record;
    std::string rule;
};
