/*
 * Opens the merge settings dialog on generated PDFs and checks its page list: how pages are drawn
 * and turned, what clicks, keys and the wheel do, and how the picture cache keeps to its limit.
 * Drawing goes on in the background, so a test opens the dialog, waits for a state or a signal
 * while the event loop runs, and then looks at pixels. Two PDFs written once serve the whole run,
 * while the dialog is made anew for each test. Rows count from 0 and page numbers from 1, and the
 * checks move between the two.
 */
#include "markedpages.h"
#include "merge/mergeitem.h"
#include "merge/settingsdialog.h"
#include "pdffixtures.h"
#include "testfiles.h"
#include "testsupport.h"
#include "thumbnails/pagepreview.h"
#include "thumbnails/pagethumbnaillist.h"
#include "widgetdriver.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using Dlg = CTamberMergeFileSettingsDlg;

namespace
{

constexpr int DrawTimeout = 20000; // ms; the sanitizers slow poppler down a lot

PageThumbnailList* pageList(QWidget* dialog)
{
    return qobject_cast<PageThumbnailList*>(control(dialog, Dlg::PageListId));
}

// The mean grey of the picture's corner, an eighth of its width and height.
int cornerGrey(const QImage& picture, PageCorner corner)
{
    // At least one pixel each way, or a picture under 8 pixels would lead to a division by zero
    // below. For a picture of 80 by 120 the corner is 10 by 15, and the bottom right one starts at
    // x 70 and y 105.
    const int width = std::max(1, picture.width() / 8);
    const int height = std::max(1, picture.height() / 8);
    const bool left = corner == PageCorner::TopLeft || corner == PageCorner::BottomLeft;
    const bool top = corner == PageCorner::TopLeft || corner == PageCorner::TopRight;
    const int x0 = left ? 0 : picture.width() - width;
    const int y0 = top ? 0 : picture.height() - height;
    qint64 sum = 0;
    for (int y = y0; y < y0 + height; ++y)
        for (int x = x0; x < x0 + width; ++x)
            sum += qGray(picture.pixel(x, y));
    return int(sum / (qint64(width) * height));
}

// How many pixels of the picture are darker than the paper.
int inkedPixels(const QImage& picture)
{
    // A grey of 160 or more counts as paper, so the faint edges of smoothed letters are left out.
    // A null picture has no rows and gives 0.
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            inked += qGray(picture.pixel(x, y)) < 160;
    return inked;
}

// The picture of row once it is drawn, scrolled into view first.
QImage drawnPicture(PageThumbnailList* list, int row)
{
    // Pages far from the view are not drawn, so without the scroll the wait would run out. A null
    // image means that the page was not drawn within DrawTimeout.
    list->scrollTo(list->model()->index(row, 0));
    if (!QTest::qWaitFor([&] { return !list->picture(row).isNull(); }, DrawTimeout))
        return {};
    return list->picture(row);
}

// The middle of row's cell in the viewport's coordinates. The scroll comes first because
// visualRect depends on it, so the point holds only until the list scrolls again.
QPoint pageCentre(PageThumbnailList* list, int row)
{
    list->scrollTo(list->model()->index(row, 0));
    return list->visualRect(list->model()->index(row, 0)).center();
}

// Gives page numbers, not rows: rows 1 and 3 come out as 2 and 4. The marks follow the current
// choice and can differ from the ticks in pages().
QList<int> markedRows(PageThumbnailList* list)
{
    QList<int> rows;
    for (int row = 0; row < list->count(); ++row)
        if (list->marked(row))
            rows << row + 1;
    return rows;
}

// A double click as the window system brings it: a click, a second press
// with the double click, and its release.
void doubleClick(QWidget* viewport, const QPoint& at)
{
    // On an enabled list the first click turns the tick over by itself, so the list has to put it
    // back when the double click follows.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

// angle is in eighths of a degree, 120 to a notch of a common wheel, and negative scrolls down.
// The event is delivered before the call returns, so its effect can be checked at once.
void sendWheel(QWidget* viewport, const QPoint& at, int angle, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

} // namespace

// init and cleanup run around each test and each data row, so no dialog, message or remembered
// size passes from one to the next. The two PDFs of initTestCase are shared, and the tests read
// them without changing them.
class TestPagePictures : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString marked;   // 12 marked pages, turned in every way
    QString document; // 400 pages of text and charts
    ScriptedMessages* messages = nullptr;
    // Owns the dialog. The list pointers the tests hold point into it and dangle once it is reset
    // or open replaces it.
    std::unique_ptr<Dlg> dialog;

    // Page n is turned by entry (n - 1) % 5, so page 5 is turned by 90 degrees, page 6 by 0 and
    // page 12 by 90.
    const std::vector<int> rotations{0, 90, 180, 270, 90};

    // Opens the dialog without waiting for pictures. pictured is the path and password to draw
    // from; when its path is empty, file itself is drawn with no password. pageCount is what the
    // dialog is told, not what the file holds.
    Dlg* open(const QString& file, int pageCount, const PageFile& pictured = PageFile{})
    {
        dialog = std::make_unique<Dlg>(file, pageCount,
                                       pictured.path.isEmpty() ? PageFile{file, {}} : pictured);
        dialog->show();
        return dialog.get();
    }

    // The dialog for file with its pages shown as pictures, or a failure.
    PageThumbnailList* openWithPictures(const QString& file, int pageCount,
                                        const PageFile& pictured = PageFile{})
    {
        Dlg* d = open(file, pageCount, pictured);
        PageThumbnailList* list = pageList(d);
        // Pictures replace the plain numbers only once the file has been opened in the background.
        // Pages may still be blank after this wait, so tests that need pixels wait again.
        if (!list || !QTest::qWaitFor([list] { return list->showsPictures(); }, DrawTimeout))
            return nullptr;
        return list;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        marked = dir.filePath(QStringLiteral("marked.pdf"));
        WriteMarkedPagesPdf(marked, 12, rotations);
        document = dir.filePath(QStringLiteral("report.pdf"));
        WriteSampleDocumentPdf(document, 400);
        // Checked here because a failure in initTestCase skips the tests, instead of letting each
        // wait out its timeout on a missing file.
        QVERIFY(QFileInfo(marked).size() > 0 && QFileInfo(document).size() > 0);
    }

    void init()
    {
        messages = new ScriptedMessages;
        // Each test opens the dialog at its own size, whatever the last one was given.
        CTamberMergeFileSettingsDlg::forgetLastSize();
    }

    void cleanup()
    {
        // The dialog goes while messages still stands, so a message raised as it is torn down is
        // counted too.
        dialog.reset();
        QVERIFY(messages->texts().isEmpty());
        delete messages;
    }

    void theFirstPagesStartTheListWhateverItsWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        for (const int width : {90, 140, 141, 142, 160, 280, 283, 420, 700})
            QTest::addRow("%d wide", width) << width << 300;
        QTest::newRow("lower than a page") << 160 << 60;
    }

