#pragma once

#include <QString>

#include <optional>

// A file that opened as a PDF document (poppler). Printing sends the file itself.
class PdfDocument {
public:
    // Nothing when the file is missing, unreadable, locked or not a PDF.
    static std::optional<PdfDocument> open(const QString& path);

    QString path() const { return m_path; }
    int pageCount() const { return m_pageCount; }

private:
    PdfDocument(QString path, int pageCount);

    QString m_path;
    int m_pageCount = 0;
};
