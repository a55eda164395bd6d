#pragma once

#include <QString>

// Messages that several pages show, written once.
namespace Texts
{
inline const QString EngineMissing =
    QStringLiteral("A required file is missing to run the software,Please reinstall the software.");
inline const QString CloseQuestion = QStringLiteral("Are you sure to close the application?");
} // namespace Texts
