#pragma once

#include "split/splitoptions.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Which pages of one file go into a merge: all of them, the even or the odd
// ones, a list of ranges, or a list of single pages. Page numbers count
// from 1, as the user picked them: neither checked against the file nor
// ordered.
class PageSelection
{
public:
    enum class Kind { All, Even, Odd, Ranges, Pages };

    // A range of pages, upwards or downwards (9 to 3 is 9, 8, ... 3).
    struct Span {
        int from = 0;
        int to = 0;

        bool operator==(const Span&) const = default;
    };

    PageSelection() = default; // all pages

    static PageSelection all() { return PageSelection(); }
    static PageSelection even() { return PageSelection(Kind::Even); }
    static PageSelection odd() { return PageSelection(Kind::Odd); }
    static PageSelection rangeList(const QList<Span>& spans);
    static PageSelection pageList(const QList<int>& pages);

    Kind kind() const { return m_kind; }
    // Whether the choice is a list of ranges or of pages.
    bool isList() const { return m_kind == Kind::Ranges || m_kind == Kind::Pages; }
    const QList<Span>& spans() const { return m_spans; } // with Kind::Ranges
    const QList<int>& pages() const { return m_pages; }  // with Kind::Pages

    // The selection in the engine's range words: "1-end", "1-endodd",
    // "1-endeven", "from-to;" for every span or "n," for every page.
    QString rangeText() const;

    // The pieces a page job takes, in order: "1-end", "1-endodd" or
    // "1-endeven", else one "from-to" for every span or one "n" for every
    // page.
    QStringList pieces() const;

    // Which of the pages 1 ... pageCount the selection takes (element 0 for
    // page 1): every page a range runs over, upwards or downwards, and every
    // page listed; numbers outside the file are left out.
    std::vector<bool> pagesTaken(int pageCount) const;

    bool operator==(const PageSelection&) const = default;

    // Reads a choice written as the merge list shows it in English: "All
    // Pages", "All Even Pages", "All Odd Pages", one or more "from-to;" or one
    // or more "n,". These are fixed words, never the translated column, so a
    // choice reads the same in every language. Nothing when the text is none
    // of these; numbers too large for a page are none either.
    static std::optional<PageSelection> fromText(const QString& text);

    // Checks a range list or a page list written as text for a file of
    // pageCount pages, the way the list shows them: one or more "from-to;"
    // (a range may go down, "9-3;"), or one or more "n,". Every number must
    // name a page of the file. Returns the first fault, worded as the split's
    // page-range notices (PageRangeText); Valid when the text is sound.
    static PageRangeCheck checkListText(const QString& text, int pageCount);

private:
    explicit PageSelection(Kind kind) : m_kind(kind) {}

    Kind m_kind = Kind::All;
    QList<Span> m_spans;
    QList<int> m_pages;
};
