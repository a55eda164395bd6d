#include "outputcheck.h"

#include "common/texts.h"
#include "engine/pagejob.h"
#include "merge/mergetexts.h"

#include <QDir>
#include <QFileInfo>

namespace
{

bool hasPdfEnding(const QString& name)
{
    return name.size() >= 4 &&
           name.right(4).compare(QLatin1String(".pdf"), Qt::CaseInsensitive) == 0;
}

MergeOutputCheck refused(const QString& message)
{
    return {message, {}};
}

} // namespace

MergeOutputCheck CheckMergeOutputForm(const MergeOutputForm& form)
{
    MergeOutputTarget target;
    // A file of that name is no place to write into either.
    if (form.folder.isEmpty() || !QFileInfo(form.folder).isDir())
        return refused(MergeTexts::InvalidFolder);
    target.folder = form.folder;
    if (!target.folder.endsWith(QLatin1Char('/')) && !target.folder.endsWith(QDir::separator()))
        target.folder += QDir::separator();

    if (form.name.isEmpty())
        return refused(MergeTexts::NoName);
    if (!hasPdfEnding(form.name))
        return refused(MergeTexts::InvalidName);
    if (form.name.contains(QLatin1Char('"')))
        return refused(Texts::NameWithQuote);
    target.name = form.name;
    target.path = target.folder + target.name;

    if (form.protect) {
        target.userPassword = form.password.trimmed();
        if (target.userPassword.isEmpty())
            return refused(MergeTexts::NoPassword);
        if (target.userPassword.contains(QLatin1Char('"')))
            return refused(MergeTexts::PasswordWithQuote);
        if (target.userPassword.toUtf8().size() > MaxUserPasswordBytes)
            return refused(MergeTexts::PasswordTooLong.arg(MaxUserPasswordBytes));
    }
    return {{}, target};
}
