#include "pdfpassword.h"

#include <algorithm>

namespace
{

bool fitsLatin1(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
}

} // namespace

QList<QByteArray> PasswordByteForms(const QString& password)
{
    QList<QByteArray> forms{password.toUtf8()};
    if (fitsLatin1(password)) {
        const QByteArray latin1 = password.toLatin1();
        if (latin1 != forms.first())
            forms.append(latin1);
    }
    return forms;
}
