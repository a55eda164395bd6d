#pragma once

#include "kit/framelessdialog.h"

#include <QStringList>

class QTableWidget;

// The list of outputs a completed split wrote (template 206), shown modally
// by the run page: the source file and the output folder as links, the
// number of outputs and one row per output. Outputs that could not be
// written are named in place of the completion message.
class CTamberPDFOutputSplitFilesDlg : public FramelessDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 206;
    enum Control : int {
        SourceLinkId = 1071,
        LocationLinkId = 1072,
        CountId = 1110,
        ListId = 1065,
        OkId = 1,
        CloseId = 2,
    };

    // location is the output folder as the user typed it.
    CTamberPDFOutputSplitFilesDlg(const QStringList& outputFiles, const QStringList& missingFiles,
                                  const QString& sourcePath, const QString& location,
                                  QWidget* parent = nullptr);

    // What the dialog says first: the completion message, or which outputs
    // could not be written.
    static QString headline(const QStringList& missingFiles);

private:
    void fillList(const QStringList& outputFiles);

    QString m_sourcePath;
    QString m_location;
    QTableWidget* m_list;
};
