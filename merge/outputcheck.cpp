#include "outputcheck.h"

#include "common/pathnames.h"
#include "common/texts.h"
#include "engine/pagejob.h"
#include "merge/mergetexts.h"

#include <QDir>
#include <QFileInfo>

namespace
{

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
        return refused(Texts::InvalidOutputFolder);
    target.folder = OutputFolder(form.folder);

    if (form.name.isEmpty())
        return refused(MergeTexts::NoName);
    if (!HasPdfExtension(form.name))
        return refused(MergeTexts::InvalidName);
    if (form.name.contains(QLatin1Char('"')))
        return refused(Texts::NameWithQuote);
    target.name = form.name;
    target.path = target.folder + target.name;

    if (form.protect) {
        target.userPassword = form.password.trimmed();
        if (target.userPassword.isEmpty())
            return refused(Texts::NoOutputPassword);
        if (target.userPassword.contains(QLatin1Char('"')))
            return refused(MergeTexts::PasswordWithQuote);
        if (target.userPassword.toUtf8().size() > MaxUserPasswordBytes)
            return refused(MergeTexts::PasswordTooLong.arg(MaxUserPasswordBytes));
    }
    return {{}, target};
}
