/*
 * Drives the PDF split pages through their widgets under Qt Test and checks what they show, what
 * they ask and which PDF files they write. The open helpers build on one another, each clicking
 * through the page before it, and the page accessors walk the same chain of owners down from the
 * start page. Answers for file pickers, password prompts and questions are queued before the click
 * that asks for them, and the modal result list is read by a watch set up before Split is pressed.
 * Fixtures in the temporary folder are shared by the tests, while init gives each test its own
 * start page, output folder and set of scripted answers. Some tests put their own engine runner in
 * place to look at the page in the middle of a run or to make an output go missing.
 */
#include "app/startpage.h"
#include "common/threadhop.h"
#include "common/workfolder.h"
#include "damagedpdfs.h"
#include "engine/enginebridge.h"
#include "inspect/sizetext.h"
#include "inspectfixtures.h"
#include "kit/passwordentry.h"
#include "kit/style.h"
#include "pdffixtures.h"
#include "scriptedrun.h"
#include "shellrecorder.h"
#include "smalldisk.h"
#include "split/splitinfopage.h"
#include "split/splitoptionspage.h"
#include "split/splitresultdialog.h"
#include "split/splitrunpage.h"
#include "split/splitsourcepage.h"
#include "testfiles.h"
#include "testsupport.h"
#include "widgetdriver.h"

#include <QApplication>
#include <QRegularExpression>
#include <QUrl>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <functional>
#include <optional>

// The data tables carry these types as columns, and QTest::addColumn and QFETCH work through Qt's
// meta types, so both are declared before their first use. The macro specialises a Qt template and
// has to stay at global scope, outside the namespace below.
Q_DECLARE_METATYPE(SplitMode)
Q_DECLARE_METATYPE(QList<MessageResult>)

namespace
{

// An id that yields no label gives an empty string in place of a crash, so a comparison with the
// expected text fails with a readable report. A test that expects an empty text cannot tell an
// empty label from a missing one this way.
QString labelText(QWidget* page, int id)
{
    auto* label = control<QLabel>(page, id);
    return label ? label->text() : QString();
}

// Compares help by what a reader sees and not by its markup. The tooltip is loaded as HTML and
// read back as plain text, so tags are dropped, entities are decoded and line breaks come back as
// \n, which the expected texts of the options page rely on.
QString plainTooltip(QWidget* widget)
{
    QTextDocument document;
    document.setHtml(widget->toolTip());
    return document.toPlainText();
}

// The buddy label of an edit, found by its buddy.
QLabel* labelOf(QWidget* page, QWidget* edit)
{
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->buddy() == edit)
            return label;
    // Null means that no label names this widget as its buddy. The accessibility test at the end
    // uses that as its check that each value has a caption.
    return nullptr;
}

// What the result list showed, read while it was open.
struct ResultListSeen {
    // Stays false when no modal window came up and also when the one that came up was not the
    // result list. Tests use it to tell a run that listed its outputs from one that ended without
    // a list.
    bool shown = false;
    QString headline;
    QString source;
    QString location;
    QString count;
    // The numbers, names and paths run in parallel, one entry for each row of the table, so index
    // 0 of each describes the first row.
    QStringList numbers;
    QStringList names; // as the rows show them
    QStringList paths; // the rows' whole paths
    QStringList headers;
};

// Called by the watch while the dialog is open, because the tests do their comparing after it has
// closed. Everything is copied out as text, so nothing in the struct points into the dialog. For
// another kind of window only shown is set, and the rest stays empty.
void readResultList(QWidget* window, ResultListSeen& seen)
{
    seen.shown = qobject_cast<CTamberPDFOutputSplitFilesDlg*>(window) != nullptr;
    if (!seen.shown)
        return;
    // The headline is found by its opening words and not by an id. The completed and the stopped
    // wording both begin this way; a headline that began otherwise would leave the field empty and
    // fail the comparison.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->text().startsWith(QLatin1String("PDF Splitting process")))
            seen.headline = label->text();
    seen.source = labelText(window, 1071);
    seen.location = labelText(window, 1072);
    seen.count = labelText(window, 1110);
    // Column 0 holds the running number and column 1 the file name, with the whole path in that
    // cell's tooltip. The items are used without a null check, so each row must have both and each
    // column a header item.
    if (auto* list = control<QTableWidget>(window, 1065)) {
        for (int column = 0; column < list->columnCount(); ++column)
            seen.headers << list->horizontalHeaderItem(column)->text();
        for (int row = 0; row < list->rowCount(); ++row) {
            seen.numbers << list->item(row, 0)->text();
            seen.names << list->item(row, 1)->text();
            seen.paths << list->item(row, 1)->toolTip();
        }
    }
}

// Sorted as text, so Split.10.pdf would come before Split.2.pdf. The tests that compare this list
// with expected names make fewer than ten outputs, where text order and number order agree.
QStringList pdfsIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

} // namespace

// The split path driven through its widgets, from the start page to the
// list of outputs, with the real page engine.
class TestSplitPages : public QObject
{
    Q_OBJECT

private:
    // Made once in initTestCase and shared by all tests, so a fixture written under a name already
    // used takes the place of the earlier one. QTemporaryDir deletes the folder when the test
    // object goes.
    std::optional<QTemporaryDir> m_dir;
    // This member and the next three are optionals so that init can build them anew and cleanup
    // can drop them. No queued answer and no recorded call passes from one test to the next.
    std::optional<ScriptedMessages> m_messages;
    std::optional<ShellRecorder> m_shell;
    std::optional<ScriptedPickers> m_pickers;
    std::optional<ScriptedPasswordPrompt> m_prompt;
    // Counts requests to end the program where the real exit would end the test process. It is
    // declared before m_installedExit, which takes its address: members are destroyed in reverse
    // order, so the counter outlives the object that points at it.
    CountedExit m_exits;
    Installed<ProgramExit> m_installedExit{&m_exits};
    // Root of the page chain: the four accessors below start from here. Replacing it, as the
    // language test does, makes them look at the new start page and what it owns.
    std::unique_ptr<CVelumarcProjDlg> m_start;
    QString m_plain;     // 10 pages, titled
    QString m_protected; // 10 pages, user password "secret"
    // Set and emptied by init for each test and each data row. Data functions run before init, so
    // they cannot use it; the output checks write a marker such as <out> in their rows for that
    // reason.
    QString m_out;

    // The author is the same for all fixtures written here, because the whole runs look for it in
    // each output as proof that the description was carried over. The title stays empty unless one
    // is given.
    QString write(const QString& name, int pages, const QString& title = {})
    {
        PdfFixtureOptions options;
        options.pages = pages;
        options.title = title;
        options.author = QStringLiteral("Ann Author");
        const QString path = m_dir->filePath(name);
        WriteFixturePdf(path, options);
        // QVERIFY returns without a value and so cannot be used in a function that returns a path.
        // Ending the program is the plain choice here, as no test could go on without its fixture.
        if (!QFileInfo::exists(path))
            qFatal("fixture %s not made", qPrintable(path));
        return path;
    }

    // 10 pages with an outline of two levels: Overview at page 3, Setup:
    // quick at 5 with Linux at 6 below it, Reference at 8.
    QString writeBookmarked(const QString& name, FixtureProtection protection = FixtureProtection::None)
    {
        PdfFixtureOptions options;
        options.pages = 10;
        options.author = QStringLiteral("Ann Author");
        // The entries lead to their pages by different kinds of target, so the outline reader has
        // to resolve each kind. The colon in "Setup: quick" matters as well: the file name made
        // from it is expected without the colon, as "Split.2 Setup quick.pdf".
        options.bookmarks = {{QStringLiteral("Overview"), 3},
                             {QStringLiteral("Setup: quick"), 5, FixtureTarget::TreeName, true,
                              {{QStringLiteral("Linux"), 6, FixtureTarget::GoTo}}},
                             {QStringLiteral("Reference"), 8}};
        // The protected form gets its path from the fixture helper, so the name passed in counts
        // only for the plain form. The password is "secret", which callers have to queue in
        // m_prompt before they open the file.
        if (protection != FixtureProtection::None)
            return WriteProtectedFixture(m_dir->path(), protection, QStringLiteral("secret"), 10,
                                         options);
        const QString path = m_dir->filePath(name);
        WriteFixturePdf(path, options);
        if (!QFileInfo::exists(path))
            qFatal("fixture %s not made", qPrintable(path));
        return path;
    }

    // A null owner gives null, so the accessors below can be nested without checks. This is what
    // lets a test write QVERIFY(!runPage()) after a refused click, when the later pages have not
    // been made.
    WizardPage* pageOf(WizardPage* owner, int templateId) const
    {
        return owner ? owner->ownedPage(templateId) : nullptr;
    }
    // The static_cast checks nothing at run time, so the template id passed must belong to the
    // class cast to. The same holds for the three accessors that follow, each of which asks the
    // page before it.
    auto* sourcePage() const
    {
        return static_cast<CTamberSelectPDFFileToSplitDlg*>(
            pageOf(m_start.get(), CTamberSelectPDFFileToSplitDlg::TemplateId));
    }
    auto* infoPage() const
    {
        return static_cast<CTamberPDFFileSplitInfoDlg*>(
            pageOf(sourcePage(), CTamberPDFFileSplitInfoDlg::TemplateId));
    }
    auto* optionsPage() const
    {
        return static_cast<CTamberPDFSplitOptionsDlg*>(
            pageOf(infoPage(), CTamberPDFSplitOptionsDlg::TemplateId));
    }
    auto* runPage() const
    {
        return static_cast<CTamberFinalPDFSplitDlg*>(
            pageOf(optionsPage(), CTamberFinalPDFSplitDlg::TemplateId));
    }

    // Start page to the source page.
    void openSourcePage()
    {
        click(m_start.get(), CVelumarcProjDlg::NextId);
        // A QVERIFY that fails in a helper returns from the helper only, and the calling test runs
        // on. A test that would then use a null page has to ask QTest::currentTestFailed() itself.
        QVERIFY(sourcePage() && sourcePage()->isVisible());
    }

    // Start page to the information page, with the file picked.
    void openInfoPage(const QString& path)
    {
        openSourcePage();
        // The answer is queued first, because the picker is asked while the click is being
        // handled. For a protected file the caller must also have queued the password, since the
        // Next click below asks for it.
        m_pickers->answers << QStringList{path};
        click(sourcePage(), CTamberSelectPDFFileToSplitDlg::SelectFileId);
        click(sourcePage(), CTamberSelectPDFFileToSplitDlg::NextId);
        // On failure the report shows the messages the pages put up, such as a refusal of the
        // file, which usually says why the page did not open.
        QVERIFY2(infoPage() && infoPage()->isVisible(), qPrintable(m_messages->texts().join(u'|')));
    }

    void openOptionsPage(const QString& path)
    {
        openInfoPage(path);
        click(infoPage(), CTamberPDFFileSplitInfoDlg::NextId);
        QVERIFY(optionsPage() && optionsPage()->isVisible());
    }

    void chooseMode(SplitMode mode, const QString& parameter)
    {
        // Maps each mode to its radio button and its edit, with 0 for a mode that has no edit.
        // PageCount is radio 1036 with edit 1014. Bookmarks has 0 as well, because its parameter
        // is chosen in the level list 1062 further down.
        static const std::map<SplitMode, std::pair<int, int>> ids{
            {SplitMode::PageCount, {1036, 1014}},
            {SplitMode::FileSize, {1008, 1013}},
            {SplitMode::PageRange, {1007, 1012}},
            {SplitMode::EvenPages, {1037, 0}},
            {SplitMode::OddPages, {1038, 0}},
            {SplitMode::Bookmarks, {1060, 0}}};
        const auto [radio, edit] = ids.at(mode);
        // The radio comes before the typing, since an edit on this page is enabled only while its
        // own option is chosen.
        click(optionsPage(), radio);
        if (edit)
            type(optionsPage(), edit, parameter);
        if (mode == SplitMode::Bookmarks) {
            auto* levels = control<QComboBox>(optionsPage(), 1062);
            QVERIFY(levels && levels->isEnabled());
            // The list keeps the level number as item data, so the parameter is a level and not a
            // position. With levels 1 and 2 on offer, "2" is found at index 1.
            const int index = levels->findData(parameter.toInt());
            QVERIFY2(index >= 0, qPrintable(parameter));
            levels->setFocus();
            // Chosen with the keyboard, as from the top of the list.
            QTest::keyClick(levels, Qt::Key_Home);
            // Home has put the list on its first entry, so the number of Down presses equals the
            // index: none for level 1, one for level 2. The comparison after the loop catches a
            // key that did not arrive.
            for (int step = 0; step < index; ++step)
                QTest::keyClick(levels, Qt::Key_Down);
            QCOMPARE(levels->currentIndex(), index);
        }
    }

    // Modes without a parameter leave it out. The source must be one that the pages accept with
    // this mode and parameter; a refusal ends at the check below with the message in the report.
    void openRunPage(const QString& path, SplitMode mode, const QString& parameter = {})
    {
        openOptionsPage(path);
        chooseMode(mode, parameter);
        click(optionsPage(), CTamberPDFSplitOptionsDlg::NextId);
        QVERIFY2(runPage() && runPage()->isVisible(), qPrintable(m_messages->texts().join(u'|')));
    }

