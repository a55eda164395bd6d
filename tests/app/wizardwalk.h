#pragma once

#include "shellrecorder.h"
#include "testsupport.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

// The wizard's two paths walked through their widgets as a user does, from
// a start page of their own to the files written. Each page is handed to
// the visitor once it shows, under its name ("split options", "merge
// output"...). Some are modal, so a visitor records what it finds and the
// test checks it afterwards. A step that fails fails the test and ends the
// walk.
class WizardWalk
{
public:
    using Visitor = std::function<void(const QString& page, QWidget* window)>;
    explicit WizardWalk(Visitor visitor);

    // Splits source (8 pages or more) by the page ranges "1-2;4,6;7;" into
    // folder, its title typed as its description.
    void split(const QString& source, const QString& folder);
    // Merges sources (two or more) into folder/Joined.pdf: the second file's
    // even pages only, a bookmark for each file and a blank page after each
    // odd one.
    void merge(const QStringList& sources, const QString& folder);

    // The messages shown on the way.
    QStringList messages() const { return m_messages.texts(); }

private:
    void see(const QString& page, QWidget* window);

    Visitor m_visit;
    ScriptedMessages m_messages;
    ScriptedPickers m_pickers;
    ShellRecorder m_shell;
};

// What the PDF files in folder hold, file by file in name order: each
// page's number and shape, the outline, the document information apart from
// its dates, and whether it is encrypted.
QStringList DescribePdfFiles(const QString& folder);
