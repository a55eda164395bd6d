#pragma once

#include "inspect/pdfdocument.h"

#include <QString>

#include <functional>
#include <optional>

class QObject;

// Who inspects a file; the two differ in what a protected file needs.
enum class InspectionPurpose {
    // The file to split: a protected file always gets an unprotected working
    // copy, made by the page engine (PoDoFo rewrites it when the engine
    // writes nothing), and a missing engine is reported.
    SplitSource,
    // A file added to the merge list: a protected file is opened with its
    // password; a copy is made only when PoDoFo cannot read the file. Every
    // message about the file starts with its path on a line of its own.
    MergeItem,
};

// Opens one PDF for inspection: with PoDoFo, asking for its password when it
// has one. When PoDoFo cannot read the file, or finds no page in it, the page
// engine rebuilds a copy in the work folder, and that copy is read and
// becomes the working copy for the page jobs. Shows the rejection messages
// itself, owned by owner.
class PdfInspection
{
public:
    enum Outcome {
        Opened,
        Rejected, // a message was shown
        Declined, // no message: the prompt was cancelled, or the password opened nothing
    };

    // drain, when given, is called before the file is opened and before the
    // password prompt is shown.
    PdfInspection(QString path, QObject* owner, InspectionPurpose purpose,
                  std::function<void()> drain = {});
    PdfInspection(const PdfInspection&) = delete;
    PdfInspection& operator=(const PdfInspection&) = delete;

    Outcome open();

    // After Opened: the document to read the page count and the document
    // information from, the user's file or the working copy.
    const LoadedPdf& document() const { return *m_document; }
    // The size of the user's file, as measured when it was loaded. Throws
    // PdfReadError when it could not be measured.
    quint64 fileSize() const { return m_source.fileSize(); }
    // A copy in the work folder that page jobs read instead of the user's
    // file; it opens without a password. Empty when the file is read itself.
    QString workingCopy() const { return m_workingCopy; }
    bool passwordAsked() const { return m_passwordAsked; }
    // What the prompt gave; empty when no password was asked for.
    QString password() const { return m_password; }
    // The user's file opened without a password and carries encryption.
    bool encrypted() const;
    // After Rejected: why.
    const InspectionRefusal& refusal() const { return m_refusal; }

private:
    Outcome openSource();
    Outcome unlock();
    Outcome unlockWithWorkingCopy();
    Outcome unlockInPlace();
    Outcome rewriteUnprotected();
    // Reads the engine's copy of the file instead; failure, when given, is
    // shown when the engine cannot make a readable copy (else Declined).
    Outcome openRebuiltCopy(const QString& password,
                            const std::optional<InspectionRefusal>& failure);
    // Opened or Rejected when the copy at path can be read, nothing when not.
    std::optional<Outcome> openCopy(const QString& path);
    Outcome accept(const LoadedPdf& document, const QString& workingCopy);
    Outcome reject(const InspectionRefusal& refusal);
    void drain() const;

    QString m_path;
    QObject* m_owner;
    InspectionPurpose m_purpose;
    std::function<void()> m_drain;

    LoadedPdf m_source;
    LoadedPdf m_copy;
    const LoadedPdf* m_document = nullptr;
    QString m_workingCopy;
    QString m_password;
    bool m_passwordAsked = false;
    InspectionRefusal m_refusal;
};
