/*
 * Builds a check box above a grid of captioned line edits and keeps their enabled state in step.
 * Ticking and locking both end in applyEnabling, which works from the check box and m_locked
 * together, so their order does not matter. Texts go in and out as a list in the order the edits
 * were built.
 */
#include "descriptionfields.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

DescriptionFields::DescriptionFields(int titleId, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_check = new QCheckBox(QCoreApplication::translate("DescriptionFields", "PDF File &Description"), this);
    m_check->setObjectName(QString::number(CheckId));
    column->addWidget(m_check);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(20, 0, 0, 0);
    const std::pair<int, const char*> fields[] = {{titleId, QT_TRANSLATE_NOOP("DescriptionFields", "T&itle:")},
                                                  {AuthorId, QT_TRANSLATE_NOOP("DescriptionFields", "Autho&r:")},
                                                  {SubjectId, QT_TRANSLATE_NOOP("DescriptionFields", "Sub&ject:")},
                                                  {KeywordsId, QT_TRANSLATE_NOOP("DescriptionFields", "Ke&ywords:")}};
    int row = 0;
    for (const auto& [id, caption] : fields) {
        auto* label = new QLabel(QCoreApplication::translate("DescriptionFields", caption), this);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::number(id));
        // The buddy makes the caption's mnemonic move the focus to this edit.
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        m_edits << edit;
        ++row;
    }
    column->addLayout(grid);
    connect(m_check, &QCheckBox::toggled, this, [this] { applyEnabling(); });
    // No toggled signal comes for the initial state, so the edits are disabled here.
    applyEnabling();
}

bool DescriptionFields::isChecked() const
{
    return m_check->isChecked();
}

void DescriptionFields::setChecked(bool checked)
{
    m_check->setChecked(checked);
    applyEnabling();
}

QStringList DescriptionFields::values() const
{
    QStringList result;
    for (const QLineEdit* edit : m_edits)
        result << edit->text();
    return result;
}

void DescriptionFields::setValues(const QStringList& values)
{
    // value(i) gives an empty string past the end, so a short list clears the remaining edits and
    // extra entries are ignored.
    for (int i = 0; i < m_edits.size(); ++i)
        m_edits[i]->setText(values.value(i));
}

void DescriptionFields::setLocked(bool locked)
{
    m_locked = locked;
    applyEnabling();
}

void DescriptionFields::applyEnabling()
{
    m_check->setEnabled(!m_locked);
    // Disabled edits keep their text, and values() returns it even when the box is unticked.
    for (QLineEdit* edit : m_edits)
        edit->setEnabled(!m_locked && m_check->isChecked());
}
