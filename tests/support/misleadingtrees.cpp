/*
 * Assembles small PDF files by hand, so that their page trees can hold counts, loops and depths a
 * PDF library would not write. MisleadingTrees() lists the kinds, and WriteMisleadingTree() takes
 * a name from that list, has bytesOf() build the matching objects and saves them. All kinds pass
 * through pdfOf(), which numbers the objects by position and adds a correct cross-reference table,
 * so the fault lies in the tree alone.
 */
#include "misleadingtrees.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace
{

QByteArray page(int parent)
{
    return "<< /Type /Page /Parent " + QByteArray::number(parent) +
           " 0 R /MediaBox [0 0 200 200] >>";
}

// References to count objects with consecutive numbers: kidsOf(3, 2) gives "[ 3 0 R 4 0 R ]".
QByteArray kidsOf(int first, int count)
{
    QByteArray kids = "[";
    for (int i = 0; i < count; ++i)
        kids += ' ' + QByteArray::number(first + i) + " 0 R";
    return kids + " ]";
}

// Objects 1 (the catalog) onwards; the cross-reference table is made here.
QByteArray pdfOf(const QList<QByteArray>& objects)
{
    QByteArray out = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it is the offset of its "N 0 obj" line.
        offsets << out.size();
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    // One more than the objects, for the free entry 0 that heads the table. Each entry must be
    // exactly 20 bytes long, hence the padded offset and the blank before the line end.
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

// Names object 2 as the page tree's root, so the root has to come second in each list given to
// pdfOf().
const QByteArray Catalog = "<< /Type /Catalog /Pages 2 0 R >>";

// A root with pages pages (objects 3 on) that claims count.
QByteArray flat(int pages, const QByteArray& count)
{
    QList<QByteArray> objects{Catalog,
                              "<< /Type /Pages /Kids " + kidsOf(3, pages) + " /Count " + count +
                                  " >>"};
    for (int i = 0; i < pages; ++i)
        objects << page(2);
    return pdfOf(objects);
}

// A chain of depth nodes below the root, one page at its end.
QByteArray chain(int depth)
{
    QList<QByteArray> objects{Catalog};
    // Level 0 becomes object 2, and each node points to the object after it. chain(100) makes
    // nodes 2 to 101, and the page is object 102.
    for (int level = 0; level < depth; ++level)
        objects << "<< /Type /Pages /Kids [" + QByteArray::number(level + 3) +
                       " 0 R] /Count 1 >>";
    objects << "<< /Type /Page /MediaBox [0 0 200 200] >>";
    return pdfOf(objects);
}

// Compares against the names in MisleadingTrees(); a kind added there needs a branch here, or
// qFatal() ends the program.
QByteArray bytesOf(const QString& name)
{
    if (name == QLatin1String("count claims a billion"))
        return flat(1, "1000000000");
    if (name == QLatin1String("count claims two more"))
        return flat(3, "5");
    if (name == QLatin1String("count claims fewer"))
        return flat(3, "1");
    if (name == QLatin1String("count claims zero"))
        return flat(2, "0");
    if (name == QLatin1String("count is negative"))
        return flat(2, "-7");
    if (name == QLatin1String("count is no number"))
        return flat(2, "(two)");
    // The root's count of 2 is right: page 4 below node 3, and page 5 directly. Node 3 alone
    // claims far more than its one page.
    if (name == QLatin1String("inner node lies"))
        return pdfOf({Catalog, "<< /Type /Pages /Kids [3 0 R 5 0 R] /Count 2 >>",
                      "<< /Type /Pages /Parent 2 0 R /Kids [4 0 R] /Count 900000000 >>",
                      page(3), page(2)});
    if (name == QLatin1String("kid is its own root"))
        return pdfOf({Catalog, "<< /Type /Pages /Kids [3 0 R 2 0 R] /Count 2 >>", page(2)});
    // Here node 3 lists itself after its page, so the loop does not pass through the root.
    if (name == QLatin1String("loop below the root"))
        return pdfOf({Catalog, "<< /Type /Pages /Kids [3 0 R] /Count 2 >>",
                      "<< /Type /Pages /Parent 2 0 R /Kids [4 0 R 3 0 R] /Count 2 >>", page(3)});
    if (name == QLatin1String("nested 100 deep"))
        return chain(100);
    if (name == QLatin1String("nested 100,000 deep"))
        return chain(100000);
    qFatal("no misleading tree named %s", qPrintable(name));
}

} // namespace

QList<MisleadingTree> MisleadingTrees()
{
    return {
        {QStringLiteral("count claims a billion"), QStringLiteral("billion.pdf"), 1},
        {QStringLiteral("count claims two more"), QStringLiteral("more.pdf"), 3},
        {QStringLiteral("count claims fewer"), QStringLiteral("fewer.pdf"), 3},
        {QStringLiteral("count claims zero"), QStringLiteral("zero.pdf"), 2},
        {QStringLiteral("count is negative"), QStringLiteral("negative.pdf"), 2},
        {QStringLiteral("count is no number"), QStringLiteral("nonumber.pdf"), 2},
        {QStringLiteral("inner node lies"), QStringLiteral("inner.pdf"), 2},
        {QStringLiteral("kid is its own root"), QStringLiteral("selfloop.pdf"), -1},
        {QStringLiteral("loop below the root"), QStringLiteral("loop.pdf"), -1},
        {QStringLiteral("nested 100 deep"), QStringLiteral("deep100.pdf"), 1},
        {QStringLiteral("nested 100,000 deep"), QStringLiteral("deep100000.pdf"), -1},
    };
}

void WriteMisleadingTree(const QString& name, const QString& path)
{
    QFile file(path);
    const QByteArray bytes = bytesOf(name);
    // Flushing pushes buffered bytes out now, so a failed write is noticed here and not lost when
    // the file closes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        qFatal("cannot write %s", qPrintable(path));
}