    // Presses Split and reads the result list, if one is shown.
    ResultListSeen split(int closeWith = QDialog::Accepted)
    {
        ResultListSeen seen;
        // The watch has to stand before the click, because the click returns only after a modal
        // dialog has been read and closed. The lambda fills the local struct by reference. If no
        // dialog comes up, the struct is returned as it began, with shown false.
        const ModalWatch watch([&seen](QWidget* window) { readResultList(window, seen); },
                               closeWith);
        click(runPage(), CTamberFinalPDFSplitDlg::SplitId);
        return seen;
    }

    void setFolder(const QString& folder)
    {
        type(runPage(), CTamberFinalPDFSplitDlg::FolderEditId, folder);
    }

private slots:
    void initTestCase()
    {
        // The style is applied once, before the first page is built, so the checks on texts and
        // sizes see the pages in the program's own look.
        ApplyVisualStyle(*qobject_cast<QApplication*>(qApp));
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        m_plain = write(QStringLiteral("plain.pdf"), 10, QStringLiteral("Quarterly"));
        m_protected = WriteProtectedFixture(m_dir->path(), FixtureProtection::Aes256,
                                            QStringLiteral("secret"), 10);
        // The fixture is checked before anything relies on it. If it opened with an empty
        // password, the tests about asking for, keeping and dropping a password would prove
        // nothing.
        QVERIFY(OpensWithPassword(m_protected, QStringLiteral("secret")));
        QVERIFY(!OpensWithPassword(m_protected, {}));
    }

    void init()
    {
        m_messages.emplace();
        m_shell.emplace();
        m_pickers.emplace();
        m_prompt.emplace();
        m_exits.count = 0;
        // The row "pages 4" of everyModeFromStartToResultList gets the folder
        // out-everyModeFromStartToResultList-pages_4. A folder for each row keeps the outputs of
        // one from raising overwrite questions in another.
        m_out = m_dir->filePath(QStringLiteral("out-%1").arg(QTest::currentTestFunction()));
        if (QTest::currentDataTag())
            m_out += u'-' + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
        QDir(m_out).removeRecursively();
        QVERIFY(QDir().mkpath(m_out));
        // Built last, when the scripted messages, pickers and prompt are in place, so that no page
        // can reach a real dialog.
        m_start = std::make_unique<CVelumarcProjDlg>();
        m_start->show();
    }

    void cleanup()
    {
        // The start page goes first and the scripted parts after it, the reverse of init, so that
        // whatever the pages still do while closing meets the scripted parts. The work folder is
        // cleaned last, which removes working copies a test left behind.
        m_start.reset();
        m_prompt.reset();
        m_pickers.reset();
        m_shell.reset();
        m_messages.reset();
        CleanWorkFolder();
    }

    // ---- the source page ----

    void sourcePageControls()
    {
        openSourcePage();
        auto* page = sourcePage();
        // Controls are known by their numbers, and a number has a meaning only within its page.
        // 1012 is the path edit here, the page range edit on the options page and the folder edit
        // on the run page.
        for (int id : {1012, 1024, 1009, 1011, 1010, 2, 1021, 1023})
            QVERIFY2(control(page, id), qPrintable(QString::number(id)));
        QVERIFY(control<QLineEdit>(page, 1012)->text().isEmpty());
        auto* select = control<QPushButton>(page, 1024);
        QCOMPARE(ShownText(select), QStringLiteral("Select File"));
        QCOMPARE(select->toolTip(),
                 QStringLiteral("Select PDF file to split into multiple PDF files"));
        QCOMPARE(control<QPushButton>(page, 1010)->toolTip(),
                 QStringLiteral("Click next to continue the application"));
        QVERIFY(page->findChild<QGroupBox*>());
        QCOMPARE(page->findChild<QGroupBox*>()->title(), QStringLiteral("Select PDF to Split"));
        // The edit has no caption of its own, so the title of the group around it serves as the
        // name a screen reader speaks.
        QCOMPARE(control<QLineEdit>(page, 1012)->accessibleName(),
                 QStringLiteral("Select PDF to Split"));
    }

    void selectFileOffersPdfFiles()
    {
        openSourcePage();
        // Two answers for two clicks, in order: a chosen file, then an empty list, which stands
        // for Cancel.
        m_pickers->answers << QStringList{m_plain} << QStringList{};
        click(sourcePage(), 1024);
        QCOMPARE(sourcePage()->pathText(), m_plain);
        // Cancel leaves the path as it was.
        click(sourcePage(), 1024);
        QCOMPARE(sourcePage()->pathText(), m_plain);
        // One entry for each time the picker was opened, so the list also proves that the second
        // click really asked.
        QCOMPARE(m_pickers->asked, QStringList(2, QStringLiteral(".PDF Files (*.pdf)")));
    }