    void theFirstPagesStartTheListWhateverItsWidth()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        PageThumbnailList* list = openWithPictures(document, 400);
        QVERIFY(list);
        list->setFixedSize(width, height);
        QVERIFY(QTest::qWaitFor([list] { return list->picturesInViewDrawn(); }, DrawTimeout));
        QCOMPARE(list->rowsInView().first, 0);
        QCOMPARE(list->visualRect(list->model()->index(0, 0)).top(), 0);
        // The rows are full: as many pages in each as fit.
        const int perRow = std::max(1, (list->viewport()->width() - 1) / list->gridSize().width());
        // With a viewport 283 wide and a grid 141 wide, (283 - 1) / 141 gives 2: rows 0 and 1
        // share the top line and row 2 starts the next. A viewport narrower than one cell still
        // counts as one page per line.
        QCOMPARE(list->visualRect(list->model()->index(perRow - 1, 0)).top(), 0);
        QVERIFY(list->visualRect(list->model()->index(perRow, 0)).top() > 0);
        QVERIFY(list->visualRect(list->model()->index(perRow - 1, 0)).right() <
                list->viewport()->width());
    }

    void everyPageShowsItsMarkedCornerTurnedAsTheFileTurnsIt()
    {
        PageThumbnailList* list = openWithPictures(marked, 12);
        QVERIFY(list);
        QCOMPARE(list->pictureHeight(), PageThumbnailList::DefaultPictureHeight);
        for (int row = 0; row < 12; ++row) {
            // The five rotations repeat over twelve pages: row 7 takes entry 2, which is 180.
            // Turns by 90 and 270 swap width and height, and rotation % 180 is nonzero just for
            // them.
            const int rotation = rotations[std::size_t(row) % rotations.size()];
            const bool turnedSideways = rotation % 180 != 0;
            // The shape is known before the picture: the blank page has it too.
            const QSize shown = list->pageSizeShown(row);
            QCOMPARE(shown.width() > shown.height(), turnedSideways);
            QCOMPARE(std::max(shown.width(), shown.height()) >= 100, true);

            const QImage picture = drawnPicture(list, row);
            QVERIFY2(!picture.isNull(), qPrintable(QStringLiteral("page %1").arg(row + 1)));
            QCOMPARE(picture.width() > picture.height(), turnedSideways);
            // Drawn for the screen's scale, a pixel of the screen per pixel of the picture.
            const QSizeF onScreen = QSizeF(shown) * list->devicePixelRatioF();
            // One pixel either way allows for rounding: at a scale of 1.5 a page shown 85 wide may
            // come as 127 or 128.
            QVERIFY2(
                qAbs(picture.width() - onScreen.width()) <= 1 &&
                    qAbs(picture.height() - onScreen.height()) <= 1,
                qPrintable(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height())));
            // The mark turns with the page: page 5 has it top left as stored, and 90 degrees
            // clockwise brings it top right. Just one corner may be dark, so a page left unturned
            // when it should turn fails.
            const PageCorner dark = ShownCorner(MarkedCorner(row + 1), rotation);
            for (const PageCorner corner : {PageCorner::TopLeft, PageCorner::TopRight,
                                            PageCorner::BottomRight, PageCorner::BottomLeft}) {
                // Under 60 is the mark and over 200 is paper; anything between fails whichever
                // corner it is.
                const int grey = cornerGrey(picture, corner);
                if (corner == dark)
                    QVERIFY2(grey < 60, qPrintable(QStringLiteral("page %1 corner %2: %3")
                                                       .arg(row + 1)
                                                       .arg(int(corner))
                                                       .arg(grey)));
                else
                    QVERIFY2(grey > 200, qPrintable(QStringLiteral("page %1 corner %2: %3")
                                                        .arg(row + 1)
                                                        .arg(int(corner))
                                                        .arg(grey)));
            }
        }
    }

    void aProtectedFileIsDrawnWithTheRowsPassword_data() { AddProtectionRows(); }

    void aProtectedFileIsDrawnWithTheRowsPassword()
    {
        QFETCH(FixtureProtection, protection);
        const QString file =
            WriteProtectedFixture(dir.path(), protection, QStringLiteral("s3cret"));
        MergeItem row{file, 1000, 3, PasswordState::user(QStringLiteral("s3cret")), {}};
        PageThumbnailList* list = openWithPictures(file, 3, PicturedFile(row));
        QVERIFY(list);
        QVERIFY(inkedPixels(drawnPicture(list, 2)) > 20); // "Page 3" is drawn
    }

    void aFileWithAnOwnerPasswordOnlyIsDrawnAsItIs()
    {
        const QString file = WriteProtectedFixture(dir.path(), FixtureProtection::Aes256, {});
        // An owner password limits what may be done with a file but is not needed to open it, so
        // PicturedFile gives no password and the page still comes out with ink.
        MergeItem row{file, 1000, 3, PasswordState::ownerOnly(), {}};
        QCOMPARE(PicturedFile(row).password, QString());
        PageThumbnailList* list = openWithPictures(file, 3, PicturedFile(row));
        QVERIFY(list);
        QVERIFY(inkedPixels(drawnPicture(list, 0)) > 20);
    }

    void theWorkingCopyIsDrawnWhileItIsThere()
    {
        // The user's file is no PDF poppler reads; its rebuilt copy is.
        const QString broken = dir.filePath(QStringLiteral("broken.pdf"));
        MakeFile(broken, "%PDF-1.4\nnothing here\n");
        const QString copy = dir.filePath(QStringLiteral("copy.pdf"));
        QVERIFY(QFile::copy(marked, copy));
        MergeItem row{broken, 1000, 12, PasswordState::none(), {}, copy};
        QCOMPARE(PicturedFile(row).path, copy);
        PageThumbnailList* list = openWithPictures(broken, 12, PicturedFile(row));
        QVERIFY(list);
        QVERIFY(cornerGrey(drawnPicture(list, 0), PageCorner::TopLeft) < 60);
        // The dialog goes first, so that nothing of it still reads the copy when it is removed;
        // some systems refuse to remove an open file.
        dialog.reset();

        // Once the work folder is emptied the file itself is read.
        QVERIFY(QFile::remove(copy));
        QCOMPARE(PicturedFile(row).path, broken);
        // The row still names the copy, but the copy is gone, so the path falls back to the user's
        // file and the row's password comes with it.
        MergeItem locked{broken, 1000, 12, PasswordState::user(QStringLiteral("pw")), {}, copy};
        QCOMPARE(PicturedFile(locked).path, broken);
        QCOMPARE(PicturedFile(locked).password, QStringLiteral("pw"));
    }

    void aFileThatCannotBeDrawnStaysAListOfNumbers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("text") << "text";
        QTest::newRow("missing") << "missing";
        QTest::newRow("wrong password") << "password";
        QTest::newRow("other page count") << "count";
    }

    void aFileThatCannotBeDrawnStaysAListOfNumbers()
    {
        QFETCH(QString, kind);
        QString file = dir.filePath(QStringLiteral("plain.txt.pdf"));
        QString password;
        int pageCount = 12;
        if (kind == QLatin1String("text")) {
            MakeFile(file, "just some text\n");
        } else if (kind == QLatin1String("missing")) {
            file = dir.filePath(QStringLiteral("gone.pdf"));
        } else if (kind == QLatin1String("password")) {
            file = WriteProtectedFixture(dir.path(), FixtureProtection::Aes128,
                                         QStringLiteral("right"), 12);
            password = QStringLiteral("wrong");
        } else {
            // The file can be read, but its 12 pages do not match the 11 the dialog is told.
            file = marked;
            pageCount = 11;
        }
        Dlg* d = open(file, pageCount, PageFile{file, password});
        PageThumbnailList* list = pageList(d);
        QSignalSpy unavailable(list, &PageThumbnailList::picturesUnavailable);
        QVERIFY(unavailable.wait(DrawTimeout));
        QVERIFY(!list->showsPictures());
        QCOMPARE(list->flow(), QListView::TopToBottom);
        QCOMPARE(list->count(), pageCount);
        QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("1"));
        // It works as before: Space ticks the current page.
        click(d, Dlg::PdfFilePagesId);
        list->setFocus();
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Space);
        // Every page starts ticked, so Space unticks row 1. Where pictures are shown the same key
        // opens the large page instead, hence the check that there is none.
        QVERIFY(!list->pages()->ticked(1));
        QVERIFY(!list->largePage());
    }

    void aClickTogglesATickAndTheChoiceIsTakenAsBefore()
    {
        PageThumbnailList* list = openWithPictures(marked, 12);
        QVERIFY(list);
        // The list is closed to clicks until pages are picked one by one.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, pageCentre(list, 1));
        QVERIFY(list->pages()->ticked(1));
        click(dialog.get(), Dlg::PdfFilePagesId);
        click(dialog.get(), Dlg::DeselectAllId);
        // Row 1 is clicked three times and ends ticked, rows 3 and 6 once each. Row 1 is clicked
        // last and stays current, so Ctrl+Space below unticks page 2 and leaves 4 and 7.
        for (const int row : {3, 1, 6, 1, 1})
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, pageCentre(list, row));
        QCOMPARE(markedRows(list), (QList<int>{2, 4, 7}));
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier); // the current page, 2
        QCOMPARE(markedRows(list), (QList<int>{4, 7}));
        click(dialog.get(), Dlg::OkId);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->settings().selection, PageSelection::pageList({4, 7}));
    }

    void aDoubleClickOrSpaceShowsThePageLarge()
    {
        PageThumbnailList* list = openWithPictures(marked, 12);
        QVERIFY(list);
        click(dialog.get(), Dlg::PdfFilePagesId);
        doubleClick(list->viewport(), pageCentre(list, 4));
        QVERIFY(list->largePage());
        QVERIFY(list->pages()->ticked(4)); // the tick stays as it was
        // A QPointer turns null when the preview is deleted, so the waits below can tell a preview
        // that is gone from one merely hidden.
        QPointer<PagePreview> large = list->largePage();
        QCOMPARE(large->objectName(), QStringLiteral("1116"));
        QCOMPARE(large->pageNumber(), 5);
        QVERIFY(large->isVisible());
        // The preview opens before its large picture is drawn, so its pixels are read only after
        // this wait.
        QVERIFY(QTest::qWaitFor([&] { return large->showsLargePicture(); }, DrawTimeout));
        // Page 5 is turned by 90 degrees: its mark, top left as stored, shows top right.
        const QImage picture = large->picture();
        QVERIFY(picture.width() > list->picture(4).width() * 2);
        QVERIFY(cornerGrey(picture, PageCorner::TopRight) < 60);
        QVERIFY(cornerGrey(picture, PageCorner::TopLeft) > 200);
        QTest::keyClick(large, Qt::Key_Escape);
        QTRY_VERIFY(!large);

        // Space on the current page, and a click closes it.
        list->setFocus();
        list->setCurrentRow(7);
        QTest::keyClick(list, Qt::Key_Space);
        large = list->largePage();
        QVERIFY(large && large->pageNumber() == 8);
        QVERIFY(list->pages()->ticked(7));
        QTest::mouseClick(large, Qt::LeftButton);
        QTRY_VERIFY(!large);
    }

    // The page numbers under the pictures and the large page's "Page N of
    // M" are written in the window's locale, the English ones unchanged.
    void pageNumbersFollowTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt);
    }

    void pageNumbersFollowTheLocale()
    {
        QFETCH(QLocale, locale);
        // Set before the dialog is made, so that its texts are written in this locale from the
        // start.
        const ShownLocale shown(locale);
        PageThumbnailList* list = openWithPictures(marked, 12);
        QVERIFY(list);
        for (const int row : {0, 4, 11})
            QCOMPARE(list->pages()->index(row).data(Qt::DisplayRole).toString(),
                     locale.toString(row + 1));
        click(dialog.get(), Dlg::PdfFilePagesId);
        list->setFocus();
        list->setCurrentRow(10);
        QTest::keyClick(list, Qt::Key_Space);
        QPointer<PagePreview> large = list->largePage();
        QVERIFY(large);
        const QString caption =
            QStringLiteral("Page %1 of %2").arg(locale.toString(11), locale.toString(12));
        QCOMPARE(large->windowTitle(), caption);
        QCOMPARE(large->accessibleName(), caption);
        QTest::keyClick(large, Qt::Key_Escape);
        QTRY_VERIFY(!large);
    }

    void ctrlAndTheWheelMakeThePicturesLargerOrSmaller()
    {
        PageThumbnailList* list = openWithPictures(document, 400);
        QVERIFY(list);
        QVERIFY(QTest::qWaitFor([list] { return list->picturesInViewDrawn(); }, DrawTimeout));
        const QSize before = list->picture(0).size();
        const QPoint at = pageCentre(list, 0);
        // Two notches at once: 120 becomes 150, then 187.5, rounded to 188. One notch back divides
        // by 1.25, and 150.4 becomes 150.
        sendWheel(list->viewport(), at, 240, Qt::ControlModifier);
        QCOMPARE(list->pictureHeight(), 188); // 120 * 1.25 * 1.25
        QCOMPARE(list->verticalScrollBar()->value(), 0);
        QVERIFY(QTest::qWaitFor([list] { return list->picturesInViewDrawn(); }, DrawTimeout));
        QVERIFY(list->picture(0).height() > before.height() * 3 / 2);
        sendWheel(list->viewport(), at, -120, Qt::ControlModifier);
        QCOMPARE(list->pictureHeight(), 150);
        // Without Ctrl the wheel scrolls.
        sendWheel(list->viewport(), at, -120, Qt::NoModifier);
        QCOMPARE(list->pictureHeight(), 150);
        QVERIFY(list->verticalScrollBar()->value() > 0);
    }

    void underOtherChoicesThePicturesStillScrollAndShowLarge()
    {
        PageThumbnailList* list = openWithPictures(document, 400);
        QVERIFY(list);
        click(dialog.get(), Dlg::EvenPagesId);
        // Ticks cannot be changed under this choice, so the list is disabled. The wheel and the
        // double click must work all the same, while a single click changes nothing.
        QVERIFY(!list->isEnabled());
        QVERIFY(QTest::qWaitFor([list] { return list->picturesInViewDrawn(); }, DrawTimeout));
        const QPoint at = list->visualRect(list->model()->index(0, 0)).center();
        sendWheel(list->viewport(), at, -360, Qt::NoModifier);
        QVERIFY(list->verticalScrollBar()->value() > 0);
        QVERIFY(QTest::qWaitFor([list] { return list->picturesInViewDrawn(); }, DrawTimeout));
        const int row = list->rowsInView().first + 1;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
        // pages() holds the user's own ticks, all on from the start, and not the even pages the
        // choice marks, so this row is ticked whether its number is even or odd.
        QVERIFY(list->pages()->ticked(row));
        doubleClick(list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
        QVERIFY(list->largePage() && list->largePage()->pageNumber() == row + 1);
        QVERIFY(list->pages()->ticked(row));
        list->largePage()->close();
    }

    void thePicturesMarkThePagesTheChoiceTakes()
    {
        Dlg* d = open(marked, 12);
        PageThumbnailList* list = pageList(d);
        // No wait for pictures: the marks follow the choice even before the pages are drawn.
        QCOMPARE(markedRows(list).size(), 12);
        click(d, Dlg::EvenPagesId);
        QCOMPARE(markedRows(list), (QList<int>{2, 4, 6, 8, 10, 12}));
        click(d, Dlg::OddPagesId);
        QCOMPARE(markedRows(list), (QList<int>{1, 3, 5, 7, 9, 11}));
        click(d, Dlg::PageRangeId);
        QVERIFY(markedRows(list).isEmpty());
        const auto addRange = [d](const char* from, const char* to) {
            auto* fromBox = control<QComboBox>(d, Dlg::FromId);
            auto* toBox = control<QComboBox>(d, Dlg::ToId);
            fromBox->setCurrentIndex(fromBox->findText(QString::fromLatin1(from)));
            toBox->setCurrentIndex(toBox->findText(QString::fromLatin1(to)));
            click(d, Dlg::AddRangeId);
        };
        addRange("1", "3");
        // A range given backwards takes the pages between its ends, so 9 to 7 marks 7, 8 and 9. It
        // adds to the first range and does not replace it.
        addRange("9", "7");
        QCOMPARE(markedRows(list), (QList<int>{1, 2, 3, 7, 8, 9}));
        QVERIFY(!list->isEnabled());
        // The other choices left the ticks alone, so going back finds all 12. Unticking row 0 then
        // makes page 2 the first one marked.
        click(d, Dlg::PdfFilePagesId);
        QCOMPARE(markedRows(list).size(), 12);
        list->pages()->setTicked(0, false);
        QCOMPARE(markedRows(list).first(), 2);
    }

    void onlyPagesComingIntoViewAreDrawn()
    {
        PageThumbnailList* list = openWithPictures(document, 400);
        QVERIFY(list);
        QVERIFY(QTest::qWaitFor([list] { return list->picturesInViewDrawn(); }, DrawTimeout));
        const auto [first, last] = list->rowsInView();
        QCOMPARE(first, 0);
        QVERIFY2(last > 0 && last < 60, qPrintable(QString::number(last)));
        // Time for the pages ahead to be drawn, so that drawing too many would show. With rows 0
        // to 11 in view, row 36 and later must still be blank.
        QTest::qWait(300);
        // A screenful ahead may be drawn; nothing further.
        for (int row = 3 * (last + 1); row < 400; ++row)
            QVERIFY2(list->picture(row).isNull(), qPrintable(QString::number(row)));
        // The jump passes over the middle, so row 200 was at no time in view and must not be drawn
        // on the way.
        list->scrollToBottom();
        QVERIFY(QTest::qWaitFor([list] { return list->picturesInViewDrawn(); }, DrawTimeout));
        QVERIFY(!list->picture(399).isNull());
        QVERIFY(list->picture(200).isNull());
        // Those drawn before are kept.
        QVERIFY(!list->picture(0).isNull());
    }

    void thePicturesKeptStayUnderTheirCap()
    {
        PageThumbnailList* list = openWithPictures(document, 400);
        QVERIFY(list);
        QVERIFY(QTest::qWaitFor([list] { return list->picturesInViewDrawn(); }, DrawTimeout));
        const qint64 screenful = list->keptPictureBytes();
        QVERIFY(screenful > 0);
        // Room for what is in view and a little more: the pages ahead and
        // behind, drawn too, compete for the rest.
        const qint64 cap = screenful * 2;
        list->setPictureCacheLimit(cap);
        QScrollBar* bar = list->verticalScrollBar();
        qint64 most = 0;
        for (int step = 0; step <= 10; ++step) {
            bar->setValue(bar->maximum() * step / 10);
            QVERIFY(QTest::qWaitFor([list] { return list->picturesInViewDrawn(); }, DrawTimeout));
            // The pages drawn ahead and behind never push out those in view.
            QSignalSpy drawn(list, &PageThumbnailList::pictureDrawn);
            // Waits until no picture has come for 400 ms, so the pages ahead and behind have had
            // their chance to push others out before the view is checked again.
            while (drawn.wait(400))
                ;
            QVERIFY(list->picturesInViewDrawn());
            most = std::max(most, list->keptPictureBytes());
        }
        QVERIFY2(most <= cap, qPrintable(QStringLiteral("%1 > %2").arg(most).arg(cap)));
        QVERIFY(list->picture(0).isNull()); // the first ones went
    }

    // A cache just large enough for the pictures in view, then for one more:
    // the pages drawn ahead take only the room left beside those in view,
    // and never push them out. Nothing of the cache is looked at while the
    // pictures come, since a look counts as a use.
    void aFullCacheKeepsThePicturesInView_data()
    {
        QTest::addColumn<int>("roomBeyondKb"); // beyond the pictures in view; -1: one short of one
        QTest::addColumn<int>("keptBeyond");   // pictures out of view kept
        QTest::newRow("room for those in view alone") << 0 << 0;
        QTest::newRow("a kilobyte short of one more") << -1 << 0;
        QTest::newRow("room for one more") << 1 << 1;
    }

    void aFullCacheKeepsThePicturesInView()
    {
        QFETCH(int, roomBeyondKb);
        QFETCH(int, keptBeyond);
        // The cost in whole kilobytes: 56400 bytes cost 55, and a picture under 1024 bytes costs
        // 1, not 0. The sums below hold only if the cache rounds in the same way.
        const auto costKb = [](const QImage& picture) {
            return std::max<qint64>(1, picture.sizeInBytes() / 1024);
        };
        // What the pictures in view and one ahead take, with the usual cache.
        PageThumbnailList* list = openWithPictures(document, 400);
        QVERIFY(list);
        QVERIFY(QTest::qWaitFor([list] { return list->picturesInViewDrawn(); }, DrawTimeout));
        const auto [first, last] = list->rowsInView();
        QVERIFY(first == 0 && last > 0);
        qint64 inViewKb = 0;
        for (int row = first; row <= last; ++row)
            inViewKb += costKb(list->picture(row));
        // The page after the last in view is drawn ahead of need, which gives the cost of one
        // picture more.
        QVERIFY(QTest::qWaitFor([&] { return !list->picture(last + 1).isNull(); }, DrawTimeout));
        const qint64 aheadKb = costKb(list->picture(last + 1));
        dialog.reset();

        // The same dialog again, its cache capped before any picture comes.
        Dlg* d = open(document, 400);
        list = pageList(d);
        QVERIFY(list);
        // If the pictures in view take 600 kB and the next one 55, the limit is 600 for 0, 654 for
        // -1 and 655 for 1. Only the last has room for one more.
        const qint64 capKb = inViewKb + (roomBeyondKb < 0 ? aheadKb - 1 : roomBeyondKb * aheadKb);
        list->setPictureCacheLimit(capKb * 1024);
        QSignalSpy drawn(list, &PageThumbnailList::pictureDrawn);
        const int inView = last - first + 1;
        // Pictures given no room say nothing: the pages ahead, drawn right
        // after those in view, are done once none has come for a while.
        QVERIFY(QTest::qWaitFor([&] { return drawn.count() >= inView; }, DrawTimeout));
        while (drawn.wait(1500)) {
        }
        // The costs were summed for these rows, so the second dialog must show the same ones.
        QCOMPARE(list->rowsInView(), std::make_pair(first, last));
        for (int row = first; row <= last; ++row)
            QVERIFY2(!list->picture(row).isNull(), qPrintable(QString::number(row)));
        int beyond = 0;
        for (int row = last + 1; row < list->count(); ++row)
            beyond += !list->picture(row).isNull();
        QCOMPARE(beyond, keptBeyond);
        QCOMPARE(list->keptPictureBytes(), (inViewKb + keptBeyond * aheadKb) * 1024);
    }

    void theDialogGrowsAndThePageListTakesTheRoom()
    {
        Dlg* d = open(marked, 12);
        QVERIFY(QTest::qWaitForWindowExposed(d));
        auto* grip = control<QSizeGrip>(d, Dlg::SizeGripId);
        QVERIFY(grip && grip->isVisible());
        PageThumbnailList* list = pageList(d);
        const QSize usual = d->size();
        const QSize listBefore = list->size();
        d->resize(usual + QSize(240, 160));
        QTRY_COMPARE(d->size(), usual + QSize(240, 160));
        // Most of the 240 by 160 gained must go to the list; at most 40 and 20 may go elsewhere.
        QVERIFY(list->width() >= listBefore.width() + 200);
        QVERIFY(list->height() >= listBefore.height() + 140);
    }
};

// Supplies a main with a QApplication, which widgets need. The .moc file is included because the
// class with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestPagePictures)
#include "test_pagepictures.moc"
