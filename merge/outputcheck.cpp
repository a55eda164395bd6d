#include "outputcheck.h"

#include "common/outputplace.h"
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
    if (const std::optional<QString> refusal = OutputFolderRefusal(form.folder))
        return refused(*refusal);
    target.folder = OutputFolder(form.folder);

    if (form.name.isEmpty())
        return refused(MergeTexts::NoName);
    if (!HasPdfExtension(form.name))
        return refused(MergeTexts::InvalidName);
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
