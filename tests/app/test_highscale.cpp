// Runs with the screen scaled twice (QT_SCALE_FACTOR=2), which leaves the
// offscreen screen 400 by 300 logical pixels: smaller than a page.
#include "app/aboutdialog.h"
#include "app/startpage.h"
#include "inspect/passworddialog.h"
#include "kit/artwork.h"
#include "kit/style.h"
#include "merge/mergelistpage.h"
#include "split/splitsourcepage.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

using MakeWindow = std::function<std::unique_ptr<QWidget>(CVelumarcProjDlg* start)>;
// The metatype registration lets a factory function travel through the test table, since addColumn
// and QFETCH pass values by their registered type.
Q_DECLARE_METATYPE(MakeWindow)

class TestHighScale : public QObject
{
    Q_OBJECT

private slots:
    // When a check here fails, Qt Test runs none of the tests below, so they do not give results
    // for the wrong scale or for a roomy screen.
    void initTestCase()
    {
        ApplyVisualStyle(*qobject_cast<QApplication*>(qApp));
        QCOMPARE(QApplication::primaryScreen()->devicePixelRatio(), 2.0);
        const QSize area = QApplication::primaryScreen()->availableGeometry().size();
        // One short side is enough. At 400 by 300, 400 is below 660 and 300 is below 490.
        QVERIFY2(area.width() < 660 || area.height() < 490, "the screen holds a page anyway");
    }

    void windowsStayOnTheScreen_data()
    {
        QTest::addColumn<MakeWindow>("make");
        // This row makes no window of its own: the null pointer tells the test to show the start
        // page it has built anyway.
        QTest::newRow("start page")
            << MakeWindow([](CVelumarcProjDlg*) -> std::unique_ptr<QWidget> { return nullptr; });
        QTest::newRow("split source page") << MakeWindow([](CVelumarcProjDlg* start) {
            return std::unique_ptr<QWidget>(
                std::make_unique<CTamberSelectPDFFileToSplitDlg>(start));
        });
        QTest::newRow("merge list page") << MakeWindow([](CVelumarcProjDlg* start) {
            return std::unique_ptr<QWidget>(std::make_unique<CTamberPDFMergeFilesDlg1>(start));
        });
        QTest::newRow("About box") << MakeWindow([](CVelumarcProjDlg*) {
            return std::unique_ptr<QWidget>(std::make_unique<CTamberAboutDlg>());
        });
        QTest::newRow("password prompt") << MakeWindow([](CVelumarcProjDlg*) {
            auto prompt = std::make_unique<CTamberPDFFilePasswordDlg>();
            // A path this long would widen the prompt if its full length counted towards the
            // window's width.
            prompt->setFilePath(QStringLiteral("/a/folder/with/a/rather/long/name/to/show/in/"
                                               "the/prompt/where/it/is/a/link/report.pdf"));
            return std::unique_ptr<QWidget>(std::move(prompt));
        });
    }

    void windowsStayOnTheScreen()
    {
        QFETCH(MakeWindow, make);
        // The start page is declared before the other window, so it is destroyed after it. The
        // pages are built with a pointer to it.
        CVelumarcProjDlg start;
        std::unique_ptr<QWidget> other = make(&start);
        QWidget* window = other ? other.get() : &start;
        // From 150,100 a screen of 400 by 300 leaves 250 by 200 pixels, so the window has to be
        // moved or shrunk to pass.
        window->move(150, 100); // placed where it would run off
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect area = window->screen()->availableGeometry();
        // The frame counts as part of the window here, while the failure message gives the
        // position and the size without the frame.
        QVERIFY2(area.contains(window->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                        .arg(window->x())
                                                                        .arg(window->y())
                                                                        .arg(window->width())
                                                                        .arg(window->height())));
    }

    void bannerIsDrawnForTheScreenScale()
    {
        CVelumarcProjDlg start;
        start.show();
        QVERIFY(QTest::qWaitForWindowExposed(&start));
        QWidget* banner = start.findChild<QWidget*>(QString::number(Artwork::Banner));
        QVERIFY(banner);
        QCOMPARE(banner->devicePixelRatioF(), 2.0);

        // Left of the title-bar buttons, the banner on screen is the banner
        // drawn at twice the resolution, not a picture of half as many pixels
        // blown up.
        const QRect left(0, 0, banner->width() / 2, banner->height());
        // The pixmap has twice the pixels each way and a ratio of 2, so the painter below still
        // works in logical coordinates.
        QPixmap sharp(left.size() * 2);
        sharp.setDevicePixelRatio(2.0);
        {
            QPainter painter(&sharp);
            // The whole banner's rectangle is passed although the pixmap holds the left half. The
            // rest is clipped, and the left half keeps the layout it has on screen.
            Artwork::paint(painter, Artwork::Banner, banner->rect());
        }
        // Both pictures are brought to one pixel format, because images of different formats
        // compare as different even when they look alike.
        const QImage shown = banner->grab(left).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), sharp.size());
        QVERIFY(shown == sharp.toImage().convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(TestHighScale)
#include "test_highscale.moc"
