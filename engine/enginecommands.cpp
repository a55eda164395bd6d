#include "enginecommands.h"

namespace
{

const QChar Quote(u'"');

bool isSafeWord(const QString& word)
{
    if (word.isEmpty())
        return false;
    for (const QChar c : word)
        if (c == Quote || c.isSpace())
            return false;
    return true;
}

bool isHandle(const QString& handle)
{
    if (handle.isEmpty())
        return false;
    for (const QChar c : handle)
        if (c < u'A' || c > u'Z')
            return false;
    return true;
}

QStringList withHandle(const QString& handle, const QStringList& pieces)
{
    QStringList words;
    words.reserve(pieces.size());
    for (const QString& piece : pieces)
        words << handle + piece;
    return words;
}

} // namespace

EngineCommand::EngineCommand() : m_text(QStringLiteral("pgePS")) {}

EngineCommand& EngineCommand::word(const QString& word)
{
    m_refused = m_refused || !isSafeWord(word);
    m_text += QLatin1Char(' ') + word;
    return *this;
}

EngineCommand& EngineCommand::value(const QString& value)
{
    m_refused = m_refused || value.contains(Quote);
    m_text += QLatin1Char(' ') + Quote + value + Quote;
    return *this;
}

EngineCommand& EngineCommand::input(const QString& handle, const QString& path)
{
    m_refused = m_refused || path.contains(Quote) || !isHandle(handle);
    m_text += QLatin1Char(' ') + handle + QLatin1Char('=') + Quote + path + Quote;
    return *this;
}

std::optional<QString> EngineCommand::text() const
{
    if (m_refused)
        return std::nullopt;
    return m_text;
}

std::optional<QString> DecryptedCopyCommand(const QString& input, const QString& password,
                                            const QString& output)
{
    return EngineCommand()
        .value(input)
        .word(QStringLiteral("input_pw"))
        .value(password)
        .word(QStringLiteral("output"))
        .value(output)
        .text();
}

std::optional<QString> FinishingCommand(const QString& input,
                                        const std::optional<QString>& infoFile,
                                        const QString& output,
                                        const std::optional<QString>& userPassword)
{
    EngineCommand command;
    command.value(input);
    if (infoFile)
        command.word(QStringLiteral("update_info")).value(*infoFile);
    command.word(QStringLiteral("output")).value(output);
    if (userPassword)
        command.word(QStringLiteral("user_pw")).value(*userPassword);
    return command.text();
}

std::optional<QString> SingleInputCatCommand(const QString& input, const QString& rangeWord,
                                             const QString& output)
{
    return EngineCommand()
        .value(input)
        .word(QStringLiteral("cat"))
        .word(rangeWord)
        .word(QStringLiteral("output"))
        .value(output)
        .text();
}

std::optional<QString> HandleCatCommand(const std::vector<HandleInput>& inputs,
                                        const QStringList& rangeWords, const QString& output)
{
    EngineCommand command;
    for (const HandleInput& input : inputs)
        command.input(input.handle, input.path);
    command.word(QStringLiteral("cat"));
    for (const QString& range : rangeWords)
        command.word(range);
    return command.word(QStringLiteral("output")).value(output).text();
}

std::optional<QString> PiecesCommand(const QString& input, const QStringList& pieces,
                                     const QString& output)
{
    if (pieces.contains(QString()))
        return std::nullopt; // a bare handle would mean every page
    const QString x = QStringLiteral("X");
    return HandleCatCommand({{x, input}}, withHandle(x, pieces), output);
}

std::optional<QString> LaterJoinCommand(const QString& previous, const QString& input,
                                        const QStringList& pieces, const QString& output)
{
    if (pieces.contains(QString()))
        return std::nullopt; // a bare handle would mean every page
    const QString y = QStringLiteral("Y");
    return HandleCatCommand({{QStringLiteral("X"), previous}, {y, input}},
                            QStringList{QStringLiteral("X1-end")} + withHandle(y, pieces), output);
}

std::optional<QString> AppendPageCommand(const QString& source, const QString& previous, int page,
                                         const QString& output)
{
    return HandleCatCommand({{QStringLiteral("X"), source}, {QStringLiteral("Y"), previous}},
                            {QStringLiteral("Y1-end"), QStringLiteral("X%1").arg(page)}, output);
}
