#pragma once

#include "common/translations.h"

// The window's side of loading the desktop's language: it also lays the
// window out in the direction the translation asks for.
namespace Translations
{
// Loads as Load does (or for languages when given), and sets the layout
// direction. Returns the language loaded, empty for English.
QString Install(QCoreApplication& app);
QString Install(QCoreApplication& app, const QStringList& languages);
} // namespace Translations
