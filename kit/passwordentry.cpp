/*
 * Lays out a label, an edit and a check box in one row, and keeps the edit's echo mode in step
 * with the check box through one lambda.
 */
#include "passwordentry.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

PasswordEntry::PasswordEntry(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QCoreApplication::translate("PasswordEntry", "&User Password:"), this);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QString::number(EditId));
    // The buddy makes the label's mnemonic, Alt+U, move the focus to the edit.
    label->setBuddy(m_edit);
    m_mask = new QCheckBox(QCoreApplication::translate("PasswordEntry", "Use ' * ' to mas&k the password strings"), this);
    m_mask->setObjectName(QString::number(MaskId));
    row->addWidget(label);
    row->addWidget(m_edit, 1);
    row->addWidget(m_mask);

    const auto applyMask = [this] {
        m_edit->setEchoMode(m_mask->isChecked() ? QLineEdit::Password : QLineEdit::Normal);
        m_edit->update();
    };
    connect(m_mask, &QCheckBox::toggled, this, applyMask);
    m_mask->setChecked(true);
    // Ticking the box above already ran this through toggled; the direct call sets the echo mode
    // even if no change was signalled.
    applyMask();
}

QString PasswordEntry::text() const
{
    return m_edit->text();
}

void PasswordEntry::setEntryEnabled(bool enabled)
{
    m_edit->setEnabled(enabled);
    m_mask->setEnabled(enabled);
}
