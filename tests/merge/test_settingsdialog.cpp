/*
 * Drives the merge settings dialog through its own controls and checks the messages it raises and
 * the selection it hands back. init() sets up the message recorder and clears the remembered size,
 * then open() builds and shows the dialog, which the tests click, type into and read by control
 * id. Once the dialog has closed, settings() is read, often as the text MergeTexts::RangeColumn
 * makes of the selection, such as "5-3;1-2;". cleanup() takes the dialog down before the recorder.
 */
#include "merge/mergetexts.h"
#include "merge/settingsdialog.h"
#include "shellrecorder.h"
#include "testsupport.h"
#include "widgetdriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using Dlg = CTamberMergeFileSettingsDlg;

namespace
{

// The dialog's messages, as the user reads them.
const QString NoRangeToRemove = QStringLiteral("No item present in the list to remove");
const QString NoRangeSelected = QStringLiteral("No item(s) is selected to remove.");
const QString NoRanges =
    QStringLiteral("Please add PDF file page range to continue the PDF Merge process.");
const QString NoPages =
    QStringLiteral("Please select PDF file pages to continue the PDF Merge process.");
// Compared in full with the text the dialog raises, so the line break after "previously all"
// counts as much as the words.
const QString ApplyToAllQuestion =
    QStringLiteral("You are applying this setting to all PDF files in the list,previously all\n"
                   "settings will be discarded,Do you want to continue it?");

// The entry has to be spelled as the box shows it, in the digits of its locale. Without a match
// findText() gives -1, and the box is left with no current entry.
void choose(QWidget* dialog, int comboId, const QString& entry)
{
    auto* box = control<QComboBox>(dialog, comboId);
    box->setCurrentIndex(box->findText(entry));
}

// Ticks or unticks a page the way the keyboard does: select it, press Space.
void togglePage(QWidget* dialog, int page)
{
    auto* list = control<QListView>(dialog, Dlg::PageListId);
    list->setFocus();
    // Pages count from 1 and rows from 0, so page 3 is row 2. The row has to be current before
    // Space is sent, because the list acts on its current row.
    list->setCurrentIndex(list->model()->index(page - 1, 0));
    QTest::keyClick(list, Qt::Key_Space);
}

// Reads the check states from the model, so it works while the list is disabled. The labels come
// back in row order, whatever order the pages were ticked in.
QStringList pagesTicked(QWidget* dialog)
{
    const QAbstractItemModel* pages = control<QListView>(dialog, Dlg::PageListId)->model();
    QStringList ticked;
    for (int row = 0; row < pages->rowCount(); ++row)
        if (pages->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            ticked << pages->index(row, 0).data().toString();
    return ticked;
}

// Gives the entries as shown text in the order of the box; a box without entries gives an empty
// list.
QStringList entries(QWidget* dialog, int comboId)
{
    auto* box = control<QComboBox>(dialog, comboId);
    QStringList result;
    for (int i = 0; i < box->count(); ++i)
        result << box->itemText(i);
    return result;
}

// The page range choice has to be on first: until then both boxes and the Add button are disabled.
// Both entries must exist in the boxes, since they are picked and not typed.
void addRange(QWidget* dialog, const QString& from, const QString& to)
{
    choose(dialog, Dlg::FromId, from);
    choose(dialog, Dlg::ToId, to);
    click(dialog, Dlg::AddRangeId);
}

void selectRangeRows(QWidget* dialog, const QList<int>& rows)
{
    auto* table = control<QTableWidget>(dialog, Dlg::RangeListId);
    // Select adds to what is already selected, so the old selection is dropped first. {0, 2} then
    // leaves just those two rows selected, and an empty list leaves none.
    table->clearSelection();
    for (const int row : rows)
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Both halves are needed: a hidden dialog may have been cancelled, and an accepted result should
// come with a window that is gone.
bool closedWithOk(const Dlg& dialog)
{
    return !dialog.isVisible() && dialog.result() == QDialog::Accepted;
}

} // namespace

// A test with a _data function runs once for each row, with init() and cleanup() around each run,
// so no row sees the dialog or the messages of another.
class TestSettingsDialog : public QObject
{
    Q_OBJECT

    ScriptedMessages* messages = nullptr;
    // Owns the dialog. The pointer open() returns is borrowed and ends with cleanup() or with the
    // next call of open().
    std::unique_ptr<Dlg> dialog;

    // The default of ten pages is what the expected texts rely on: the last page is 10, and 12 is
    // out of range.
    Dlg* open(int pageCount = 10)
    {
        dialog = std::make_unique<Dlg>(QStringLiteral("/docs/report.pdf"), pageCount);
        dialog->show();
        return dialog.get();
    }

    // The choice made, as the merge list shows it.
    static QString shown(const Dlg* d) { return MergeTexts::RangeColumn(d->settings().selection); }

private slots:
    void init()
    {
        // Made anew for each run, so texts() holds just what this run raised and an empty list
        // means that no message appeared.
        messages = new ScriptedMessages;
        // Each test opens the dialog at its own size, whatever the last one was given.
        Dlg::forgetLastSize();
    }
    void cleanup()
    {
        // The dialog goes first, so that the messages object is still there while the dialog is
        // being destroyed.
        dialog.reset();
        delete messages;
    }

    void opensWithAllPagesAndEveryPageTicked()
    {
        Dlg* d = open();
        QCOMPARE(d->objectName(), QStringLiteral("209"));
        QVERIFY(control<QRadioButton>(d, Dlg::AllPagesId)->isChecked());
        QVERIFY(!control<QCheckBox>(d, Dlg::ApplyToAllId)->isChecked());
        QVERIFY(control<QCheckBox>(d, Dlg::ApplyToAllId)->isEnabled());
        QCOMPARE(control<QComboBox>(d, Dlg::FromId)->currentText(), QStringLiteral("1"));
        // From and To start on different pages, so pressing Add at once would give 1-2.
        QCOMPARE(control<QComboBox>(d, Dlg::ToId)->currentText(), QStringLiteral("2"));
        QCOMPARE(entries(d, Dlg::FromId).size(), 10);
        QCOMPARE(entries(d, Dlg::ToId).last(), QStringLiteral("10"));
        QCOMPARE(control<QTableWidget>(d, Dlg::RangeListId)->rowCount(), 0);
        // The page list is still disabled here, yet its ticks are set: choosing the page list and
        // pressing OK straight away takes all ten pages.
        QCOMPARE(pagesTicked(d).size(), 10);
        // Only the fixed choices are open at first.
        for (int id : {Dlg::FromId, Dlg::ToId, Dlg::RangeListId, Dlg::AddRangeId,
                       Dlg::RemoveRangeId, Dlg::PageListId, Dlg::InvertId, Dlg::DeselectAllId})
            QVERIFY2(!control(d, id)->isEnabled(), qPrintable(QString::number(id)));
        // Every page box has its label.
        for (int id : {Dlg::FromId, Dlg::ToId}) {
            bool labelled = false;
            for (QLabel* label : d->findChildren<QLabel*>())
                labelled = labelled || label->buddy() == control(d, id);
            QVERIFY(labelled);
        }
    }

    void aFileOfOnePageOffersPageOneTwice()
    {
        // With ten pages To opens on page 2. Here there is no second page, so it has to fall back
        // on page 1 and not stay empty.
        Dlg* d = open(1);
        QCOMPARE(control<QComboBox>(d, Dlg::FromId)->currentText(), QStringLiteral("1"));
        QCOMPARE(control<QComboBox>(d, Dlg::ToId)->currentText(), QStringLiteral("1"));
    }

    void aFileWithoutPageCountStillTakesTheFixedChoices()
    {
        Dlg* d = open(0);
        QVERIFY(entries(d, Dlg::FromId).isEmpty());
        QCOMPARE(control<QListView>(d, Dlg::PageListId)->model()->rowCount(), 0);
        // The range choice is switched on just to enable Add. Choosing the odd pages afterwards
        // puts the empty range list out of play, so OK has nothing to complain about.
        click(d, Dlg::PageRangeId);
        click(d, Dlg::AddRangeId); // nothing to add
        QCOMPARE(control<QTableWidget>(d, Dlg::RangeListId)->rowCount(), 0);
        click(d, Dlg::OddPagesId);
        click(d, Dlg::OkId);
        QVERIFY(closedWithOk(*d));
        QCOMPARE(shown(d), QStringLiteral("All Odd Pages"));
    }

    void fixedChoices_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("selection");
        // The ids are cast to int because QTest wants a value of exactly the type its column was
        // added with. The plain string literals are turned into QString by QTest itself.
        QTest::newRow("all") << int(Dlg::AllPagesId) << "All Pages";
        QTest::newRow("even") << int(Dlg::EvenPagesId) << "All Even Pages";
        QTest::newRow("odd") << int(Dlg::OddPagesId) << "All Odd Pages";
    }

    void fixedChoices()
    {
        QFETCH(int, choice);
        QFETCH(QString, selection);
        Dlg* d = open();
        click(d, choice);
        click(d, Dlg::OkId);
        QVERIFY(closedWithOk(*d));
        // isList() tells the fixed choices from the ranges and the ticked pages. A fixed choice
        // for one file needs no question either, hence the empty message list below.
        QVERIFY(!d->settings().selection.isList());
        QCOMPARE(shown(d), selection);
        QVERIFY(!d->settings().applyToAll);
        QVERIFY(messages->texts().isEmpty());
    }

    void rangesAreTakenAsAddedNeitherCheckedNorOrdered_data()
    {
        QTest::addColumn<QStringList>("spans"); // from, to, from, to, ...
        QTest::addColumn<QString>("text");
        // Each pair becomes "from-to;" in the order it was added. 5 to 3 and then 1 to 2 gives
        // "5-3;1-2;": the first pair is not turned round, and the second is not moved ahead of it.
        QTest::newRow("downwards, then upwards") << QStringList{"5", "3", "1", "2"} << "5-3;1-2;";
        QTest::newRow("the same twice") << QStringList{"1", "3", "1", "3"} << "1-3;1-3;";
        QTest::newRow("last page") << QStringList{"10", "10"} << "10-10;";
    }

    void rangesAreTakenAsAddedNeitherCheckedNorOrdered()
    {
        QFETCH(QStringList, spans);
        QFETCH(QString, text);
        Dlg* d = open();
        click(d, Dlg::PageRangeId);
        QVERIFY(control(d, Dlg::AddRangeId)->isEnabled());
        // The list is flat, so the loop steps by two and needs an even number of entries; with an
        // odd one spans[i + 1] would lie past the end.
        for (int i = 0; i < spans.size(); i += 2)
            addRange(d, spans[i], spans[i + 1]);
        click(d, Dlg::OkId);
        QVERIFY(closedWithOk(*d));
        QCOMPARE(d->settings().selection.kind(), PageSelection::Kind::Ranges);
        QCOMPARE(shown(d), text);
    }

    void typedPageNumbers()
    {
        Dlg* d = open();
        click(d, Dlg::PageRangeId);
        auto* from = control<QComboBox>(d, Dlg::FromId);
        auto* to = control<QComboBox>(d, Dlg::ToId);
        // The text goes into the line edit without picking an entry, so the dialog has to make a
        // page of it. What is no page of the file leaves the last good page in force: 7 and 12
        // give 7-2, then "x" keeps From at 7 while 9 is taken, giving 7-9.
        from->lineEdit()->setText(QStringLiteral("7"));
        to->lineEdit()->setText(QStringLiteral("12")); // no such page: To stays at 2
        click(d, Dlg::AddRangeId);
        from->lineEdit()->setText(QStringLiteral("x"));
        to->lineEdit()->setText(QStringLiteral("9"));
        click(d, Dlg::AddRangeId);
        click(d, Dlg::OkId);
        QCOMPARE(shown(d), QStringLiteral("7-2;7-9;"));
    }

    // Page numbers are shown in the window's locale; one typed in plain
    // digits is taken as well, and the choice is the same.
    void pageNumbersFollowTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        // This locale writes its digits with signs other than 0 to 9, so a dialog that showed or
        // read plain digits alone would fail here while the English row still passed.
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt);
    }

    void pageNumbersFollowTheLocale()
    {
        QFETCH(QLocale, locale);
        // Has to be set before open(), so that the dialog is built under this locale, and lives to
        // the end of the test. Its name hides the class's shown() here, so the result is read
        // through spans().
        const ShownLocale shown(locale);
        Dlg* d = open(12);
        click(d, Dlg::PageRangeId);
        QStringList pages;
        for (int page = 1; page <= 12; ++page)
            pages << locale.toString(page);
        QCOMPARE(entries(d, Dlg::FromId), pages);
        QCOMPARE(entries(d, Dlg::ToId), pages);
        // The first range is picked from the entries in the locale's own digits; the second,
        // further down, is typed in plain ones.
        addRange(d, locale.toString(3), locale.toString(11));
        auto* from = control<QComboBox>(d, Dlg::FromId);
        auto* to = control<QComboBox>(d, Dlg::ToId);
        from->lineEdit()->setText(QStringLiteral("12"));
        to->lineEdit()->setText(QStringLiteral("1"));
        click(d, Dlg::AddRangeId);
        auto* table = control<QTableWidget>(d, Dlg::RangeListId);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), locale.toString(3));
        QCOMPARE(table->item(0, 1)->text(), locale.toString(11));
        // Typed as "12", but shown in the table in the locale's digits like the range that was
        // picked.
        QCOMPARE(table->item(1, 0)->text(), locale.toString(12));
        QCOMPARE(table->item(1, 1)->text(), locale.toString(1));
        click(d, Dlg::OkId);
        QVERIFY(closedWithOk(*d));
        QCOMPARE(d->settings().selection.kind(), PageSelection::Kind::Ranges);
        // The spans hold plain numbers, so the same expectation serves both locales. 12 to 1 stays
        // downwards.
        QCOMPARE(d->settings().selection.spans(),
                 (QList<PageSelection::Span>{{3, 11}, {12, 1}}));
    }

    void anEmptyRangeListKeepsTheDialogOpen()
    {
        Dlg* d = open();
        click(d, Dlg::PageRangeId);
        click(d, Dlg::OkId);
        QVERIFY(d->isVisible());
        // The whole list is compared, so a second message after the first would fail the test as
        // well.
        QCOMPARE(messages->texts(), QStringList{NoRanges});
        // It stays usable: a range and OK close it.
        addRange(d, "2", "4");
        click(d, Dlg::OkId);
        QVERIFY(closedWithOk(*d));
        QCOMPARE(shown(d), QStringLiteral("2-4;"));
    }

    void removingRanges()
    {
        Dlg* d = open();
        click(d, Dlg::PageRangeId);
        // With no row in the list Remove has a message of its own, different from the one for rows
        // of which none is selected.
        click(d, Dlg::RemoveRangeId);
        QCOMPARE(messages->lastText(), NoRangeToRemove);
        addRange(d, "1", "1");
        addRange(d, "2", "2");
        addRange(d, "3", "3");
        // Cleared here, so that the case does not depend on what adding a row leaves selected.
        selectRangeRows(d, {});
        click(d, Dlg::RemoveRangeId);
        QCOMPARE(messages->lastText(), NoRangeSelected);
        // Two rows that do not touch: once row 0 is gone, the old row 2 is row 1, so a removal
        // that went on with the old numbers would miss it. What must be left is the middle range,
        // 2-2.
        selectRangeRows(d, {0, 2});
        click(d, Dlg::RemoveRangeId);
        // Still the two messages from before: a removal that works says nothing.
        QCOMPARE(messages->texts().size(), 2);
        auto* table = control<QTableWidget>(d, Dlg::RangeListId);
        QCOMPARE(table->rowCount(), 1);
        // No row may become current by itself after the removal.
        QVERIFY(!table->currentIndex().isValid());
        click(d, Dlg::OkId);
        QCOMPARE(shown(d), QStringLiteral("2-2;"));
    }

    void tickedPages_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("text");
        QTest::newRow("all, at once") << ""
                                      << "1,2,3,4,5,6,7,8,9,10,";
        QTest::newRow("deselect all, tick 3 and 7") << "D 3 7"
                                                    << "3,7,";
        // Unticking 2 leaves the other nine ticked; inverting clears those nine and ticks 2 again,
        // so 2 alone is left.
        QTest::newRow("untick 2, invert") << "2 I"
                                          << "2,";
        QTest::newRow("deselect all, tick 7, tick 3: in page order") << "D 7 3"
                                                                     << "3,7,";
    }

    void tickedPages()
    {
        QFETCH(QString, steps);
        QFETCH(QString, text);
        Dlg* d = open();
        click(d, Dlg::PdfFilePagesId);
        // Skipping empty parts makes the empty script a run without steps. Otherwise it would
        // split into one empty string, which toInt() reads as 0, and page 0 has no row.
        for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("D"))
                click(d, Dlg::DeselectAllId);
            else if (step == QLatin1String("I"))
                click(d, Dlg::InvertId);
            else
                togglePage(d, step.toInt());
        }
        click(d, Dlg::OkId);
        QVERIFY(closedWithOk(*d));
        QCOMPARE(d->settings().selection.kind(), PageSelection::Kind::Pages);
        QCOMPARE(shown(d), text);
    }

    void noTickedPageKeepsTheDialogOpen()
    {
        Dlg* d = open();
        click(d, Dlg::PdfFilePagesId);
        auto* list = control<QListView>(d, Dlg::PageListId);
        // Row 4 is page 5. Being selected is not being ticked: Invert goes by the ticks, so ten
        // ticked pages become none although a row is selected.
        list->selectionModel()->select(list->model()->index(4, 0), QItemSelectionModel::Select);
        click(d, Dlg::InvertId);
        QVERIFY(pagesTicked(d).isEmpty());
        // Ticks change, the selection does not.
        QCOMPARE(list->selectionModel()->selectedIndexes().size(), 1);
        click(d, Dlg::OkId);
        QVERIFY(d->isVisible());
        QCOMPARE(messages->texts(), QStringList{NoPages});
    }

    void applyingToAllAsksFirst()
    {
        Dlg* d = open();
        click(d, Dlg::OddPagesId);
        click(d, Dlg::ApplyToAllId);
        // The answer is laid ready before the click, because the click on OK returns only when the
        // question has been answered.
        messages->answer(MessageResult::No);
        click(d, Dlg::OkId);
        QVERIFY(d->isVisible());
        QCOMPARE(messages->texts(), QStringList{ApplyToAllQuestion});
        QCOMPARE(messages->shown().last().kind, MessageKind::Question);
        // No leads back to the dialog with the choice and the tick as they were, so OK can simply
        // be pressed again.
        QVERIFY(control<QRadioButton>(d, Dlg::OddPagesId)->isChecked());
        QVERIFY(control<QCheckBox>(d, Dlg::ApplyToAllId)->isChecked());

        messages->answer(MessageResult::Yes);
        click(d, Dlg::OkId);
        QVERIFY(closedWithOk(*d));
        QVERIFY(d->settings().applyToAll);
        QCOMPARE(shown(d), QStringLiteral("All Odd Pages"));
    }

    void listChoicesCannotApplyToAll_data()
    {
        QTest::addColumn<int>("listChoice");
        QTest::newRow("ranges") << int(Dlg::PageRangeId);
        QTest::newRow("pages") << int(Dlg::PdfFilePagesId);
    }

    void listChoicesCannotApplyToAll()
    {
        QFETCH(int, listChoice);
        Dlg* d = open();
        auto* applyToAll = control<QCheckBox>(d, Dlg::ApplyToAllId);
        // Ticked while a fixed choice is on, since the box is disabled as soon as a list choice is
        // made.
        click(d, Dlg::ApplyToAllId);
        QVERIFY(applyToAll->isChecked());
        click(d, listChoice);
        QVERIFY(!applyToAll->isChecked());
        QVERIFY(!applyToAll->isEnabled());
        click(d, Dlg::AllPagesId);
        QVERIFY(applyToAll->isEnabled());
        // Going back to a fixed choice enables the box but does not bring the tick back, so OK
        // below closes without the question.
        QVERIFY(!applyToAll->isChecked());
        click(d, Dlg::OkId);
        QVERIFY(closedWithOk(*d));
        QVERIFY(!d->settings().applyToAll);
        QVERIFY(messages->texts().isEmpty());
    }

    void choicesExcludeEachOther()
    {
        Dlg* d = open();
        const QList<int> choices{Dlg::AllPagesId, Dlg::EvenPagesId, Dlg::OddPagesId,
                                 Dlg::PageRangeId, Dlg::PdfFilePagesId};
        // Qt by itself excludes only radio buttons that share a parent. Comparing all five after
        // each click also catches an exclusion that stops at the edge of a group.
        for (const int chosen : choices) {
            click(d, chosen);
            for (const int other : choices)
                QCOMPARE(control<QRadioButton>(d, other)->isChecked(), other == chosen);
        }
    }

    void cancelAndTheCloseBoxGiveNoResult_data()
    {
        QTest::addColumn<int>("button"); // 0: the Escape key
        QTest::addColumn<int>("focus");  // the control that has the focus
        QTest::newRow("Cancel") << int(Dlg::CancelId) << int(Dlg::OkId);
        QTest::newRow("close box") << int(Dlg::CloseId) << int(Dlg::OkId);
        QTest::newRow("Escape on a choice") << 0 << int(Dlg::OddPagesId);
        QTest::newRow("Escape on OK") << 0 << int(Dlg::OkId);
        // A page box and the page list handle keys of their own, so Escape is tried from inside
        // them and not just from a button.
        QTest::newRow("Escape in a page box") << 0 << int(Dlg::FromId);
        QTest::newRow("Escape in the page list") << 0 << int(Dlg::PageListId);
    }

    void cancelAndTheCloseBoxGiveNoResult()
    {
        QFETCH(int, button);
        QFETCH(int, focus);
        Dlg* d = open();
        click(d, Dlg::OddPagesId);
        // The page boxes and the page list are disabled until their choice is on, and a disabled
        // control cannot take the focus.
        if (focus == Dlg::FromId)
            click(d, Dlg::PageRangeId);
        if (focus == Dlg::PageListId)
            click(d, Dlg::PdfFilePagesId);
        // focusWidget() is null while no window of the program is active, and the key press below
        // needs a widget to go to.
        d->activateWindow();
        QApplication::setActiveWindow(d);
        control(d, focus)->setFocus();
        if (button == 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            click(d, button);
        // A dialog's result is Rejected from the start, so it is the hidden window that shows that
        // the key or the button did anything.
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QVERIFY(messages->shown().isEmpty());
    }

    // Enter never closes the dialog by accident: it presses only the
    // button that has the focus.
    void enterPressesOnlyTheFocusedButton()
    {
        Dlg* d = open();
        d->activateWindow();
        QApplication::setActiveWindow(d);
        control(d, Dlg::EvenPagesId)->setFocus();
        // QDialog hands an Enter its focused control does not use to the default button. That the
        // dialog stays open shows that no button accepts it from here.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(d->isVisible());
        control(d, Dlg::OkId)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(closedWithOk(*d));
    }

    // Every button, choice and tick box has a letter of its own, heard by its
    // shown words; every control is named for what it does, in every choice.
    void everyControlHasAMnemonicAndAName_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("all pages") << int(Dlg::AllPagesId);
        QTest::newRow("page range") << int(Dlg::PageRangeId);
        QTest::newRow("pages one by one") << int(Dlg::PdfFilePagesId);
    }

    void everyControlHasAMnemonicAndAName()
    {
        QFETCH(int, choice);
        Dlg* d = open();
        click(d, choice);
        // The added row gives the table cells to be looked at as well, and not just its headers.
        if (choice == Dlg::PageRangeId)
            addRange(d, QStringLiteral("2"), QStringLiteral("4"));
        // Both helpers return their complaints as text: an empty list passes, and a failure prints
        // them one to a line.
        const QStringList mnemonics = MnemonicFaults(d);
        QVERIFY2(mnemonics.isEmpty(), qPrintable(mnemonics.join(u'\n')));
        const QStringList names = BadAccessibleNames(d);
        QVERIFY2(names.isEmpty(), qPrintable(names.join(u'\n')));
    }

    // A mnemonic chooses, ticks or presses as a click does; the label's takes
    // the keyboard to its page box.
    void mnemonicsAct()
    {
        Dlg* d = open();
        d->activateWindow();
        QApplication::setActiveWindow(d);
        // Mnemonics are shortcuts of the active window, so keys sent before the window is active
        // would be lost.
        QVERIFY(QTest::qWaitForWindowActive(d));
        // The focus moves as the keys act, so the target is looked up again at each press.
        const auto alt = [](Qt::Key key) {
            QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        };
        // A button pressed by its mnemonic acts a moment later, as the eye can follow.
        alt(Qt::Key_R);
        QTRY_VERIFY(control<QRadioButton>(d, Dlg::PageRangeId)->isChecked());
        // The order of the keys matters: To and Add work only after the range choice is on, and
        // the tick box only after Even Pages has replaced it.
        alt(Qt::Key_T);
        QTRY_COMPARE(QApplication::focusWidget(), control<QComboBox>(d, Dlg::ToId));
        alt(Qt::Key_A);
        QTRY_COMPARE(control<QTableWidget>(d, Dlg::RangeListId)->rowCount(), 1);
        alt(Qt::Key_E);
        QTRY_VERIFY(control<QRadioButton>(d, Dlg::EvenPagesId)->isChecked());
        alt(Qt::Key_Y);
        QTRY_VERIFY(control<QCheckBox>(d, Dlg::ApplyToAllId)->isChecked());
        alt(Qt::Key_C);
        QTRY_VERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Rejected));
    }

    void theFileLinkShowsTheFileInItsFolder()
    {
        // Set up before the click, so that it is there to record the request the click makes.
        ShellRecorder shell;
        Dlg* d = open();
        auto* link = control<QLabel>(d, Dlg::PathLinkId);
        QCOMPARE(link->text(), QStringLiteral("/docs/report.pdf"));
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(shell.shownInFolder, QStringList{"/docs/report.pdf"});
    }

    // A path of any depth leaves the dialog its own size: it is cut in the
    // middle, whole in its tooltip and for a screen reader.
    void aDeepPathIsCutInTheMiddle()
    {
        // Whole folders of 24 characters are added until the length is reached, then the file
        // name. Asking for 325 gives 5 + 14 * 24 = 341 characters and 11 more for the name, 352 in
        // all; asking for 200 gives 232.
        const auto pathOf = [](int length) {
            QString path = QStringLiteral("/docs");
            while (path.size() < length)
                path += QStringLiteral("/a folder of the archive");
            return path + QStringLiteral("/report.pdf");
        };
        const QString deep = pathOf(325);
        Dlg deepish(pathOf(200), 10);
        Dlg d(deep, 10);
        deepish.show();
        d.show();
        // Both paths are too long to be shown whole, but one is 120 characters longer. Equal
        // widths show that the path does not push the dialog wider.
        QCOMPARE(d.width(), deepish.width());
        auto* link = control<QLabel>(&d, Dlg::PathLinkId);
        QVERIFY(link->text().startsWith(QStringLiteral("/docs/a folder")));
        QVERIFY(link->text().endsWith(QStringLiteral("report.pdf")));
        // U+2026 is the ellipsis that stands for the part cut out.
        QVERIFY(link->text().contains(QChar(0x2026)));
        QCOMPARE(link->toolTip(), deep);
        QCOMPARE(link->accessibleName(), deep);
    }

    // The next dialog opens at the size the last one was given in this run.
    void opensAtTheSizeLastGiven()
    {
        QSize given;
        {
            Dlg first(QStringLiteral("/docs/report.pdf"), 10);
            first.show();
            // Larger than the size it opened with, so the next dialog cannot match it by opening
            // at its usual size.
            given = first.size() + QSize(40, 30);
            first.resize(given);
            // Cancelling is enough for the size to be kept. The block then ends, so this dialog is
            // destroyed before the next one is built.
            first.reject();
        }
        // Another file and another page count, so the size cannot come from either.
        Dlg next(QStringLiteral("/docs/other.pdf"), 3);
        next.show();
        QCOMPARE(next.size(), given);
    }

    void captionsAndTooltips()
    {
        Dlg* d = open();
        QCOMPARE(d->windowTitle(), QStringLiteral("PDF File Merge Setting"));
        const QList<std::tuple<int, QString, QString>> buttons{
            {Dlg::AddRangeId, "Add", "Add page range in the list"},
            {Dlg::RemoveRangeId, "Remove", "Remove page range from the list"},
            {Dlg::InvertId, "Invert Selection", "Invert pages selection in the list"},
            {Dlg::DeselectAllId, "Deselect All", "DeSelect pages in the list"},
            {Dlg::OkId, "OK", "OK"},
            {Dlg::CancelId, "Cancel", "Close"}};
        for (const auto& [id, text, tooltip] : buttons) {
            auto* button = control<QAbstractButton>(d, id);
            // ShownText() gives the words as the user sees them, whereas text() also holds the
            // ampersand that marks the mnemonic.
            QCOMPARE(ShownText(button), text);
            QCOMPARE(button->toolTip(), tooltip);
        }
        const QList<std::pair<int, QString>> choices{
            {Dlg::AllPagesId, "All Pages"},
            {Dlg::EvenPagesId, "Select Even Pages"},
            {Dlg::OddPagesId, "Select Odd Pages"},
            {Dlg::ApplyToAllId, "Apply this setting to all PDF file(s)"},
            {Dlg::PageRangeId, "Select Page Range"},
            {Dlg::PdfFilePagesId, "Select PDF File Pages"}};
        for (const auto& [id, text] : choices)
            QCOMPARE(ShownText(control<QAbstractButton>(d, id)), text);
        // These labels are looked for by their words among all labels of the dialog, so others,
        // such as the one with the path, do no harm.
        QStringList labels;
        for (QLabel* label : d->findChildren<QLabel*>())
            labels << ShownText(label);
        for (const char* label : {"Selected PDF file:", "From:", "To:"})
            QVERIFY2(labels.contains(QLatin1String(label)), label);
        auto* table = control<QTableWidget>(d, Dlg::RangeListId);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("From Page"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("To Page"));
    }
};

// Makes the QApplication that widgets need. The moc output is included below because the class
// with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestSettingsDialog)
#include "test_settingsdialog.moc"
