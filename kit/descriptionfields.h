#pragma once

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QLineEdit;

// The "PDF File Description" of an output: a check box (1105) that enables
// four labelled edits, Title (its id given by the page), Author (1106),
// Subject (1107) and Keywords (1108).
class DescriptionFields : public QWidget
{
    Q_OBJECT

public:
    enum Control : int { CheckId = 1105, AuthorId = 1106, SubjectId = 1107, KeywordsId = 1108 };

    DescriptionFields(int titleId, QWidget* parent = nullptr);

    bool isChecked() const;
    void setChecked(bool checked);
    // Title, Author, Subject and Keywords, in this order.
    QStringList values() const;
    void setValues(const QStringList& values);
    // While a run uses them nothing can be changed; afterwards the edits
    // follow the check box again.
    void setLocked(bool locked);

private:
    void applyEnabling();

    QCheckBox* m_check;
    QList<QLineEdit*> m_edits;
    bool m_locked = false;
};
