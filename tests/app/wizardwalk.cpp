/*
 * Walks the wizard's split and merge paths by clicking and typing in the real pages, and turns the
 * PDF files of a folder into comparable lines of text. Both walks start from a page of their own,
 * click on, look the next page up through the page that opened it, and hand it to the visitor
 * before working its widgets. File picker answers are queued before the click that asks for them.
 * Messages gathered on the way serve as the explanation when a page does not show.
 * DescribePdfFiles() takes no part in the walk and reads just the written files.
 */
#include "wizardwalk.h"

#include "app/startpage.h"
#include "merge/mergelistpage.h"
#include "merge/outputpage.h"
#include "merge/settingsdialog.h"
#include "mergerows.h"
#include "pdffixtures.h"
#include "split/splitinfopage.h"
#include "split/splitoptionspage.h"
#include "split/splitresultdialog.h"
#include "split/splitrunpage.h"
#include "split/splitsourcepage.h"
#include "widgetdriver.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QTest>

#include <exception>

using SourcePage = CTamberSelectPDFFileToSplitDlg;
using InfoPage = CTamberPDFFileSplitInfoDlg;
using OptionsPage = CTamberPDFSplitOptionsDlg;
using RunPage = CTamberFinalPDFSplitDlg;
using ListPage = CTamberPDFMergeFilesDlg1;
using OutputPage = CTamberPDFMergePDFOutputPathDlg;
using Settings = CTamberMergeFileSettingsDlg;

namespace
{

// The page of kind templateId that owner opened, when it shows.
WizardPage* shownPage(WizardPage* owner, int templateId)
{
    // A null owner and a page that was opened but is hidden both count as no page, so the walk
    // stops there and does not click widgets a user could not see.
    WizardPage* page = owner ? owner->ownedPage(templateId) : nullptr;
    return page && page->isVisible() ? page : nullptr;
}

// Ticks the check box id unless it is ticked.
void tick(QWidget* window, int id)
{
    // A failed check here returns from tick() alone, so callers wrap the call in WALK_STEP to end
    // the walk as well.
    auto* box = control<QCheckBox>(window, id);
    QVERIFY2(box, qPrintable(QString::number(id)));
    if (!box->isChecked())
        click(window, id);
    // The state is read back because a click on a disabled box changes nothing and would otherwise
    // pass unnoticed.
    QVERIFY(box->isChecked());
}

} // namespace

WizardWalk::WizardWalk(Visitor visitor) : m_visit(std::move(visitor)) {}

void WizardWalk::see(const QString& page, QWidget* window)
{
    // Laid out and placed, as the user sees it.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Reached after the window is exposed; when that wait fails, QVERIFY has already returned and
    // the visitor is not called.
    m_visit(page, window);
}

