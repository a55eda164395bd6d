#pragma once

#include <QString>

#include <optional>
#include <vector>

// What each page of a PDF brings to a file that holds it, read from the
// file's structure without its stream data: the stored length of every
// stream the page uses (contents, images, fonts, forms) plus a little for
// each object around them. An object several pages share counts once per
// file, for the first page that uses it, as a writer lays it out once.
//
// It is an estimate: a split by size uses it to guess where an output ends,
// then confirms the guess with written files.
class PageWeights
{
public:
    // Reads the PDF at path with PoDoFo, without a password; nothing when
    // it cannot be read.
    static std::optional<PageWeights> read(const QString& path);

    // For tests: page n (from 1) uses the objects of objects[n - 1], each an
    // id and its bytes.
    struct Used {
        unsigned long long object;
        double bytes;
    };
    explicit PageWeights(std::vector<std::vector<Used>> objects);

    int pageCount() const { return int(m_pages.size()); }

    // The estimated bytes of a file of the pages first..last (from 1).
    double bytes(int first, int last) const;

    // The first page from first on whose file first..page is estimated to
    // exceed limit bytes; pageCount() + 1 when even all pages stay within.
    int firstPageBeyond(int first, double limit) const;

private:
    std::vector<std::vector<Used>> m_pages;
};
