#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Which pages of one file go into a merge, held as the text the list shows:
// "All Pages", "All Even Pages", "All Odd Pages", a range list such as
// "1-3;7-9;" or a page list such as "2,4,5,".
class PageSelection
{
public:
    static inline const QString AllPages = QStringLiteral("All Pages");
    static inline const QString EvenPages = QStringLiteral("All Even Pages");
    static inline const QString OddPages = QStringLiteral("All Odd Pages");

    // One row of a range list, the page numbers as the user picked them;
    // neither checked nor ordered.
    struct Span {
        QString from;
        QString to;
    };

    PageSelection() = default;
    explicit PageSelection(const QString& text) : m_text(text) {}

    // "From-To;" for every span, in order.
    static PageSelection rangeList(const QList<Span>& spans);
    // "n," for every page, in order.
    static PageSelection pageList(const QStringList& pages);

    const QString& text() const { return m_text; }

    // The selection in the engine's range words: the three fixed choices
    // become "1-end", "1-endodd" and "1-endeven"; lists stay as they are.
    QString rangeText() const;

    // The range text cut into the pieces a page job takes, in order: at every
    // ";" when there is one (a piece may then still hold a ","), else at
    // every ","; empty pieces are dropped.
    QStringList pieces() const;

    // Which of the pages 1 ... pageCount the selection takes (element 0 for
    // page 1): every page a range runs over, upwards or downwards, and every
    // page listed; numbers outside the file are left out.
    std::vector<bool> pagesTaken(int pageCount) const;

    bool operator==(const PageSelection&) const = default;

    // Checks a range list or a page list written as text for a file of
    // pageCount pages, the way the list holds them: one or more "from-to;"
    // (a range may go down, "9-3;"), or one or more "n,". Every number must
    // name a page of the file. Returns the notice for the first fault (the
    // page-range notices of the split), empty when the text is sound.
    static QString checkListText(const QString& text, int pageCount);

private:
    QString m_text = AllPages;
};
