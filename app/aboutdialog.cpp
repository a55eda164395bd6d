/*
 * Builds a fixed-size box in its constructor from a version heading, a grid of captioned links and
 * an OK button, then paints its own background and border. The ids in Control tie the parts
 * together: a link carries its id, and linkClicked turns that id back into the address to open.
 * Texts are looked up while the box is being constructed, so a translation has to be installed
 * before that.
 */
#include "aboutdialog.h"

#include "common/product.h"
#include "common/settings.h"
#include "common/uilanguage.h"
#include "kit/artwork.h"
#include "kit/linklabel.h"
#include "kit/shellactions.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// The tooltip and the click both get their address here, so what the user is shown is what gets
// opened.
QString mailto(const QString& address)
{
    return QStringLiteral("mailto:") + address;
}
} // namespace

CTamberAboutDlg::CTamberAboutDlg(QWidget* parent) : FramelessDialog(parent)
{
    setObjectName(QString::number(TemplateId));
    // The size of its background picture; the texts may make it larger.
    setFixedSize(420, 260);
    addTitleBar(0, TitleCloseId, false, QCoreApplication::translate("AboutDialog", "Close"));

    auto* version = new QLabel(versionText(), this);
    version->setObjectName(QString::number(VersionId));
    version->setAttribute(Qt::WA_TranslucentBackground);
    QFont bigger = version->font();
    // This changes a copy of the label's font, which counts only after setFont; 10 points become
    // 15.
    bigger.setPointSizeF(bigger.pointSizeF() * 1.5);
    bigger.setBold(true);
    version->setFont(bigger);

    auto* links = new QGridLayout;
    // Column 0 holds no widget; its width indents the captions, much as the spacing of 90 does for
    // the version.
    links->setColumnMinimumWidth(0, 90);
    links->setHorizontalSpacing(10);
    links->setVerticalSpacing(6);
    const struct {
        int id;
        QString caption;
        QString text;
        QString tooltip;
    } rows[] = {
        {WebSiteId, QCoreApplication::translate("AboutDialog", "Web site:"), Settings::CompanyWebSite,
         Settings::CompanyWebSite},
        {SupportMailId, QCoreApplication::translate("AboutDialog", "Support:"), Settings::SupportEmail,
         mailto(Settings::SupportEmail)},
        {SalesMailId, QCoreApplication::translate("AboutDialog", "Sales:"), Settings::SalesEmail, mailto(Settings::SalesEmail)},
    };
    int row = 0;
    for (const auto& r : rows) {
        auto* link = new LinkLabel(r.id, this);
        link->setText(r.text);
        link->setToolTip(r.tooltip);
        connect(link, &LinkLabel::linkClicked, this, &CTamberAboutDlg::linkClicked);
        links->addWidget(new QLabel(r.caption, this), row, 1);
        links->addWidget(link, row, 2);
        ++row;
    }
    links->setColumnStretch(3, 1);
    // The help document is written in English only; a translated window
    // says so before the user opens it.
    if (UiLanguage::Translated()) {
        auto* helpLanguage = new QLabel(
            QCoreApplication::translate("AboutDialog", "The help document is in English."), this);
        helpLanguage->setObjectName(QString::number(HelpLanguageId));
        helpLanguage->setWordWrap(true);
        // After three links row is 3, so the note sits below them and spans columns 1 to 3, the
        // last being the one that stretches.
        links->addWidget(helpLanguage, row, 1, 1, 3);
    }

    QPushButton* ok = MakeButton(this, OkId, QCoreApplication::translate("AboutDialog", "&OK"), QCoreApplication::translate("AboutDialog", "OK"), 184);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* heading = new QHBoxLayout;
    heading->addSpacing(90);
    heading->addWidget(version);
    heading->addStretch(1);
    body()->addSpacing(20);
    body()->addLayout(heading);
    body()->addSpacing(24);
    body()->addLayout(links);
    body()->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    body()->addLayout(buttons);
}

void CTamberAboutDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Artwork::paint(painter, Artwork::AboutBackground, rect(), layoutDirection());
    painter.setPen(QColor(120, 150, 190));
    // A one-pixel pen draws the right and bottom edges at x + width and y + height, so the
    // rectangle is made one pixel smaller to keep them inside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

QString CTamberAboutDlg::versionText()
{
    //: %1 is the program's name, %2.%3 its version (2.0).
    return QCoreApplication::translate("AboutDialog", "%1  v%2.%3")
        .arg(Product::Title, ShownNumber(Product::MajorVersion), ShownNumber(Product::MinorVersion));
}

void CTamberAboutDlg::linkClicked(int linkId)
{
    // A new link row in the constructor needs its own case here; an id without one does nothing.
    switch (linkId) {
    case WebSiteId:
        Shell::explore(Settings::CompanyWebSite, this);
        break;
    case SupportMailId:
        Shell::open(mailto(Settings::SupportEmail), nullptr);
        break;
    case SalesMailId:
        Shell::open(mailto(Settings::SalesEmail), nullptr);
        break;
    }
}
