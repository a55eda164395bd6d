/*
 * Builds the merge texts that depend on a value: the notices for a finished run, a refused output
 * form or a move on an empty list, and the cells of the file list. The functions share no changing
 * state, so they can be called in any order. OutcomeText hands a completed run to Completed and
 * builds the failure texts itself; fixed wordings come from constants declared elsewhere.
 */
#include "mergetexts.h"

#include "common/runtexts.h"
#include "common/texts.h"
#include "engine/pagejob.h"
#include "common/uilanguage.h"
#include "inspect/inspecttexts.h"

#include <QCoreApplication>
#include <QUrl>

QString MergeTexts::EmptyListForMove(MoveCommand command)
{
    // The operation's name is translated on its own and then put in for %1; QT_TRANSLATE_NOOP only
    // marks the literal for extraction. In English, Up gives "Add PDF file(s) in the list to do
    // the Move Up operation".
    const auto text = [](const char* operation) {
        return QCoreApplication::translate("MergeTexts", "Add PDF file(s) in the list to do the %1 operation")
            .arg(QCoreApplication::translate("MergeTexts", operation));
    };
    switch (command) {
    case MoveCommand::Up:
        return text(QT_TRANSLATE_NOOP("MergeTexts", "Move Up"));
    case MoveCommand::Down:
        return text(QT_TRANSLATE_NOOP("MergeTexts", "Move Down"));
    case MoveCommand::First:
        return text(QT_TRANSLATE_NOOP("MergeTexts", "Move First"));
    case MoveCommand::Last:
        return text(QT_TRANSLATE_NOOP("MergeTexts", "Move Last"));
    }
    return {};
}

QString MergeTexts::Completed(const QString& outputPath)
{
    // The link's target stands between apostrophes: a path holding one goes
    // as a file address instead, in which it is percent-encoded. The text
    // shown is escaped, so the markup cannot change it.
    QString target = outputPath;
    if (target.contains(QLatin1Char('\'')))
        target = QString::fromLatin1(QUrl::fromLocalFile(outputPath).toEncoded())
                     .replace(QLatin1Char('\''), QLatin1String("%27"));
    // One arg call fills both places in a single pass. Chained calls would take the %27 of an
    // encoded target, or a %2 in a file name, for a place marker.
    return QCoreApplication::translate("MergeTexts", "Merging process of PDF files has been completed.Output PDF file "
                          "location is:<br><a href='%1'>%2</a>")
        .arg(target, Isolated(outputPath.toHtmlEscaped()));
}

QString MergeTexts::SelectNoPage(const QStringList& paths)
{
    return QCoreApplication::translate("MergeTexts", "The pages chosen for these PDF files take none of their pages (for "
                          "example, the even pages of a one-page file). Please change their "
                          "merge settings:\n") +
           paths.join(QLatin1Char('\n'));
}

QString MergeTexts::OutcomeText(const MergeOutcome& outcome)
{
    if (outcome.completed())
        return Completed(outcome.outputPath);
    // The reason names the input when there is one to name.
    if (!outcome.reason.isEmpty())
        return Failed.text() + QLatin1Char('\n') + outcome.reason;
    // With neither a reason nor an input to name, the bare failure text is shown.
    if (outcome.failedInput.isEmpty())
        return Failed;
    return Failed.text() + QLatin1Char('\n') + outcome.failedInput;
}

QString MergeTexts::OutputFormText(const OutputSettingsRefusal& refusal)
{
    using Kind = OutputSettingsRefusal::Kind;
    switch (refusal.kind) {
    case Kind::None:
        return {};
    case Kind::InvalidFolder:
        return Texts::InvalidOutputFolder;
    case Kind::FolderNotWritable:
        return OutputFolderRefusalText(refusal.folder, refusal.reason);
    case Kind::NoName:
        return NoName;
    case Kind::InvalidName:
        return InvalidName;
    case Kind::NoPassword:
    case Kind::NoSourcePassword:
        return Texts::NoOutputPassword;
    case Kind::PasswordHoldsQuote:
        return PasswordWithQuote;
    case Kind::PasswordTooLong:
        // The limit is put into the text from the constant, so the wording follows when the
        // constant changes.
        return PasswordTooLong.arg(MaxUserPasswordBytes);
    }
    return {};
}

QString MergeTexts::SizeColumn(const std::optional<quint64>& bytes)
{
    // Each size with its unit, as the file information page shows it.
    return bytes ? ShownFileSize(*bytes) : QString();
}

QString MergeTexts::PagesColumn(const std::optional<int>& pages)
{
    return pages ? ShownNumber(*pages) : QString();
}

QString MergeTexts::PasswordColumn(const PasswordState& password)
{
    switch (password.kind) {
    case PasswordState::Kind::None:
        return NoPassword;
    case PasswordState::Kind::OwnerOnly:
        return OwnerPasswordOnly;
    // The mask has a fixed length, so it does not tell how long the password is.
    case PasswordState::Kind::User:
        break;
    }
    return TypedPassword;
}

QString MergeTexts::RangeColumn(const PageSelection& selection)
{
    switch (selection.kind()) {
    case PageSelection::Kind::All:
        return AllPages;
    case PageSelection::Kind::Even:
        return EvenPages;
    case PageSelection::Kind::Odd:
        return OddPages;
    case PageSelection::Kind::Ranges:
    case PageSelection::Kind::Pages:
        break;
    }
    // "1-3;9-7;" would read backwards in a right-to-left cell.
    return Isolated(selection.rangeText());
}
