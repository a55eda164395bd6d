#include "testsupport.h"

#include "widgetdriver.h"

#include "common/installlayout.h"
#include "common/translations.h"
#include "common/uilanguage.h"
#include "kit/linklabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMap>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

ScriptedMessages::ScriptedMessages() = default;
ScriptedMessages::~ScriptedMessages() = default;

QStringList ScriptedMessages::texts() const
{
    QStringList result;
    for (const Shown& s : m_shown)
        result << s.text;
    return result;
}

MessageResult ScriptedMessages::present(QObject* owner, const QString& text, MessageKind kind,
                                        MessageFormat format)
{
    m_shown.append({text, kind, owner, format});
    // The member is emptied before the call, so a message shown from inside the callback does not
    // run it again, and the callback may set a new one. As the answer is taken afterwards, the
    // callback can still queue it.
    if (whileOpen)
        std::exchange(whileOpen, {})();
    // Only a question uses up an answer; any other message returns Ok and leaves the queue as it
    // was.
    if (IsQuestion(kind))
        return m_answers.isEmpty() ? MessageResult::No : m_answers.takeFirst();
    return MessageResult::Ok;
}

namespace
{

// Which test function and data row runs now.
QByteArray currentTestRow()
{
    return QByteArray(QTest::currentTestFunction()) + '/' + QTest::currentDataTag();
}

// Polls by timer because the code under test blocks inside the modal window, whose event loop
// still delivers timeouts. The timer deletes itself once it has acted or given up; it is returned
// so that a ModalWatch can cancel it sooner.
QTimer* armModalPoll(std::function<void(QWidget*)> act, int closeResult)
{
    auto* poll = new QTimer(qApp);
    // Shared because the count must outlive this function, and because a lambda that is not
    // mutable cannot change a plain int it captured by value.
    auto tries = std::make_shared<int>(0);
    const QByteArray armedIn = currentTestRow();
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, tries, act, closeResult, armedIn] {
        // What act records belongs to the test that armed it.
        const bool testEnded = currentTestRow() != armedIn;
        QWidget* window = testEnded ? nullptr : QApplication::activeModalWidget();
        // Counts only ticks without a window: at 10 ms each, the 500th gives up after about 5
        // seconds.
        if (!window && !testEnded && ++*tries < 500)
            return;
        // Stopped before act runs, since act may itself run an event loop, where a further tick
        // would call it a second time.
        poll->stop();
        poll->deleteLater();
        if (!window)
            return;
        act(window);
        if (window->isVisible()) {
            // Only a QDialog can carry closeResult back to the code that waits for it; another
            // kind of window is just closed.
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->done(closeResult);
            else
                window->close();
        }
    });
    poll->start(10);
    return poll;
}

} // namespace

void WhenModalShown(std::function<void(QWidget*)> act, int closeResult)
{
    armModalPoll(std::move(act), closeResult);
}

ModalWatch::ModalWatch(std::function<void(QWidget*)> act, int closeResult)
    : m_poll(armModalPoll(std::move(act), closeResult))
{
}

ModalWatch::~ModalWatch()
{
    // The QPointer is null once the poll has deleted itself, so a watch that outlives its poll
    // does nothing here.
    if (m_poll) {
        m_poll->stop();
        m_poll->deleteLater();
    }
}

QStringList ScriptedPickers::next()
{
    return answers.isEmpty() ? QStringList() : answers.takeFirst();
}

QString ScriptedPickers::openFile(QWidget*, const QString& filter)
{
    asked << filter;
    // value(0) turns an empty answer, scripted or run out, into an empty string. Each call takes
    // one whole entry from answers, even if that entry lists several files.
    return next().value(0);
}

QStringList ScriptedPickers::openFiles(QWidget*, const QString& filter)
{
    asked << filter;
    return next();
}

QString ScriptedPickers::folder(QWidget*, const QString& title)
{
    asked << title;
    return next().value(0);
}

QStringList CutTexts(QWidget* window)
{
    QStringList cut;
    const auto note = [&cut](const QWidget* widget, const QString& text) {
        cut << QStringLiteral("%1 \"%2\"").arg(widget->objectName(), text);
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        // A link label asks for its whole text's width and shows the text
        // cut in the middle when it gets less: what it shows must fit.
        const bool elides = qobject_cast<const LinkLabel*>(label) && !label->wordWrap();
        // An eliding label is measured by its whole text against its inner width, a wrapping one
        // by the height its text needs at the present width, and any other by the width it asks
        // for.
        const bool fits =
            elides ? label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width()
            : label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                : label->sizeHint().width() <= label->width();
        if (!fits)
            note(label, label->text());
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty() &&
            button->minimumSizeHint().width() > button->width())
            note(button, button->text());
    }
    return cut;
}