// A failed QVERIFY or QCOMPARE leaves just the function it stands in, so this asks QTest after
// each step whether the test has failed and leaves the walk too. The bare return means it fits
// functions returning void only.
#define WALK_STEP(step)                                                                            \
    do {                                                                                           \
        step;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// Declares the variable in the caller's own scope, which is why it is not wrapped in a do block. A
// page that does not show is reported with the messages so far, joined by "|".
#define WALK_TO(variable, owner, templateId)                                                       \
    WizardPage* variable = shownPage(owner, templateId);                                           \
    QVERIFY2(variable, qPrintable(m_messages.texts().join(u'|')))

void WizardWalk::split(const QString& source, const QString& folder)
{
    CVelumarcProjDlg start;
    start.show();
    WALK_STEP(see(QStringLiteral("start"), &start));
    WALK_STEP(click(&start, CVelumarcProjDlg::SplitId));
    WALK_STEP(click(&start, CVelumarcProjDlg::NextId));

    WALK_TO(sourcePage, &start, SourcePage::TemplateId);
    WALK_STEP(see(QStringLiteral("split source"), sourcePage));
    // Queued before the click, because the picker wants its answer while the click is still being
    // handled.
    m_pickers.answers << QStringList{source};
    WALK_STEP(click(sourcePage, SourcePage::SelectFileId));
    WALK_STEP(click(sourcePage, SourcePage::NextId));

    WALK_TO(info, sourcePage, InfoPage::TemplateId);
    WALK_STEP(see(QStringLiteral("split info"), info));
    WALK_STEP(click(info, InfoPage::NextId));

    WALK_TO(options, info, OptionsPage::TemplateId);
    WALK_STEP(see(QStringLiteral("split options"), options));
    WALK_STEP(click(options, OptionsPage::PageRangeRadioId));
    // Three outputs come of this: pages 1 and 2, pages 4 and 6, and page 7. The source therefore
    // needs at least seven pages.
    WALK_STEP(type(options, OptionsPage::PageRangeEditId, QStringLiteral("1-2;4,6;7;")));
    WALK_STEP(click(options, OptionsPage::NextId));

    WALK_TO(run, options, RunPage::TemplateId);
    WALK_STEP(see(QStringLiteral("split run"), run));
    WALK_STEP(tick(run, RunPage::DescriptionCheckId));
    WALK_STEP(type(run, RunPage::KeywordsId, QStringLiteral("quarter")));
    WALK_STEP(type(run, RunPage::FolderEditId, folder));
    bool resultShown = false;
    {
        // The result dialog is modal, so the click on Split does not return until it closes. The
        // watch has to exist before that click, and it gets Accepted as the way to close the
        // dialog. The inner block ends the watch before the flag is checked.
        const ModalWatch watch(
            [this, &resultShown](QWidget* window) {
                // Judged by the window's type, so some other modal window, such as an error, does
                // not count as the result.
                resultShown = qobject_cast<CTamberPDFOutputSplitFilesDlg*>(window) != nullptr;
                m_visit(QStringLiteral("split result"), window);
            },
            QDialog::Accepted);
        WALK_STEP(click(run, RunPage::SplitId));
    }
    QVERIFY2(resultShown, qPrintable(m_messages.texts().join(u'|')));
}

void WizardWalk::merge(const QStringList& sources, const QString& folder)
{
    QVERIFY(sources.size() >= 2);
    CVelumarcProjDlg start;
    start.show();
    WALK_STEP(click(&start, CVelumarcProjDlg::MergeId));
    WALK_STEP(click(&start, CVelumarcProjDlg::NextId));

    WALK_TO(list, &start, ListPage::TemplateId);
    WALK_STEP(see(QStringLiteral("merge list"), list));
    m_pickers.answers << sources;
    WALK_STEP(click(list, ListPage::SelectFilesId));
    // A file the list refused would shift the rows, and the page settings below would then land on
    // the wrong file.
    QCOMPARE(static_cast<ListPage*>(list)->list().size(), sources.size());
    // Rows count from 0, so row 1 is the second file. The visitor sees the dialog before the even
    // pages are chosen, in the state it opened in.
    WALK_STEP(SetMergePages(list, 1, [this](QWidget* dialog) {
        m_visit(QStringLiteral("merge page settings"), dialog);
        click(dialog, Settings::EvenPagesId);
    }));
    WALK_STEP(click(list, ListPage::NextId));

    WALK_TO(output, list, OutputPage::TemplateId);
    WALK_STEP(see(QStringLiteral("merge output"), output));
    WALK_STEP(tick(output, OutputPage::BookmarkEachFileId));
    WALK_STEP(tick(output, OutputPage::BlankAfterOddId));
    WALK_STEP(tick(output, OutputPage::DescriptionId));
    WALK_STEP(type(output, OutputPage::KeywordsId, QStringLiteral("quarter")));
    WALK_STEP(type(output, OutputPage::FolderId, folder));
    WALK_STEP(click(output, OutputPage::MergeId));
    // One message is expected over the whole walk, so an extra warning on an earlier page fails
    // here too. Nothing here clears messages of an earlier walk, so the count expects a WizardWalk
    // that has shown none yet.
    QCOMPARE(m_messages.texts().size(), 1);
}

QStringList DescribePdfFiles(const QString& folder)
{
    QStringList lines;
    const QDir dir(folder);
    // Sorting by name makes the lines of two folders comparable one by one. QDir matches name
    // filters without regard to case, so "A.PDF" is described as well.
    for (const QString& name : dir.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        lines << name;
        // The try block covers one file. An exception keeps the lines already added for it, adds
        // the reason, and goes on with the next file.
        try {
            QStringList numbers;
            for (int number : ReadPageNumbers(path))
                numbers << QString::number(number);
            lines << QStringLiteral("  pages ") + numbers.join(u' ');
            for (const QString& shape : ReadPageShapes(path))
                lines << QStringLiteral("  shape ") + shape;
            for (const QString& bookmark : ReadBookmarkLines(path))
                lines << QStringLiteral("  bookmark ") + bookmark;
            for (const char* key : {"Title", "Author", "Subject", "Keywords", "Creator", "Producer"})
                lines << QStringLiteral("  %1 %2").arg(QLatin1String(key), ReadInfoValue(path, QLatin1String(key)));
            lines << QStringLiteral("  encrypted %1").arg(IsEncrypted(path));
        } catch (const std::exception& error) {
            lines << QStringLiteral("  unreadable: ") + QString::fromLocal8Bit(error.what());
        }
    }
    return lines;
}
