/*
 * Turns the output page's fields into a target for the merge, or into the first reason they cannot
 * be used. CheckMergeOutputForm goes through folder, name and password in that order and stops at
 * the first failure, for which refused builds a result with an empty target.
 */
#include "outputcheck.h"

#include "common/outputplace.h"
#include "common/pathnames.h"
#include "engine/pagejob.h"

#include <QDir>
#include <QFileInfo>

namespace
{

MergeOutputCheck refused(OutputSettingsRefusal::Kind kind)
{
    MergeOutputCheck check;
    check.refusal.kind = kind;
    check.refusal.typedPassword = true;
    return check;
}

} // namespace

MergeOutputCheck CheckMergeOutputForm(const MergeOutputForm& form)
{
    MergeOutputTarget target;
    // A file of that name is no place to write into either.
    if (form.folder.isEmpty() || !QFileInfo(form.folder).isDir())
        return refused(OutputSettingsRefusal::Kind::InvalidFolder);
    if (const std::optional<QString> reason = FolderWriteRefusal(form.folder)) {
        MergeOutputCheck check = refused(OutputSettingsRefusal::Kind::FolderNotWritable);
        check.refusal.folder = form.folder;
        check.refusal.reason = *reason;
        return check;
    }
    // The result must end in a separator, as the name is appended to it directly below.
    target.folder = OutputFolder(form.folder);

    if (form.name.isEmpty())
        return refused(OutputSettingsRefusal::Kind::NoName);
    if (!HasPdfExtension(form.name))
        return refused(OutputSettingsRefusal::Kind::InvalidName);
    target.name = form.name;
    target.path = target.folder + target.name;

    if (form.protect) {
        target.userPassword = form.trimPassword ? form.password.trimmed() : form.password;
        // Blanks alone are refused even when trimPassword is off; a password such as " a " then
        // keeps its blanks.
        if (form.password.trimmed().isEmpty())
            return refused(OutputSettingsRefusal::Kind::NoPassword);
        if (target.userPassword.contains(QLatin1Char('"')))
            return refused(OutputSettingsRefusal::Kind::PasswordHoldsQuote);
        // Bytes count, not characters: an é takes two.
        if (target.userPassword.toUtf8().size() > MaxUserPasswordBytes)
            return refused(OutputSettingsRefusal::Kind::PasswordTooLong);
    }
    return {{}, target};
}
