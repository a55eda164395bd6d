#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Reading an output back as libqpdf reads it, for the tests that must see
// every byte of it arrive: a writer that lost, doubled or moved part of a
// large write leaves a file that opens, yet whose streams do not decode or
// whose objects are not where its cross-reference table says.

// What libqpdf finds wrong in the PDF at path, opened with password: every
// warning it gives while reading it (a damaged file it had to reconstruct, a
// stream whose length is not what its dictionary says) and every stream that
// does not decode, one line each. Empty when sound. A file that does not
// open at all is one line too.
QStringList StreamFaults(const QString& path, const QString& password = {});

// What each page of the PDF at path shows, in page order: its content
// streams decoded and joined, then the decoded data of each image or form
// it draws by its resource name, hashed. A page copied from another has the
// same digest as its source page. Throws when the file cannot be opened.
QList<QByteArray> PageContentDigests(const QString& path, const QString& password = {});

// The digests of the pages of the PDF at path, numbered from 1, in the
// order given.
QList<QByteArray> DigestsOfPages(const QList<QByteArray>& digests, const std::vector<int>& pages);
