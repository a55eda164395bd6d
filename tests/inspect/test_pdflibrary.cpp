#include "inspect/pdflibrary.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace
{

QStringList warnings;

void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        warnings << text;
}

} // namespace

// Runs in a process of its own: the providers are loaded once per process.
class TestPdfLibrary : public QObject
{
    Q_OBJECT

private slots:
    void missingLegacyCiphersAreReportedOnce()
    {
        QTemporaryDir noModules;
        QVERIFY(noModules.isValid());
        // OpenSSL looks for its provider modules here, and finds none.
        qputenv("OPENSSL_MODULES", QFile::encodeName(noModules.path()));

        const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
        PreparePdfLibrary();
        PreparePdfLibrary();
        const bool available = EnableLegacyCiphers();
        qInstallMessageHandler(previous);

        QVERIFY(!available);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QStringLiteral("legacy provider")),
                 qPrintable(warnings.first()));
    }
};

QTEST_GUILESS_MAIN(TestPdfLibrary)
#include "test_pdflibrary.moc"
