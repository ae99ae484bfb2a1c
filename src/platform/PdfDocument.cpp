#include "platform/PdfDocument.h"

#include <QFile>

#include <poppler-document.h>

#include <limits>
#include <memory>

std::optional<PdfDocument> PdfDocument::open(const QString& path)
{
    // One open, one read: checking and printing use the same bytes.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError || data.isEmpty() || data.size() > std::numeric_limits<int>::max())
        return std::nullopt;
    std::unique_ptr<poppler::document> document(
        poppler::document::load_from_raw_data(data.constData(), static_cast<int>(data.size())));
    if (!document || document->is_locked() || document->pages() < 1)
        return std::nullopt;
    return PdfDocument(path, data, document->pages());
}

PdfDocument::PdfDocument(QString path, QByteArray data, int pageCount)
    : m_path(std::move(path))
    , m_data(std::move(data))
    , m_pageCount(pageCount)
{
}
