#pragma once

#include "kit/framelessdialog.h"

// The About box: product name and version, the company web site and the
// support and sales addresses.
class CTamberAboutDlg : public FramelessDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 100;
    enum Control : int {
        OkId = 1,
        TitleCloseId = 1002,
        VersionId = 1003,
        WebSiteId = 1004,
        SupportMailId = 1005,
        SalesMailId = 1006,
        HelpLanguageId = 1007,
    };

    explicit CTamberAboutDlg(QWidget* parent = nullptr);

    // "Velumarc  v2.0" in English: the title, two blanks and the version,
    // in the translation's words and the locale's digits.
    static QString versionText();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void linkClicked(int linkId);
};
