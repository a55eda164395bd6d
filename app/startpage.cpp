/*
 * Offers two radio buttons and, on Next, opens the first page of the chosen path. Files from the
 * command line take the same route: openFiles sets the choice from their number, runs nextClicked
 * as a press of Next would, and then passes the paths to the page that was opened.
 */
#include "startpage.h"

#include "app/aboutdialog.h"
#include "common/workfolder.h"
#include "kit/busycursor.h"
#include "merge/mergelistpage.h"
#include "split/splitsourcepage.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

QLabel* explanation(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setIndent(24);
    label->setProperty("explanation", true);
    return label;
}

} // namespace

// The parent argument is ignored: this page starts the chain, so it has no owner.
CVelumarcProjDlg::CVelumarcProjDlg(QWidget*) : WizardPage(nullptr, TemplateId)
{
    addTitleBar(MinimizeId, TitleCloseId, true);
    setAccessibleDescription(QCoreApplication::translate("StartPage", "Start: split a PDF file or merge PDF files"));

    auto* group = new QGroupBox(QCoreApplication::translate("StartPage", "Select an option to process PDF file"), this);
    auto* column = new QVBoxLayout(group);
    column->setSpacing(6);
    // Both buttons share the group as parent, which makes Qt keep them exclusive; choose relies on
    // that and sets just one.
    m_split = MakeRadio(group, SplitId, QCoreApplication::translate("StartPage", "&Split PDF file"));
    m_merge = MakeRadio(group, MergeId, QCoreApplication::translate("StartPage", "&Merge PDF Files"));

    column->addWidget(m_split);
    column->addWidget(explanation(QCoreApplication::translate("StartPage", "Select this option to split large PDF file into "
                                                 "small PDF files using various options."),
                                  group));
    column->addSpacing(12);
    column->addWidget(m_merge);
    column->addWidget(explanation(
        QCoreApplication::translate("StartPage", "Select this option to merge multiple PDF documents into a single PDF "
                       "document using page range and page order."),
        group));
    column->addStretch(1);
    body()->addWidget(group, 1);

    // Home and Back are not set here, as there is no page before this one.
    Navigation nav;
    nav.help = HelpId;
    nav.next = NextId;
    nav.close = CloseId;
    addNavigation(nav);

    choose(true);
    chain().showAbout = [] {
        CTamberAboutDlg box;
        box.exec();
    };
}

bool CVelumarcProjDlg::splitChosen() const
{
    return m_split->isChecked();
}

bool CVelumarcProjDlg::mergeChosen() const
{
    return m_merge->isChecked();
}

void CVelumarcProjDlg::choose(bool split)
{
    (split ? m_split : m_merge)->setChecked(true);
}

void CVelumarcProjDlg::openFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    // One path means split, two or more mean merge.
    const bool split = paths.size() == 1;
    handle([this, split] {
        choose(split);
        nextClicked();
    });
    // The page is looked up after Next has run. If it was not opened, the lookup or the cast gives
    // null and the files are dropped without an error.
    if (split) {
        if (auto* source = qobject_cast<CTamberSelectPDFFileToSplitDlg*>(
                ownedPage(CTamberSelectPDFFileToSplitDlg::TemplateId)))
            source->continueWithFile(paths.front());
    } else if (auto* list = qobject_cast<CTamberPDFMergeFilesDlg1*>(
                   ownedPage(CTamberPDFMergeFilesDlg1::TemplateId))) {
        list->addFiles(paths);
    }
}

void CVelumarcProjDlg::nextClicked()
{
    BusyCursor busy;
    // Emptied before the next page is made, so that nothing this page puts there is lost and
    // nothing from an earlier run is left.
    CleanWorkFolder();
    if (splitChosen()) {
        openNextPage(CTamberSelectPDFFileToSplitDlg::TemplateId, [](WizardPage* owner) {
            return std::make_unique<CTamberSelectPDFFileToSplitDlg>(owner);
        });
    }
    if (mergeChosen()) {
        openNextPage(CTamberPDFMergeFilesDlg1::TemplateId, [](WizardPage* owner) {
            return std::make_unique<CTamberPDFMergeFilesDlg1>(owner);
        });
    }
}
