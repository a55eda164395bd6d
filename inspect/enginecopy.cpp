#include "enginecopy.h"

#include "common/workfolder.h"
#include "engine/enginerunner.h"

#include <QFileInfo>

EngineCopy CopyWithEngine(const QString& path, const QString& password)
{
    const QString target = NewTempPdfName();
    // A copy in the work folder is worthless after a crash: no need to wait for the disk.
    const PageJob job = PageJobs::RepairedCopy(path, password, target).withScratchOutput();
    EngineReport report = EngineReport::NotRun;
    try {
        report = CurrentEngineRunner().run(job);
    } catch (...) {
        // Judged by the file on disk like every other outcome.
    }
    EngineCopy copy;
    copy.engineMissing = report == EngineReport::LibraryMissing;
    copy.passwordRefused = report.passwordRefused();
    if (QFileInfo(target).isFile())
        copy.path = target;
    return copy;
}