QStringList BadAccessibleNames(QWidget* window)
{
    QStringList bad;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<QAbstractItemView*>(widget) ||
                             qobject_cast<QComboBox*>(widget) ||
                             qobject_cast<QAbstractSpinBox*>(widget);
        // isVisibleTo asks whether the widget would show if window did, so window itself need not
        // be on screen.
        if (!control || !widget->isVisibleTo(window) || widget->focusPolicy() == Qt::NoFocus)
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        const QString name = accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
        QString value;
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            value = edit->text();
        else if (auto* box = qobject_cast<QComboBox*>(widget))
            value = box->currentText();
        const bool punctuationOnly =
            std::all_of(name.cbegin(), name.cend(), [](QChar c) { return !c.isLetterOrNumber(); });
        // A line edit that holds "12" and is also named "12" is reported, as its name says nothing
        // about its purpose; an empty value is not compared.
        if (name.isEmpty() || punctuationOnly || (!value.isEmpty() && name == value.trimmed()))
            bad << widget->objectName() + QStringLiteral(": \"") + name + u'"';
    }
    return bad;
}

QStringList MnemonicFaults(QWidget* window)
{
    QStringList faults;
    QMap<QChar, QString> owners;
    const auto take = [&](const QWidget* widget, const QString& caption) {
        // The first widget to use a letter keeps it, and later ones are reported against it:
        // "&Save" followed by "&Stop" gives one line naming both widgets and "s". Buttons and
        // labels go through the same map, so a clash between the two kinds is found as well.
        const QChar letter = MnemonicOf(caption);
        if (letter.isNull()) {
            faults << widget->objectName() + QStringLiteral(" \"") + caption +
                          QStringLiteral("\" has no mnemonic");
            return;
        }
        if (owners.contains(letter))
            faults << QStringLiteral("%1 and %2 share \"%3\"")
                          .arg(owners.value(letter), widget->objectName(), letter);
        else
            owners.insert(letter, widget->objectName());
    };
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Hidden ones too: they show in turn with others (Stop for Next).
        if (button->text().isEmpty() || button->focusPolicy() == Qt::NoFocus)
            continue;
        // A symbol such as "....." has no letter to carry one; it is heard
        // by a name of its own, which BadAccessibleNames checks.
        const QString text = button->text();
        if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
            continue;
        take(button, button->text());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
        if (name != ShownText(button->text()))
            faults << button->objectName() + QStringLiteral(" is heard as \"") + name + u'"';
    }
    for (QLabel* label : window->findChildren<QLabel*>())
        // A label naming a value, not a box, is for the ear alone.
        if (label->buddy() && !qobject_cast<QLabel*>(label->buddy()) &&
            label->buddy()->focusPolicy() != Qt::NoFocus && label->isVisibleTo(window))
            take(label, label->text());
    return faults;
}

InstalledTranslation::InstalledTranslation(const QString& language) : m_language(language)
{
    if (language.isEmpty())
        return;
    const QString file = QStringLiteral("velumarc_") + language + QStringLiteral(".qm");
    // The translator is installed only if its file loaded. Otherwise m_installed stays false,
    // loaded() reports the failure for a language that is not empty, and the destructor has
    // nothing to remove.
    m_installed =
        m_translator.load(file, InstallLayout::firstHolding(InstallLayout::translationFolders(), file)) &&
        QCoreApplication::installTranslator(&m_translator);
}

InstalledTranslation::~InstalledTranslation()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

void AddLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    const QStringList languages = Translations::AvailableLanguages();
    // QFAIL returns at once, so none of the translated rows below are added without German; the
    // English row is already in.
    if (!languages.contains(QStringLiteral("de")))
        QFAIL(qPrintable(QStringLiteral("no German translation among: ") + languages.join(u' ')));
    for (const QString& language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

ShownLocale::ShownLocale(const QLocale& locale)
{
    UiLanguage::Set(nullptr, locale, false);
}

ShownLocale::~ShownLocale()
{
    UiLanguage::Reset();
}

QChar MnemonicOf(const QString& caption)
{
    // Stopping one short of the end leaves out a trailing "&", which has no letter after it.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        // Steps over the second half of "&&". In "A && &B" the pair is passed over and "b" is
        // returned; without this step the second "&" would count as a mark and give the space
        // after it.
        ++i;
    }
    return {};
}
