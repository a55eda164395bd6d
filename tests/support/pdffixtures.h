#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <vector>

// Small PDFs made on the spot, so that tests need no sample files. Every page
// shows its own number, which lets a test tell which pages a job wrote.

enum class FixtureProtection { None, Aes256, Aes128, Rc4_128, Rc4_40 };

// How a fixture's bookmark or link gives the page it leads to.
enum class FixtureTarget {
    Explicit,    // /Dest [page /XYZ 72 700 null]
    CatalogName, // /Dest /name, found in the catalog's /Dests
    TreeName,    // /Dest (string), found in the /Names /Dests name tree
    GoTo,        // /A << /S /GoTo /D [page /XYZ 72 700 null] >>
    GoToNamed,   // /A << /S /GoTo /D (string) >>, through the name tree
    NotAPage,    // /Dest [object /Fit], the object a dictionary that is no page
};

struct FixtureBookmark {
    QString title;
    int page = 0; // counted from 1; 0 for a heading that leads nowhere
    FixtureTarget target = FixtureTarget::Explicit;
    bool open = true;
    std::vector<FixtureBookmark> kids = {};
    std::vector<double> colour = {}; // /C, three numbers; empty leaves it out
    int style = 0;                   // /F; 0 leaves it out
};

// A /Link annotation on page onPage leading to page toPage (both from 1).
struct FixtureLink {
    int onPage = 1;
    int toPage = 1;
    FixtureTarget target = FixtureTarget::Explicit;
};

// The size and rotation of a fixture page: its media box from (0, 0), a
// crop box inset by cropInset on every side when it is above 0, /Rotate.
struct FixturePageShape {
    double width = 612;
    double height = 792;
    int rotate = 0;
    double cropInset = 0;
};

struct PdfFixtureOptions {
    int pages = 3;
    // The number page 1 shows; later pages count on from it. A second input
    // starting at 101 tells its pages apart from the first one's.
    int firstPageNumber = 1;
    // Stored as PDF text strings (UTF-16BE with byte-order mark when the text
    // does not fit PDFDocEncoding); an empty value leaves the key out.
    QString title, author, subject, keywords;
    FixtureProtection protection = FixtureProtection::None;
    // Used when protection is not None. An empty user password gives a file
    // that opens without one; an empty owner password means the user password
    // (otherwise the empty password would open the file as its owner).
    QString userPassword, ownerPassword;
    // Bytes of noise each page carries (an image it draws), which no
    // compression makes smaller: for files of a given size, like scans.
    int paddingBytesPerPage = 0;
    // The same for each page apart, page n at index n - 1, where given.
    std::vector<int> paddingBytesOfPage{};
    // The noise is stored without compression, as some scanners write
    // images: a writer compresses it (to hardly any smaller) in every output.
    bool paddingStoredPlain = false;
    // Pages (from 1) whose padding is zeros stored without compression:
    // large in the fixture, next to nothing once the engine writes it
    // compressed. What a page holds then says little of what it will weigh.
    std::vector<int> uncompressedPaddingPages{};
    // Bytes of drawing each page carries in a content stream of its own
    // after the one showing its number (lines between scattered points,
    // which compression makes smaller by half at most), page n at index
    // n - 1: long content, as a page of a detailed drawing has.
    std::vector<int> drawingBytesOfPage{};
    // An outline, top level first, and links between pages.
    std::vector<FixtureBookmark> bookmarks = {};
    std::vector<FixtureLink> links = {};
    // Page n's shape at index n - 1, where given (the others are Letter,
    // upright). With shapesInherited, each page given one takes it from a
    // page tree node of its own above it rather than from its own entries.
    std::vector<FixturePageShape> shapeOfPage = {};
    bool shapesInherited = false;
};

// Writes a small valid PDF whose page n shows the text "Page n" (Helvetica)
// in its content stream (n counted from firstPageNumber). Throws
// std::exception on failure.
void WriteFixturePdf(const QString& path, const PdfFixtureOptions& options = {});

// The page numbers, in order, that the pages of the PDF at path show, read
// back from each page's content ("Page n"); 0 for a page without such text.
// Throws when the file cannot be opened.
std::vector<int> ReadPageNumbers(const QString& path, const QString& password = {});

// The shape of every page of the PDF at path, inherited values included, as
// "W x H rotate R", then " crop X0 Y0 X1 Y1" when it has a crop box, then
// " blank" when it shows nothing and carries no annotation. Throws when the
// file cannot be opened.
QStringList ReadPageShapes(const QString& path, const QString& password = {});

// The outline of the PDF at path read back through libqpdf's outline
// helpers, one line per bookmark in document order: two blanks for each
// level below the top, the title, then " -> n" for the page it leads to
// (counted from 1 in that document; "?" when it names no page of the
// document; nothing for a heading), then " (closed)" for a closed bookmark
// with bookmarks below it. Throws when the file cannot be opened.
QStringList ReadBookmarkLines(const QString& path, const QString& password = {});

// What in the outline of the PDF at path breaks the rules of its links and
// counts (/Parent, /First, /Last, /Prev, /Next, /Count); empty when sound.
QStringList OutlineFaults(const QString& path, const QString& password = {});

// The colour and style of the bookmark titled title, as "C r g b F n"
// ("C - F -" where absent); empty when there is no such bookmark.
QString ReadBookmarkLook(const QString& path, const QString& title);

// The /Link annotations that lead within the PDF at path, as "a -> b" with
// the pages counted from 1 ("a -> ?" when the target is no page of the
// document), in page order. Named destinations are looked up.
QStringList ReadInternalLinks(const QString& path, const QString& password = {});

// Whether the PDF at path keeps any named destination (/Dests in the
// catalog or a /Names /Dests tree).
bool HasNamedDestinations(const QString& path);

// The numbers first to last, in order, to compare with ReadPageNumbers
// (empty when last is before first).
std::vector<int> PageSpan(int first, int last);

// A PDF's bytes with its document ID blanked: the writer gives every file
// it writes an ID of its own.
QByteArray WithoutDocumentId(QByteArray pdf);

// The document information value of key ("Title", ...) decoded to Unicode;
// empty when absent. Throws when the file cannot be opened.
QString ReadInfoValue(const QString& path, const QString& key, const QString& password = {});

// True when the file at path carries encryption.
bool IsEncrypted(const QString& path);

// True when the file at path opens with password (the empty password included).
bool OpensWithPassword(const QString& path, const QString& password);

// The security handler revision of the file opened with password (6 for
// AES-256), 0 when it carries no encryption. Throws when it cannot be opened.
int EncryptionRevision(const QString& path, const QString& password = {});

// A protected fixture with a fresh name inside folder; its owner password is "owner".
QString WriteProtectedFixture(const QString& folder, FixtureProtection protection,
                              const QString& userPassword, int pages = 3,
                              const PdfFixtureOptions& info = {});

// The column "protection" with one row for each kind of encryption.
void AddProtectionRows();

Q_DECLARE_METATYPE(FixtureProtection)
