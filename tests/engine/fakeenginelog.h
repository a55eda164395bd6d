#pragma once

#include "common/services.h"
#include "engine/enginebridge.h"

#include <QByteArrayList>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

// Points the bridge at the stand-in engine and reads back the argument
// vectors it was called with (see fakeengine/fakeengine.cpp).
class FakeEngineLog
{
public:
    FakeEngineLog()
    {
        qputenv("FAKE_ENGINE_LOG", QFile::encodeName(path()));
    }

    QString path() const { return m_dir.filePath(QStringLiteral("calls.log")); }

    void clear() { QFile::remove(path()); }

    // Where the bridge looks for the engine; the stand-in's folder unless a
    // test moves it.
    EngineLibraryLocation location{QStringLiteral(FAKE_ENGINE_DIR), false};

    // One entry per call, each the arguments in order ("OVERLAP" marks a
    // call that began while another was inside).
    QList<QByteArrayList> calls() const
    {
        QFile log(path());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        QList<QByteArrayList> result;
        for (const QByteArray& call : log.readAll().split('\x1e'))
            if (!call.isEmpty())
                result << call.split('\x1f');
        return result;
    }

private:
    QTemporaryDir m_dir;
    Installed<EngineLibraryLocation> m_installed{&location};
};
