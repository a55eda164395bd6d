#include "finishing.h"

#include "common/workfolder.h"
#include "enginecommands.h"

#include <QFile>

namespace
{

const QString InfoFileName = QStringLiteral("adv.txt");

QString singleLine(QString value)
{
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

QByteArray infoText(const QString& title, const QString& author, const QString& subject,
                    const QString& keywords)
{
    const std::pair<const char*, const QString*> entries[] = {
        {"Title", &title}, {"Author", &author}, {"Subject", &subject}, {"Keywords", &keywords}};
    QByteArray text;
    for (const auto& [key, value] : entries) {
        text += "InfoKey: ";
        text += key;
        text += "\r\nInfoValue: ";
        text += singleLine(*value).toUtf8();
        text += "\r\n";
    }
    return text;
}

} // namespace

std::optional<QString> WriteInfoFile(const QString& title, const QString& author,
                                     const QString& subject, const QString& keywords)
{
    try {
        const QString path = WorkFolder() + InfoFileName;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return std::nullopt;
        const QByteArray text = infoText(title, author, subject, keywords);
        if (file.write(text) != text.size() || !file.flush()) {
            file.remove(); // half a description would be applied as if whole
            return std::nullopt;
        }
        file.close();
        return path;
    } catch (const std::exception&) {
        return std::nullopt; // the work folder cannot be used
    }
}

std::optional<EngineReport> FinishOutput(const QString& input, const QString& output,
                                         const std::optional<QString>& infoFile,
                                         const std::optional<QString>& userPassword)
{
    const std::optional<QString> command = FinishingCommand(input, infoFile, output, userPassword);
    if (!command)
        return std::nullopt;
    return RunEngineJob(*command);
}
