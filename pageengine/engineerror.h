#pragma once

#include <stdexcept>
#include <string>

namespace pageengine
{

// A job that cannot be done. what() is the one-line reason the engine prints.
class EngineError : public std::runtime_error
{
public:
    explicit EngineError(const std::string& reason) : std::runtime_error(reason) {}
};

} // namespace pageengine
