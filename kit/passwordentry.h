#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

// An output's user password: the edit (1014) after its label "User
// Password:", and beside it the check box "Use ' * ' to mask the password
// strings" (1100), ticked at first, which shows every character as "*".
class PasswordEntry : public QWidget
{
    Q_OBJECT

public:
    enum Control : int { EditId = 1014, MaskId = 1100 };

    explicit PasswordEntry(QWidget* parent = nullptr);

    QString text() const;
    // Enables the edit and its mask box together; the label stays readable.
    void setEntryEnabled(bool enabled);
    QLineEdit* edit() const { return m_edit; }
    QCheckBox* mask() const { return m_mask; }

private:
    QLineEdit* m_edit;
    QCheckBox* m_mask;
};
