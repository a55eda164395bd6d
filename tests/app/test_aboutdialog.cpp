/*
 * Tests the about dialog: its object name and tooltips, the addresses its links open, the colours
 * of a link's tooltip, and whether its texts fit at several font sizes. The visual style is
 * applied once before the first test, and each test then builds a dialog of its own. The helpers
 * find the tooltip window, pick the main colour of a picture, and change the application font for
 * the length of a scope.
 */
#include "app/aboutdialog.h"
#include "common/settings.h"
#include "kit/linklabel.h"
#include "kit/style.h"
#include "shellrecorder.h"
#include "testsupport.h"
#include "widgetdriver.h"

#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

namespace
{

// Qt's tooltip window is of a private class, so it can only be recognised by its class name. Null
// while none is visible, which lets a test poll until one appears.
QWidget* shownToolTip()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible())
            return window;
    }
    return nullptr;
}

// The colour most of the picture has.
QColor ground(const QImage& image)
{
    QMap<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    // Zero is only a start value: value() gives 0 for a colour not counted, so the first colour
    // found replaces it. With one black and three white pixels, black is taken first (1 > 0), then
    // white (3 > 1). An empty picture ends as black and fails the lightness check.
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(most))
            most = it.key();
    return QColor::fromRgb(most);
}

// The application font at a size, for as long as it lives.
class FontSize
{
public:
    explicit FontSize(qreal points) : m_previous(QApplication::font())
    {
        QFont font = m_previous;
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    // Runs also when a failed check returns early from the test, so the larger font does not leak
    // into later tests.
    ~FontSize() { QApplication::setFont(m_previous); }

private:
    QFont m_previous;
};

} // namespace

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyVisualStyle(*qobject_cast<QApplication*>(qApp)); }

    void namedByItsTemplateAndIds()
    {
        CTamberAboutDlg about;
        QCOMPARE(about.objectName(), QStringLiteral("100"));
        QCOMPARE(control<QLabel>(&about, CTamberAboutDlg::VersionId)->text(),
                 CTamberAboutDlg::versionText());
        QCOMPARE(control<QPushButton>(&about, CTamberAboutDlg::OkId)->toolTip(),
                 QStringLiteral("OK"));
        QCOMPARE(control<QToolButton>(&about, CTamberAboutDlg::TitleCloseId)->toolTip(),
                 QStringLiteral("Close"));
        QCOMPARE(control<LinkLabel>(&about, CTamberAboutDlg::WebSiteId)->toolTip(),
                 Settings::CompanyWebSite);
        QCOMPARE(control<LinkLabel>(&about, CTamberAboutDlg::SupportMailId)->toolTip(),
                 QStringLiteral("mailto:") + Settings::SupportEmail);
        QCOMPARE(control<LinkLabel>(&about, CTamberAboutDlg::SalesMailId)->toolTip(),
                 QStringLiteral("mailto:") + Settings::SalesEmail);
    }

    // Each link opens what it shows: the company's site, mail to support,
    // mail to sales.
    void linksOpenWhatTheyShow()
    {
        // Has to exist before the first click, since its list is what the test compares.
        ShellRecorder shell;
        CTamberAboutDlg about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        for (const int id : {CTamberAboutDlg::WebSiteId, CTamberAboutDlg::SupportMailId,
                             CTamberAboutDlg::SalesMailId}) {
            auto* link = control<LinkLabel>(&about, id);
            QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        }
        // Compares order and number too: one URL for each click, in the order of the ids above.
        QCOMPARE(shell.opened,
                 (QList<QUrl>{QUrl(Settings::CompanyWebSite),
                              QUrl(QStringLiteral("mailto:") + Settings::SupportEmail),
                              QUrl(QStringLiteral("mailto:") + Settings::SalesEmail)}));
    }

    void linkTooltipsAreDarkOnLight()
    {
        CTamberAboutDlg about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* link = control<LinkLabel>(&about, CTamberAboutDlg::WebSiteId);
        // Shown directly, without waiting for the mouse to rest on the link.
        QToolTip::showText(link->mapToGlobal(link->rect().bottomLeft()), link->toolTip(), link);
        QTRY_VERIFY(shownToolTip());
        // Grabbed as an image before the tooltip is hidden, so the pixel checks no longer need the
        // window.
        const QImage tip = shownToolTip()->grab().toImage();
        QToolTip::hideText();

        const QColor background = ground(tip);
        QVERIFY2(background.lightness() > 200, qPrintable(background.name()));
        // Starts at the highest lightness and falls to that of the darkest pixel. Smoothed letter
        // edges are lighter than the strokes, so one pixel below 80 is enough: a text pixel of 40
        // on a ground of 255 passes.
        int darkest = 255;
        for (int y = 0; y < tip.height(); ++y)
            for (int x = 0; x < tip.width(); ++x)
                darkest = qMin(darkest, QColor::fromRgb(tip.pixel(x, y)).lightness());
        QVERIFY2(darkest < 80, "the tooltip shows no dark text");
    }

    void textsFitAtLargerFonts_data()
    {
        QTest::addColumn<qreal>("points");
        for (const qreal points : {9.0, 11.0, 12.0, 14.0})
            QTest::addRow("%g pt", points) << points;
    }

    void textsFitAtLargerFonts()
    {
        QFETCH(qreal, points);
        // Declared before the dialog, so that the dialog is built with this font and destroyed
        // before the old one returns.
        const FontSize font(points);
        CTamberAboutDlg about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(CutTexts(&about), QStringList());
        // Never smaller than its background picture, and not resizable.
        QVERIFY(about.width() >= 420 && about.height() >= 260);
        QCOMPARE(about.minimumSize(), about.maximumSize());
    }
};

// The test class is declared in a source file, so the moc output included below is needed for its
// slots to be found.
QTEST_MAIN(TestAboutDialog)
#include "test_aboutdialog.moc"
