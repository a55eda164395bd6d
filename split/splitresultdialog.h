#pragma once

#include "kit/framelessdialog.h"

#include <QStringList>

#include <optional>

class QTableWidget;

// How a split run ended, for the result list's headline: stopped, and how
// many outputs it planned when it knew.
struct SplitRunEnding {
    bool stopped = false;
    std::optional<int> planned;
};

// The list of outputs a split wrote (template 206), shown modally by the
// run page once it completed or was stopped: the source file and the output
// folder as links, the number of outputs and one row per output, named by
// its file (the folder is the one shown above). Outputs that could not be
// written are named in place of the completion message. Enter or a double
// click opens the output of a row; Escape closes the list as OK does.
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
                                  QWidget* parent = nullptr, SplitRunEnding ending = {});

    // What the dialog says first: the completion message, which outputs
    // could not be written, or how far a stopped run came.
    static QString headline(const QStringList& missingFiles);
    static QString headline(const QStringList& outputFiles, const QStringList& missingFiles,
                            SplitRunEnding ending);

    void enterPressed(QWidget* focus) override;

private:
    void fillList(const QStringList& outputFiles);
    void openOutput(int row);

    QString m_sourcePath;
    QString m_location;
    QStringList m_outputFiles;
    QTableWidget* m_list;
};
