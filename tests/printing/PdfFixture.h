/*
 * Builds a minimal PDF in memory and writes it to a file, giving each page a filled square in its
 * own content stream.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

// Writes a small but complete PDF with the given number of A4 pages, each with a
// filled square, so tests can tell documents apart by their page count.
inline bool writePdfFixture(const QString& path, int pages)
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    // Records each object's byte offset before appending it and numbers objects 1, 2, … in call
    // order, which the xref table relies on.
    auto object = [&](const QByteArray& body) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    QByteArray kids;
    // Page i is object 3 + 2i and its stream 4 + 2i; two pages give Kids "3 0 R 5 0 R ".
    for (int i = 0; i < pages; ++i)
        kids += QByteArray::number(3 + 2 * i) + " 0 R ";
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>");
    for (int i = 0; i < pages; ++i) {
        const QByteArray content = "0 0 0 rg 100 100 200 200 re f";
        object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents " + QByteArray::number(4 + 2 * i)
            + " 0 R >>");
        object("<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream");
    }
    const qsizetype xref = pdf.size();
    // One entry more than the objects, since entry 0 is the free head of the list.
    pdf += "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";

    QFile file(path);
    // False when the file cannot be opened or fewer bytes were written than built.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(pdf) == pdf.size();
}
