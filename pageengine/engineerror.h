#pragma once

#include "engine/enginelanguage.h"

#include <qpdf/QPDFExc.hh>

#include <stdexcept>
#include <string>

namespace pageengine
{

// A job that cannot be done. what() is the one-line reason the engine prints;
// exitCode() what its entry returns (EngineLanguage::ExitCodes).
class EngineError : public std::runtime_error
{
public:
    explicit EngineError(const std::string& reason, int exitCode = EngineLanguage::ExitCodes::Failed)
        : std::runtime_error(reason), m_exitCode(exitCode)
    {
    }
    int exitCode() const { return m_exitCode; }

private:
    int m_exitCode;
};

// What a parse failure inside libqpdf says of the file, in the engine's words.
inline std::string DamagedInput(const QPDFExc& e)
{
    return (e.getFilename().empty() ? std::string("an input") : e.getFilename()) + " is damaged";
}

} // namespace pageengine
