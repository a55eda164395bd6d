/*
 * Holds the web and mail addresses as inline constants, so all source files that include them
 * share one QString object for each.
 */
#pragma once

#include <QString>

// Addresses the program links to.
namespace Settings
{
inline const QString ProductWebPage = QStringLiteral("https://velumarc.example.org/");
inline const QString CompanyWebSite = QStringLiteral("https://tamberlane.example.org/");
inline const QString SupportEmail = QStringLiteral("support@tamberlane.example.org");
inline const QString SalesEmail = QStringLiteral("sales@tamberlane.example.org");
} // namespace Settings
