#pragma once

#include "common/messages.h"
#include "common/services.h"
#include "engine/enginebridge.h"
#include "inspect/inspecttexts.h"
#include "kit/pickers.h"
#include "kit/wizardpage.h"

#include <QList>
#include <QLocale>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <functional>

// Stands in for the message boxes: records every message and answers
// questions from a script (No when the script has run out).
class ScriptedMessages : public WordingPresenter
{
public:
    ScriptedMessages();
    ~ScriptedMessages() override;

    struct Shown {
        QString text;
        MessageKind kind;
        QObject* owner;
        MessageFormat format = MessageFormat::Plain;
    };

    void answer(MessageResult result) { m_answers.append(result); }
    QList<Shown> shown() const { return m_shown; }
    QStringList texts() const;
    QString lastText() const { return m_shown.isEmpty() ? QString() : m_shown.last().text; }
    void clear() { m_shown.clear(); }

    // Runs once, while the next message is shown (after it was recorded and
    // before it is answered), as a modal box serves events while it is open.
    std::function<void()> whileOpen;

    MessageResult present(QObject* owner, const QString& text, MessageKind kind,
                          MessageFormat format) override;

private:
    Installed<MessagePresenter> m_installed{this};
    QList<Shown> m_shown;
    QList<MessageResult> m_answers;
};

// Points the bridge at an empty folder for as long as it lives, so that the
// engine library is missing.
class MissingEngine
{
    QTemporaryDir m_emptyFolder;
    EngineLibraryLocation m_location{m_emptyFolder.path(), false};
    Installed<EngineLibraryLocation> m_installed{&m_location};
};

// Stands in for ending the program: counts the requests.
class CountedExit : public ProgramExit
{
public:
    void exitProgram() override { ++count; }
    int count = 0;
};

// Runs act on the modal window the code under test is about to show, once it
// is up, and then ends that window with closeResult if act left it open. A
// test records what it sees in act and checks it after the window is gone:
// a failed check inside act would otherwise leave the window open and the
// test waiting for ever. Gives up after a few seconds without a window, and
// when the test function (or data row) that armed it ends.
void WhenModalShown(std::function<void(QWidget*)> act, int closeResult = 0);

// WhenModalShown for as long as the watch lives: act may then refer to what
// lives in the scope that holds the watch, such as a helper's result.
class ModalWatch
{
public:
    explicit ModalWatch(std::function<void(QWidget*)> act, int closeResult = 0);
    ~ModalWatch();
    Q_DISABLE_COPY_MOVE(ModalWatch)

private:
    QPointer<QTimer> m_poll;
};

// Stands in for the file and folder pickers: hands out scripted answers in
// order (empty, as for Cancel, when they have run out) and records the
// filters and titles asked for.
class ScriptedPickers : public Pickers
{
public:
    QString openFile(QWidget*, const QString& filter) override;
    QStringList openFiles(QWidget*, const QString& filter) override;
    QString folder(QWidget*, const QString& title) override;

    QList<QStringList> answers;
    QStringList asked;

private:
    QStringList next();
    Installed<Pickers> m_installed{this};
};
// The texts of window's shown labels and buttons that do not fit the room
// they were given, each with its object name: empty when nothing is cut.
QStringList CutTexts(QWidget* window);

// The controls of window a screen reader would name badly, each as its
// object name and the name heard: a name empty, made of punctuation only,
// or the control's own value (the text it holds).
QStringList BadAccessibleNames(QWidget* window);

// The keyboard's mnemonics of window: each button, option and tick box that
// can take the focus without one (hidden ones too, as they show in turn),
// each label that gives its buddy none (when that buddy is a box that takes the focus),
// each letter two of them share, and each control whose accessible name is
// not its shown text (the caption without "&"): empty when all is well.
// A button showing a symbol only ("....."), no word, is left out.
QStringList MnemonicFaults(QWidget* window);

// The letter after a caption's single "&" ("&&" writes one), lower case;
// none without.
QChar MnemonicOf(const QString& caption);

// The program's own translation into language (as "de"), installed while
// one lives; windows made meanwhile speak it. An empty language is English.
class InstalledTranslation
{
public:
    explicit InstalledTranslation(const QString& language);
    ~InstalledTranslation();
    Q_DISABLE_COPY_MOVE(InstalledTranslation)
    bool loaded() const { return m_installed || m_language.isEmpty(); }

private:
    QString m_language;
    QTranslator m_translator;
    bool m_installed = false;
};

// Numbers shown in the window follow locale while one lives (the texts stay
// English); the English way again after.
class ShownLocale
{
public:
    explicit ShownLocale(const QLocale& locale);
    ~ShownLocale();
    Q_DISABLE_COPY_MOVE(ShownLocale)
};

// The program's languages with English first (as ""), one row each, for a
// test's _data function; the test fails when no translation is found.
void AddLanguageRows();
