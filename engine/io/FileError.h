// The error a file operation throws: the path and what the system said.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