    void sourceNextRefuses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        // Refusals come in two stages. A path that is empty, missing or wrongly named gets this
        // message without the file being inspected. A file that passes those checks is inspected,
        // and plain text then fails with the other message.
        const QString invalid =
            QStringLiteral("Please select valid PDF file to continue the split process.");
        QTest::newRow("empty path") << QString() << QByteArray() << invalid;
        QTest::newRow("nothing there") << QStringLiteral("missing.pdf") << QByteArray() << invalid;
        // The content begins like a PDF file, so the refusal can come from the name alone.
        QTest::newRow("not ending in pdf")
            << QStringLiteral("notes.txt") << QByteArray("%PDF-1.4") << invalid;
        // Only the last three letters count, in any case: these are inspected.
        QTest::newRow("report.xpdf") << QStringLiteral("report.xpdf") << QByteArray("text")
                                     << QStringLiteral("Selected file is not PDF file");
        QTest::newRow("NOTES.PDF") << QStringLiteral("NOTES.PDF") << QByteArray("text")
                                   << QStringLiteral("Selected file is not PDF file");
    }

    void sourceNextRefuses()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QString path;
        if (!name.isEmpty()) {
            path = m_dir->filePath(name);
            // A row without content leaves the file unmade, which is what "nothing there" needs.
            // An empty name goes further and leaves the path itself empty.
            if (!content.isEmpty()) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(content);
            }
        }
        openSourcePage();
        type(sourcePage(), 1012, path);
        click(sourcePage(), 1010);
        QCOMPARE(m_messages->texts(), QStringList{message});
        QVERIFY(sourcePage()->isVisible());
        // The page is null and not just hidden: a refused file stops the click before the
        // information page is made.
        QVERIFY(!infoPage());
    }

    void cancelledPasswordRefuses()
    {
        openSourcePage();
        type(sourcePage(), 1012, m_protected);
        // An empty optional is the user cancelling the prompt, which is not the same as typing an
        // empty password.
        m_prompt->answer(std::nullopt);
        click(sourcePage(), 1010);
        QCOMPARE(m_prompt->askedFor(), QStringList{m_protected});
        // Cancelling has a wording of its own, different from the message for a path that was
        // refused, so the two ways of failing can be told apart.
        QCOMPARE(m_messages->texts(),
                 QStringList{QStringLiteral("Please select valid PDF file to Split.")});
        QVERIFY(!infoPage());
    }

    void aProgramOpenedWithAFileGoesOnWithIt()
    {
        openSourcePage();
        // No picker answer is queued and Next is not clicked: this one call has to fill in the
        // path, inspect the file and open the information page.
        sourcePage()->continueWithFile(m_plain);
        QCOMPARE(sourcePage()->pathText(), m_plain);
        QVERIFY(infoPage() && infoPage()->isVisible());
        QCOMPARE(infoPage()->fileInfo().path, m_plain);
    }

    // ---- the information page ----

    void infoPageShowsTheFile()
    {
        openInfoPage(m_plain);
        auto* page = infoPage();
        QCOMPARE(labelText(page, 1029), m_plain);
        QCOMPARE(labelText(page, 1070), QStringLiteral("plain.pdf"));
        // The expected text is made from the size in the page's own file information, so this
        // checks that the label shows that size in the shared format. The next check makes sure
        // that the text ends in one of the two units a small fixture can have.
        QCOMPARE(labelText(page, 1030),
                 MakeFileSizeText(quint64(page->fileInfo().sizeBytes.value_or(0))).text);
        QVERIFY(labelText(page, 1030).endsWith(QLatin1String("(Bytes)")) ||
                labelText(page, 1030).endsWith(QLatin1String("(KB)")));
        QCOMPARE(labelText(page, 1031), QStringLiteral("10"));
        for (int id : {1009, 1025, 1010, 1011, 2, 1026, 1027})
            QVERIFY2(control(page, id), qPrintable(QString::number(id)));
        QCOMPARE(ShownText(control<QPushButton>(page, 1010)), QStringLiteral("Back"));
        QCOMPARE(ShownText(control<QPushButton>(page, 1011)), QStringLiteral("Next"));

        // The two labels act as links with different effects: the location shows the file in its
        // folder, the name opens the file itself.
        QTest::mouseClick(control(page, 1029), Qt::LeftButton);
        QCOMPARE(m_shell->shownInFolder, QStringList{m_plain});
        QTest::mouseClick(control(page, 1070), Qt::LeftButton);
        QCOMPARE(m_shell->opened, QList<QUrl>{QUrl::fromLocalFile(m_plain)});
    }

    void protectedSourceAsksAgainAfterBack()
    {
        openSourcePage();
        type(sourcePage(), 1012, m_protected);
        m_prompt->answer(QStringLiteral("secret"));
        click(sourcePage(), 1010);
        QVERIFY(infoPage() && infoPage()->isVisible());
        // Taken as a copy and not as a reference, because the path of the first working copy is
        // still needed after Back, when the file is inspected again.
        const PdfFileInfo first = infoPage()->fileInfo();
        QCOMPARE(first.password, QStringLiteral("secret"));
        QVERIFY(QFileInfo::exists(first.workingCopy));

        click(infoPage(), CTamberPDFFileSplitInfoDlg::BackId);
        QVERIFY(sourcePage()->isVisible());
        QCOMPARE(sourcePage()->pathText(), m_protected);
        // Back cleaned the work folder: the working copy is gone.
        QVERIFY(!QFileInfo::exists(first.workingCopy));
        // The password is not remembered across Back, so a second answer must be queued. The list
        // of prompts below holds the same path twice, once for each pass.
        m_prompt->answer(QStringLiteral("secret"));
        click(sourcePage(), 1010);
        QCOMPARE(m_prompt->askedFor(), QStringList(2, m_protected));
        QVERIFY(QFileInfo::exists(infoPage()->fileInfo().workingCopy));
    }

    // ---- the options page ----

    void optionsPageStartsWithEvenPages()
    {
        openOptionsPage(m_plain);
        auto* page = optionsPage();
        QCOMPARE(page->mode(), SplitMode::EvenPages);
        QCOMPARE(labelText(page, 1070), QStringLiteral("plain.pdf"));
        QVERIFY(control<QRadioButton>(page, 1037)->isChecked());
        for (int id : {1036, 1008, 1007, 1038})
            QVERIFY(!control<QRadioButton>(page, id)->isChecked());
        // The three edits are disabled at first because even pages, which takes no parameter, is
        // chosen. They hold their starting texts all the same, as the next lines show: "1",
        // nothing and "1;".
        for (int id : {1014, 1013, 1012})
            QVERIFY(!control<QLineEdit>(page, id)->isEnabled());
        QCOMPARE(control<QLineEdit>(page, 1014)->text(), QStringLiteral("1"));
        QCOMPARE(control<QLineEdit>(page, 1013)->text(), QString());
        QCOMPARE(control<QLineEdit>(page, 1012)->text(), QStringLiteral("1;"));
        QCOMPARE(control<QPushButton>(page, 1009)->toolTip(),
                 QStringLiteral("Help for the software"));
        QCOMPARE(control<QPushButton>(page, 1032)->toolTip(),
                 QStringLiteral("Click next to continue the process...."));
        for (int id : {1011, 1010, 2, 1034, 1035})
            QVERIFY2(control(page, id), qPrintable(QString::number(id)));

        // The radio's parent is taken as the group box, so this also proves that the options sit
        // inside the group with that title.
        auto* group = qobject_cast<QGroupBox*>(control<QRadioButton>(page, 1036)->parentWidget());
        QVERIFY(group);
        QCOMPARE(group->title(), QStringLiteral("Select PDF Split Options"));
        const std::pair<int, const char*> radios[] = {{1036, "Split PDF file by number of pages"},
                                                      {1008, "Split PDF file by size(KB)"},
                                                      {1007, "Split PDF file by page range"},
                                                      {1037, "Split PDF file by even pages"},
                                                      {1038, "Split PDF file by odd pages"}};
        for (const auto& [id, caption] : radios)
            QCOMPARE(ShownText(control<QRadioButton>(page, id)), QString::fromLatin1(caption));

        // Each information button shows its mode's help, line by line and
        // blank by blank, before and after it is pressed.
        const std::pair<int, QString> infos[] = {
            {1041,
             QStringLiteral("Select this option to split original PDF file into given number of "
                            "pages.For example if number of pages entered is 4, then the original "
                            "PDF file will get split into multiple PDF files in which each output "
                            "PDF file contain 4 pages.")},
            {1040,
             QStringLiteral("Select this option to split original PDF file into output PDF files "
                            "according to given size in KB.For example if  original PDF file size "
                            "is 200KB and you entered 50KB then 4 PDF files each having size 50KB "
                            "will be generated as output.")},
            {1039, QStringLiteral(
                       "Select this option to split original PDF file into different page "
                       "range where semicolon denotes separate output PDF files,comma extracts "
                       "specified pages from the original PDF file,and hyphen denotes a page "
                       "range.For example:\n"
                       " 4;8; = Create separate PDF files in which first PDF file contain only "
                       "page number 4 and second PDF file contain only page number 8.\n"
                       "5,7; = Create a new PDF file which contains page number 5 and 7 of the "
                       "original PDF file.\n"
                       "7; = Create PDF file which contain only page number 7 of the original "
                       "PDF file.\n"
                       "1-9; = Create PDF file which contain 9 intial pages of the original PDF "
                       "file.")},
            {1042, QStringLiteral("Select this option to create new PDF file which contain only "
                                  "even pages of the original PDF file.")},
            {1043, QStringLiteral("Select this option to create new PDF file which contain only "
                                  "odd pages of the original PDF file.")}};
        // The texts are compared letter for letter, spacing and spelling included, so a change to
        // a help text has to be made in the table above too. The second comparison makes sure that
        // pressing the button leaves the tooltip unchanged.
        for (const auto& [id, help] : infos) {
            auto* info = control<QToolButton>(page, id);
            QCOMPARE(plainTooltip(info), help);
            QTest::mouseClick(info, Qt::LeftButton);
            QCOMPARE(plainTooltip(info), help);
        }
    }

    void radiosEnableTheirOwnEdit_data()
    {
        QTest::addColumn<int>("radio");
        QTest::addColumn<int>("edit");
        // The second number is the one edit that must be enabled. The odd row has 0, which matches
        // none of the three edits, so all of them are expected to be disabled. Even pages has no
        // row because it is the starting choice and is checked by the test before.
        QTest::newRow("pages") << 1036 << 1014;
        QTest::newRow("size") << 1008 << 1013;
        QTest::newRow("range") << 1007 << 1012;
        QTest::newRow("odd") << 1038 << 0;
    }

    void radiosEnableTheirOwnEdit()
    {
        QFETCH(int, radio);
        QFETCH(int, edit);
        openOptionsPage(m_plain);
        click(optionsPage(), radio);
        // Comparing with id == radio checks both sides in one pass: the clicked button is on and
        // each of the other four is off. The loop over the edits works the same way.
        for (int id : {1036, 1008, 1007, 1037, 1038})
            QCOMPARE(control<QRadioButton>(optionsPage(), id)->isChecked(), id == radio);
        for (int id : {1014, 1013, 1012})
            QCOMPARE(control<QLineEdit>(optionsPage(), id)->isEnabled(), id == edit);
    }

    void optionsNextChecksTheParameter_data()
    {
        QTest::addColumn<SplitMode>("mode");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("message");
        QTest::newRow("pages 0") << SplitMode::PageCount << QStringLiteral("0")
                                 << QStringLiteral("Please enter page number greater than zero "
                                                   "to split the PDF file");
        // The source has 10 pages, so 11 is the first count that is too large, just as 0 in the
        // row above is the first that is too small.
        QTest::newRow("pages 11") << SplitMode::PageCount << QStringLiteral("11")
                                  << QStringLiteral("Number of pages cannot be greater than total "
                                                    "pages of the PDF file.\nEnter valid number "
                                                    "of pages to split PDF file");
        QTest::newRow("size empty")
            << SplitMode::FileSize << QString()
            << QStringLiteral("Please enter file size to split the PDF file");
        // Sizes are given in KB, so this asks for parts of about 100 MB from a file of ten small
        // pages.
        QTest::newRow("size too large")
            << SplitMode::FileSize << QStringLiteral("100000")
            << QStringLiteral(
                   "Size is greater then file size,please enter valid size to split the PDF file");
        QTest::newRow("range 0-3;") << SplitMode::PageRange << QStringLiteral("0-3;")
                                    << QStringLiteral("Page range format is invalid,page number "
                                                      "cannot be less than one.");
        // 2-5 lies inside the ten pages and 12 does not, so the check must look at each part
        // between the commas and not only at the first.
        QTest::newRow("range 2-5,12;")
            << SplitMode::PageRange << QStringLiteral("2-5,12;")
            << QStringLiteral("Page range format is invalid,page number cannot be greater than "
                              "total pages of the PDF file.");
    }

    void optionsNextChecksTheParameter()
    {
        QFETCH(SplitMode, mode);
        QFETCH(QString, parameter);
        QFETCH(QString, message);
        openOptionsPage(m_plain);
        chooseMode(mode, parameter);
        click(optionsPage(), CTamberPDFSplitOptionsDlg::NextId);
        QCOMPARE(m_messages->texts(), QStringList{message});
        QVERIFY(optionsPage()->isVisible());
        // As on the source page, a refused Next leaves the following page unmade.
        QVERIFY(!runPage());
    }

    void optionsHandOverOnlyTheChosenParameter()
    {
        openOptionsPage(m_plain);
        // A range is typed first and then left for another mode. The range must not travel along,
        // although its edit still holds the text.
        chooseMode(SplitMode::PageRange, QStringLiteral("2;"));
        chooseMode(SplitMode::PageCount, QStringLiteral(" 5abc"));
        click(optionsPage(), CTamberPDFSplitOptionsDlg::NextId);
        QVERIFY(runPage());
        QCOMPARE(runPage()->mode(), SplitMode::PageCount);
        // Only the member for the chosen mode is filled and the other three are empty. The text "
        // 5abc" passes the check of the page count and is handed over just as typed, with its
        // blank and its letters.
        QCOMPARE(runPage()->parameters(), (SplitParameters{QStringLiteral(" 5abc"), {}, {}, {}}));
        QCOMPARE(runPage()->fileInfo().path, m_plain);
        QCOMPARE(runPage()->fileInfo().pageCount, std::optional<int>(10));

        // Back shows the options as they were chosen.
        click(runPage(), CTamberFinalPDFSplitDlg::BackId);
        QVERIFY(optionsPage()->isVisible());
        QCOMPARE(optionsPage()->mode(), SplitMode::PageCount);
        QCOMPARE(control<QLineEdit>(optionsPage(), 1014)->text(), QStringLiteral(" 5abc"));
    }

    // The sixth option offers the levels of the file's outline, and its
    // list is enabled only while it is chosen.
    void bookmarksOptionOffersTheLevels_data()
    {
        QTest::addColumn<FixtureProtection>("protection");
        QTest::newRow("plain") << FixtureProtection::None;
        // Read from the unprotected copy.
        QTest::newRow("protected") << FixtureProtection::Aes256;
    }

    void bookmarksOptionOffersTheLevels()
    {
        QFETCH(FixtureProtection, protection);
        const QString source = writeBookmarked(QStringLiteral("bookmarked.pdf"), protection);
        // Only the protected row asks for a password. The answer has to be queued before
        // openOptionsPage, which clicks through the source page where the prompt appears.
        if (protection != FixtureProtection::None)
            m_prompt->answer(QStringLiteral("secret"));
        openOptionsPage(source);
        auto* page = optionsPage();
        auto* radio = control<QRadioButton>(page, 1060);
        QCOMPARE(ShownText(radio), QStringLiteral("Split PDF file by bookmarks"));
        QVERIFY(radio->isEnabled());
        QVERIFY(radio->toolTip().isEmpty());
        auto* levels = control<QComboBox>(page, 1062);
        // The fixture's outline is two levels deep, with Linux below "Setup: quick", and the list
        // offers one entry for each level. It stays disabled until its own option is chosen.
        QCOMPARE(levels->count(), 2);
        QCOMPARE(levels->itemText(0), QStringLiteral("Level 1 (top)"));
        QCOMPARE(levels->itemText(1), QStringLiteral("Level 2"));
        QCOMPARE(levels->accessibleName(), QStringLiteral("Bookmark level"));
        QVERIFY(!levels->isEnabled());
        QCOMPARE(plainTooltip(control<QToolButton>(page, 1061)),
                 QStringLiteral(
                     "Select this option to split original PDF file at its bookmarks: a new "
                     "output PDF file starts at every page that a bookmark of the chosen level "
                     "or above points to, and is named after that bookmark. For example, if "
                     "level 1 is chosen and the bookmarks \"Introduction\" and \"Utilities\" "
                     "point to pages 3 and 9 of a file of 12 pages, then 3 PDF files with pages "
                     "1-2, 3-8 and 9-12 will be generated: Split.0.pdf, Split.1 "
                     "Introduction.pdf and Split.2 Utilities.pdf."));

        chooseMode(SplitMode::Bookmarks, QStringLiteral("2"));
        QCOMPARE(page->mode(), SplitMode::Bookmarks);
        for (int id : {1036, 1008, 1007, 1037, 1038})
            QVERIFY(!control<QRadioButton>(page, id)->isChecked());
        for (int id : {1014, 1013, 1012})
            QVERIFY(!control<QLineEdit>(page, id)->isEnabled());
        // Leaving the option must disable the list again. It is then chosen a second time, so that
        // the run page is opened with bookmarks as the mode.
        click(page, CTamberPDFSplitOptionsDlg::PageCountRadioId);
        QVERIFY(!levels->isEnabled());
        chooseMode(SplitMode::Bookmarks, QStringLiteral("2"));

        click(page, CTamberPDFSplitOptionsDlg::NextId);
        QVERIFY2(runPage(), qPrintable(m_messages->texts().join(u'|')));
        QCOMPARE(runPage()->mode(), SplitMode::Bookmarks);
        // The parameter handed over is the level number as text, "2", while the list position
        // checked after Back is 1. Mixing up the two would split one level too high.
        QCOMPARE(runPage()->parameters(), SplitParameters::of(SplitMode::Bookmarks, "2"));
        click(runPage(), CTamberFinalPDFSplitDlg::BackId);
        QCOMPARE(levels->currentIndex(), 1);
    }

    void bookmarksOptionDisabledWithoutBookmarks()
    {
        openOptionsPage(m_plain);
        auto* radio = control<QRadioButton>(optionsPage(), 1060);
        QVERIFY(!radio->isEnabled());
        // The option and its list carry the same reason in their tooltips, so the user finds it on
        // whichever of the two disabled controls the mouse rests.
        const QString why =
            QStringLiteral("The PDF file has no bookmarks, so it cannot be split by bookmarks.");
        QCOMPARE(radio->toolTip(), why);
        auto* levels = control<QComboBox>(optionsPage(), 1062);
        QCOMPARE(levels->count(), 0);
        QVERIFY(!levels->isEnabled());
        QCOMPARE(levels->toolTip(), why);
        // A click on it chooses nothing.
        QTest::mouseClick(radio, Qt::LeftButton);
        QCOMPARE(optionsPage()->mode(), SplitMode::EvenPages);
    }

    // ---- the run page ----

    void runPageOpensReady()
    {
        openRunPage(m_plain, SplitMode::PageCount, QStringLiteral("4"));
        auto* page = runPage();
        QCOMPARE(labelText(page, 1095), QStringLiteral("PDF File Name:"));
        QCOMPARE(labelText(page, 1070), QStringLiteral("plain.pdf"));
        QCOMPARE(control<QGroupBox>(page, 1092)->title(),
                 QStringLiteral("Select destination path to save the splitted PDF files"));
        QCOMPARE(control<QGroupBox>(page, 1115)->title(),
                 QStringLiteral("Apply password on the output PDF file(s)"));
        // The outputs go beside the source until the user says otherwise.
        QCOMPARE(control<QLineEdit>(page, 1012)->text(), QFileInfo(m_plain).absolutePath());
        QCOMPARE(control<QLineEdit>(page, 1013)->text(), QStringLiteral("Split.pdf"));
        QCOMPARE(ShownText(labelOf(page, control(page, 1013))),
                 QStringLiteral("Output PDF file name:"));
        QCOMPARE(ShownText(labelOf(page, control(page, 1014))), QStringLiteral("User Password:"));
        QCOMPARE(ShownText(labelOf(page, control(page, 1015))), QStringLiteral("Title:"));

        QVERIFY(control<QCheckBox>(page, 1105)->isChecked());
        // Title and author are taken over from the source file, where the fixture put them, and
        // can be edited at once because the description box starts ticked.
        QCOMPARE(control<QLineEdit>(page, 1015)->text(), QStringLiteral("Quarterly"));
        QCOMPARE(control<QLineEdit>(page, 1106)->text(), QStringLiteral("Ann Author"));
        QVERIFY(control<QLineEdit>(page, 1015)->isEnabled());
        QVERIFY(control<QCheckBox>(page, 1100)->isChecked());
        QCOMPARE(control<QLineEdit>(page, 1014)->echoMode(), QLineEdit::Password);

        // An unprotected source: no password, and nothing to type.
        QVERIFY(control<QRadioButton>(page, 1008)->isChecked());
        QVERIFY(!control<QLineEdit>(page, 1014)->isEnabled());
        QVERIFY(!control<QCheckBox>(page, 1100)->isEnabled());

        auto* progress = control<QProgressBar>(page, 1073);
        QCOMPARE(progress->minimum(), 0);
        // The bar counts pages of the source and not outputs: its maximum is 10, although
        // splitting by 4 makes only three files.
        QCOMPARE(progress->maximum(), 10);
        QVERIFY(progress->isHidden());
        // The wait text, the animation and Stop belong to a running split and stay hidden until
        // one starts. Split, checked next, is the one on view.
        for (int id : {1074, 1075, 1010})
            QVERIFY2(control(page, id)->isHidden(), qPrintable(QString::number(id)));
        QVERIFY(control(page, 1009)->isVisible());
        QCOMPARE(labelText(page, 1074), QStringLiteral("Please wait for the running process..."));

        const std::pair<int, const char*> tooltips[] = {
            {1009, "Click Split button to start the PDF splitting process."},
            {1010, "Click Stop button to stop the PDF splitting process."},
            {1049, "Click back to get on the previous page"},
            {1048, "Click Home to get on the software home page"},
            {2, "Close the application"},
            {1050, "Select destination path to save output PDF files"},
            {1001, "Help for the software"},
            {1034, "Minimize the application"},
            {1035, "Close the application"}};
        for (const auto& [id, tip] : tooltips)
            QCOMPARE(control(page, id)->toolTip(), QString::fromLatin1(tip));
        QCOMPARE(control<QPushButton>(page, 1050)->text(), QStringLiteral("....."));
    }

    void tabOrderFollowsTheForm()
    {
        openRunPage(m_plain, SplitMode::PageCount, QStringLiteral("4"));
        QStringList order;
        // The walk starts at the description box and follows the focus chain, which is a ring, for
        // 40 steps. That leaves room for the widgets that are passed over: those without a name
        // and those that Tab does not stop at.
        QWidget* widget = control(runPage(), 1105);
        for (int step = 0; step < 40; ++step, widget = widget->nextInFocusChain())
            if (!widget->objectName().isEmpty() && (widget->focusPolicy() & Qt::TabFocus))
                order << widget->objectName();
        // Only the first fourteen stops are compared, from the description box to the Split
        // button. What comes after them in the ring is left open.
        QCOMPARE(order.mid(0, 14),
                 (QStringList{"1105", "1015", "1106", "1107", "1108", "1007", "1008", "1113",
                              "1014", "1100", "1012", "1050", "1013", "1009"}));
    }

    void passwordChoicesEnableTheEntry()
    {
        openSourcePage();
        type(sourcePage(), 1012, m_protected);
        m_prompt->answer(QStringLiteral("secret"));
        click(sourcePage(), 1010);
        click(infoPage(), CTamberPDFFileSplitInfoDlg::NextId);
        // No mode is chosen on the way, so the run page opens with even pages, the starting
        // choice. The mode has no bearing on the password controls.
        click(optionsPage(), CTamberPDFSplitOptionsDlg::NextId);
        auto* page = runPage();
        QVERIFY(page);
        // A protected source keeps its password at first.
        QCOMPARE(page->passwordChoice(), PasswordChoice::KeepSourcePassword);
        auto* edit = control<QLineEdit>(page, 1014);
        auto* mask = control<QCheckBox>(page, 1100);
        QVERIFY(!edit->isEnabled() && !mask->isEnabled());
        click(page, 1113);
        QCOMPARE(page->passwordChoice(), PasswordChoice::NewPassword);
        QVERIFY(edit->isEnabled() && mask->isEnabled());
        // The box starts ticked and the password masked, so one click unticks it and shows the
        // typed text.
        click(page, 1100);
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
        click(page, 1008);
        QCOMPARE(page->passwordChoice(), PasswordChoice::NoPassword);
        QVERIFY(!edit->isEnabled() && !mask->isEnabled());
        QVERIFY(!control<QRadioButton>(page, 1007)->isChecked());
        QVERIFY(!control<QRadioButton>(page, 1113)->isChecked());
    }

    void descriptionBoxEnablesItsEdits()
    {
        openRunPage(m_plain, SplitMode::EvenPages);
        // The box starts ticked, so the first click switches the four edits off and the second
        // brings them back.
        click(runPage(), 1105);
        for (int id : {1015, 1106, 1107, 1108})
            QVERIFY(!control(runPage(), id)->isEnabled());
        click(runPage(), 1105);
        for (int id : {1015, 1106, 1107, 1108})
            QVERIFY(control(runPage(), id)->isEnabled());
    }

    void browseTakesAnExistingFolder()
    {
        openRunPage(m_plain, SplitMode::EvenPages);
        // Three answers for the three clicks below: a folder with blanks around it, which must
        // come out trimmed, then a file in place of a folder, then Cancel.
        m_pickers->answers << QStringList{QStringLiteral("  ") + m_out + QStringLiteral(" ")}
                           << QStringList{m_plain} << QStringList{};
        click(runPage(), 1050);
        QCOMPARE(control<QLineEdit>(runPage(), 1012)->text(), m_out);
        // A file, or Cancel, leaves the folder as it was.
        click(runPage(), 1050);
        click(runPage(), 1050);
        QCOMPARE(control<QLineEdit>(runPage(), 1012)->text(), m_out);
        QCOMPARE(
            m_pickers->asked.mid(1), // after the source file's
            QStringList(3, QStringLiteral("Select destination path to save Unprotected PDF file")));
    }

    void splitChecksTheOutputs_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("passwordRadio");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        const QString badFolder =
            QStringLiteral("Please enter valid folder path to save the output PDF files");
        QTest::newRow("no folder")
            << QString() << QStringLiteral("Split.pdf") << 1008 << QString() << badFolder;
        QTest::newRow("a file as folder") << QStringLiteral("<file>") << QStringLiteral("Split.pdf")
                                          << 1008 << QString() << badFolder;
        QTest::newRow("no name") << QStringLiteral("<out>") << QString() << 1008 << QString()
                                 << QStringLiteral("Please enter PDF file name");
        QTest::newRow("a.pd") << QStringLiteral("<out>") << QStringLiteral("a.pd") << 1008
                              << QString() << QStringLiteral("Please enter valid PDF file name");
        // Two blanks count as no password. The string is not empty, though, so the test does type
        // it into the edit, and the refusal comes from the page.
        QTest::newRow("new password blank")
            << QStringLiteral("<out>") << QStringLiteral("Split.pdf") << 1113
            << QStringLiteral("  ")
            << QStringLiteral("Please enter password for the output PDF file.");
        // Keeping the source's password can be chosen for an unprotected file too, so this choice
        // is refused when Split is pressed and not by disabling the button.
        QTest::newRow("keep without a password")
            << QStringLiteral("<out>") << QStringLiteral("Split.pdf") << 1007 << QString()
            << QStringLiteral("No password is applied in the input PDF file.");
        QTest::newRow("quote") << QStringLiteral("<out>") << QStringLiteral("Split.pdf") << 1113
                               << QStringLiteral("a\"b")
                               << QStringLiteral("Please enter a password without double quotes "
                                                 "(\") for the output PDF file.");
    }

    void splitChecksTheOutputs()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(int, passwordRadio);
        QFETCH(QString, password);
        QFETCH(QString, message);
        folder.replace(QStringLiteral("<file>"), m_plain).replace(QStringLiteral("<out>"), m_out);
        openRunPage(m_plain, SplitMode::PageCount, QStringLiteral("4"));
        // Should the checks let the click through, it ends at the missing engine.
        MissingEngine noEngine;
        setFolder(folder);
        type(runPage(), 1013, name);
        click(runPage(), passwordRadio);
        if (!password.isEmpty())
            type(runPage(), 1014, password);
        click(runPage(), CTamberFinalPDFSplitDlg::SplitId);
        QCOMPARE(m_messages->texts(), QStringList{message});
        QVERIFY(runPage()->isVisible());
        // A refusal must leave the page ready for another try: still visible, not running, the
        // folder as typed and no PDF file written.
        QVERIFY(!runPage()->isRunning());
        QCOMPARE(control<QLineEdit>(runPage(), 1012)->text(), folder);
        QVERIFY(pdfsIn(m_out).isEmpty());
    }

    void pagesShowTheirTextsWhole_data()
    {
        QTest::addColumn<qreal>("points");
        for (const qreal points : {9.0, 12.0})
            QTest::addRow("%g pt", points) << points;
    }

    void pagesShowTheirTextsWhole()
    {
        QFETCH(qreal, points);
        const QFont previous = QApplication::font();
        QFont font = previous;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        // The pages are made at this font; the one shown is the one checked.
        QMap<QString, QStringList> cut;
        // Notes the texts that are cut off in one window without failing at once, so a single run
        // reports on all five. A window that never appears is noted as well and cannot pass as one
        // without faults.
        const auto check = [&cut](const char* name, QWidget* window) {
            if (window && QTest::qWaitForWindowExposed(window))
                cut[QString::fromLatin1(name)] = CutTexts(window);
            else
                cut[QString::fromLatin1(name)] = QStringList{QStringLiteral("not shown")};
        };
        openSourcePage();
        check("source", sourcePage());
        type(sourcePage(), 1012, m_protected);
        m_prompt->answer(QStringLiteral("secret"));
        click(sourcePage(), 1010);
        check("information", infoPage());
        click(infoPage(), CTamberPDFFileSplitInfoDlg::NextId);
        check("options", optionsPage());
        click(optionsPage(), CTamberPDFSplitOptionsDlg::NextId);
        check("run", runPage());
        // The list is built directly, with no split behind it, and is opened with show(), which
        // returns at once, so it can be examined in line with the other windows.
        CTamberPDFOutputSplitFilesDlg list({m_out + QStringLiteral("/Split.pdf")},
                                           {m_out + QStringLiteral("/Split.1.pdf")}, m_protected,
                                           m_out, runPage());
        list.show();
        check("result list", &list);
        list.hide();
        // The font belongs to the whole application, so it is put back before the checks. A
        // failing QVERIFY2 returns at once and would otherwise leave the larger font to the tests
        // that follow.
        QApplication::setFont(previous);

        for (auto it = cut.cbegin(); it != cut.cend(); ++it)
            QVERIFY2(it.value().isEmpty(),
                     qPrintable(it.key() + QStringLiteral(": ") + it.value().join(u',')));
    }

    // ---- whole runs ----

    void everyModeFromStartToResultList_data()
    {
        QTest::addColumn<SplitMode>("mode");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<std::vector<int>>>("pages");
        // Outputs are numbered from 0, and the last takes what is left: 10 pages by 4 give 4, 4
        // and 2.
        QTest::newRow("pages 4") << SplitMode::PageCount << QStringLiteral("4")
                                 << QStringList{QStringLiteral("Split.0.pdf"),
                                                QStringLiteral("Split.1.pdf"),
                                                QStringLiteral("Split.2.pdf")}
                                 << QList<std::vector<int>>{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10}};
        // How many outputs a size limit gives depends on the bytes of each page, so the names here
        // are not compared and no pages are listed. The test checks the outputs of this mode as a
        // whole.
        QTest::newRow("size") << SplitMode::FileSize << QStringLiteral("1")
                              << QStringList{QStringLiteral("Split.0.pdf"),
                                             QStringLiteral("Split.1.pdf")}
                              << QList<std::vector<int>>{};
        // A range written backwards keeps its direction: 9-3 gives the pages from 9 down to 3.
        QTest::newRow("range 9-3;5,7;")
            << SplitMode::PageRange << QStringLiteral("9-3;5,7;")
            << QStringList{QStringLiteral("Split.0.pdf"), QStringLiteral("Split.1.pdf")}
            << QList<std::vector<int>>{{9, 8, 7, 6, 5, 4, 3}, {5, 7}};
        // Even and odd pages each give a single file, which keeps the typed name without a number.
        QTest::newRow("even") << SplitMode::EvenPages << QString()
                              << QStringList{QStringLiteral("Split.pdf")}
                              << QList<std::vector<int>>{{2, 4, 6, 8, 10}};
        QTest::newRow("odd") << SplitMode::OddPages << QString()
                             << QStringList{QStringLiteral("Split.pdf")}
                             << QList<std::vector<int>>{{1, 3, 5, 7, 9}};
        // Pages 1-2 lie before the first bookmark and become Split.0.pdf, with no title in the
        // name. Linux at page 6 is below level 1 and starts nothing, so pages 5 to 7 stay
        // together.
        QTest::newRow("bookmarks level 1")
            << SplitMode::Bookmarks << QStringLiteral("1")
            << QStringList{QStringLiteral("Split.0.pdf"), QStringLiteral("Split.1 Overview.pdf"),
                           QStringLiteral("Split.2 Setup quick.pdf"),
                           QStringLiteral("Split.3 Reference.pdf")}
            << QList<std::vector<int>>{{1, 2}, {3, 4}, {5, 6, 7}, {8, 9, 10}};
        // With level 2 Linux starts a file of its own at page 6. "Setup: quick" is left with page
        // 5 alone, and Reference moves from number 3 to number 4.
        QTest::newRow("bookmarks level 2")
            << SplitMode::Bookmarks << QStringLiteral("2")
            << QStringList{QStringLiteral("Split.0.pdf"), QStringLiteral("Split.1 Overview.pdf"),
                           QStringLiteral("Split.2 Setup quick.pdf"), QStringLiteral("Split.3 Linux.pdf"),
                           QStringLiteral("Split.4 Reference.pdf")}
            << QList<std::vector<int>>{{1, 2}, {3, 4}, {5}, {6, 7}, {8, 9, 10}};
    }

    void everyModeFromStartToResultList()
    {
        QFETCH(SplitMode, mode);
        QFETCH(QString, parameter);
        QFETCH(QStringList, names);
        QFETCH(QList<std::vector<int>>, pages);
        // Splitting by size gets 40 pages, so that the smallest limit yields several outputs, and
        // bookmarks need a source with an outline. The other modes use the shared plain file.
        const QString source = mode == SplitMode::FileSize  ? write(QStringLiteral("sized.pdf"), 40)
                               : mode == SplitMode::Bookmarks ? writeBookmarked(QStringLiteral("bookmarked.pdf"))
                                                              : m_plain;
        openRunPage(source, mode, parameter);
        setFolder(m_out);
        // The run page may be deleted once the run is over. QPointer turns null in that case, so
        // the check at the end can accept either a deleted page or a hidden one.
        QPointer<CTamberFinalPDFSplitDlg> page = runPage();
        const ResultListSeen seen = split();

        QVERIFY(seen.shown);
        QVERIFY2(m_messages->texts().isEmpty(), qPrintable(m_messages->texts().join(u'|')));
        QCOMPARE(seen.headline, QStringLiteral("PDF Splitting process is completed successfully."));
        QCOMPARE(seen.source, QFileInfo(source).fileName());
        QCOMPARE(seen.location, m_out);
        QCOMPARE(seen.headers, (QStringList{QStringLiteral("File No."),
                                            QStringLiteral("Splitted PDF Files Names")}));
        if (mode != SplitMode::FileSize) {
            QStringList paths;
            for (const QString& name : names)
                paths << m_out + u'/' + name;
            QCOMPARE(seen.paths, paths);
            QCOMPARE(pdfsIn(m_out), names);
            // ReadPageNumbers reads the numbers found on the pages of the output, so this proves
            // which source pages went in and in which order, and not just how many.
            for (int i = 0; i < names.size(); ++i)
                QCOMPARE(ReadPageNumbers(paths[i]), pages[i]);
        } else {
            // Every page once, in order, in outputs of at least one page.
            std::vector<int> all;
            for (const QString& path : seen.paths)
                for (int n : ReadPageNumbers(path))
                    all.push_back(n);
            QCOMPARE(all, (std::vector<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                            15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                                            29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}));
            QVERIFY(seen.paths.size() >= 2);
        }
        QStringList numbers;
        for (int i = 1; i <= seen.paths.size(); ++i)
            numbers << QString::number(i);
        QCOMPARE(seen.numbers, numbers);
        QCOMPARE(seen.count, QString::number(seen.paths.size()));
        // The description went on every output.
        for (const QString& path : seen.paths)
            QCOMPARE(ReadInfoValue(path, QStringLiteral("Author")), QStringLiteral("Ann Author"));

        // Afterwards: back to the start page, the work folder emptied.
        QVERIFY(m_start->isVisible());
        QVERIFY(page.isNull() || !page->isVisible());
        QVERIFY(!QFileInfo::exists(UserTempFolder() + QStringLiteral("smTmp")));
    }

    // Each output keeps the bookmarks that lead into its own pages, through
    // outputs written with their description, in every mode.
    void outputsKeepTheBookmarksOfTheirPages_data()
    {
        QTest::addColumn<SplitMode>("mode");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QList<QStringList>>("bookmarks"); // of each output; none for by size
        QTest::addColumn<bool>("ownerOnly"); // the source opens without a password but is protected
        // Each entry is a title and the page it leads to, counted from 1 within the output; two
        // blanks mark a child. The second output holds pages 5 to 8: Chapter 2 at 5 leads to 1,
        // Volume 2 at 6 to 2 and Chapter 3 at 7 to 3. Volume 1 points to page 1, which is
        // elsewhere, so it stays as a plain heading above its chapter, without an arrow.
        QTest::newRow("pages 4") << SplitMode::PageCount << QStringLiteral("4")
                                 << QList<QStringList>{{"Volume 1 -> 1", "  Chapter 1 -> 2"},
                                                       {"Volume 1", "  Chapter 2 -> 1",
                                                        "Volume 2 -> 2", "  Chapter 3 -> 3"},
                                                       {"Volume 2", "  Chapter 4 -> 2"}}
                                 << false;
        QTest::newRow("size") << SplitMode::FileSize << QStringLiteral("1") << QList<QStringList>{}
                              << false;
        // In a reversed range the targets follow the new order. Pages 9 down to 3 put page 7
        // third, page 6 fourth and page 5 fifth, which are the positions of Chapter 3, Volume 2
        // and Chapter 2.
        QTest::newRow("range 9-3;5,7;")
            << SplitMode::PageRange << QStringLiteral("9-3;5,7;")
            << QList<QStringList>{{"Volume 1", "  Chapter 2 -> 5", "Volume 2 -> 4",
                                   "  Chapter 3 -> 3"},
                                  {"Volume 1", "  Chapter 2 -> 1", "Volume 2", "  Chapter 3 -> 2"}}
            << false;
        // The output holds pages 2, 4, 6, 8 and 10, so Chapter 1 leads to 1, Volume 2 to 3 and
        // Chapter 4 to 5. Chapters 2 and 3 point to pages 5 and 7 and drop out. The protected
        // source must give the same result, so both rows share the list.
        const QList<QStringList> even{
            {"Volume 1", "  Chapter 1 -> 1", "Volume 2 -> 3", "  Chapter 4 -> 5"}};
        QTest::newRow("even") << SplitMode::EvenPages << QString() << even << false;
        QTest::newRow("even, owner-only protected source")
            << SplitMode::EvenPages << QString() << even << true;
        QTest::newRow("odd") << SplitMode::OddPages << QString()
                             << QList<QStringList>{{"Volume 1 -> 1", "  Chapter 2 -> 3", "Volume 2",
                                                    "  Chapter 3 -> 4"}}
                             << false;
        QTest::newRow("bookmarks 1")
            << SplitMode::Bookmarks << QStringLiteral("1")
            << QList<QStringList>{{"Volume 1 -> 1", "  Chapter 1 -> 2", "  Chapter 2 -> 5"},
                                  {"Volume 2 -> 1", "  Chapter 3 -> 2", "  Chapter 4 -> 5"}}
            << false;
        // The bookmarks point to pages 1, 2, 5, 6, 7 and 10, which gives six outputs. Each begins
        // at its own bookmark, so the target there is page 1. A chapter's volume is kept above it
        // as a heading without a target.
        const QList<QStringList> byChapters{{"Volume 1 -> 1"},
                                            {"Volume 1", "  Chapter 1 -> 1"},
                                            {"Volume 1", "  Chapter 2 -> 1"},
                                            {"Volume 2 -> 1"},
                                            {"Volume 2", "  Chapter 3 -> 1"},
                                            {"Volume 2", "  Chapter 4 -> 1"}};
        QTest::newRow("bookmarks 2") << SplitMode::Bookmarks << QStringLiteral("2") << byChapters
                                     << false;
        QTest::newRow("bookmarks 2, owner-only protected source")
            << SplitMode::Bookmarks << QStringLiteral("2") << byChapters << true;
    }

    void outputsKeepTheBookmarksOfTheirPages()
    {
        QFETCH(SplitMode, mode);
        QFETCH(QString, parameter);
        QFETCH(QList<QStringList>, bookmarks);
        QFETCH(bool, ownerOnly);
        PdfFixtureOptions options;
        options.author = QStringLiteral("Ann Author");
        if (mode == SplitMode::FileSize) {
            // A part of ten pages, each page with a bookmark of its own.
            options.pages = 40;
            for (int part = 0; part < 4; ++part) {
                // Page 0 gives the heading no target, which is why the expected lines below show
                // the volumes without an arrow. The four parts cover pages 1-10, 11-20, 21-30 and
                // 31-40.
                FixtureBookmark heading{QStringLiteral("Volume %1").arg(part + 1), 0};
                for (int page = part * 10 + 1; page <= part * 10 + 10; ++page)
                    heading.kids.push_back({QStringLiteral("Page %1").arg(page), page});
                options.bookmarks.push_back(heading);
            }
        } else {
            options.pages = 10;
            // The targets are again of several kinds, so each kind has to be followed to its page
            // and then moved to the new page number in the output.
            FixtureBookmark part1{QStringLiteral("Volume 1"), 1};
            part1.kids = {{QStringLiteral("Chapter 1"), 2, FixtureTarget::CatalogName},
                          {QStringLiteral("Chapter 2"), 5, FixtureTarget::GoTo}};
            FixtureBookmark part2{QStringLiteral("Volume 2"), 6, FixtureTarget::TreeName};
            part2.kids = {{QStringLiteral("Chapter 3"), 7}, {QStringLiteral("Chapter 4"), 10}};
            options.bookmarks = {part1, part2};
        }
        QString source = m_dir->filePath(QStringLiteral("outlined.pdf"));
        // The user password is empty, so the file opens without a prompt and no answer is queued,
        // although its content is encrypted.
        if (ownerOnly)
            source = WriteProtectedFixture(m_dir->path(), FixtureProtection::Aes256, {},
                                           options.pages, options);
        else
            WriteFixturePdf(source, options);
        // The source is checked first. A fixture without an outline, or with the wrong protection,
        // would make the comparisons below pass or fail for the wrong reason.
        QVERIFY(!ReadBookmarkLines(source).isEmpty());
        QCOMPARE(IsEncrypted(source), ownerOnly);

        openRunPage(source, mode, parameter);
        setFolder(m_out);
        const ResultListSeen seen = split();
        QVERIFY2(seen.shown, qPrintable(m_messages->texts().join(u'|')));
        if (mode != SplitMode::FileSize) {
            QCOMPARE(seen.paths.size(), bookmarks.size());
            for (int i = 0; i < bookmarks.size(); ++i)
                QCOMPARE(ReadBookmarkLines(seen.paths[i]), bookmarks[i]);
        } else {
            QVERIFY(seen.paths.size() >= 2);
            for (const QString& path : seen.paths) {
                QStringList expected;
                // The expected outline is worked out from the pages the output really has, since
                // the size decides where it is cut. Pages 9, 10 and 11 would give Volume 1, Page 9
                // -> 1, Page 10 -> 2, Volume 2, Page 11 -> 3: the volume is (page - 1) / 10 + 1,
                // and a change in it starts a new heading.
                int position = 0;
                int part = 0;
                for (const int page : ReadPageNumbers(path)) {
                    if ((page - 1) / 10 + 1 != part) {
                        part = (page - 1) / 10 + 1;
                        expected << QStringLiteral("Volume %1").arg(part);
                    }
                    expected << QStringLiteral("  Page %1 -> %2").arg(page).arg(++position);
                }
                QCOMPARE(ReadBookmarkLines(path), expected);
            }
        }
        for (const QString& path : seen.paths) {
            // The lines read above show titles and targets. This looks at the outline of each
            // output once more for faults of its own and expects an empty list.
            QCOMPARE(OutlineFaults(path), QStringList());
            QCOMPARE(ReadInfoValue(path, QStringLiteral("Author")), QStringLiteral("Ann Author"));
        }
    }

    void protectedSourceKeepsOrChangesItsPassword_data()
    {
        QTest::addColumn<int>("radio");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("opensWith");
        QTest::newRow("keep") << 1007 << QString() << QStringLiteral("secret");
        // Blanks around a new password are cut off and the one inside is kept, so the output opens
        // with "fresh one".
        QTest::newRow("new") << 1113 << QStringLiteral("  fresh one ")
                             << QStringLiteral("fresh one");
        // An empty password to open with means that the output must not be encrypted at all; the
        // test derives both from this one column.
        QTest::newRow("none") << 1008 << QString() << QString();
    }

    void protectedSourceKeepsOrChangesItsPassword()
    {
        QFETCH(int, radio);
        QFETCH(QString, typed);
        QFETCH(QString, opensWith);
        openSourcePage();
        type(sourcePage(), 1012, m_protected);
        m_prompt->answer(QStringLiteral("secret"));
        click(sourcePage(), 1010);
        click(infoPage(), CTamberPDFFileSplitInfoDlg::NextId);
        // Two outputs: page 2 alone, then pages 10 and 9 in that order.
        chooseMode(SplitMode::PageRange, QStringLiteral("2;10-9;"));
        click(optionsPage(), CTamberPDFSplitOptionsDlg::NextId);
        setFolder(m_out);
        // The accented letters make sure that a title outside plain ASCII comes through the run
        // and, in two of the rows, through encryption.
        type(runPage(), 1015, QStringLiteral("Résumé"));
        click(runPage(), radio);
        if (!typed.isEmpty())
            type(runPage(), 1014, typed);

        const ResultListSeen seen = split();
        QCOMPARE(seen.count, QStringLiteral("2"));
        // The list shows the file chosen, not its working copy.
        QCOMPARE(seen.source, QFileInfo(m_protected).fileName());
        const QString first = m_out + QStringLiteral("/Split.0.pdf");
        const QString second = m_out + QStringLiteral("/Split.1.pdf");
        QCOMPARE(ReadPageNumbers(first, opensWith), std::vector<int>{2});
        QCOMPARE(ReadPageNumbers(second, opensWith), (std::vector<int>{10, 9}));
        QCOMPARE(ReadInfoValue(first, QStringLiteral("Title"), opensWith),
                 QStringLiteral("Résumé"));
        QCOMPARE(IsEncrypted(first), !opensWith.isEmpty());
        // Only an encrypted output can refuse a password, so the check with a wrong one is left
        // out for the row without protection.
        if (!opensWith.isEmpty())
            QVERIFY(!OpensWithPassword(first, QStringLiteral("wrong")));
    }

    void aDamagedSourceFromStartToResultList()
    {
        PdfFixtureOptions options;
        options.pages = 5;
        options.title = QStringLiteral("Damaged");
        const QString damaged = WriteDamagedPdf(PdfDamage::XrefLoop, m_dir->path(), options);
        openInfoPage(damaged);
        // The file chosen is shown, not the copy the split reads.
        QCOMPARE(labelText(infoPage(), 1029), damaged);
        QCOMPARE(labelText(infoPage(), 1031), QStringLiteral("5"));
        // The chosen file cannot be split as it is, so the information names a working copy beside
        // it. The labels checked above must still show the user's own file.
        QVERIFY(!infoPage()->fileInfo().workingCopy.isEmpty());
        click(infoPage(), CTamberPDFFileSplitInfoDlg::NextId);
        chooseMode(SplitMode::PageCount, QStringLiteral("2"));
        click(optionsPage(), CTamberPDFSplitOptionsDlg::NextId);
        QCOMPARE(control<QLineEdit>(runPage(), 1015)->text(), QStringLiteral("Damaged"));
        setFolder(m_out);

        const ResultListSeen seen = split();
        QCOMPARE(seen.headline, QStringLiteral("PDF Splitting process is completed successfully."));
        QCOMPARE(seen.source, QFileInfo(damaged).fileName());
        QCOMPARE(seen.count, QStringLiteral("3"));
        // Five pages by 2 give files of 2, 2 and 1 pages. QList::value() returns an empty path for
        // a missing row, so a short list fails the comparison and does not stop the program.
        QCOMPARE(ReadPageNumbers(seen.paths.value(0)), (std::vector<int>{1, 2}));
        QCOMPARE(ReadPageNumbers(seen.paths.value(2)), std::vector<int>{5});
    }

    void withoutDescriptionNothingIsSet()
    {
        openRunPage(m_plain, SplitMode::OddPages);
        setFolder(m_out + u'/'); // a separator typed, too
        click(runPage(), 1105);
        const ResultListSeen seen = split();
        // The location is shown as typed, with its separator at the end, but the output path below
        // must not get a second one.
        QCOMPARE(seen.location, m_out + u'/');
        QCOMPARE(seen.paths, QStringList{m_out + QStringLiteral("/Split.pdf")});
        // The source has the title Quarterly, so an empty title here shows that nothing was
        // carried over once the box was unticked.
        QCOMPARE(ReadInfoValue(seen.paths.value(0), QStringLiteral("Title")), QString());
    }

    void resultListLinksOpenTheSourceAndTheFolder()
    {
        openRunPage(m_plain, SplitMode::EvenPages);
        setFolder(m_out);
        // This callback has to close the dialog itself by pressing OK. The click on Split further
        // down does not return while the list is open.
        WhenModalShown([](QWidget* window) {
            QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("1071")), Qt::LeftButton);
            QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("1072")), Qt::LeftButton);
            if (auto* ok = window->findChild<QPushButton*>(QStringLiteral("1")))
                ok->click();
        });
        click(runPage(), CTamberFinalPDFSplitDlg::SplitId);
        QCOMPARE(m_shell->opened,
                 (QList<QUrl>{QUrl::fromLocalFile(m_plain), QUrl::fromLocalFile(m_out)}));
        QVERIFY(m_start->isVisible());
    }

    void evenPagesAskBeforeReplacing()
    {
        const QString existing = m_out + QStringLiteral("/Split.pdf");
        PdfFixtureOptions old;
        old.pages = 1;
        // The old file's one page carries the number 500, which no page of the source has, so
        // reading the page numbers tells whether the old or the new file is in place.
        old.firstPageNumber = 500;
        WriteFixturePdf(existing, old);
        openRunPage(m_plain, SplitMode::EvenPages);
        setFolder(m_out);
        m_messages->answer(MessageResult::No);
        click(runPage(), CTamberFinalPDFSplitDlg::SplitId);
        QCOMPARE(m_messages->texts(),
                 QStringList{
                     QStringLiteral("Split.pdf file already exist,Do you want to overwrite it?")});
        QCOMPARE(ReadPageNumbers(existing), std::vector<int>{500});
        // This mode has one output. With No for an answer there is nothing to write, so the user
        // stays on the run page and can press Split again, as the second half does.
        QVERIFY(runPage()->isVisible());

        m_messages->answer(MessageResult::Yes);
        const ResultListSeen seen = split();
        QVERIFY(seen.shown);
        QCOMPARE(ReadPageNumbers(existing), (std::vector<int>{2, 4, 6, 8, 10}));
        QCOMPARE(pdfsIn(m_out), QStringList{QStringLiteral("Split.pdf")});
    }

    // Splitting again into the same folder: one question can answer for
    // the outputs after it. The last question has nothing left to answer for.
    void toAllAnswersTheQuestionsAfterIt_data()
    {
        QTest::addColumn<QList<MessageResult>>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QList<bool>>("replaced"); // Split.0 ... Split.4
        using R = MessageResult;
        QTest::newRow("Yes to All at the first")
            << QList<R>{R::YesToAll} << 1 << QList<bool>{true, true, true, true, true};
        QTest::newRow("No to All at the first")
            << QList<R>{R::NoToAll} << 1 << QList<bool>{false, false, false, false, false};
        // Output 0 is replaced, output 1 is kept, and the third answer covers outputs 2, 3 and 4,
        // so three questions settle five files.
        QTest::newRow("Yes, No, then Yes to All")
            << QList<R>{R::Yes, R::No, R::YesToAll} << 3
            << QList<bool>{true, false, true, true, true};
        QTest::newRow("No, then No to All")
            << QList<R>{R::No, R::NoToAll} << 2 << QList<bool>{false, false, false, false, false};
        QTest::newRow("one at a time") << QList<R>{R::Yes, R::No, R::Yes, R::No, R::Yes} << 5
                                       << QList<bool>{true, false, true, false, true};
    }

    void toAllAnswersTheQuestionsAfterIt()
    {
        QFETCH(QList<MessageResult>, answers);
        QFETCH(int, questions);
        QFETCH(QList<bool>, replaced);
        for (int index = 0; index < 5; ++index) {
            PdfFixtureOptions old;
            old.pages = 1;
            // The old files carry the numbers 500 to 504, one for each output, so a kept file can
            // be told from a new one and from its neighbours.
            old.firstPageNumber = 500 + index;
            WriteFixturePdf(m_out + QStringLiteral("/Split.%1.pdf").arg(index), old);
        }
        openRunPage(m_plain, SplitMode::PageCount, QStringLiteral("2"));
        setFolder(m_out);
        for (MessageResult answer : answers)
            m_messages->answer(answer);
        const ResultListSeen seen = split();
        const QList<ScriptedMessages::Shown> shown = m_messages->shown();
        QCOMPARE(shown.size(), questions);
        for (int i = 0; i < questions; ++i) {
            // The question's words stay; only the last one offers no to-All answer.
            QCOMPARE(shown[i].text,
                     QStringLiteral("Split.%1.pdf file already exist,Do you want to overwrite it?")
                         .arg(i));
            // There are five outputs, so question 4 is the last and gets the plain kind. Rows that
            // end earlier only see questions that offer the to-All answers.
            QCOMPARE(shown[i].kind, i < 4 ? MessageKind::QuestionForMany : MessageKind::Question);
        }
        QStringList listed;
        for (int index = 0; index < 5; ++index) {
            const QString path = m_out + QStringLiteral("/Split.%1.pdf").arg(index);
            // Split by 2, output 3 holds pages 7 and 8 when it was replaced and still reads 503
            // when it was kept.
            const std::vector<int> expected = replaced[index]
                                                  ? std::vector<int>{2 * index + 1, 2 * index + 2}
                                                  : std::vector<int>{500 + index};
            QCOMPARE(ReadPageNumbers(path), expected);
            if (replaced[index])
                listed << path;
        }
        // A run that wrote nothing has nothing to list.
        QCOMPARE(seen.shown, !listed.isEmpty());
        QCOMPARE(seen.paths, listed);
    }

    // The result list: the file names under the folder shown once, Tab and
    // Shift+Tab out of the list, the arrows inside, Enter and a double click
    // open the row's output, Escape closes.
    void resultListByKeyboard()
    {
        openRunPage(m_plain, SplitMode::PageCount, QStringLiteral("4"));
        setFolder(m_out);
        struct Seen {
            QStringList names;
            QString location;
            bool listFocused = false;
            QString afterTab, afterBackTab, afterArrow;
            bool tabStayedOut = false;
            QList<QUrl> openedByEnter;
            QList<QUrl> openedByDoubleClick;
            bool closedByEscape = false;
        } seen;
        // The callback mostly records, and the comparing is done after the dialog has closed,
        // because a failed check in here would return from the lambda and not from the test.
        const ModalWatch watch([&](QWidget* window) {
            auto* list = control<QTableWidget>(window, 1065);
            if (!list)
                return;
            for (int row = 0; row < list->rowCount(); ++row)
                seen.names << list->item(row, 1)->text();
            seen.location = labelText(window, 1072);
            // Keyboard focus is reported only for the active window, so the dialog is made active
            // before the list is given focus.
            window->activateWindow();
            QApplication::setActiveWindow(window);
            list->setFocus();
            seen.listFocused = list->hasFocus();
            const auto focusName = [] {
                QWidget* focus = QApplication::focusWidget();
                return focus ? focus->objectName() : QString();
            };
            // One Down leads from the first row to row 1, so the Enter after it must open
            // Split.1.pdf.
            QTest::keyClick(list, Qt::Key_Down);
            seen.afterArrow = QString::number(list->currentRow());
            QTest::keyClick(list, Qt::Key_Return);
            seen.openedByEnter = m_shell->opened;
            // Cleared so that the later double click is recorded alone and not behind the file
            // that Enter opened.
            m_shell->opened.clear();
            // Tab must leave the table for the OK button and not move from cell to cell; Shift+Tab
            // must then lead back into it.
            QTest::keyClick(list, Qt::Key_Tab);
            seen.afterTab = focusName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            seen.afterBackTab = focusName();
            const QRect third = list->visualItemRect(list->item(2, 1));
            // A real double click follows a press and a release on the same item, and item views
            // take note of the pressed item, so both events are sent before the double click.
            QTest::mousePress(list->viewport(), Qt::LeftButton, {}, third.center());
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, third.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third.center());
            seen.openedByDoubleClick = m_shell->opened;
            QTest::keyClick(list, Qt::Key_Escape);
            seen.closedByEscape = !window->isVisible();
        });
        click(runPage(), CTamberFinalPDFSplitDlg::SplitId);
        QCOMPARE(seen.names, (QStringList{"Split.0.pdf", "Split.1.pdf", "Split.2.pdf"}));
        QCOMPARE(seen.location, m_out);
        QVERIFY(seen.listFocused);
        QCOMPARE(seen.afterArrow, QStringLiteral("1"));
        QCOMPARE(seen.openedByEnter,
                 QList<QUrl>{QUrl::fromLocalFile(m_out + QStringLiteral("/Split.1.pdf"))});
        QCOMPARE(seen.afterTab, QStringLiteral("1")); // OK
        QCOMPARE(seen.afterBackTab, QStringLiteral("1065"));
        QCOMPARE(seen.openedByDoubleClick,
                 QList<QUrl>{QUrl::fromLocalFile(m_out + QStringLiteral("/Split.2.pdf"))});
        QVERIFY(seen.closedByEscape);
        QVERIFY(m_start->isVisible());
    }

    // What the result list says first, by how the run ended.
    void resultHeadlineByEnding_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<bool>("stopped");
        // -1 becomes an empty optional in the test. A split by size has no known total, so its
        // headline leaves out the "of" part and gives just the number written.
        QTest::addColumn<int>("planned"); // -1: not known before the run
        QTest::addColumn<QString>("headline");
        QTest::newRow("completed") << 12 << false << 12
                                   << "PDF Splitting process is completed successfully.";
        QTest::newRow("stopped, thousands")
            << 1510 << true << 4764
            << "PDF Splitting process is stopped: 1,510 of 4,764 output PDF files were written.";
        QTest::newRow("stopped before the first")
            << 0 << true << 5 << "PDF Splitting process is stopped: 0 of 5 output PDF files were written.";
        QTest::newRow("stopped, by size") << 3 << true << -1
                                          << "PDF Splitting process is stopped: 3 output PDF files were written.";
    }

    void resultHeadlineByEnding()
    {
        QFETCH(int, written);
        QFETCH(bool, stopped);
        QFETCH(int, planned);
        QFETCH(QString, headline);
        // Only names are made up here and no files are written: the headline is worked out from
        // the lists and the ending alone, so thousands of outputs cost nothing.
        QStringList outputs;
        for (int i = 0; i < written; ++i)
            outputs << QStringLiteral("/out/Split.%1.pdf").arg(i);
        SplitRunEnding ending{stopped, planned < 0 ? std::nullopt : std::optional<int>(planned)};
        QCOMPARE(CTamberPDFOutputSplitFilesDlg::headline(outputs, {}, ending), headline);
    }

    // A name cut for room loses its middle, so rows that differ at the end stay apart.
    void resultListCutsLongNamesInTheMiddle()
    {
        // Each folder name stays short enough for the usual limit on a single name, while the
        // whole path becomes far too long to be shown in a row.
        const QString deep = m_out + u'/' + QString(120, u'd') + u'/' + QString(60, u'e');
        QVERIFY(QDir().mkpath(deep));
        CTamberPDFOutputSplitFilesDlg list({deep + "/" + QString(80, u'n') + ".0.pdf"}, {}, m_plain,
                                           deep);
        auto* table = control<QTableWidget>(&list, 1065);
        QVERIFY(table);
        QCOMPARE(table->textElideMode(), Qt::ElideMiddle);
        QVERIFY(!table->tabKeyNavigation());
        // The cell keeps the whole name, because the cut is made only when the row is painted. The
        // path is complete in the tooltip, so nothing is lost when the column is narrow.
        QCOMPARE(table->item(0, 1)->text(), QString(80, u'n') + ".0.pdf");
        QCOMPARE(table->item(0, 1)->toolTip(), deep + "/" + QString(80, u'n') + ".0.pdf");
    }

    // While a split runs, the count beside the bar says how far it is.
    void progressSaysHowFar()
    {
        RecordingEngineRunner runner;
        QStringList counts;
        runner.play = [&](const PageJob& job) {
            // Widgets may be touched only on the application's thread, so the label is read there.
            // Pending events are served first, so the count is the one the user would see at that
            // moment.
            OnApplicationThread([&] {
                QCoreApplication::processEvents();
                auto* count = control<QLabel>(runPage(), CTamberFinalPDFSplitDlg::PageCountTextId);
                if (count && count->isVisible())
                    counts << count->text();
            });
            return PageEngineRunner().run(job);
        };
        // Declared after the runner it points at, so it is destroyed before it. The runner passes
        // each job on to the real engine, which means the outputs are really written.
        Installed<EngineRunner> installed(&runner);
        openRunPage(m_plain, SplitMode::PageCount, QStringLiteral("4"));
        setFolder(m_out);
        QVERIFY(split().shown);
        QVERIFY2(!counts.isEmpty(), "no count shown");
        QCOMPARE(counts.first(), QStringLiteral("page 0 of 10"));
        for (const QString& text : counts)
            QVERIFY2(QRegularExpression(QStringLiteral("^page (0|4|8|10) of 10$")).match(text).hasMatch(),
                     qPrintable(text));
    }

    // What a screen reader hears on every page of the split and in its
    // result list: each control named for what it does, none by its value;
    // each page its step. Every button, option and tick box has a letter of
    // its own that Alt presses, and is heard by its shown words.
    void everyControlHasANameAndAMnemonic()
    {
        const auto faults = [](QWidget* window) {
            return MnemonicFaults(window) + BadAccessibleNames(window);
        };
        QCOMPARE(faults(m_start.get()), QStringList());
        openSourcePage();
        QCOMPARE(faults(sourcePage()), QStringList());
        // The page is checked a second time with a path typed in, because the edit must still be
        // heard by its name and not by the text it now holds.
        type(sourcePage(), CTamberSelectPDFFileToSplitDlg::PathEditId, m_plain);
        QCOMPARE(faults(sourcePage()), QStringList());
        click(sourcePage(), CTamberSelectPDFFileToSplitDlg::NextId);
        QVERIFY(infoPage());
        QCOMPARE(faults(infoPage()), QStringList());
        // Each value is heard with its caption, the caption first.
        for (const auto& [id, caption] : {std::pair<int, QString>{1029, "PDF File Location:"},
                                          {1070, "PDF File Name:"},
                                          {1031, "No. of Pages:"}}) {
            auto* value = control<QLabel>(infoPage(), id);
            QVERIFY(value);
            QCOMPARE(value->accessibleName(), caption + u' ' + value->text());
            QVERIFY(labelOf(infoPage(), value));
        }
        click(infoPage(), CTamberPDFFileSplitInfoDlg::NextId);
        QVERIFY(optionsPage());
        QCOMPARE(faults(optionsPage()), QStringList());
        click(optionsPage(), CTamberPDFSplitOptionsDlg::NextId);
        QVERIFY(runPage());
        QCOMPARE(faults(runPage()), QStringList());
        QCOMPARE(control(runPage(), CTamberFinalPDFSplitDlg::BrowseId)->accessibleName(),
                 QStringLiteral("Browse for the output folder"));
        int step = 0;
        // The list gives the pages in the order a user meets them, so the counter expects "step 1
        // of 4" on the source page and "step 4 of 4" on the run page.
        for (QWidget* page : std::initializer_list<QWidget*>{sourcePage(), infoPage(),
                                                              optionsPage(), runPage()})
            QVERIFY2(page->accessibleDescription().contains(
                         QStringLiteral("step %1 of 4").arg(++step)),
                     qPrintable(page->accessibleDescription()));
        setFolder(m_out);
        // Starts with a message of its own, so a list that never appears fails the last comparison
        // with that text and does not pass as free of faults.
        QStringList inList{QStringLiteral("the result list was not shown")};
        const ModalWatch watch([&](QWidget* window) { inList = faults(window); });
        click(runPage(), CTamberFinalPDFSplitDlg::SplitId);
        QCOMPARE(inList, QStringList());
    }

    // The letters stay apart in every language the program speaks, on every
    // page of the split (its bookmark option shown) and in its result list.
    void mnemonicsStayApartInEveryLanguage_data() { AddLanguageRows(); }

    void mnemonicsStayApartInEveryLanguage()
    {
        QFETCH(QString, language);
        const InstalledTranslation translation(language);
        QVERIFY(translation.loaded());
        // Pages take their texts when they are built. The start page that init made is in the
        // language from before, so it is replaced once the translation is installed.
        m_start = std::make_unique<CVelumarcProjDlg>();
        m_start->show();
        QStringList found;
        // Faults are collected under the name of their page and reported together at the end, so
        // one run shows the clashes of a language on every page.
        const auto note = [&found](QWidget* window, const QString& name) {
            for (const QString& fault : MnemonicFaults(window))
                found << name + u' ' + fault;
        };
        note(m_start.get(), QStringLiteral("start"));
        openOptionsPage(writeBookmarked(QStringLiteral("mnemonics-%1.pdf").arg(language)));
        // The helper's own checks return only from the helper. Without this test the lines below
        // would go on with pages that may be null.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(control(optionsPage(), CTamberPDFSplitOptionsDlg::BookmarksRadioId)->isEnabled());
        note(sourcePage(), QStringLiteral("source"));
        note(infoPage(), QStringLiteral("info"));
        note(optionsPage(), QStringLiteral("options"));
        chooseMode(SplitMode::PageCount, QStringLiteral("4"));
        click(optionsPage(), CTamberPDFSplitOptionsDlg::NextId);
        QVERIFY(runPage() && runPage()->isVisible());
        note(runPage(), QStringLiteral("run"));
        setFolder(m_out);
        bool listed = false;
        const ModalWatch watch([&](QWidget* window) {
            listed = true;
            note(window, QStringLiteral("result list"));
        });
        click(runPage(), CTamberFinalPDFSplitDlg::SplitId);
        QVERIFY(listed);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The help buttons of the options page show their text when pressed.
    void helpButtonsShowTheirText()
    {
        openOptionsPage(m_plain);
        for (int id : {1041, 1040, 1039, 1042, 1043}) {
            auto* help = control<QToolButton>(optionsPage(), id);
            QVERIFY(help);
            QVERIFY(help->focusPolicy() & Qt::TabFocus);
            // The tip of the button before is taken away first; otherwise the wait below could be
            // satisfied by the old tip and not by the one this key press brings up.
            QToolTip::hideText();
            help->setFocus();
            QTest::keyClick(help, Qt::Key_Space);
            QVERIFY2(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000),
                     qPrintable(QString::number(id)));
            QCOMPARE(QToolTip::text(), help->toolTip());
        }
        QToolTip::hideText();
    }

    void theSourceIsNeverReplacedByAnOutput_data()
    {
        QTest::addColumn<SplitMode>("mode");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<bool>("protectedSource"); // split from its working copy
        QTest::addColumn<QString>("sourceName");   // in the output folder
        QTest::addColumn<QString>("outputName");
        QTest::addColumn<QStringList>("written"); // empty: the click ends
        QTest::newRow("even pages, plain") << SplitMode::EvenPages << QString() << false << "a.pdf"
                                           << "a.pdf" << QStringList();
        QTest::newRow("odd pages, protected") << SplitMode::OddPages << QString() << true << "a.pdf"
                                              << "a.pdf" << QStringList();
        // Ten pages by 4 would give Split.0, Split.1 and Split.2, and the source itself is named
        // Split.1.pdf. That one output is left out and the other two are written.
        QTest::newRow("by pages, protected, named like output 1")
            << SplitMode::PageCount << QStringLiteral("4") << true << "Split.1.pdf"
            << "Split.pdf" << QStringList{"Split.0.pdf", "Split.2.pdf"};
    }

    // The file chosen for splitting is never replaced by one of its outputs,
    // whether the jobs read it or its working copy: the user is told, and no
    // question offers it.
    void theSourceIsNeverReplacedByAnOutput()
    {
        QFETCH(SplitMode, mode);
        QFETCH(QString, parameter);
        QFETCH(bool, protectedSource);
        QFETCH(QString, sourceName);
        QFETCH(QString, outputName);
        QFETCH(QStringList, written);
        const QString source = m_out + u'/' + sourceName;
        // The shared fixture is copied into the output folder, so the name clash is a real one
        // while m_plain and m_protected stay as they are for other tests.
        QVERIFY(QFile::copy(protectedSource ? m_protected : m_plain, source));
        const auto bytesOf = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray original = bytesOf(source);
        QVERIFY(!original.isEmpty());
        if (protectedSource)
            m_prompt->answer(QStringLiteral("secret"));
        openRunPage(source, mode, parameter);
        setFolder(m_out);
        type(runPage(), CTamberFinalPDFSplitDlg::FileNameEditId, outputName);
        m_messages->answer(MessageResult::Yes); // should a question come after all
        const ResultListSeen seen = split();

        // The list must hold exactly this one message. An overwrite question for the source would
        // add a second entry and fail here, even though its answer is queued.
        QCOMPARE(m_messages->texts(),
                 QStringList{sourceName + QStringLiteral(" is the PDF file being split; it cannot "
                                                         "be replaced by an output.")});
        QCOMPARE(bytesOf(source), original);
        QCOMPARE(seen.shown, !written.isEmpty());
        if (written.isEmpty()) {
            QVERIFY(runPage()->isVisible());
            QVERIFY(!runPage()->isRunning());
            QCOMPARE(pdfsIn(m_out), QStringList{sourceName});
            return;
        }
        QStringList paths;
        for (const QString& name : written)
            paths << m_out + u'/' + name;
        QCOMPARE(seen.paths, paths);
        // The second listed path is Split.2.pdf with the last two pages. It opens with "secret"
        // because a protected source keeps its password unless the user chooses otherwise.
        QCOMPARE(ReadPageNumbers(paths.value(1), QStringLiteral("secret")),
                 (std::vector<int>{9, 10}));
    }

    void aMissingOutputIsNamedInsteadOfSuccess()
    {
        // An engine that writes nothing for Split.1.pdf.
        RecordingEngineRunner runner;
        runner.play = [](const PageJob& job) {
            // The runner returns a report without having written the file, so the missing output
            // must be noticed and named although the run itself goes on to the next one.
            if (job.output.endsWith(QLatin1String("/Split.1.pdf")))
                return EngineReport(EngineReport::Loaded);
            return PageEngineRunner().run(job);
        };
        Installed<EngineRunner> installed(&runner);
        openRunPage(m_plain, SplitMode::PageCount, QStringLiteral("4"));
        setFolder(m_out);
        const ResultListSeen seen = split();
        QCOMPARE(seen.headline, QStringLiteral("PDF Splitting process is completed, but these "
                                               "output PDF files could not be written: "
                                               "Split.1.pdf."));
        QCOMPARE(seen.paths, (QStringList{m_out + QStringLiteral("/Split.0.pdf"),
                                          m_out + QStringLiteral("/Split.2.pdf")}));
        // The rows are numbered without gaps: Split.2.pdf is number 2 in the list, since the
        // number counts rows and does not follow the file name.
        QCOMPARE(seen.numbers, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        QCOMPARE(seen.count, QStringLiteral("2"));
    }

    void resultHeadlineNamesAtMostTenFiles()
    {
        QStringList missing;
        // Twelve names against a limit of ten: the first ten are written out without their folder,
        // and the other two become "and 2 more".
        for (int i = 0; i < 12; ++i)
            missing << QStringLiteral("/out/Split.%1.pdf").arg(i);
        QCOMPARE(CTamberPDFOutputSplitFilesDlg::headline(missing),
                 QStringLiteral("PDF Splitting process is completed, but these output PDF files "
                                "could not be written: Split.0.pdf, Split.1.pdf, Split.2.pdf, "
                                "Split.3.pdf, Split.4.pdf, Split.5.pdf, Split.6.pdf, Split.7.pdf, "
                                "Split.8.pdf, Split.9.pdf and 2 more."));
    }

    // A folder that fills up while a split writes one page per output, at
    // every amount of room left: the program lives on, the outputs that could
    // not be written are named in the result list, an existing output the
    // user agreed to replace stays whole when no new one fits, and nothing
    // hidden is left in the folder.
    void aFolderThatFillsUp_data()
    {
        QTest::addColumn<int>("freeKb");
        // Ten pages of 30000 bytes need about 293 KB, so the eleven rows run from no room at all
        // to slightly more than the bare content. The test does not assume how many outputs fit at
        // each step.
        for (int kb = 0; kb <= 320; kb += 32)
            QTest::newRow(qPrintable(QStringLiteral("%1 KB free").arg(kb))) << kb;
    }

    void aFolderThatFillsUp()
    {
        QFETCH(int, freeKb);
        PdfFixtureOptions heavy; // like a scan: 30 KB a page
        heavy.pages = 10;
        heavy.paddingBytesPerPage = 30000;
        const QString source = m_dir->filePath(QStringLiteral("heavy.pdf"));
        // Shared by all rows of this test and written by the first one that needs it.
        if (!QFileInfo::exists(source))
            WriteFixturePdf(source, heavy);
        QVERIFY(QFileInfo(source).size() > 300000);
        // The small file system is mounted on the output folder, so the rest of the disk cannot
        // fill up. Mounting needs rights that an ordinary user may lack, and the test is skipped
        // in that case.
        SmallTmpfs disk(m_out, "size=512k");
        if (!disk.mounted())
            QSKIP(qPrintable("a small tmpfs is needed (" + disk.error() + "); CI runs as root"));
        const QString kept = m_out + QStringLiteral("/Split.9.pdf");
        PdfFixtureOptions old;
        old.firstPageNumber = 90;
        WriteFixturePdf(kept, old);
        const QByteArray keptBytes = ReadFileBytes(kept);
        QVERIFY(!keptBytes.isEmpty());
        // The old Split.9.pdf is written before this, as there may be no room for it afterwards.
        // From here on the split has only the given amount left to work with.
        QVERIFY(LeaveFreeSpace(m_out, freeKb));

        openRunPage(source, SplitMode::PageCount, QStringLiteral("1"));
        setFolder(m_out);
        m_messages->answer(MessageResult::Yes); // replace Split.9.pdf
        const ResultListSeen seen = split();

        // The list is expected even when not a single output could be written, because it is where
        // the missing ones are named.
        QVERIFY2(seen.shown, qPrintable(m_messages->texts().join(u'|')));
        QCOMPARE(m_messages->texts(),
                 QStringList{"Split.9.pdf file already exist,Do you want to overwrite it?"});
        QStringList missing;
        // The list decides what is missing: a listed output must hold its one page, and all others
        // are gathered by name for the headline. Output 3, for example, must read as page 4.
        for (int index = 0; index < 10; ++index) {
            const QString path = m_out + QStringLiteral("/Split.%1.pdf").arg(index);
            if (seen.paths.contains(path))
                QCOMPARE(ReadPageNumbers(path), std::vector<int>{index + 1});
            else
                missing << QStringLiteral("Split.%1.pdf").arg(index);
        }
        QCOMPARE(seen.paths.size() + missing.size(), 10);
        if (missing.isEmpty())
            QCOMPARE(seen.headline,
                     QStringLiteral("PDF Splitting process is completed successfully."));
        else
            QCOMPARE(seen.headline,
                     QStringLiteral("PDF Splitting process is completed, but these output PDF "
                                    "files could not be written: %1.")
                         .arg(missing.join(QStringLiteral(", "))));
        if (missing.contains(QStringLiteral("Split.9.pdf")))
            QCOMPARE(ReadFileBytes(kept), keptBytes);
        // Split.9.pdf is left out because its old version is still there when the new one did not
        // fit. Any other missing output must have left no file behind, not even a partial one.
        for (const QString& name : missing)
            if (name != QLatin1String("Split.9.pdf"))
                QVERIFY2(!QFileInfo::exists(m_out + u'/' + name), qPrintable(name));
        // Nothing but the outputs and the filler: no temporary file, hidden or not.
        QStringList expected = QStringList{QStringLiteral("filler"), QStringLiteral("Split.9.pdf")};
        for (const QString& path : seen.paths)
            expected << QFileInfo(path).fileName();
        // Split.9.pdf stands in the list from the start and is added again when the run replaced
        // it, so the double entry is removed before the two sorted lists are compared.
        expected.removeDuplicates();
        expected.sort();
        QStringList found = QDir(m_out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                  QDir::NoDotAndDotDot);
        found.sort();
        QCOMPARE(found, expected);
        if (freeKb == 0)
            QCOMPARE(missing.size(), 10);
    }

    // While the engine works on a job of the run: Stop asks, and a second
    // press while the question is open asks nothing more; Home, Back and
    // Close refuse; the inputs are locked. A Yes to Stop ends the run after
    // the output being written, a No lets it go on.
    void stopDuringARun_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("stop answered Yes") << true;
        QTest::newRow("stop answered No") << false;
    }

    void stopDuringARun()
    {
        QFETCH(bool, stop);
        struct SeenWhileRunning {
            bool running = false;
            bool splitHidden = false;
            bool stopShown = false;
            bool progressShown = false;
            bool waitShown = false;
            bool inputsLocked = false;
            bool animationStill = false;
            int progressAtStop = -1;
            QStringList refusals;
            bool pressedAgain = false;
            QStringList askedWhileOpen;   // what had been asked when the second press was handled
            QStringList askedAfterAnswer; // and once the question was answered
        } seen;
        EngineHold hold(QStringLiteral(FAKE_ENGINE_DIR));
        RecordingEngineRunner runner;
        int pageJobs = 0;
        runner.play = [&](const PageJob& job) {
            // Jobs whose first input has no pieces pass straight through, and the short circuit
            // keeps them out of the count. The second job that is counted is the one for output 1,
            // pages 3 and 4, and it is the only one held.
            if (job.inputs.front().pieces.isEmpty() || ++pageJobs != 2)
                return PageEngineRunner().run(job);
            // Output 1's pages: everything below happens while the engine holds the job.
            return hold.run(job, [&] {
                auto* page = runPage();
                seen.running = page->isRunning();
                seen.splitHidden = control(page, 1009)->isHidden();
                seen.stopShown = control(page, 1010)->isVisible();
                seen.progressShown = control(page, 1073)->isVisible();
                seen.waitShown = control(page, 1074)->isVisible();
                seen.animationStill = control(page, 1075)->isHidden();
                // Starts true and turns false as soon as one of the ten inputs is still enabled.
                seen.inputsLocked = true;
                for (int id : {1105, 1015, 1007, 1008, 1113, 1014, 1100, 1012, 1050, 1013})
                    seen.inputsLocked = seen.inputsLocked && !control(page, id)->isEnabled();
                seen.progressAtStop = control<QProgressBar>(page, 1073)->value();
                // Home, Back and the two Close buttons are pressed in this order, and the refusals
                // are compared in the same order further down.
                QTest::mouseClick(control(page, 1048), Qt::LeftButton);
                QTest::mouseClick(control(page, 1049), Qt::LeftButton);
                QTest::mouseClick(control(page, 2), Qt::LeftButton);
                QTest::mouseClick(control(page, 1035), Qt::LeftButton);
                seen.refusals = m_messages->texts();
                // The four refusals have been saved, so the record is cleared and from here on
                // shows nothing but the question about stopping.
                m_messages->clear();
                m_messages->answer(stop ? MessageResult::Yes : MessageResult::No);
                // While the question is open, the page serves events and Stop is pressed again.
                m_messages->whileOpen = [&] {
                    // The press is queued and not made directly, so it arrives through the events
                    // served while the question is open, as a user's second click would.
                    QTimer::singleShot(0, page, [&] {
                        QTest::mouseClick(control(page, 1010), Qt::LeftButton);
                        seen.pressedAgain = true;
                    });
                    QVERIFY(QTest::qWaitFor([&] { return seen.pressedAgain; }, 5000));
                    seen.askedWhileOpen = m_messages->texts();
                };
                QTest::mouseClick(control(page, 1010), Qt::LeftButton);
                // A press once the stop is pending asks nothing either.
                if (stop)
                    QTest::mouseClick(control(page, 1010), Qt::LeftButton);
                seen.askedAfterAnswer = m_messages->texts();
            });
        };
        Installed<EngineRunner> installed(&runner);

        openRunPage(m_plain, SplitMode::PageCount, QStringLiteral("2"));
        setFolder(m_out);
        const ResultListSeen result = split();

        // Without this the rest could mislead: if the job had never been held, the values in seen
        // would just be the ones they started with.
        QVERIFY(hold.actedInside);
        QVERIFY(seen.running);
        QVERIFY(seen.splitHidden && seen.stopShown && seen.progressShown && seen.waitShown);
        QVERIFY(seen.animationStill);
        QVERIFY(seen.inputsLocked);
        QCOMPARE(seen.progressAtStop, 2); // output 1 is being written: 2 pages are done
        const QString wait = QStringLiteral("Please wait while PDF splitting process is running.");
        const QString stopFirst =
            QStringLiteral("Please stop the running process to close the application.");
        QCOMPARE(seen.refusals, (QStringList{wait, wait, stopFirst, stopFirst}));
        // Both Close buttons were pressed during the run, and neither may have ended the program.
        QCOMPARE(m_exits.count, 0);
        const QStringList askedOnce{
            QStringLiteral("Do you want to stop the PDF Splitting process?")};
        QVERIFY(seen.pressedAgain);
        QCOMPARE(seen.askedWhileOpen, askedOnce);
        QCOMPARE(seen.askedAfterAnswer, askedOnce);
        QCOMPARE(m_messages->texts(), askedOnce);
        if (stop) {
            // Output 1 was completed; nothing after it began; the list says so.
            QVERIFY(result.shown);
            QCOMPARE(result.headline,
                     QStringLiteral(
                         "PDF Splitting process is stopped: 2 of 5 output PDF files were written."));
            QCOMPARE(result.count, QStringLiteral("2"));
            QCOMPARE(result.names,
                     (QStringList{QStringLiteral("Split.0.pdf"), QStringLiteral("Split.1.pdf")}));
            QCOMPARE(result.paths, (QStringList{m_out + QStringLiteral("/Split.0.pdf"),
                                                m_out + QStringLiteral("/Split.1.pdf")}));
            QCOMPARE(pdfsIn(m_out),
                     (QStringList{QStringLiteral("Split.0.pdf"), QStringLiteral("Split.1.pdf")}));
            QCOMPARE(ReadPageNumbers(m_out + QStringLiteral("/Split.1.pdf")),
                     (std::vector<int>{3, 4}));
        } else {
            QVERIFY(result.shown);
            QCOMPARE(result.count, QStringLiteral("5"));
            // With No for an answer the run goes on to the end: ten pages by 2 give five files.
            QCOMPARE(pdfsIn(m_out).size(), 5);
        }
        QVERIFY(m_start->isVisible());
        QVERIFY(!QFileInfo::exists(UserTempFolder() + QStringLiteral("smTmp")));
    }

    void animationRunsForEvenAndOddPages()
    {
        RecordingEngineRunner runner;
        bool animated = false;
        bool barHidden = false;
        runner.play = [&](const PageJob& job) {
            // One job during which the animation is visible is enough, so the flag stays set once
            // true. For the bar the value at the last job is what counts. In a split by page count
            // it is the other way round: the bar shows and the animation stays hidden.
            animated = animated || control(runPage(), 1075)->isVisible();
            barHidden = control(runPage(), 1073)->isHidden();
            return PageEngineRunner().run(job);
        };
        Installed<EngineRunner> installed(&runner);
        openRunPage(m_plain, SplitMode::OddPages);
        setFolder(m_out);
        QPointer<CTamberFinalPDFSplitDlg> page = runPage();
        split();
        QVERIFY(animated);
        QVERIFY(barHidden);
    }

    void homeAndBackFromTheRunPage()
    {
        openRunPage(m_plain, SplitMode::EvenPages);
        // An empty file in the work folder shows whether a button cleans it. Back on the
        // information page does clean it, so the two Back buttons differ here.
        const QString marker = WorkFolder() + QStringLiteral("marker.pdf");
        QFile(marker).open(QIODevice::WriteOnly);
        QVERIFY(QFileInfo::exists(marker));
        // Back does not clean the work folder here; Home does.
        click(runPage(), CTamberFinalPDFSplitDlg::BackId);
        QVERIFY(optionsPage()->isVisible());
        QVERIFY(QFileInfo::exists(marker));
        click(optionsPage(), CTamberPDFSplitOptionsDlg::NextId);
        click(runPage(), CTamberFinalPDFSplitDlg::HomeId);
        QVERIFY(m_start->isVisible());
        QVERIFY(!QFileInfo::exists(marker));
        // Next on the start page builds a fresh split path.
        QPointer<WizardPage> old = sourcePage();
        click(m_start.get(), CVelumarcProjDlg::NextId);
        QVERIFY(old.isNull());
        QVERIFY(sourcePage()->pathText().isEmpty());
    }

    void closeOnTheRunPageAsks()
    {
        openRunPage(m_plain, SplitMode::EvenPages);
        // Without a run in progress Close asks and does not refuse. Yes leads to the program's
        // exit, which is only counted here, so the test can see that it was called once.
        m_messages->answer(MessageResult::Yes);
        click(runPage(), CTamberFinalPDFSplitDlg::CloseId);
        QCOMPARE(m_messages->texts(),
                 QStringList{QStringLiteral("Are you sure to close the application?")});
        QCOMPARE(m_exits.count, 1);
    }
};

// The QTest main with widgets support creates the QApplication the pages need. The moc output is
// included below it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSplitPages)
#include "test_splitpages.moc"
