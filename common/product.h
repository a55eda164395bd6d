#pragma once

#include <QString>

// Names the program shows or hands to the system. One place, so a rename is one edit.
namespace Product
{
inline const QString Title = QStringLiteral("Velumarc");
inline constexpr int MajorVersion = 2;
inline constexpr int MinorVersion = 0;
inline const QString OrganizationName = QStringLiteral("TamberlaneVelumarc");
inline const QString InstanceName = QStringLiteral(
    "Global\\{VELUMARC_TAMBER05CA3573-B449-4e0b-83F5-7FD612E378TAMBERLANE_VELUMARC_}");
} // namespace Product
