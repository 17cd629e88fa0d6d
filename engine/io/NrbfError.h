// The error the binary object serialiser throws for a stream it rejects or a record it cannot bind.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class NrbfError : public std::runtime_error {
public:
    explicit NrbfError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
