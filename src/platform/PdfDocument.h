#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A file that opened as a PDF document (poppler, in a module loaded on first use). The file is read once: the bytes that
// were checked are the bytes that get printed, whatever happens to the path afterwards.
class PdfDocument {
public:
    // Nothing when the file is missing, unreadable, locked or not a PDF.
    static std::optional<PdfDocument> open(const QString& path);
    // Loads the PDF module now, so that the first open does not wait for it; false when
    // it cannot be loaded. Any thread.
    static bool loadModule();

    QString path() const { return m_path; }
    int pageCount() const { return m_pageCount; }
    QByteArray data() const { return m_data; }

private:
    PdfDocument(QString path, QByteArray data, int pageCount);

    QString m_path;
    QByteArray m_data;
    int m_pageCount = 0;
};
